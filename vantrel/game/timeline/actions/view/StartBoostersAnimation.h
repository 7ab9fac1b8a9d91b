#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::loader {
class RigAnimationClip;
}
namespace lumen::display {
class BaseLayer;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}
namespace vantrel::graphics::wrapperAnimators {
class StartBoosterAnimationWrapper;
}

namespace vantrel::game::timeline::actions::view {

// Where a released booster's effect starts: a bone slot of the clip.
struct StartBoosterBoneData {
  foundation::geom::Point point;
  float scale = 1;
  const StoneType* assetType = nullptr;
};

// Shared by the clip's steps. The steps follow the model's fixed times
// (StartBoostersReleaseAction), never the clip's own lengths.
// The last step to let go of it clears what is still shown: a level left
// while the clip plays gives its effects back and takes the clip away.
struct StartBoostersAnimationData {
  using ExplosionLists = std::vector<std::vector<std::shared_ptr<Explosion>>>;
  using EffectPtr = std::shared_ptr<graphics::pools::EffectAnimation>;
  using WrapperPtr = std::shared_ptr<graphics::wrapperAnimators::StartBoosterAnimationWrapper>;
  ExplosionLists explosions;
  lumen::display::BaseLayer* conteiner = nullptr;
  std::shared_ptr<loader::RigAnimationClip> clip;
  WrapperPtr clipWrapper;
  // One per list, in list order; none where the pool has no clip of its id.
  std::vector<EffectPtr> effects;
  const StoneType* assetType = nullptr;

  StartBoostersAnimationData();
  ~StartBoostersAnimationData();
  StartBoostersAnimationData(const StartBoostersAnimationData&) = delete;
  StartBoostersAnimationData& operator=(const StartBoostersAnimationData&) = delete;

  std::size_t kinds() const { return explosions.size(); }
  // Gives the effects still held back to their pool, takes the clip and its
  // wrapper away.
  void clearShown();
  // Plays one of the clip's animations (none without the clip's asset).
  void play(const std::string& name);

  // Each animation asked of the clip, for whoever watches (tests, tools).
  static std::function<void(const std::string&)>& onPlay();
};
using StartBoostersAnimationDataPtr = std::shared_ptr<StartBoostersAnimationData>;

class StartBoostersAnimationStep1Action : public BaseActionView {
 public:
  static constexpr const char* START = "start";
  explicit StartBoostersAnimationStep1Action(StartBoostersAnimationData::ExplosionLists explosions);
  void execute() override;
  // The effect a list's booster carries.
  std::string getAssetId(const std::vector<std::shared_ptr<Explosion>>& list);
  const StartBoostersAnimationDataPtr& data() const { return _data; }

 private:
  StartBoostersAnimationDataPtr _data;
};

class StartBoostersAnimationStep2Action : public BaseActionView {
 public:
  static constexpr const char* SHOW[3] = {"show1", "show2", "show3"};
  StartBoostersAnimationStep2Action(StartBoostersAnimationDataPtr data,
                                    std::vector<StartBoostersAnimationData::EffectPtr> effects);
  void execute() override;

 private:
  StartBoostersAnimationDataPtr _data;
  std::vector<StartBoostersAnimationData::EffectPtr> _effects;
};

class StartBoostersAnimationStep3Action : public BaseActionView {
 public:
  static constexpr const char* END = "end";
  static constexpr const char* CYCLE_IN[3] = {"cycleIn1", "cycleIn2", "cycleIn3"};
  static constexpr const char* CYCLE_OUT[3] = {"cycleOut1", "cycleOut2", "cycleOut3"};
  explicit StartBoostersAnimationStep3Action(StartBoostersAnimationDataPtr data);
  void execute() override;
  void cycleInAnimation(std::size_t index);
  void cycleOutAnimation(std::size_t index);
  void endAnimation();
  void clearAnimation();
  StartBoosterBoneData createBoneData(const std::string& boneName) const;

 private:
  StartBoostersAnimationDataPtr _data;
};

}  // namespace vantrel::game::timeline::actions::view
