// The out-of-moves offer: which lots a player is offered, each way of paying
// for one continuing the level with its moves, and declining losing it.
#include <gtest/gtest.h>

#include "LevelDialogsFixture.h"
#include "pollek/support/PlayedLevel.h"
#include "pollek/windows/PollekLevelPrefailDialog.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "support/ScriptedBilling.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/BillingItemManager.h"
#include "display/display/DisplayObjectContainer.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemAskMoves.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMovesBooster.h"

namespace leveldialogs {
namespace {

using vantrel::windows::prefailDialog::LevelPrefailDialog;
using vantrel::windows::prefailDialog::prefailItems::ItemAskMoves;
using vantrel::windows::prefailDialog::prefailItems::ItemBonusMoves;

constexpr const char* SHOP = R"([
  {"id":"bonusMoves_lot1","itemId":1,"price":5,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5}]},
  {"id":"movesAction","itemId":2,"price":99,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5}]},
  {"id":"bonusMoves_lot2_profile3","itemId":3,"price":9,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5},{"name":"move","count":1}]},
  {"id":"bonusMoves_lot2_noaction_profile1","itemId":4,"price":9,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5},{"name":"move","count":1}]},
  {"id":"bonusMoves_lot2_profilewhale","itemId":5,"price":9,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5},{"name":"move","count":1}]},
  {"id":"bonusMoves_lot2_profilewhale_wand","itemId":6,"price":9,"rewards":[{"name":"bonusMoves","count":1,"movesCount":5},{"name":"wand","count":1}]},
  {"id":"bonusMoves_lot2_profile4_ask","itemId":7,"rewards":[{"name":"bonusAskedMoves","count":3}]},
  {"id":"bonusMoves_lot2_video","itemId":8,"rewards":[{"name":"bonusMoves","count":1,"movesCount":3}]},
  {"id":"bonusMoves_lot2_video_booster","itemId":10,"rewards":[{"name":"bonusMoves","count":1,"movesCount":3},{"name":"move","count":1}]},
  {"id":"bonusMoves_lot2_video_booster_b","itemId":9,"rewards":[{"name":"bonusMoves","count":1,"movesCount":3},{"name":"paw","count":1}]}
])";

using testsupport::ScriptedBilling;

class PrefailDialog : public LevelDialogs {
 protected:
  void SetUp() override {
    LevelDialogs::SetUp();
    LevelPrefailDialog::resetAvailableFreeMoves();
    vantrel::domain::M3Repository::getInstance()->prefailOpeningCount(0);
    vantrel::domain::BillingItemManager::parse(localdata::json(SHOP));
    level = std::make_shared<PlayedLevel>(2);
    level->dialogs(manager);
    // What the level's commands and booster controller take from the bus.
    for (const char* type : {"continueGame", "changeState", "updateMovesCount", "booster"})
      level->bus->addEventListener(type, foundation::events::EventListener(this, &PrefailDialog::heardOnBus));
  }
  // Rewarded videos may be offered to this player on the offer.
  static void videoAllowed(bool on) {
    vantrel::ApplicationConfig::getInstance()->init(
        Value::map({{"userId", on ? "7" : ""}, {"adPreFailVideoBanner", on}, {"socialPlatform", "GP"}, {"appType", "mobile"}}));
  }
  void TearDown() override {
    videoAllowed(false);
    for (const char* type : {"continueGame", "changeState", "updateMovesCount", "booster"})
      level->bus->removeEventListener(type, foundation::events::EventListener(this, &PrefailDialog::heardOnBus));
    vantrel::domain::BillingItemManager::clear();
    vantrel::services::VideoAdManager::available() = false;
    LevelDialogs::TearDown();
  }
  void heardOnBus(foundation::events::Event& event) {
    std::string line = event.type();
    auto* booster = dynamic_cast<vantrel::graphics::events::BoosterEvent*>(&event);
    if (booster) {
      line += " " + booster->boosterName;
      if (booster->associatedBillingItem) line += " " + booster->associatedBillingItem->nameItem();
    }
    bus.push_back(line);
    if (booster) {
      if (answerBooster) {
        vantrel::graphics::M3GameEvent answer(answerBooster);
        level->bus->dispatchEvent(answer);
      }
    }
  }
  vantrel::domain::M3User* user() { return vantrel::domain::M3Repository::getInstance()->user(); }
  // The offer as the level state opens it, touchable.
  LevelPrefailDialog* open(std::shared_ptr<vantrel::services::BillingApi> billing = nullptr) {
    manager->createWindow("GameLoseTemplate",
                          std::make_shared<P::LevelPrefailWindowParams>(level, nullptr, P::Requirements{}, nullptr,
                                                                        nullptr, nullptr));
    run(0.05);
    auto* dialog = current<LevelPrefailDialog>();
    if (dialog && billing) dialog->billingApi(std::move(billing));
    run(0.8);
    return dialog;
  }
  static std::vector<std::string> names(LevelPrefailDialog& dialog) {
    std::vector<std::string> out;
    for (const auto& slot : dialog.slots()) out.push_back(slot->billingItem()->nameItem());
    return out;
  }

