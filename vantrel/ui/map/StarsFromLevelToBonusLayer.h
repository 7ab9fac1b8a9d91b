#pragma once
#include "vantrel/lumen/LumenNamespace.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "display/display/Sprite.h"
#include "foundation/geom/Point.h"

namespace tween {
class RepeatTween;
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

class UIBonusLocationMapPanel;

// After a won level that brings the bonus location closer: one star flies
// from the level's point to the bonus location panel, whose count grows
// when it lands.
class StarsFromLevelToBonusLayer : public ::lumen::display::Sprite {
 public:
  using Callback = std::function<void()>;
  using BonusPanels = std::map<std::int32_t, std::shared_ptr<UIBonusLocationMapPanel>>;
  static constexpr double STAR_SHIFT_X = 80;
  static constexpr const char* STAR = "starFromLevel";
  static constexpr const char* STAR_FINISH = "starFromLevelFinish";

  // Keeps a copy of the result: the map's dialogs clear the shared one
  // when their pass ends, which may be before the stars are done. The view
  // is not owned; it outlives the map's layers.
  StarsFromLevelToBonusLayer(domain::LevelResultDO* result, lumen::location::ILocation* location);
  ~StarsFromLevelToBonusLayer() override;
  // Made and added to the location's view.
  static std::shared_ptr<StarsFromLevelToBonusLayer> create(domain::LevelResultDO* result,
                                                            lumen::location::ILocation* location);

  virtual bool isNeedShowStars() const;
  virtual bool bonusLocationOpened() const;
  // Without the level's point, the panel's place or the star armature the
  // callback runs at once (a kept panel still shows the stars).
  virtual void playStarsAnimation(Callback onComplete);
  virtual void addClip(const std::shared_ptr<loader::RigAnimationClip>& clip);
  virtual foundation::geom::Point getStarsStartPoint(::lumen::display::DisplayObject& levelHolder);
  virtual std::optional<foundation::geom::Point> getStarsEndPoint(std::int32_t level);
  virtual void onStarComplete();
  virtual void completeAnimation();
  virtual void prepareBonusLocationUI(const BonusPanels& bonusPanels);
  virtual void setStarsToPanel();
  void dispose() override;

  loader::RigAnimationClip* clip() const { return _clip.get(); }
  UIBonusLocationMapPanel* panel() const { return _panel.get(); }

 protected:
  virtual std::shared_ptr<loader::RigAnimationClip> createStar() const;
  int newStars() const;

  lumen::location::ILocation* _location = nullptr;
  Callback _onComplete;
  std::shared_ptr<tween::RepeatTween> _tween;
  std::shared_ptr<loader::RigAnimationClip> _clip;
  std::shared_ptr<domain::LevelResultDO> _result;
  std::shared_ptr<UIBonusLocationMapPanel> _panel;
};

}  // namespace vantrel::ui::map
