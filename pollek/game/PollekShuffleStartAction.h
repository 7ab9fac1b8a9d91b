#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/ShuffleStartAction.h"

namespace vantrel::loader {
class RigAnimationClip;
}

namespace pollek::game {

// The engine's shuffle start with the title's swirl played over the board's
// shuffle area; the swirl goes away when its animation completes.
class PollekShuffleStartAction : public vantrel::game::timeline::actions::ShuffleStartAction {
 public:
  static constexpr const char* SHUFFLE_ANIMATION = "ShuffleAnimation";
  // Where the swirl sits against the shuffle area's centre, in pixels.
  static constexpr float CLIP_SHIFT = 32.0f;

  explicit PollekShuffleStartAction(StoneList stones);
  ~PollekShuffleStartAction() override;

  void execute() override;
  virtual void shuffleArmatureCompele();

  const std::shared_ptr<vantrel::loader::RigAnimationClip>& shuffleClip() const { return _shuffleClip; }

 private:
  std::shared_ptr<vantrel::loader::RigAnimationClip> _shuffleClip;
};

}  // namespace pollek::game
