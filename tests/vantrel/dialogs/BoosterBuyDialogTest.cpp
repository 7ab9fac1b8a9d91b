/*
 * Opens the booster shop window on a small list of billing items and plays purchases through a
 * scripted billing service. A press on the buy button goes from the dialog to that service, which
 * answers at once, fails with a given reason or stays silent. Events heard on the repository and
 * the bus are written to the journal, so the tests can compare their exact order. The list of
 * items is shared static state, filled in SetUp and cleared in TearDown.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "display/text/TextField.h"
#include "foundation/misc/JsonCodec.h"
#include "pollek/windows/PollekBoosterBuyDialog.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/ui/constructor/elements/UIElement.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using vantrel::domain::UIEvent;
using vantrel::windows::BoosterBuyDialog;
using vantrel::windows::dialogManager::DialogList;
using vantrel::windows::dialogManager::dialogWindowParams::BoosterBuyWindowParams;

// A billing service whose purchases end as the test says.
class ScriptedBilling : public vantrel::services::BillingApi {
 public:
  // Each call uses up the first entry of reasons. An empty list means success, "hold" calls
  // neither callback and so leaves the purchase open, and any other entry is passed to onFail. The
  // callbacks run before buy returns.
  void buy(ItemPtr item, Success onSuccess, Fail onFail) override {
    asked.push_back(item->nameItem());
    if (reasons.empty()) {
      onSuccess();
      return;
    }
    // Copied, because the erase below destroys the element that front() refers to.
    const std::string reason = reasons.front();
    reasons.erase(reasons.begin());
    if (reason != "hold") onFail(reason);
  }
  std::vector<std::string> reasons;
  std::vector<std::string> asked;
};

struct BoosterShop : dialogtest::WindowTest {
  std::shared_ptr<ScriptedBilling> billing = std::make_shared<ScriptedBilling>();

  void SetUp() override {
    WindowTest::SetUp();
    repository->eventDispatcher(bus);
    // The item "shop_paw" rewards paw and "wand_pack" rewards wand, so neither id equals its
    // booster's name and the lookup by booster has to go through the rewards.
    vantrel::domain::BillingItemManager::parse(localdata_json(R"([
      {"id":"shop_paw","price":30,"rewards":[{"name":"paw","count":1}]},
      {"id":"wand_pack","price":12,"rewards":[{"name":"wand","count":3}]}])"));
    for (const char* type : {UIEvent::FREEZE_PANELS, UIEvent::UNFREEZE_PANELS})
      repository->addEventListener(type, foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                                     journal.push_back(e.type());
                                   }));
    bus->addEventListener(UIEvent::BOOSTER_DIALOG_SUCCES_BUY,
                          foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                            // The cast is unchecked: whatever is dispatched on the bus under this
                            // type has to be a UIEvent. Its data names the booster in the journal
                            // line.
                            journal.push_back(e.type() + " " + static_cast<UIEvent&>(e).data.toString());
                          }));
  }
  void TearDown() override {
    // The items are static and would otherwise carry over into later tests.
    vantrel::domain::BillingItemManager::clear();
    repository->eventDispatcher(nullptr);
    WindowTest::TearDown();
  }
  static foundation::Value localdata_json(const std::string& text) { return vantrel::misc::JsonCodec::jsonDecode(text); }
  // The scripted billing is handed over only after the window has opened, so nothing may be bought
  // before this returns. The result is null if another window, or none, is current.
  BoosterBuyDialog* open(const std::string& booster) {
    manager->createWindow(DialogList::BOOSTER_SHOP, std::make_shared<BoosterBuyWindowParams>(booster), true);
    run(0.5);
    auto* dialog = current<BoosterBuyDialog>();
    if (dialog) dialog->billingApi(billing);
    return dialog;
  }
  // A missing button, or one that is not a UIElement, counts as disabled. The dialog itself must
  // not be null.
  bool buyEnabled(BoosterBuyDialog* dialog) {
    auto* button = dynamic_cast<vantrel::ui::constructor::elements::UIElement*>(dialog->getElement("PopupCanvas.ButtonBuy"));
    return button && button->enabled();
  }
};

TEST_F(BoosterShop, TheTitleShowsTheBoosterItemAndAFailedPurchaseLeavesItUsable) {
  auto* dialog = open("wand");
  // Also stops the test if no dialog was opened, since casting a null pointer gives null.
  ASSERT_NE(dynamic_cast<pollek::windows::PollekBoosterBuyDialog*>(dialog), nullptr);
  EXPECT_EQ(dialog->currentTemplate()->name(), "boosterBuyDialog_landscape.json");
  ASSERT_NE(dialog->item(), nullptr);
  EXPECT_EQ(dialog->item()->nameItem(), "wand_pack") << "the item whose rewards give the booster";
  auto* price = dialog->getTextField("PopupCanvas.tfPrice");
  ASSERT_NE(price, nullptr);
  EXPECT_NE(price->text().find("12"), std::string::npos) << price->text();
  EXPECT_TRUE(buyEnabled(dialog));

  // A purchase under way takes no second press; its end without the booster
  // hands the dialog back to the player.
  billing->reasons = {"hold", "cancel"};
  tap(dialog->getElement("PopupCanvas.ButtonBuy"));
  EXPECT_TRUE(dialog->buying());
  EXPECT_FALSE(buyEnabled(dialog));
  // If this press got through it would use up "cancel" and shift every later step by one; the
  // count of 1 shows that it did not.
  tap(dialog->getElement("PopupCanvas.ButtonBuy"));
  EXPECT_EQ(billing->asked.size(), 1u);
  // The held purchase never calls back, so the test sends the event itself. It is what takes the
  // dialog out of its buying state.
  UIEvent unfreeze(UIEvent::UNFREEZE_PANELS);
  repository->dispatchEvent(unfreeze);
  EXPECT_FALSE(dialog->buying());
  EXPECT_TRUE(buyEnabled(dialog));
  EXPECT_FALSE(dialog->closed());

  // Cancelled through the purchase path: still open, and usable again.
  journal.clear();
  tap(dialog->getElement("PopupCanvas.ButtonBuy"));
  EXPECT_EQ(journalText(), "freezePanels | unFreezePanels");
  EXPECT_FALSE(dialog->closed());
  EXPECT_TRUE(buyEnabled(dialog));

  // Bought: the bus hears which booster, and the dialog closes.
  journal.clear();
  tap(dialog->getElement("PopupCanvas.ButtonBuy"));
  // The order counts: the success event goes out before the panels are released, and the closing
  // sound comes last.
  EXPECT_EQ(journalText(), "freezePanels | boosterDialogSuccesBuy wand | unFreezePanels | sound window_close");
  EXPECT_TRUE(dialog->closed());
  EXPECT_EQ(billing->asked, (std::vector<std::string>{"wand_pack", "wand_pack", "wand_pack"}));
}

TEST_F(BoosterShop, ABoosterTheShopDoesNotSellOffersNothingToBuy) {
  const auto mark = logMark();
  // Neither item is named lollipop or rewards it, so the window opens without an item and the
  // press below must not reach the billing.
  auto* dialog = open("lollipop");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->item(), nullptr);
  EXPECT_TRUE(logged(mark, "no shop item for booster 'lollipop'"));
  EXPECT_FALSE(buyEnabled(dialog));
  tap(dialog->getElement("PopupCanvas.ButtonBuy"));
  EXPECT_TRUE(billing->asked.empty());
  // An item of the booster's own name comes first.
  EXPECT_EQ(BoosterBuyDialog::itemForBooster("shop_paw")->nameItem(), "shop_paw");
  // No item is called "paw", so this one is found through its rewards.
  EXPECT_EQ(BoosterBuyDialog::itemForBooster("paw")->nameItem(), "shop_paw");
  EXPECT_TRUE(manager->onEscapeButtonClicked());
  EXPECT_TRUE(dialog->closed());
}

}  // namespace
