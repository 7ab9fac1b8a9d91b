// The out-of-moves offer's sale block: the player's current sale bought in
// place, or else the free new-payer promotion, and the dialog's place by it;
// the lives and coins panels over the offer; the lot with a booster, whose
// booster flies before the star; the title's music and dashed line.
#include <gtest/gtest.h>

#include "LevelDialogsFixture.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "pollek/windows/PollekLevelPrefailDialog.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "support/ScriptedBilling.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/RewardAnimationData.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/graphics/layers/RewardEffectsLayer.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/windows/dialogItems/SaleBlock.h"
#include "vantrel/windows/dialogItems/ItemCount.h"
#include "vantrel/windows/prefailDialog/LevelPrefailDialog.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"

namespace leveldialogs {
namespace {

using testsupport::ScriptedBilling;
using vantrel::graphics::layers::RewardEffectsLayer;
using vantrel::windows::prefailDialog::LevelPrefailDialog;

constexpr const char* SHOP = R"([
  {"id":"bonusMoves_lot1","itemId":1,"price":5,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5}]},
  {"id":"bonusMoves_lot2_profile3","itemId":3,"price":9,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5},{"name":"move","count":1}]},
  {"id":"sale_pack","price":300,"priceCoinsOld":500,"rewards":[{"name":"wand","count":2},{"name":"Life","count":-1}]},
  {"id":"sale_plain","price":200,"rewards":[{"name":"coins","count":50}]},
  {"id":"new_payer_promotion","rewards":[{"name":"coins","count":100},{"name":"paw","count":1},{"name":"Life","count":2}]}
])";

// The overlay as the dialog sees it: it records the flights and lands them
// when the test says.
class RecordingOverlay : public RewardEffectsLayer {
 public:
  void showRewards(const Rewards& rewards, bool, bool, const std::string& place) override {
    std::string line = place + ":";
    for (const auto& reward : rewards) line += " " + reward->name() + "x" + std::to_string(reward->count());
    flights.push_back(line);
  }
  void updatePanels(const Rewards*) override { ++relaid; }
  void showCoinsAndLifes(bool isShow, bool lives, bool coins, std::optional<bool>, const std::string& place) override {
    panels.push_back(isShow ? std::string("show") + (lives ? " lives" : "") + (coins ? " coins" : "") + " " + place : "hide");
  }
  void land() {
    lumen::events::Event done(COMPLETE);
    dispatchEvent(&done);
  }
  std::vector<std::string> flights;
  std::vector<std::string> panels;
  int relaid = 0;
};

class RecordingMusic : public vantrel::sound::SoundManager {
 public:
  void playMusic(const std::string& id, bool) override { played.push_back(id); }
  void playJingle(const std::string& id, Callback0) override { played.push_back("jingle " + id); }
  std::vector<std::string> played;
};

