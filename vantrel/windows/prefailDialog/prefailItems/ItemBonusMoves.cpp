/*
 * Builds one lot block from a template and fills it from a billing item. Construction loads the
 * template and binds its elements to the fields; setContent() then stores the lot and the press
 * callback, writes the texts and lets setData() choose between the plain, sale and video buttons.
 * The mobile login check runs last and may change what is visible. A press travels from
 * triggered() through the virtual onButtonClick() to the stored callback. Since a template may
 * lack elements or fail to load, each element is checked before use.
 */
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"

#include <exception>

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"

namespace vantrel::windows::prefailDialog::prefailItems {

// Makes one JSON entry that ties a field to a template element. The pieces join as adjacent string
// literals, so the arguments must be literals too. LOT_TEXT("_tfMoves", "tfExtraMoves") yields an
// entry named _tfMoves whose IG value is tfExtraMoves.
#define LOT_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define LOT_TEXT(field, path) LOT_IG(field, path, "lumen.text.TextField")
#define LOT_BUTTON(field, path) LOT_IG(field, path, "com.tramlo.vantrel.ui.constructor.elements.UIButton")

// Each name in the JSON list has a .field() line below with the same spelling; add, rename or
// remove a field in both places. A dotted path such as ButtonBuy.tfLabel names an element within a
// button.
INJECT_CLASS(ItemBonusMoves, "com.tramlo.vantrel.windows.prefailDialog.prefailItems.ItemBonusMoves",
             "com.tramlo.vantrel.ui.constructor.UIConstructor",
             R"({"ctor":[{"type":"Boolean","optional":true}],"vars":[)" LOT_TEXT("_tfMoves", "tfExtraMoves") "," LOT_TEXT("_tfMovesCount", "tfMovesCount")
             "," LOT_BUTTON("_buttonBuySale", "ButtonBuySale")
             "," LOT_TEXT("_tfButtonBuySaleCoinsNew", "ButtonBuySale.tfCoinsCount")
             "," LOT_TEXT("_tfButtonBuySaleCoinsOld", "ButtonBuySale.tfOldPrice")
             "," LOT_TEXT("_tfButtonBuySaleLabel", "ButtonBuySale.tfLabel")
             "," LOT_BUTTON("_buttonBuy", "ButtonBuy")
             "," LOT_TEXT("_tfButtonBuyCoinsNew", "ButtonBuy.tfCoinsCount")
             "," LOT_TEXT("_tfButtonBuyLabel", "ButtonBuy.tfLabel")
             "," LOT_IG("_buttonFBConnect", "ButtonFbConnect", "com.tramlo.vantrel.ui.constructor.elements.UIFBConnectButton")
             "," LOT_TEXT("_txtButtonFacebookLabel", "ButtonFbConnect.tfLabel")
             "," LOT_BUTTON("_videoButton", "ButtonVideo")
             "," LOT_TEXT("_txtButtonVideoLabel", "ButtonVideo.tfLabel") "]}")
    .factory(1,
             [](const foundation::ValueArray& args) {
               std::optional<bool> video;
               // A missing or non-Boolean argument leaves this empty, which the constructor reads
               // as false.
               if (!args.empty() && args[0].isBool()) video = args[0].toBool();
               return std::make_shared<ItemBonusMoves>(video);
             })
    .field("_tfMoves", &ItemBonusMoves::_tfMoves)
    .field("_tfMovesCount", &ItemBonusMoves::_tfMovesCount)
    .field("_buttonBuySale", &ItemBonusMoves::_buttonBuySale)
    .field("_tfButtonBuySaleCoinsNew", &ItemBonusMoves::_tfButtonBuySaleCoinsNew)
    .field("_tfButtonBuySaleCoinsOld", &ItemBonusMoves::_tfButtonBuySaleCoinsOld)
    .field("_tfButtonBuySaleLabel", &ItemBonusMoves::_tfButtonBuySaleLabel)
    .field("_buttonBuy", &ItemBonusMoves::_buttonBuy)
    .field("_tfButtonBuyCoinsNew", &ItemBonusMoves::_tfButtonBuyCoinsNew)
    .field("_tfButtonBuyLabel", &ItemBonusMoves::_tfButtonBuyLabel)
    .field("_buttonFBConnect", &ItemBonusMoves::_buttonFBConnect)
    .field("_txtButtonFacebookLabel", &ItemBonusMoves::_txtButtonFacebookLabel)
    .field("_videoButton", &ItemBonusMoves::_videoButton)
    .field("_txtButtonVideoLabel", &ItemBonusMoves::_txtButtonVideoLabel);

#undef LOT_BUTTON
#undef LOT_TEXT
#undef LOT_IG

using loader::CoreLoaderBase;
using resources::T;

ItemBonusMoves::ItemBonusMoves(std::optional<bool> showVideoAdv) : ItemBonusMoves(showVideoAdv, Deferred{}) {
  build();
}

// Does not build: during a base constructor, virtual calls such as getTemplateName() still resolve
// to the base class, so a subclass would get the wrong template.
ItemBonusMoves::ItemBonusMoves(std::optional<bool> showVideoAdv, Deferred) : _showVideoAdv(showVideoAdv.value_or(false)) {}

ItemBonusMoves::~ItemBonusMoves() = default;

void ItemBonusMoves::build() {
  // A lot whose template cannot be had stays an empty block: the offer
  // still opens with the lots that could be built.
  try {
    setAtlases(CoreLoaderBase::DIALOGS_ATLAS);
    _template = getTemplateData(CoreLoaderBase::DIALOGS, getTemplateName());
    _built = buildOrUpdateUI(_template);
  } catch (const std::exception& e) {
    // After a throw _built stays false, and the constructor still completes.
    Cc::errorch("UI", "Lot block " + getTemplateName() + " not built: " + e.what());
  }
}

void ItemBonusMoves::onUIInitialized() { addButtonClick(); }

void ItemBonusMoves::onDesrtoying() { removeButtonClick(); }

// Goes through the virtual method, so a subclass can change what a press does without touching the
// input handling.
void ItemBonusMoves::triggered() { onButtonClick(); }

void ItemBonusMoves::onButtonClick() {
  if (_callback) _callback(this);
}

// _takingPresses is kept in step with the touch state here and in removeButtonClick(); switching
// touch elsewhere would make takingPresses() answer wrongly.
void ItemBonusMoves::addButtonClick() {
  initTouch(false);
  _takingPresses = true;
}

void ItemBonusMoves::removeButtonClick() {
  deactivateTouch();
  _takingPresses = false;
}

int ItemBonusMoves::movesOf(const domain::BillingItem& lot) {
  // The cast gives null for a missing repository or one of another type; the config is then null
  // as well.
  auto* repository = dynamic_cast<domain::M3Repository*>(app::Repository::getInstance());
  domain::M3GameConfig* config = repository ? repository->gameConfig() : nullptr;
  for (const auto& reward : lot.rewards()) {
    if (!reward) continue;
    // The first reward that decides ends the search, and amounts are not summed: rewards with 0, 5
    // and 3 moves give 5, provided the first is not one of the two named kinds below.
    if (reward->movesCount() >= 1) return reward->movesCount();
    // A named bonus takes its amount from the config. Without a config the answer is -1 at once,
    // and later rewards are not looked at.
    if (reward->name() == domain::Reward::TH_BONUS_MOVES) return config ? config->bonusMoves() : -1;
    if (reward->name() == domain::Reward::TH_BONUS_ASKED_MOVES) return config ? config->bonusAskedMoves() : -1;
  }
  return -1;
}

double ItemBonusMoves::oldPriceOf(const domain::BillingItem& lot) { return lot.data()["oldPrice"].toNumber(0); }

void ItemBonusMoves::setContent(std::shared_ptr<domain::BillingItem> lot, PressCallback onPress) {
  _billingItem = std::move(lot);
  _callback = std::move(onPress);
  if (_tfMoves) _tfMoves->text(T::domainText(LOSE_DOMAIN, "txtExtraMoves"));
  if (_tfMovesCount && _billingItem) {
    const int moves = movesOf(*_billingItem);
    // With -1 the label keeps the text it had; 5 moves show as "+5".
    if (moves != -1) _tfMovesCount->text("+" + std::to_string(moves));
  }
  setData();
  // Must follow setData(): both set the visibility of _buttonBuy, and the later call stands.
  updateUIForMobileFacebook();
}

void ItemBonusMoves::setData() {
  const double price = _billingItem ? _billingItem->price() : 0;
  const double oldPrice = _billingItem ? oldPriceOf(*_billingItem) : 0;
  // A sale needs an old price strictly above the current one: 12 against 9 is a sale, 9 against 9
  // is not. A lot with no old price counts as 0, and a null lot gives 0 for both, so neither is a
  // sale at ordinary prices.
  const bool sale = oldPrice > price;
  if (_buttonBuy) _buttonBuy->visible(!sale && !_showVideoAdv);
  if (_buttonBuySale) _buttonBuySale->visible(sale && !_showVideoAdv);
  if (_videoButton) {
    _videoButton->visible(_showVideoAdv);
    if (_txtButtonVideoLabel) _txtButtonVideoLabel->text(T::domainText(COMMON_DOMAIN, "for_movie_adv"));
  }
  // A video lot shows no price, so the coin texts and buy labels are left as they were.
  if (_showVideoAdv) return;
  const std::string playOn = T::domainText(COMMON_DOMAIN, "play_on");
  if (sale) {
    if (_tfButtonBuySaleCoinsOld) _tfButtonBuySaleCoinsOld->text(foundation::numberToString(oldPrice));
    if (_tfButtonBuySaleCoinsNew) _tfButtonBuySaleCoinsNew->text(foundation::numberToString(price));
    if (_tfButtonBuySaleLabel) _tfButtonBuySaleLabel->text(playOn);
  } else {
    if (_tfButtonBuyCoinsNew) _tfButtonBuyCoinsNew->text(foundation::numberToString(price));
    if (_tfButtonBuyLabel) _tfButtonBuyLabel->text(playOn);
  }
}

void ItemBonusMoves::updateUIForMobileFacebook() {
  if (!ApplicationConfig::isMobile()) {
    if (_buttonFBConnect) _buttonFBConnect->visible(false);
    return;
  }
  if (!_buttonFBConnect) return;
  social::ISocialApi* api = social::SocialApi::getInstance();
  // Having no social API counts as not logged in, so the connect button is shown in place of the
  // buy button.
  const bool logged = api && api->isLoginedIn();
  if (_buttonBuy) _buttonBuy->visible(logged);
  _buttonFBConnect->visible(!logged);
  // Runs this method again when the connect dialog closes, so the buttons follow the new login
  // state.
  _buttonFBConnect->setConnectDialogCloseCallback([this] { updateUIForMobileFacebook(); });
  _buttonFBConnect->setLogInOutParameters(true, false);
}

}  // namespace vantrel::windows::prefailDialog::prefailItems