  std::shared_ptr<PlayedLevel> level;
  std::vector<std::string> bus;
  const char* answerBooster = "applyBooster";
};

// Configurations and profiles → the lots offered: the profile's second lot,
// the first-payment action lot and its price built on the coins, the ask
// before a video, the video rotation, and steps or limits that are not above
// 0, which offer no such lot instead of dividing by them.
TEST_F(PrefailDialog, ConfigurationsAndProfilesChooseTheLots) {
  struct Row {
    const char* what;
    int profile, coins;
    bool firstPay, video, record, askLeft;
    int add, minPrice, limit, openings;
    const char* first;
    const char* second;
    double price;  // the first lot's price after the choice; 0: unchanged
    int openingsAfter;  // -1: not touched
  } rows[] = {
      {"whale", 221, 10, false, false, true, true, 10, 0, 1, 0, "bonusMoves_lot1", "bonusMoves_lot2_profilewhale", 0, -1},
      {"profile 3", 31, 10, false, false, true, true, 10, 0, 1, 0, "bonusMoves_lot1", "bonusMoves_lot2_profile3", 0, -1},
      {"action, 25 coins", 1, 25, true, false, true, true, 10, 0, 1, 0, "movesAction", "bonusMoves_lot2_noaction_profile1", 40, -1},
      {"action, 30 coins", 1, 30, true, false, true, true, 10, 0, 1, 0, "movesAction", "bonusMoves_lot2_noaction_profile1", 40, -1},
      {"action, 0 coins", 1, 0, true, false, true, true, 10, 5, 1, 0, "movesAction", "bonusMoves_lot2_noaction_profile1", 10, -1},
      {"price not above the floor", 1, 0, true, false, true, true, 10, 10, 1, 0, "movesAction", "bonusMoves_lot2_noaction_profile1", 0, -1},
      {"rich: no action", 1, 500, true, false, true, true, 10, 0, 1, 0, "bonusMoves_lot1", "", 0, -1},
      {"step 0: no action lot", 1, 25, true, false, true, true, 0, 0, 1, 0, "bonusMoves_lot1", "bonusMoves_lot2_noaction_profile1", 0, -1},
      {"step below 0", 1, 25, true, false, true, true, -5, 0, 1, 0, "bonusMoves_lot1", "bonusMoves_lot2_noaction_profile1", 0, -1},
      {"ask before video", 41, 10, false, true, true, true, 10, 0, 1, 0, "bonusMoves_lot1", "bonusMoves_lot2_profile4_ask", 0, -1},
      {"no record: no ask, no video", 41, 10, false, true, false, true, 10, 0, 1, 0, "bonusMoves_lot1", "", 0, -1},
      {"video 1", 42, 10, false, true, true, false, 10, 0, 2, 0, "bonusMoves_lot1", "bonusMoves_lot2_video", 0, 1},
      {"video 3", 42, 10, false, true, true, false, 10, 0, 2, 2, "bonusMoves_lot1", "bonusMoves_lot2_video_booster", 0, 3},
      {"video 5", 42, 10, false, true, true, false, 10, 0, 2, 4, "bonusMoves_lot1", "bonusMoves_lot2_video_booster_b", 0, 5},
      {"video 7 starts again", 42, 10, false, true, true, false, 10, 0, 2, 6, "bonusMoves_lot1", "bonusMoves_lot2_video", 0, 1},
      {"limit 0: no video lot", 42, 10, false, true, true, false, 10, 0, 0, 3, "bonusMoves_lot1", "", 0, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LevelPrefailDialog::LotQuery q;
    q.profileType = row.profile;
    q.coins = row.coins;
    q.firstPayMoves = row.firstPay;
    q.videoReady = row.video;
    q.levelRecord = row.record;
    q.levelAllowsAdv = true;
    q.freeAskLeft = row.askLeft;
    q.openingCount = row.openings;
    q.movesActionName = "movesAction";
    q.movesActionCoinCondition = 100;
    q.movesActionCoinAdd = row.add;
    q.movesActionMinPrice = row.minPrice;
    q.prefailLotShowLimit = row.limit;
    const auto names = LevelPrefailDialog::chooseLots(q, {});
    const auto choice =
        LevelPrefailDialog::chooseLots(q, LevelPrefailDialog::getBonusMovesInfo(names.firstName, names.secondName));
    ASSERT_TRUE(choice.first);
    EXPECT_EQ(choice.first->nameItem(), row.first);
    EXPECT_EQ(choice.second ? choice.second->nameItem() : "", row.second);
    EXPECT_EQ(choice.firstPrice.value_or(0), row.price);
    EXPECT_EQ(choice.openingCount.value_or(-1), row.openingsAfter);
  }
  // The action lot is found by its name even when the action does not apply.
  LevelPrefailDialog::LotQuery payer;
  payer.profileType = 221;
  payer.coins = 25;
  payer.movesActionName = "movesAction";
  payer.movesActionCoinAdd = 10;
  const auto choice = LevelPrefailDialog::chooseLots(
      payer, {LevelPrefailDialog::getItem(vantrel::domain::BillingItemManager::getItems(), "bonusMoves_lot1"),
              vantrel::domain::BillingItemManager::getItemById("movesAction")});
  EXPECT_EQ(choice.first->nameItem(), "movesAction");
  EXPECT_EQ(choice.firstPrice.value_or(0), 40);
  EXPECT_EQ(LevelPrefailDialog::profileKey(32), "profile3");
  EXPECT_EQ(LevelPrefailDialog::profileKey(222), "profilewhale");
}

// The offer as the level state opens it: its blocks for the player on the
// record (profile 3: a lot and a booster lot; 41 on a recorded level: the
// ask; with a video ready, a video lot), and the opening counter raised only
// when a video may be shown.
TEST_F(PrefailDialog, TheOfferShowsTheChosenBlocks) {
  struct Row {
    int profile;
    bool video;
    std::vector<std::string> lots;
    bool askBlock, videoBlock;
    int openings;
  } rows[] = {
      {31, false, {"bonusMoves_lot1", "bonusMoves_lot2_profile3"}, false, false, 0},
      {41, true, {"bonusMoves_lot1", "bonusMoves_lot2_profile4_ask"}, true, false, 0},
      {32, true, {"bonusMoves_lot1", "bonusMoves_lot2_video"}, false, true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.profile);
    vantrel::domain::M3Repository::getInstance()->prefailOpeningCount(0);
    user()->updateProfileType(row.profile);
    vantrel::services::VideoAdManager::available() = row.video;
    videoAllowed(row.video);
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dynamic_cast<pollek::windows::PollekLevelPrefailDialog*>(dialog), nullptr);
    EXPECT_EQ(names(*dialog), row.lots);
    ASSERT_EQ(dialog->slots().size(), 2u);
    EXPECT_EQ(dynamic_cast<ItemAskMoves*>(dialog->slots()[1].get()) != nullptr, row.askBlock);
    EXPECT_EQ(dialog->slots()[1]->showVideoAdv(), row.videoBlock);
    EXPECT_EQ(vantrel::domain::M3Repository::getInstance()->prefailOpeningCount(), row.openings);
    EXPECT_EQ(analytics.has("Interface: LevelResultsLose:generated_bonusMoves_lot2_video"), row.videoBlock);
    manager->closeAll();
    run(0.5);
  }
}