class PrefailSale : public LevelDialogs {
 protected:
  void SetUp() override {
    LevelDialogs::SetUp();
    LevelPrefailDialog::resetAvailableFreeMoves();
    vantrel::domain::BillingItemManager::parse(localdata::json(SHOP));
    level = std::make_shared<PlayedLevel>(2);
    level->dialogs(manager);
    for (const char* type : {"continueGame", "updateMovesCount", "booster"})
      level->bus->addEventListener(type, foundation::events::EventListener(this, &PrefailSale::heardOnBus));
    for (const char* type : {"freezePanels", "unFreezePanels"})
      repository()->addEventListener(type, foundation::events::EventListener(this, &PrefailSale::heardOnBus));
    for (const char* name : {"PurchaseFailedTemplate", "SaleFreeTemplate"})
      if (!manager->helper().isDialogRegistred(name))
        manager->helper().registerDialog(name, [] {
          return std::static_pointer_cast<lumen::display::DisplayObject>(
              std::make_shared<pollek::windows::PollekTemplateDialog>("alertDialog"));
        });
    // The application's bus, on which the store confirms payments.
    if (!repository()->eventDispatcher()) {
      appBus = std::make_shared<foundation::events::EventDispatcher>();
      repository()->eventDispatcher(appBus);
    }
    repository()->soundManager(sounds);
    me = std::make_shared<vantrel::social::SocialUser>();
    app->setSocialUser(me);
    user()->updateProfileType(31);
  }
  void TearDown() override {
    for (const char* type : {"continueGame", "updateMovesCount", "booster"})
      level->bus->removeEventListener(type, foundation::events::EventListener(this, &PrefailSale::heardOnBus));
    for (const char* type : {"freezePanels", "unFreezePanels"})
      repository()->removeEventListener(type, foundation::events::EventListener(this, &PrefailSale::heardOnBus));
    user()->updateData(Value::map({{"removeBillingAction", true}}));
    app->setSocialUser(nullptr);
    repository()->soundManager(nullptr);
    if (manager->injector == &injector) manager->injector = nullptr;
    if (appBus) repository()->eventDispatcher(nullptr);
    vantrel::domain::BillingItemManager::clear();
    LevelDialogs::TearDown();
  }
  void heardOnBus(foundation::events::Event& event) {
    std::string line = event.type();
    if (auto* booster = dynamic_cast<vantrel::graphics::events::BoosterEvent*>(&event)) {
      line += " " + booster->boosterName;
      vantrel::graphics::M3GameEvent applied("applyBooster");
      bus.push_back(line);
      level->bus->dispatchEvent(applied);
      return;
    }
    bus.push_back(line);
  }
  static vantrel::domain::M3Repository* repository() { return vantrel::domain::M3Repository::getInstance(); }
  static vantrel::domain::M3User* user() { return repository()->user(); }
  void sale(const char* item, double expires = 0) {
    user()->updateData(Value::map({{"billingAction", Value::map({{"actionId", 5}, {"itemId", item},
                                                                  {"actionType", "Universal"}, {"expires", expires}})}}));
  }
  LevelPrefailDialog* open() {
    manager->createWindow("GameLoseTemplate",
                          std::make_shared<P::LevelPrefailWindowParams>(level, nullptr, P::Requirements{}, nullptr,
                                                                        nullptr, nullptr));
    run(0.05);
    auto* dialog = current<LevelPrefailDialog>();
    if (dialog) {
      dialog->billingApi(billing);
      dialog->rewardsLayer(overlay);
    }
    run(0.8);
    return dialog;
  }
  // The overlay reaches the dialog as the application's does, before it fills.
  void overlayFromInjector() {
    injector.map<RewardEffectsLayer>().toValue(Value(std::static_pointer_cast<foundation::Object>(overlay)));
    manager->injector = &injector;
  }
  // An element of the sale block wherever the dialog's layout puts it.
  static bool shown(LevelPrefailDialog& dialog, const char* path) {
    auto* element = dialog.getElement(dialog.elementPath(std::string("PopupCanvas.SaleBlock") + path));
    return element && element->visible();
  }
  static std::vector<std::string> rewards(LevelPrefailDialog& dialog) {
    std::vector<std::string> out;
    for (const auto& item : dialog.actionRewards()) out.push_back(item->iconName() + "x" + std::to_string(item->count()));
    return out;
  }
  void press(LevelPrefailDialog& dialog, const char* path) {
    auto* button = dialog.getElement(dialog.elementPath(std::string("PopupCanvas.SaleBlock") + path));
    ASSERT_NE(button, nullptr);
    lumen::events::Event triggered("triggered");
    button->dispatchEvent(&triggered);
  }

  std::shared_ptr<PlayedLevel> level;
  std::shared_ptr<vantrel::social::SocialUser> me;
  std::shared_ptr<foundation::events::EventDispatcher> appBus;
  std::shared_ptr<ScriptedBilling> billing = std::make_shared<ScriptedBilling>();
  std::shared_ptr<RecordingOverlay> overlay = std::make_shared<RecordingOverlay>();
  std::shared_ptr<RecordingMusic> sounds = std::make_shared<RecordingMusic>();
  inject::Injector injector;
  std::vector<std::string> bus;
};

