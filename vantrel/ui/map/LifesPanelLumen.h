#pragma once
#include <memory>

#include "vantrel/graphics/layers/IRewardPanel.h"
#include "vantrel/ui/map/IFreezePanel.h"
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace vantrel::domain {
class M3Repository;
}

namespace vantrel::ui::map {

// The player's lives with the time to the next one, or the unlimited-lives
// sign. Follows the record unless frozen, like the coins panel.
class LifesPanelLumen : public constructor::elements::UIElement,
                        public IFreezePanel,
                        public graphics::layers::IRewardPanel {
 public:
  INJECT_DECLARE();
  // The text shown for full lives.
  static constexpr const char* FULL_DOMAIN = "treeTop";
  static constexpr const char* FULL_KEY = "btnLives";

  LifesPanelLumen();
  ~LifesPanelLumen() override;

  virtual void hideButton();
  virtual void freeze(foundation::events::Event* event = nullptr);
  void unfreeze(foundation::events::Event* event = nullptr) override;
  virtual void addUpdateListeners();
  virtual void removeUpdateListeners();
  virtual void setCount(int count);
  virtual void setInfinite(bool infinite);
  // The lives shop, first in the dialog queue.
  virtual void onAdd();
  virtual void onUserUpdate(foundation::events::Event* event = nullptr);
  virtual void onUserLivesTimerUpdated(foundation::events::Event& event);
  virtual void update();
  virtual void setLivesTime(double timeSec);
  // The heart, else the panel itself.
  lumen::display::DisplayObject* getTargetIcon() override;

  void onUIInitialized() override;
  void onLangChanged() override;
  // Only while the add button shows; no "triggered" bubbles.
  void triggered() override;
  void dispose() override;

  int count() const { return _count; }
  bool frozen() const { return _frozen; }

  // Bound from the template.
  std::shared_ptr<lumen::text::TextField> _countTf;
  std::shared_ptr<lumen::text::TextField> _full;
  std::shared_ptr<lumen::display::DisplayObject> _infinity;
  std::shared_ptr<lumen::display::DisplayObject> _addButton;
  std::shared_ptr<lumen::display::DisplayObject> _icon;

 private:
  void onUpdate(foundation::events::Event& event) { onUserUpdate(&event); }
  void onFreeze(foundation::events::Event& event) { freeze(&event); }
  void onUnfreeze(foundation::events::Event& event) { unfreeze(&event); }
  void listenFreezes(bool on);
  void showFullText();

  std::weak_ptr<domain::M3Repository> _repository;
  int _count = 0;
  bool _frozen = false;
  bool _canUpdateTextLives = false;
};

}  // namespace vantrel::ui::map
