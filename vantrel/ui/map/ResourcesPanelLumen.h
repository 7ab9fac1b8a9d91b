#pragma once
#include <memory>

#include "vantrel/ui/constructor/elements/UIElement.h"

namespace lumen::display {
class DisplayObjectContainer;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::ui::map {

class CoinsPanelLumen;
class LifesPanelLumen;

// The map's lives and coins together, with a sale flag that waves now and
// then for players who have never paid.
class ResourcesPanelLumen : public constructor::elements::UIElement {
 public:
  INJECT_DECLARE();
  static constexpr const char* SALE_FLAG = "SaleFlag";
  static constexpr const char* SALE_BONE = "textSale";
  static constexpr const char* SALE_ANIMATION = "animFlagSale";
  static constexpr const char* SALE_DOMAIN = "shopCoinsDialog";
  static constexpr const char* SALE_KEY = "saleIcon";

  ResourcesPanelLumen();
  ~ResourcesPanelLumen() override;

  // Waits 1 to 3 s before the flag waves again.
  virtual void salePlayDelay();
  virtual void onPlayDelay();
  virtual void setTextFieldValue();
  virtual void updateUserHandler(foundation::events::Event* event = nullptr);

  void onUIInitialized() override;
  void onLangChanged() override;
  void dispose() override;

  loader::RigAnimationClip* saleFlag() const { return _saleFlag.get(); }
  lumen::text::TextField* saleText() const { return _tfSale.get(); }

  // Bound from the template.
  std::shared_ptr<LifesPanelLumen> _lifesPanel;
  std::shared_ptr<CoinsPanelLumen> _coinsPanel;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerSaleFlag;

 protected:
  // Uniform in [0, 1).
  virtual double random();

  std::shared_ptr<loader::RigAnimationClip> _saleFlag;
  std::shared_ptr<lumen::text::TextField> _tfSale;

 private:
  void onUpdate(foundation::events::Event& event) { updateUserHandler(&event); }
  void listen(bool on);

  std::weak_ptr<domain::M3Repository> _repository;
};

}  // namespace vantrel::ui::map