// The player's sale and promotion → what the block shows: the sale with its
// price, old price and rewards when it is available, else the promotion for
// an eligible player, else nothing.
TEST_F(PrefailSale, TheBlockShowsTheAvailableSaleElseThePromotionToThoseEligible) {
  struct Row {
    const char* what;
    const char* item;  // the sale's item; none: no sale
    double expires;
    bool eligible;
    bool block, buy, free, oldPrice;
    const char* price;
    std::vector<std::string> rewards;
  } rows[] = {
      {"a sale with an old price", "sale_pack", 0, true, true, true, false, true, "300", {"wandx2", "Lifex0"}},
      {"a sale without one", "sale_plain", 0, false, true, true, false, false, "200", {"coinsx50"}},
      {"no sale, eligible", nullptr, 0, true, true, false, true, false, "", {"coinsx100", "pawx1", "Lifex2"}},
      {"no sale, not eligible", nullptr, 0, false, false, false, true, false, "", {}},
      {"an ended sale, eligible", "sale_pack", 1000, true, true, false, true, false, "", {"coinsx100", "pawx1", "Lifex2"}},
      {"a sale the shop lacks", "gone", 0, false, false, false, true, false, "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    user()->updateData(Value::map({{"removeBillingAction", true}}));
    if (row.item) sale(row.item, row.expires);
    me->isEligiblePromo = row.eligible;
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->isActionShow(), row.block);
    EXPECT_EQ(shown(*dialog, ""), row.block);
    EXPECT_EQ(shown(*dialog, ".SaleBuyBlock"), row.buy);
    EXPECT_EQ(shown(*dialog, ".ButtonFree"), row.free);
    if (row.buy) {
      EXPECT_EQ(dialog->getTextField(dialog->elementPath("PopupCanvas.SaleBlock.SaleBuyBlock.ButtonBuy.tfPrice"))->text(),
                row.price);
      EXPECT_EQ(shown(*dialog, ".SaleBuyBlock.tfOldPrice"), row.oldPrice);
      if (row.oldPrice) {
        EXPECT_EQ(dialog->getTextField(dialog->elementPath("PopupCanvas.SaleBlock.SaleBuyBlock.tfOldPrice"))->text(), "500");
      }
    }
    EXPECT_EQ(rewards(*dialog), row.rewards);
    // The rewards stand side by side.
    if (dialog->actionRewards().size() > 1) {
      auto* first = dynamic_cast<lumen::display::DisplayObject*>(dialog->actionRewards()[0].get());
      auto* second = dynamic_cast<lumen::display::DisplayObject*>(dialog->actionRewards()[1].get());
      ASSERT_TRUE(first && second);
      EXPECT_GT(second->x(), first->x());
    }
    manager->closeAll();
    run(0.5);
  }
}

