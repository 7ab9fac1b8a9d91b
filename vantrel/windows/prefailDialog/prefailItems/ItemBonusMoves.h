#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/Callback.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace lumen::display {
class DisplayObjectContainer;
class Image;
}  // namespace lumen::display
namespace lumen::text {
class TextField;
}
namespace vantrel::domain {
class BillingItem;
class Reward;
}  // namespace vantrel::domain
namespace vantrel::ui::constructor::elements {
class UIButton;
class UIFBConnectButton;
}  // namespace vantrel::ui::constructor::elements

namespace vantrel::windows::prefailDialog::prefailItems {

// One extra-moves lot of the out-of-moves offer: how many moves it adds and
// its price (old and new on sale), or a video button; a press anywhere on
// the block is handed to the dialog. Any element may be missing from a
// template.
class ItemBonusMoves : public ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  using PressCallback = foundation::Callback<void(ItemBonusMoves*)>;
  static constexpr const char* TEMPLATE_NAME = "MovesBuyBlock.json";
  static constexpr const char* LOSE_DOMAIN = "gameLoseDialog";
  static constexpr const char* COMMON_DOMAIN = "common";

  explicit ItemBonusMoves(std::optional<bool> showVideoAdv = std::nullopt);
  ~ItemBonusMoves() override;

  void onUIInitialized() override;
  void onDesrtoying() override;
  void triggered() override;
  virtual void onButtonClick();
  virtual void setContent(std::shared_ptr<domain::BillingItem> lot, PressCallback onPress);
  virtual void setData();
  virtual void updateUIForMobileFacebook();
  virtual std::string getTemplateName() const { return TEMPLATE_NAME; }
  virtual void addButtonClick();
  virtual void removeButtonClick();
  virtual const std::shared_ptr<domain::BillingItem>& billingItem() const { return _billingItem; }
  virtual bool showVideoAdv() const { return _showVideoAdv; }

  // The moves the lot adds, -1 when no reward adds any.
  static int movesOf(const domain::BillingItem& lot);
  // The lot's crossed-out price; 0 when it has none.
  static double oldPriceOf(const domain::BillingItem& lot);
  bool built() const { return _built; }
  bool takingPresses() const { return _takingPresses; }

  std::shared_ptr<lumen::text::TextField> _tfMoves;
  std::shared_ptr<lumen::text::TextField> _tfMovesCount;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonBuySale;
  std::shared_ptr<lumen::text::TextField> _tfButtonBuySaleCoinsNew;
  std::shared_ptr<lumen::text::TextField> _tfButtonBuySaleCoinsOld;
  std::shared_ptr<lumen::text::TextField> _tfButtonBuySaleLabel;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonBuy;
  std::shared_ptr<lumen::text::TextField> _tfButtonBuyCoinsNew;
  std::shared_ptr<lumen::text::TextField> _tfButtonBuyLabel;
  std::shared_ptr<ui::constructor::elements::UIFBConnectButton> _buttonFBConnect;
  std::shared_ptr<lumen::text::TextField> _txtButtonFacebookLabel;
  std::shared_ptr<ui::constructor::elements::UIButton> _videoButton;
  std::shared_ptr<lumen::text::TextField> _txtButtonVideoLabel;

 protected:
  // For subclasses with a template or fields of their own: they call build()
  // in their own constructor, when getTemplateName() answers theirs.
  struct Deferred {};
  ItemBonusMoves(std::optional<bool> showVideoAdv, Deferred);
  void build();

  std::shared_ptr<ui::constructor::TemplateData> _template;
  PressCallback _callback;
  std::shared_ptr<domain::BillingItem> _billingItem;
  bool _showVideoAdv = false;
  bool _built = false;
  bool _takingPresses = false;
};

}  // namespace vantrel::windows::prefailDialog::prefailItems
