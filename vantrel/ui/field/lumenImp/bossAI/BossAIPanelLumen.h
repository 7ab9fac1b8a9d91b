/*
 * Declares the panel as one element seen through three interfaces: goal counts, the turn and hand
 * point, and combo points. The counts live here as plain numbers, the goals and totals in the
 * injected controller, and the visible parts come from the template. Whoever changes a count has
 * to end with updateProgress, the one place where bars, texts and badges are brought into line.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace inject {
class Injector;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::game {
class GameField;
}
namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
}

namespace vantrel::ui::field::lumenImp::bossAI {

class BossAIProgressBar;
class BossAICharacterConianter;

// The panel of a level against the computer opponent: each side's goal
// icon, its count (count/total, or a done badge), its bar and its hero.
// Goal items and combo points fly to it; the hit hero plays its damage.
class BossAIPanelLumen : public constructor::elements::UIElement,
                         public interfaces::IRequirementsPanelBossAI,
                         public interfaces::IBalconyContainerUI,
                         public interfaces::IComboPointPanel {
 public:
  INJECT_DECLARE();
  static constexpr const char* UI_ATLAS = "UI_ATLAS";
  // The largest scale of the icon's pulse, relative to its normal size of 1.
  static constexpr float ICON_SCALE = 1.2f;
  // Seconds for one way of the pulse; there and back takes 0.4.
  static constexpr float ICON_TIME = 0.2f;

  BossAIPanelLumen();
  ~BossAIPanelLumen() override;

  using UIElement::visible;
  // Answers visible() for the interfaces as well as for the element. The using line above keeps
  // the base's other overloads reachable, which this declaration would otherwise hide.
  bool visible() const override { return UIElement::visible(); }

  // IRequirementsPanelBossAI
  bool isNotFlyRequirements() const override { return false; }
  // Sets the shown counts to the controller's, while decreaseCounter moves them one item at a
  // time.
  void updateCounters() override;
  void decreaseCounter(const std::shared_ptr<game::requirements::LevelRequirement>& requirement) override;
  void updateGlow() override {}
  foundation::geom::Point getTargetPoint() const override;
  // The panel keeps ownership of both containers; the pointer is null when the field was not
  // filled.
  lumen::display::DisplayObjectContainer* playerRequirementContainer() const override {
    return _playerRequirementContainer.get();
  }
  lumen::display::DisplayObjectContainer* bossRequirementContainer() const override {
    return _bossRequirementContainer.get();
  }
  // IComboPointPanel: a side's combo point flies to the other side's hero.
  std::optional<foundation::geom::Point> getProtagonistPoint() const override;
  std::optional<foundation::geom::Point> getAntagonistPoint() const override;
  void playProtagonistComboAnimation() override;
  void playAntagonistComboAnimation() override;
  // IBalconyContainerUI: the turn has passed to that side.
  foundation::geom::Point getHandPoint() const override;
  // This panel has no stones container, so callers have to expect null.
  lumen::display::DisplayObject* stonesContainer() const override { return nullptr; }
  // Requests to show or hide the view have no effect on this panel.
  void setViewVisible(bool) override {}
  void changeHero(const std::string& hero) override;

  virtual void initialize();
  virtual void updateIconsReq();
  virtual void updateProgress();
  virtual void animateIcon(lumen::display::DisplayObject* icon);
  virtual void addIconToContainer(lumen::display::DisplayObjectContainer* container,
                                  const game::requirements::LevelRequirement* goal);

  void dispose() override;
  void onTemplateChanged() override;

  // The raw count, which is not capped at the total as the text is.
  int userCount() const { return _userCount; }
  int bossCount() const { return _bossCount; }
  BossAIProgressBar* playerProgress() const { return _playerProgress.get(); }
  BossAIProgressBar* bossProgress() const { return _bossProgress.get(); }
  BossAICharacterConianter* protagonist() const { return _protagonist.get(); }
  BossAICharacterConianter* antagonist() const { return _antagonist.get(); }

 protected:
  // The texture of a goal's icon in "UI_ATLAS".
  virtual std::string goalIconTexture(const game::requirements::LevelRequirement& goal) const;
  void showSide(lumen::text::TextField* text, lumen::display::DisplayObject* done, lumen::display::DisplayObject* badge,
                int count, int total);

  // The four injected pointers are plain ones that the panel doesn't delete, and its methods test
  // each for null before using it.
  game::core::controllers::bossFight::BossAIController* _bossFightAI = nullptr;
  // Optional in the metadata; while it is null, getTargetPoint takes the player's side.
  game::GameField* _field = nullptr;
  inject::Injector* _gameInjector = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;

  // The parts below come from the template, two of each kind, one for the player and one for the
  // boss.
  std::shared_ptr<lumen::text::TextField> _playerRequirementTextField;
  std::shared_ptr<lumen::text::TextField> _bossRequirementTextField;
  std::shared_ptr<lumen::display::DisplayObject> _playerRequirementCompleteBadge;
  std::shared_ptr<lumen::display::DisplayObject> _bossRequirementCompleteBadge;
  std::shared_ptr<lumen::display::DisplayObject> _playerRequirementIncompleteBadge;
  std::shared_ptr<lumen::display::DisplayObject> _bossRequirementIncompleteBadge;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _playerRequirementContainer;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _bossRequirementContainer;
  std::shared_ptr<BossAIProgressBar> _playerProgress;
  std::shared_ptr<BossAIProgressBar> _bossProgress;
  std::shared_ptr<BossAICharacterConianter> _protagonist;
  std::shared_ptr<BossAICharacterConianter> _antagonist;

  // Both start at 0 and change only in updateCounters and decreaseCounter.
  int _userCount = 0;
  int _bossCount = 0;
};

}  // namespace vantrel::ui::field::lumenImp::bossAI