// Buying the sale: one purchase per press, user updates left alone until the
// rewards have landed, then the block follows the record again; a failed
// purchase lets the panels go, re-arms the buttons and says so.
TEST_F(PrefailSale, TheSaleIsBoughtInPlaceItsRewardsFlyAndAFailureLeavesItForAnotherTry) {
  sale("sale_pack");
  me->isEligiblePromo = true;
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isActionShow());

  press(*dialog, ".SaleBuyBlock.ButtonBuy");
  press(*dialog, ".TouchButton");
  EXPECT_EQ(billing->asked, std::vector<std::string>{"buy sale_pack"}) << "a second press buys nothing more";
  EXPECT_TRUE(analytics.has("Interface: LevelResultsLose:buyActionFromPrefail"));
  EXPECT_EQ(overlay->relaid, 1);
  EXPECT_TRUE(dialog->updateUserFromAction());

  billing->failure("cancel");
  run(0.3);
  EXPECT_EQ(bus, std::vector<std::string>{"unFreezePanels"});
  EXPECT_TRUE(manager->isWindowOpened("PurchaseFailedTemplate"));
  EXPECT_FALSE(dialog->updateUserFromAction());
  manager->closeWindow("PurchaseFailedTemplate");
  run(0.5);
  ASSERT_EQ(current<LevelPrefailDialog>(), dialog);

  // The touch button answers again; a store confirmation freezes the panels.
  bus.clear();
  press(*dialog, ".TouchButton");
  ASSERT_EQ(billing->asked.size(), 2u);
  foundation::events::Event confirmed("billingConfirm");
  repository()->eventDispatcher()->dispatchEvent(confirmed);
  EXPECT_EQ(bus, std::vector<std::string>{"freezePanels"});
  // The server ends the sale while it is being bought: the block waits.
  user()->updateData(Value::map({{"removeBillingAction", true}}));
  repository()->dispatchUserUpdate();
  EXPECT_TRUE(shown(*dialog, ".SaleBuyBlock"));
  billing->success();
  EXPECT_EQ(overlay->flights, std::vector<std::string>{"GameLoseTemplate: wandx2 Lifex0"});
  EXPECT_TRUE(shown(*dialog, ".SaleBuyBlock")) << "until the rewards land";
  overlay->land();
  EXPECT_FALSE(dialog->updateUserFromAction());
  EXPECT_TRUE(dialog->isActionShow()) << "the promotion in the sale's place";
  EXPECT_FALSE(shown(*dialog, ".SaleBuyBlock"));
  EXPECT_TRUE(shown(*dialog, ".ButtonFree"));
  EXPECT_FALSE(dialog->closed()) << "buying the sale continues nothing";
  EXPECT_EQ(bus, std::vector<std::string>{"freezePanels"});

  // Without a sale a user update checks again: the promotion goes too once
  // the player no longer qualifies.
  me->isEligiblePromo = false;
  repository()->dispatchUserUpdate();
  EXPECT_FALSE(dialog->isActionShow());
  EXPECT_FALSE(shown(*dialog, ""));
}

// The free promotion opens its dialog in front, over the offer, which stays.
TEST_F(PrefailSale, TheFreePromotionOpensItsDialogOverTheOffer) {
  me->isEligiblePromo = true;
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  press(*dialog, ".ButtonFree");
  run(0.3);
  EXPECT_TRUE(manager->isWindowOpened("SaleFreeTemplate"));
  EXPECT_TRUE(analytics.has("Interface: LevelResultsLose:buyNewPayerPromotionFromPrefail"));
  EXPECT_FALSE(dialog->closed());
  EXPECT_TRUE(billing->asked.empty());
}

// A lot with a booster flies only the booster, then the star; the moves
// counter follows the star.
TEST_F(PrefailSale, ALotWithABoosterFliesTheBoosterBeforeTheStar) {
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->slots().size(), 2u);
  dialog->slots()[1]->onButtonClick();
  ASSERT_TRUE(billing->success);
  billing->success();
  EXPECT_EQ(bus, (std::vector<std::string>{"continueGame", "booster bonusMoves"}));
  EXPECT_EQ(overlay->flights, std::vector<std::string>{"GameLoseTemplate: movex1"});
  EXPECT_FALSE(dialog->closed()) << "the star waits for the booster";
  overlay->land();
  run(0.1);
  EXPECT_EQ(bus, (std::vector<std::string>{"continueGame", "booster bonusMoves", "updateMovesCount"}));
  EXPECT_TRUE(dialog->closed());
}