// Every way of paying for a lot continues the level: "continueGame", the
// moves through the booster controller ("bonusMoves", or "bonusAskedMoves"
// for a friend's answer), then "updateMovesCount"; the dialog closes and the
// level is not lost.
TEST_F(PrefailDialog, EveryPaidLotContinuesTheLevelWithItsMoves) {
  struct Row {
    const char* what;
    int profile;
    bool video;
    std::size_t block;
    const char* asked;  // what the billing service was asked; "" for an ask
    const char* booster;
  } rows[] = {
      {"coins", 31, false, 0, "buy bonusMoves_lot1", "bonusMoves"},
      {"booster lot", 31, false, 1, "buy bonusMoves_lot2_profile3", "bonusMoves"},
      {"video", 32, true, 1, "video bonusMoves_lot2_video", "bonusMoves"},
      {"ask", 41, true, 1, "buy bonusMoves_lot2_profile4_ask", "bonusAskedMoves"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    user()->updateProfileType(row.profile);
    vantrel::services::VideoAdManager::available() = row.video;
    videoAllowed(row.video);
    auto billing = std::make_shared<ScriptedBilling>();
    auto* dialog = open(billing);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GT(dialog->slots().size(), row.block);
    bus.clear();
    analytics.designs.clear();
    ItemBonusMoves* block = dialog->slots()[row.block].get();
    const std::string lot = block->billingItem()->nameItem();
    // The ask block hands the press over only once a friend was asked.
    if (dynamic_cast<ItemAskMoves*>(block))
      dialog->onClickBuy(block);
    else
      block->onButtonClick();
    {
      EXPECT_EQ(billing->asked, std::vector<std::string>{row.asked});
      ASSERT_TRUE(billing->success);
      EXPECT_TRUE(bus.empty()) << "nothing happens before the lot is paid for";
      billing->success();
    }
    run(0.1);
    EXPECT_EQ(bus, (std::vector<std::string>{"continueGame", std::string("booster ") + row.booster + " " + lot,
                                             "updateMovesCount"}));
    EXPECT_TRUE(analytics.has("Levels:ContinueWindow"));
    EXPECT_TRUE(analytics.has("Interface: LevelResultsLose:btnBuyBonusMoves_" + lot + dialog->getVideoLotName()));
    EXPECT_TRUE(dialog->closed());
    run(0.5);
  }
  // The ask is not offered again on that level in this run.
  EXPECT_FALSE(LevelPrefailDialog::getAvailableFreeMoves(2));
}

// A purchase that fails or is cancelled leaves the offer usable; the booster
// controller finding no moves gives the touch back; a later paid lot then
// still goes through.
TEST_F(PrefailDialog, AFailedPurchaseOrNoMovesLeavesTheOfferUsable) {
  user()->updateProfileType(31);
  auto billing = std::make_shared<ScriptedBilling>();
  auto* dialog = open(billing);
  ASSERT_NE(dialog, nullptr);
  ItemBonusMoves* block = dialog->slots()[0].get();
  for (const char* reason : {"cancel", "error"}) {
    block->onButtonClick();
    ASSERT_TRUE(billing->failure);
    billing->failure(reason);
    run(0.1);
    EXPECT_FALSE(dialog->closed());
    EXPECT_TRUE(dialog->touchable());
  }
  EXPECT_TRUE(bus.empty());
  answerBooster = "bonusMovesNullEvent";
  block->onButtonClick();
  billing->success();
  run(0.1);
  EXPECT_FALSE(dialog->closed());
  EXPECT_TRUE(dialog->touchable()) << "no moves to apply: the player may try again or decline";
  answerBooster = "applyBooster";
  bus.clear();
  block->onButtonClick();
  billing->success();
  run(0.1);
  EXPECT_EQ(bus, (std::vector<std::string>{"continueGame", "booster bonusMoves bonusMoves_lot1", "updateMovesCount"}));
  EXPECT_TRUE(dialog->closed());
}

// A video reward the server does not confirm asks for "AdNotAvaliable" in
// front of the offer, which stays usable.
TEST_F(PrefailDialog, AnUnconfirmedVideoRequestsAdNotAvaliable) {
  manager->helper().registerDialog("AdNotAvaliable", [] {
    return std::static_pointer_cast<lumen::display::DisplayObject>(
        std::make_shared<pollek::windows::PollekTemplateDialog>("alertDialog"));
  });
  user()->updateProfileType(32);
  vantrel::services::VideoAdManager::available() = true;
  videoAllowed(true);
  auto billing = std::make_shared<ScriptedBilling>();
  auto* dialog = open(billing);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->slots().size(), 2u);
  dialog->slots()[1]->onButtonClick();
  EXPECT_EQ(billing->asked, std::vector<std::string>{"video bonusMoves_lot2_video"});
  ASSERT_TRUE(billing->failure);
  billing->failure(vantrel::services::BillingApi::ERROR);
  run(0.1);
  ASSERT_NE(manager->currentWindow(), nullptr);
  EXPECT_EQ(manager->currentWindow()->getName(), "AdNotAvaliable");
  EXPECT_FALSE(dialog->closed());
  EXPECT_TRUE(bus.empty());
}

