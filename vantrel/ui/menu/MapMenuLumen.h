#pragma once
#include <memory>

#include "vantrel/ui/constructor/UIOrientation.h"

namespace lumen::events {
class Event;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::ui::field::interfaces {
class ITutorialSkipBtn;
}
namespace vantrel::ui {
class MailButton;
}
namespace vantrel::ui::map {
class CoinsPanelLumen;
class ResourcesPanelLumen;
}  // namespace vantrel::ui::map

namespace vantrel::ui::menu {

class SettingsButton;
class UILeaderboardButton;

// The layer of buttons over the world map: resources, mail, promotion,
// settings and the tutorial's skip button. A title derives it, gives it its
// templates and more buttons; the map state maps it in the application's
// injector, where the map tutorials find the buttons they point at.
class MapMenuLumen : public constructor::UIOrientation {
 public:
  INJECT_DECLARE();
  static constexpr const char* NAME = "MainMenu";
  static constexpr const char* COINS_BUTTON = "btnCoin";
  static constexpr const char* NEW_PAYER_PROMO = "SaleFreeTemplate";
  static constexpr const char* COIN_SHOP = "ShopCoinTemplate";

  MapMenuLumen();
  ~MapMenuLumen() override;

  // What the constructor cannot do (C++ calls no override from there):
  // the templates, the place on the UI layer and the first layout.
  virtual void init();

  virtual bool showNewPlayerPromo() { return true; }
  virtual void showCoinsShop(lumen::events::Event* event = nullptr);
  // Sets nothing here; a title's menu sets its templates.
  virtual void setTemplates() {}
  virtual field::interfaces::ITutorialSkipBtn* tutorialSkip() const;
  virtual lumen::display::DisplayObject* getBonusLockButton() { return nullptr; }
  virtual lumen::display::DisplayObject* getCookBookButton() { return nullptr; }
  virtual UILeaderboardButton* getButtonRating() { return nullptr; }
  // The lives and coins panels ("PanelResources"); none without the template.
  map::ResourcesPanelLumen* resourcesPanel() const;

  void onUIInitialized() override;
  void dispose() override;

  // Bound from the template.
  std::shared_ptr<lumen::display::DisplayObject> _resourcesPanel;
  std::shared_ptr<map::CoinsPanelLumen> _coinsPanel;
  std::shared_ptr<MailButton> _mailIcon;
  std::shared_ptr<lumen::display::DisplayObject> _buttonGamePromo;
  std::shared_ptr<SettingsButton> _settingsPanel;
  std::shared_ptr<lumen::display::DisplayObject> _tutorialSkip;

 protected:
  void listenCoins(bool on);

  // Not an owner: the repository outlives the screens.
  std::weak_ptr<domain::M3Repository> _repository;
  // The coins panel it listens to, so that a rebuilt template lets go of the old one.
  std::weak_ptr<map::CoinsPanelLumen> _listenedCoins;
};

}  // namespace vantrel::ui::menu