// Without a sale block the dialog sits lower by half the block's height less
// 50, from its opening on and through a relayout; with one it keeps its place.
TEST_F(PrefailSale, TheDialogSitsLowerWithoutTheSaleBlock) {
  struct Row {
    const char* what;
    const char* item;
    bool eligible;
    bool block;
  } rows[] = {
      {"a sale", "sale_pack", false, true},
      {"the promotion", nullptr, true, true},
      {"neither", nullptr, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    user()->updateData(Value::map({{"removeBillingAction", true}}));
    if (row.item) sale(row.item);
    me->isEligiblePromo = row.eligible;
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->isActionShow(), row.block);
    // The title's block is its own size reference, outside the canvas.
    auto* block = dialog->getElement("SaleBlock");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->parent(), dialog);
    const double lower = dialog->yOld() + block->height() * 0.5 - 50;
    EXPECT_GT(lower, dialog->yOld());
    EXPECT_DOUBLE_EQ(dialog->yWithoutAction(), lower);
    const double expected = row.block ? dialog->yOld() : lower;
    EXPECT_DOUBLE_EQ(dialog->y(), expected);
    dialog->onTemplateChanged();
    EXPECT_DOUBLE_EQ(dialog->y(), expected) << "a relayout moves it no further";
    manager->closeAll();
    run(0.5);
  }
}

// The lives and coins panels with their add buttons come with the offer, go
// while another dialog stands over it, and leave with it.
TEST_F(PrefailSale, TheLivesAndCoinsPanelsFollowTheOffer) {
  overlayFromInjector();
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(overlay->panels.empty());
  EXPECT_EQ(overlay->panels.back(), "show lives coins GameLoseTemplate");
  manager->createWindow("PurchaseFailedTemplate", nullptr, true);
  run(0.3);
  EXPECT_EQ(overlay->panels.back(), "hide");
  manager->closeWindow("PurchaseFailedTemplate");
  run(0.5);
  EXPECT_EQ(overlay->panels.back(), "show lives coins GameLoseTemplate");
  overlay->panels.clear();
  dialog->onCloseClick(nullptr);
  run(0.5);
  EXPECT_EQ(overlay->panels, std::vector<std::string>{"hide"}) << "a closing offer leaves the panels to the next dialog";
}

// The title's offer: its ribbon text, music while open and after a purchase,
// the sale's rewards in a block laid out by their number, and a dashed line
// only between two lots.
TEST_F(PrefailSale, TheTitleOfferHasItsMusicRewardBlockAndDashedLine) {
  sale("sale_pack");
  auto* dialog = open();
  ASSERT_NE(dynamic_cast<pollek::windows::PollekLevelPrefailDialog*>(dialog), nullptr);
  EXPECT_EQ(dialog->getTextField("PopupCanvas.tfTitle.tfTitle")->text(), "gameLoseDialog_txtDescriptionSuper");
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"jingle 1_Out_of_moves", "music_left_5moves"}));
  auto* items = dialog->getContainer("SaleBlock.ContainerSaleItems");
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->numChildren(), 1);
  auto* rewardBlock = dynamic_cast<vantrel::windows::dialogItems::SaleBlock*>(items->getChildAt(0));
  ASSERT_NE(rewardBlock, nullptr);
  EXPECT_EQ(rewardBlock->currentTemplate()->name(), "SaleBlock_2.json");
  EXPECT_EQ(rewards(*dialog), (std::vector<std::string>{"wandx2", "Lifex0"}));
  ASSERT_EQ(dialog->slots().size(), 2u);
  EXPECT_TRUE(dialog->getElement("PopupCanvas.DashLine")->visible());
  dialog->slots()[0]->onButtonClick();
  ASSERT_TRUE(billing->success);
  billing->success();
  EXPECT_EQ(sounds->played.back(), "music_moves_bought");
  run(0.5);

  // A player whose second lot the shop lacks gets one lot and no line.
  user()->updateProfileType(1);
  dialog = open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->slots().size(), 1u);
  EXPECT_FALSE(dialog->getElement("PopupCanvas.DashLine")->visible());
}

}  // namespace
}  // namespace leveldialogs