// Buying with coins offline goes through the device's own purchase.
TEST_F(PrefailDialog, CoinsBuyTheLotOfflineThroughTheLocalPurchase) {
  user()->updateProfileType(31);
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  const int coins = user()->currency()->coins();
  dialog->slots()[0]->onButtonClick();
  run(0.2);
  EXPECT_EQ(user()->currency()->coins(), coins - 5);
  EXPECT_EQ(bus, (std::vector<std::string>{"continueGame", "booster bonusMoves bonusMoves_lot1", "updateMovesCount"}));
}

// Declining loses the level through "changeState"; the close button and the
// back key answer only once the offer has been open for a moment.
TEST_F(PrefailDialog, DecliningSendsChangeState) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    user()->updateProfileType(31);
    manager->createWindow("GameLoseTemplate", std::make_shared<P::LevelPrefailWindowParams>(
                                                  level, nullptr, P::Requirements{}, nullptr, nullptr, nullptr));
    run(0.05);
    auto* dialog = current<LevelPrefailDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->onCloseClick(nullptr);
    EXPECT_FALSE(dialog->closed()) << "too early";
    run(0.8);
    bus.clear();
    analytics.designs.clear();
    if (backKey)
      EXPECT_TRUE(dialog->onEscapeButtonClicked());
    else
      tap(dialog->getElement("PopupCanvas.ButtonClose"));
    EXPECT_EQ(bus, std::vector<std::string>{"changeState"});
    EXPECT_TRUE(analytics.has("Interface: LevelResultsLose:btnClose"));
    EXPECT_TRUE(dialog->closed());
    run(0.5);
  }
}

