#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "display/display/Sprite.h"

namespace foundation::events {
class Event;
}
namespace vantrel::domain {
class Transition;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace pollek::states::loadViews {

// The vehicle that crosses the screen while the clouds part on the way to a
// new location. Its origin is the screen's bottom-left corner and its design
// width spans the screen.
class PollekTranslationAnimation : public lumen::display::Sprite {
 public:
  using Done = std::function<void()>;
  static constexpr double ANIMATION_WIDTH = 1200.0;
  // The library that holds the vehicles; the state loader's bundle is
  // asked next.
  static constexpr const char* LIBRARY = "COMMON";
  static constexpr const char* FALLBACK_LIBRARY = "STATE_LOADER";
  // The armature (and its animation) of each transport transition.
  static const std::map<const vantrel::domain::Transition*, std::string>& ANIMATION_TRANSLATION();

  PollekTranslationAnimation();
  ~PollekTranslationAnimation() override;

  void dispose() override;
  virtual void onResize(foundation::events::Event* event);
  // False (and no callback) when the transition has no vehicle or its
  // armature is in no library.
  virtual bool playAnimation(const vantrel::domain::Transition* transition, Done onComplete);

  vantrel::loader::RigAnimationClip* clip() const { return _clip.get(); }

 private:
  void onGameResize(foundation::events::Event& event) { onResize(&event); }

  std::shared_ptr<vantrel::loader::RigAnimationClip> _clip;
  bool _listening = false;
};

}  // namespace pollek::states::loadViews
