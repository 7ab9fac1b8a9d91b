#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <functional>
#include <memory>

#include "display/display/Sprite.h"

namespace foundation::events {
class Event;
}
namespace vantrel::app {
class GameResizer;
}
namespace vantrel::domain {
class LevelResultDO;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::lumen::location {
class ILocation;
}

namespace vantrel::ui::map {

// The stars newly earned on a won level, popping in one after another at
// the level's point.
class StarsToLevelLayer : public ::lumen::display::Sprite {
 public:
  using Callback = std::function<void()>;
  static constexpr double DELAY_STARS = 0.5;
  static constexpr double STARS_ANIMATION_LENGTH = 1.0;
  // Below this x the stars lean towards the middle.
  static constexpr double ROTATE_STARS_MAX_X = 250;
  static constexpr const char* STAR = "starToLevel";

  // Keeps a copy of the result: the map's dialogs clear the shared one
  // when their pass ends, which may be before the stars are done. The view
  // is not owned; it outlives the map's layers.
  StarsToLevelLayer(domain::LevelResultDO* result, ::lumen::display::DisplayObjectContainer* ui,
                    lumen::location::ILocation* location);
  // Made and placed in ui.
  static std::shared_ptr<StarsToLevelLayer> create(domain::LevelResultDO* result,
                                                   ::lumen::display::DisplayObjectContainer* ui,
                                                   lumen::location::ILocation* location);
  ~StarsToLevelLayer() override;

  virtual void onResize(foundation::events::Event* event = nullptr);
  virtual bool isNeedShowStars() const;
  // Without the level's point or the star armature the callback runs at once.
  virtual void playStarsAnimation(Callback onComplete);
  virtual void completeAnimation();
  virtual void showStarAnimation();
  void dispose() override;

  bool playing() const { return static_cast<bool>(_onComplete); }

 protected:
  virtual std::shared_ptr<loader::RigAnimationClip> createStar() const;

  lumen::location::ILocation* _location = nullptr;
  ::lumen::display::DisplayObjectContainer* _ui = nullptr;
  ::lumen::display::DisplayObjectContainer* _currentContainer = nullptr;
  Callback _onComplete;
  std::shared_ptr<domain::LevelResultDO> _result;

 private:
  void onResizeEvent(foundation::events::Event& event) { onResize(&event); }
  void listenResize(bool on);

  app::GameResizer* _resizer = nullptr;
  // The first star, made when the animation starts to learn it can be.
  std::shared_ptr<loader::RigAnimationClip> _firstStar;
};

}  // namespace vantrel::ui::map