// The engine's offer plays its character in "PopupCanvas.ContainerAnim"
// (here a clip the demo pack has); without the clip it shows none and goes
// on; the title's offer has no character.
class CharacterOffer : public LevelPrefailDialog {
 public:
  explicit CharacterOffer(std::string armature) : _armature(std::move(armature)) {}
  std::string getArmatureName() const override { return _armature; }

 private:
  std::string _armature;
};

TEST_F(PrefailDialog, TheEnginesOfferPlaysItsCharacterTheTitlesShowsNone) {
  auto library = vantrel::loader::AssetManager::addAssetsFromAsset(
      "COMMON", std::make_shared<vantrel::loader::ZipAssetWrapper>(pack("lumenLibs/common.zip")));
  for (int i = 0; i < 20 && library && !library->isReady(); ++i) scene.frame();
  ASSERT_TRUE(library && library->isReady());
  struct Case {
    const char* dialog;
    const char* armature;
    int characters;
  } cases[] = {{"CharacterOfferWinStar", "winStar", 1}, {"CharacterOfferMissing", "AnimationPrefail", 0},
               {"GameLoseTemplate", nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    if (c.armature && !manager->helper().isDialogRegistred(c.dialog))
      manager->helper().registerDialog(c.dialog, [armature = std::string(c.armature)] {
        return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<CharacterOffer>(armature));
      });
    manager->createWindow(c.dialog, std::make_shared<P::LevelPrefailWindowParams>(level, nullptr, P::Requirements{},
                                                                                  nullptr, nullptr, nullptr));
    run(0.05);
    auto* dialog = current<LevelPrefailDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* place = dynamic_cast<lumen::display::DisplayObjectContainer*>(dialog->getElement("PopupCanvas.ContainerAnim"));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->numChildren(), c.characters);
    manager->closeAll();
    run(0.5);
  }
}

