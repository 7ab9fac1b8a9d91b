#pragma once
#include <memory>

#include "vantrel/graphics/layers/IRewardPanel.h"
#include "vantrel/ui/map/IFreezePanel.h"
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace vantrel::domain {
class M3Repository;
}

namespace vantrel::ui::map {

// The player's coins, on the map and over the reward overlay. Follows the
// record unless frozen, so that an animation can land before the number
// changes.
class CoinsPanelLumen : public constructor::elements::UIElement,
                        public IFreezePanel,
                        public graphics::layers::IRewardPanel {
 public:
  INJECT_DECLARE();

  CoinsPanelLumen();
  ~CoinsPanelLumen() override;

  virtual void addUpdateListeners();
  virtual void freeze(foundation::events::Event* event = nullptr);
  void unfreeze(foundation::events::Event* event = nullptr) override;
  // The coin shop, from the reward overlay.
  virtual void onAdd();
  virtual void removeUpdateListeners();
  virtual void updateUserHandler(foundation::events::Event* event = nullptr);
  // The coin picture, else the panel itself.
  lumen::display::DisplayObject* getTargetIcon() override;

  void onUIInitialized() override;
  // Bubbles "triggered" for the map menu; on the reward overlay also opens
  // the shop while the add button shows.
  void triggered() override;
  void dispose() override;

  static constexpr const char* WAIT_VIEW_WARNING = "Click thu wait view";
  // A tap through the wait view sends one support log a run; later ones
  // are only logged. Tests start a fresh run with this.
  static void resetWaitViewReport() { waitViewReported() = false; }

  int count() const { return _count; }
  bool frozen() const { return _frozen; }

  // True when the panel belongs to the reward overlay.
  bool isOnRewardLayer = false;

  // Bound from the template.
  std::shared_ptr<lumen::text::TextField> _countTf;
  std::shared_ptr<lumen::display::DisplayObject> _addButton;
  std::shared_ptr<lumen::display::DisplayObject> _icon;

 private:
  static bool& waitViewReported() {
    static bool reported = false;
    return reported;
  }
  void onUpdate(foundation::events::Event& event) { updateUserHandler(&event); }
  void onFreeze(foundation::events::Event& event) { freeze(&event); }
  void onUnfreeze(foundation::events::Event& event) { unfreeze(&event); }
  void listenFreezes(bool on);

  // Not an owner: the repository outlives the screens.
  std::weak_ptr<domain::M3Repository> _repository;
  int _count = 0;
  bool _frozen = false;
};

}  // namespace vantrel::ui::map
