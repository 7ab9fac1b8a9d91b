/*
 * Declares the controller interface through which an armature's animations are started, stopped
 * and advanced. It keeps the animation data twice, as an owning list for order and a map of plain
 * pointers for names, and one shared current state. Subclasses override the play calls and use the
 * protected resolve helpers to turn optional arguments into play times and speed. The public
 * methods are mostly virtual, while the few plain ones read the shared members directly.
 */
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "animation/utils/ConstValues.h"

namespace rig::objects {
class AnimationData;
}
namespace rig::cache {
class BaseAnimationCacheManager;
}

namespace rig::core {

class BaseArmature;
class BaseAnimationState;
class IAnimationState;

// The animation controller of an armature. Optional arguments take the values
// that mean "not given": fade-in and duration −1, play times −99999.
class BaseAnimation {
 public:
  static constexpr const char* NONE = "none";
  static constexpr const char* SAME_LAYER = "sameLayer";
  static constexpr const char* SAME_GROUP = "sameGroup";
  static constexpr const char* SAME_LAYER_AND_GROUP = "sameLayerAndGroup";
  static constexpr const char* ALL = "all";

  // The armature is not owned; it must outlive the controller or the controller's dispose() call,
  // which clears the pointer.
  explicit BaseAnimation(BaseArmature* armature) : _armature(armature) {}
  virtual ~BaseAnimation();
  BaseAnimation(const BaseAnimation&) = delete;
  BaseAnimation& operator=(const BaseAnimation&) = delete;

  // Can be called repeatedly; only the first call acts. Afterwards armature() is null, the
  // animation list is empty and there is no state.
  virtual void dispose();
  // The base only answers the current state; the subclasses play.
  virtual BaseAnimationState* gotoAndPlay(const std::string& animationName, float fadeInTime = -1,
                                          float duration = -1, int playTimes = utils::ConstValues::PLAY_TIME_DEFAULT,
                                          int layer = 0, const std::string& group = std::string(),
                                          const std::string& fadeOutMode = std::string(), bool pauseFadeOut = true,
                                          bool pauseFadeIn = true);
  virtual BaseAnimationState* gotoAndStop(const std::string& animationName, float time, float normalizedTime = -1,
                                          float fadeInTime = 0, float duration = -1, int layer = 0,
                                          const std::string& group = std::string(),
                                          const std::string& fadeOutMode = std::string());
  // Rewinds the current state without choosing an animation; with no state it only sets the
  // playing flag.
  virtual void playFromStart();
  virtual void play();
  virtual void stop();
  virtual void advanceTime(float passedTime);
  virtual bool hasAnimation(const std::string& animationName) const;
  virtual float timeScale() const { return _timeScale; }
  // Not a number or below 0 stores 1.
  virtual void setTimeScale(float value);
  virtual const std::vector<std::shared_ptr<objects::AnimationData>>& animationDataList() const {
    return _animationDataList;
  }
  // Fills the list only. Lookups by name read the map given to setAnimationDataObj, so both must
  // be set for the same animations.
  virtual void setAnimationDataList(std::vector<std::shared_ptr<objects::AnimationData>> value) {
    _animationDataList = std::move(value);
  }
  // The pointers are not owned, so something else, such as the list above, must keep the data
  // alive while this map is in use.
  virtual void setAnimationDataObj(std::unordered_map<std::string, objects::AnimationData*> value) {
    _animationDataObj = std::move(value);
  }
  // False when there is no state, so false does not mean that something is playing.
  virtual bool isComplete() const;
  virtual BaseAnimationState* lastAnimationState() const { return _animationState.get(); }
  // The reference may point into the state, whose name changes on a restart; copy it before
  // starting another animation. Empty when there is no state.
  virtual const std::string& lastAnimationName() const;
  // Holds a share of the manager, so its recorded caches outlive whoever created it while this
  // controller uses them.
  virtual void setAnimationCacheManager(std::shared_ptr<cache::BaseAnimationCacheManager> value) {
    _animationCacheManager = std::move(value);
  }
  virtual const std::shared_ptr<cache::BaseAnimationCacheManager>& animationCacheManager() const {
    return _animationCacheManager;
  }
  // Kept only when the value is a BaseAnimationState.
  virtual void setAnimationState(const std::shared_ptr<IAnimationState>& value);
  virtual IAnimationState* animationState() const;

  // Stricter than the _isPlaying flag: it also needs a state that is not complete.
  bool isPlaying() const;
  BaseArmature* armature() const { return _armature; }
  // Null for an unknown name; the caller does not own the result.
  objects::AnimationData* findAnimation(const std::string& animationName) const;

 protected:
  // The rules both subclasses share: −99999 means the data's play times; a
  // duration ≥ 0 (seconds) makes one loop last that long, otherwise the
  // data's scale sets the speed.
  static int resolvePlayTimes(const objects::AnimationData& data, int playTimes);
  // The result is a speed factor: above 1 plays faster, below 1 slower.
  static float resolveTimeScale(const objects::AnimationData& data, float duration);

  std::shared_ptr<cache::BaseAnimationCacheManager> _animationCacheManager;
  // The getters hand this out as a plain pointer, which is valid only while this or another owner
  // keeps the state.
  std::shared_ptr<BaseAnimationState> _animationState;
  BaseArmature* _armature = nullptr;
  std::vector<std::shared_ptr<objects::AnimationData>> _animationDataList;
  std::unordered_map<std::string, objects::AnimationData*> _animationDataObj;
  // Says that playback was requested, not that it is still running: it stays true when the state
  // completes.
  bool _isPlaying = false;
  // Multiplies the time passed to the state, on top of any speed the state has of its own.
  float _timeScale = 1;
  bool _disposed = false;
};

}  // namespace rig::core