// On a real board: a demo level lost by its moves, the offer paid for, and
// the level goes on with the lot's moves on the same board.
TEST_F(PrefailDialog, PaidMovesReachTheBoardAndTheLevelGoesOn) {
  auto source = playtest::demoLevel(3);
  for (const auto& goal : source->requirements()) {
    if (goal->getType() == "moves") goal->count = 1;
    if (goal->getType() == "scores") goal->count = 1000000;
  }
  playtest::PlayedLevel played(*source, 3, 17);
  vantrel::game::generators::RandomGenerator choice;
  choice.initSeed(2);
  played.settle();
  ASSERT_TRUE(played.playRandomMove(choice));
  played.settle();
  ASSERT_EQ(played.status(), -1);
  ASSERT_EQ(played.movesLeft(), 0);
  const std::uint64_t board = played.hash();

  auto onBoard = std::make_shared<PlayedLevel>(3);
  onBoard->useBus(played.dispatcher);
  onBoard->dialogs(manager);
  level = onBoard;
  std::vector<std::string> heard;
  const auto listener = foundation::events::EventListener::lambda(
      [&heard](foundation::events::Event& event) { heard.push_back(event.type()); });
  for (const char* type : {"continueGame", "applyBooster", "updateMovesCount", "changeState"})
    played.dispatcher->addEventListener(type, listener);
  user()->updateProfileType(31);
  auto billing = std::make_shared<ScriptedBilling>();
  auto* dialog = open(billing);
  ASSERT_NE(dialog, nullptr);
  dialog->slots()[0]->onButtonClick();
  billing->success();
  played.frames(2);
  played.settle();
  run(0.1);
  for (const char* type : {"continueGame", "applyBooster", "updateMovesCount", "changeState"})
    played.dispatcher->removeEventListener(type, listener);
  EXPECT_EQ(heard, (std::vector<std::string>{"continueGame", "applyBooster", "updateMovesCount"}));
  EXPECT_TRUE(dialog->closed());
  EXPECT_EQ(played.movesLeft(), 5) << "the lot's moves";
  EXPECT_EQ(played.hash(), board) << "the same board";
  EXPECT_EQ(played.status(), 0);
  EXPECT_TRUE(played.playRandomMove(choice));
  played.settle();
  EXPECT_EQ(played.movesLeft(), 4);
}

}  // namespace
}  // namespace leveldialogs
