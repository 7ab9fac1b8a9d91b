#pragma once
#include <functional>
#include <optional>
#include <string>

#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::game::hero::state {
class StateDescription;
}

namespace vantrel::graphics::hero {

// The clip of a hero beside the board. It knows which side it shows (its
// class name, the skeleton it was built from) and plays a state's animation
// with a one-shot completion callback that the state machine may withdraw.
class CharacterAnimationView : public loader::RigAnimationClip {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* PROTAGONIST_STONE_CONTAINER_NAME = "stone_container";
  static constexpr const char* PROTAGONIST_POSTER_CONTAINER_NAME = "poster_container";
  static constexpr const char* ANTAGONIST_STONE_CONTAINER_NAME = "container";

  CharacterAnimationView();
  ~CharacterAnimationView() override;

  // The first additional argument is the class name; the clip itself gets none.
  bool initialize(std::shared_ptr<rig::factory::BaseFactory> factory, const std::string& skeletonName,
                  const foundation::Value& additionalArguments = foundation::Value(),
                  const std::vector<std::string>* animationsList = nullptr, bool isMesh = false) override;
  virtual bool isProtagonist() const;
  virtual bool isAntagonist() const;
  // The description's label joined with the stage, looping, without callback.
  virtual void playStateAnimationByStateObject(const game::hero::state::StateDescription& description,
                                               const std::string& stage);
  // Plays once only when doRepeat is given as false; otherwise loops and never calls back.
  virtual void playStateAnimation(const std::string& animationName, std::optional<bool> doRepeat = std::nullopt,
                                  Callback callback = nullptr);
  virtual lumen::display::Sprite* getStoneContainer();
  virtual lumen::display::Sprite* getPosterContainer();
  virtual void playStateAnimation_completeHandle();
  virtual void deleteCompleteCallback();

  const std::string& heroClassName() const { return _heroClassName; }
  bool hasCompleteCallback() const { return static_cast<bool>(_onCompletedCallback); }

 protected:
  std::string _heroClassName;
  Callback _onCompletedCallback;
};

}  // namespace vantrel::graphics::hero
