// The extra-moves lot blocks built from the demo pack's templates: the moves
// a lot adds, its price and video buttons, presses, the ask block's friend
// request with its 30 s guard, the booster lot, and the pulsing goal counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "foundation/Value.h"
#include "support/SimulatedSocialNetwork.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialNetworkConnectManager.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/resources/T.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/windows/prefailDialog/prefailItems/AnimatedRequirementCount.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemAskMoves.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMoves.h"
#include "vantrel/windows/prefailDialog/prefailItems/ItemBonusMovesBooster.h"

namespace itemstest {
namespace {

using foundation::Value;
using vantrel::domain::BillingItem;
using vantrel::resources::T;
using namespace vantrel::windows::prefailDialog::prefailItems;

// An old price of 0 leaves the key out of the data altogether, so such a lot has no old price
// rather than one of zero.
std::shared_ptr<BillingItem> lot(double price, double oldPrice, Value rewards) {
  auto data = Value::map({{"id", "lot"}, {"price", price}, {"rewards", std::move(rewards)}});
  if (oldPrice > 0) data.set("oldPrice", oldPrice);
  return std::make_shared<BillingItem>(data);
}
Value reward(const char* name, int count = 1) { return Value::map({{"name", name}, {"count", count}}); }

// Friend requests that answer when the test says so.
class FakeRequests : public IFriendRequests {
 public:
  void randomRequest(const std::string& reference, const std::string& message, RequestCallback callback) override {
    sent.push_back(reference + " " + message);
    pending.push_back(callback);
  }
  // Removes every pending callback equal to the given one. The counter goes up even when nothing
  // matched, so the tests can tell that the block gave up on a request.
  void removeCallback(const RequestCallback& callback) override {
    std::erase(pending, callback);
    ++removed;
  }
  // The list is copied and emptied before the calls, because a callback may send or remove a
  // request, and changing the list during the loop would break the iteration. With nothing
  // pending, nothing is called.
  void answer(const char* result) {
    auto callbacks = pending;
    pending.clear();
    for (auto& callback : callbacks) callback(FriendRequestAnswer{result});
  }
  std::vector<std::string> sent;
  std::vector<RequestCallback> pending;
  int removed = 0;
};

struct LotBlocksTest : ItemsTest {
  // Each press adds the block it came from, so the size gives the number of presses and the entry
  // tells which block was pressed.
  std::vector<ItemBonusMoves*> presses;
  ItemBonusMoves::PressCallback onPress =
      ItemBonusMoves::PressCallback::lambda([this](ItemBonusMoves* block) { presses.push_back(block); });

  void SetUp() override {
    ItemsTest::SetUp();
    // The default numbers differ, so that "+5" can only be the bonus moves and "+3" only the asked
    // moves.
    gameConfig(5, 3);
  }
  void TearDown() override {
    // Blocks must be disposed while the scene still stands. One that a test disposed itself but
    // left in the list is disposed a second time here.
    for (auto& block : blocks) block->dispose();
    blocks.clear();
    ItemsTest::TearDown();
  }
  // The configuration belongs to the shared repository, not to a block, so it has to be set before
  // the block that reads it gets its content.
  static void gameConfig(int bonusMoves, int bonusAskedMoves) {
    vantrel::domain::M3Repository::getInstance()->gameConfig()->parse(
        Value::map({{"bonusMoves", bonusMoves}, {"bonusAskedMoves", bonusAskedMoves}}));
  }
  template <class B, class... A>
  std::shared_ptr<B> make(A... args) {
    auto block = std::make_shared<B>(args...);
    // EXPECT and not ASSERT, since a fatal check returns without a value and cannot stand in a
    // function that returns the block.
    EXPECT_TRUE(block->built()) << block->getTemplateName();
    // The block has to be on the stage for taps to find it.
    scene.root->addChild(block);
    blocks.push_back(block);
    return block;
  }
  std::vector<std::shared_ptr<ItemBonusMoves>> blocks;
};

TEST_F(LotBlocksTest, TheMovesCountComesFromTheFirstRewardThatAddsMoves) {
  struct Case {
    const char* what;
    Value rewards;
    int bonusMoves;
    const char* text;  // null: the template's text stays
  } cases[] = {
      {"own moves count", Value::array({Value::map({{"name", "bonusMoves"}, {"count", 1}, {"movesCount", 7}})}), 5, "+7"},
      {"the game's bonus moves", Value::array({reward("bonusMoves")}), 5, "+5"},
      {"the game's asked moves", Value::array({reward("bonusAskedMoves")}), 5, "+3"},
      {"a booster first, then moves", Value::array({reward("wand"), reward("bonusMoves")}), 5, "+5"},
      {"the first that adds moves decides", Value::array({reward("bonusAskedMoves"), reward("bonusMoves")}), 5, "+3"},
      {"bonus moves of -1", Value::array({reward("bonusMoves")}), -1, nullptr},
      {"nothing adds moves", Value::array({reward("wand")}), 5, nullptr},
  };
  for (auto& c : cases) {
    // Set again for each case, because the case with -1 would otherwise spoil the one after it.
    gameConfig(c.bonusMoves, 3);
    auto block = make<ItemBonusMoves>();
    ASSERT_NE(block->_tfMovesCount, nullptr);
    // Read before the content is set: in the cases without an expected text the label must still
    // hold exactly this.
    const std::string before = block->_tfMovesCount->text();
    block->setContent(lot(20, 0, c.rewards), onPress);
    EXPECT_EQ(block->_tfMovesCount->text(), c.text ? std::string(c.text) : before) << c.what;
    EXPECT_EQ(block->_tfMoves->text(), T::domainText("gameLoseDialog", "txtExtraMoves"));
  }
}

TEST_F(LotBlocksTest, SaleBuyAndVideoButtonsShowAsThePricesAndTheVideoSay) {
  // A sale needs an old price above the price: 30 against 20 is one, 20 against 20 is not. A video
  // takes the place of both price buttons, even when the lot is on sale.
  struct Case {
    double price, oldPrice;
    bool video;
    bool buy, sale, showsVideo;
  } cases[] = {
      {20, 30, false, false, true, false},
      {20, 20, false, true, false, false},
      {20, 0, false, true, false, false},
      {20, 30, true, false, false, true},
      {20, 0, true, false, false, true},
  };
  for (const auto& c : cases) {
    // The argument is spelled out as an optional so that the helper passes on that very type.
    auto block = make<ItemBonusMoves>(std::optional<bool>(c.video));
    block->setContent(lot(c.price, c.oldPrice, Value::array({reward("bonusMoves")})), onPress);
    const std::string what = std::to_string(c.price) + "/" + std::to_string(c.oldPrice) + (c.video ? " video" : "");
    EXPECT_EQ(block->showVideoAdv(), c.video);
    EXPECT_EQ(block->_buttonBuy->visible(), c.buy) << what;
    EXPECT_EQ(block->_buttonBuySale->visible(), c.sale) << what;
    EXPECT_EQ(block->_videoButton->visible(), c.showsVideo) << what;
    EXPECT_FALSE(block->_buttonFBConnect->visible()) << "not a mobile build";
    EXPECT_EQ(block->_txtButtonVideoLabel->text(), T::domainText("common", "for_movie_adv"));
    if (c.sale) {
      EXPECT_EQ(block->_tfButtonBuySaleCoinsOld->text(), "30");
      EXPECT_EQ(block->_tfButtonBuySaleCoinsNew->text(), "20");
      EXPECT_EQ(block->_tfButtonBuySaleLabel->text(), T::domainText("common", "play_on"));
    } else if (c.buy) {
      EXPECT_EQ(block->_tfButtonBuyCoinsNew->text(), "20");
      EXPECT_EQ(block->_tfButtonBuyLabel->text(), T::domainText("common", "play_on"));
    } else {
      EXPECT_EQ(block->_tfButtonBuyCoinsNew->text(), "") << "a video lot shows no price";
    }
  }
  auto fraction = make<ItemBonusMoves>();
  // A fraction keeps its decimals, while whole prices such as 20 print without any. The empty
  // reward list shows that a lot need not give anything to have its price shown.
  fraction->setContent(lot(12.5, 0, Value::array()), onPress);
  EXPECT_EQ(fraction->_tfButtonBuyCoinsNew->text(), "12.5");
  EXPECT_EQ(fraction->billingItem()->price(), 12.5);
}

TEST_F(LotBlocksTest, APressAnywhereOnTheBlockReachesTheCallbackUntilPressesStop) {
  auto block = make<ItemBonusMoves>();
  block->setContent(lot(20, 0, Value::array({reward("bonusMoves")})), onPress);
  EXPECT_TRUE(block->takingPresses());
  // One tap is on a plain text and one on the buy button. Together they give two presses, so a tap
  // on the button is not counted once for the button and again for the block.
  tap(block->_tfMovesCount.get());
  tap(block->_buttonBuy.get());
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0], block.get());
  // The number stays at 2 while presses are off and goes to 3 once they are on again.
  block->removeButtonClick();
  tap(block->_buttonBuy.get());
  EXPECT_EQ(presses.size(), 2u);
  block->addButtonClick();
  tap(block->_buttonBuy.get());
  EXPECT_EQ(presses.size(), 3u);
}

TEST_F(LotBlocksTest, AMovesAndBoosterLotShowsItsLastBoardBooster) {
  auto block = make<ItemBonusMovesBooster>();
  // The moves and the coins are no board boosters, so the paw is the last one that counts: it
  // replaces the wand's icon and gives "x2".
  block->setContent(lot(40, 0, Value::array({reward("bonusMoves"), reward("wand", 1), reward("coins", 9), reward("paw", 2)})),
                    onPress);
  ASSERT_NE(block->icon(), nullptr);
  EXPECT_EQ(block->icon()->parent(), block->_containerBonusBooster.get());
  EXPECT_EQ(block->_containerBonusBooster->numChildren(), 1) << "the wand's icon was replaced";
  EXPECT_EQ(block->_tfBoosterCount->text(), "x2");
  EXPECT_EQ(block->_tfMovesCount->text(), "+5");
  EXPECT_EQ(block->_tfButtonBuyCoinsNew->text(), "40");
}

struct AskBlockTest : LotBlocksTest {
  std::shared_ptr<FakeRequests> requests = std::make_shared<FakeRequests>();
  std::shared_ptr<ItemAskMoves> ask() {
    auto block = make<ItemAskMoves>();
    // The requests are handed over apart from the content. Without them a press has nobody to ask.
    block->giftHelper(requests);
    block->setContent(lot(0, 0, Value::array({reward("bonusAskedMoves")})), onPress);
    return block;
  }
};

TEST_F(AskBlockTest, APressAsksARandomFriendBehindTheWaitScreen) {
  auto block = ask();
  EXPECT_FALSE(block->_videoButton->visible());
  EXPECT_EQ(block->_tfButtonBuyLabel->text(), T::domainText("common", "ask"));
  EXPECT_EQ(block->_tfMovesCount->text(), "+3");
  tap(block->_buttonBuy.get());
  // A press is held back until a friend request is answered, so the test's own callback list stays
  // empty here.
  ASSERT_EQ(requests->sent.size(), 1u);
  EXPECT_EQ(requests->sent[0], "moves " + T::text("mail_Request_Boost"));
  EXPECT_TRUE(manager->isWaitViewVisible());
  EXPECT_FALSE(block->takingPresses());
  tap(block->_buttonBuy.get());
  EXPECT_EQ(requests->sent.size(), 1u) << "no second request while one runs";
  EXPECT_TRUE(presses.empty());
}

TEST_F(AskBlockTest, TheAnswerDecidesBetweenThePressCallbackAndThePressBack) {
  // The failure goes first on purpose: it adds no press, so the success that follows can expect
  // exactly one. The list is not emptied between the rounds.
  for (const char* result : {"fail", "success"}) {
    auto block = ask();
    tap(block->_buttonBuy.get());
    requests->answer(result);
    const bool success = std::string(result) == "success";
    EXPECT_FALSE(manager->isWaitViewVisible()) << result;
    EXPECT_EQ(block->takingPresses(), !success) << result;
    EXPECT_EQ(presses.size(), success ? 1u : 0u) << result;
    // 31 s pass the 30 s guard. Had it still been running, it would have removed a callback and
    // raised the counter.
    run(31);
    EXPECT_EQ(requests->removed, 0) << "the guard was cancelled by the answer";
  }
}

TEST_F(AskBlockTest, ARequestThatNeverAnswersIsGivenUpAfterThirtySeconds) {
  auto block = ask();
  tap(block->_buttonBuy.get());
  // The checks at 29 s and 30.5 s bracket the guard's 30 s.
  run(29);
  EXPECT_TRUE(manager->isWaitViewVisible());
  EXPECT_FALSE(block->takingPresses());
  run(1.5);
  EXPECT_FALSE(manager->isWaitViewVisible());
  EXPECT_TRUE(block->takingPresses());
  EXPECT_TRUE(requests->pending.empty()) << "the request dropped the block's callback";
  // An answer this late finds no callback any more, so it cannot count as a press.
  requests->answer("success");
  EXPECT_TRUE(presses.empty());
  tap(block->_buttonBuy.get());
  EXPECT_EQ(requests->sent.size(), 2u) << "the player may ask again";
}

TEST_F(AskBlockTest, DisposingWhileARequestRunsDropsItsCallbackAndTheGuard) {
  auto block = ask();
  tap(block->_buttonBuy.get());
  // Disposed in the middle of a request, the block must withdraw its callback itself, or an answer
  // would reach a block that is gone.
  block->dispose();
  EXPECT_TRUE(requests->pending.empty());
  // Long enough for the guard to have fired if the block had left it running.
  run(31);
  EXPECT_TRUE(presses.empty());
}

TEST_F(AskBlockTest, WithoutItsRequestsAPressIsLoggedAndTheBlockStaysUsable) {
  // Made without the helper above, so no friend requests are ever given to it.
  auto block = make<ItemAskMoves>();
  block->setContent(lot(0, 0, Value::array({reward("bonusAskedMoves")})), onPress);
  const auto mark = logMark();
  tap(block->_buttonBuy.get());
  EXPECT_TRUE(logged(mark, "Ask block without its friend requests"));
  EXPECT_FALSE(manager->isWaitViewVisible());
  EXPECT_TRUE(block->takingPresses());
}

TEST_F(AskBlockTest, OnAMobileBuildWithoutALoginThePressGoesToTheConnectButton) {
  // Run type, network and connection are global. The earlier run type is kept here and put back at
  // the end, so that later tests do not run as a mobile build.
  const std::string runType = vantrel::PlatformInfo::getAppType();
  vantrel::PlatformInfo::setGameRunType("mobile");
  auto network = std::make_shared<socialtest::SimulatedSocialNetwork>("FB");
  vantrel::social::SocialApi::setInstance(network);
  vantrel::app::InternetExtension::setConnectionAvaliable(true);
  // The block is made only now, as it picks between the buy and the connect button by the platform
  // and the login it finds.
  auto block = ask();
  EXPECT_TRUE(block->_buttonFBConnect->visible());
  EXPECT_FALSE(block->_buttonBuy->visible());
  // Counts the log lines that report a connect dialog being created after the given mark, so each
  // tap can be measured alone with a fresh mark.
  auto connects = [this](std::size_t mark) {
    int n = 0;
    for (const auto& line : scene.logSince(mark)) n += line.find("Create window SocialNetworkConnectDialog") != std::string::npos;
    return n;
  };
  auto mark = logMark();
  tap(block->_buttonFBConnect.get());
  EXPECT_EQ(connects(mark), 1) << "one tap, one login";
  mark = logMark();
  tap(block->_tfMovesCount.get());
  EXPECT_EQ(connects(mark), 1) << "a press elsewhere on the block goes to the connect button";
  EXPECT_TRUE(requests->sent.empty()) << "no friend is asked before the login";
  EXPECT_TRUE(presses.empty());
  EXPECT_GE(network->logins, 1);
  // The login has been made by now. The closing of the connect dialog is what makes the block
  // check it and swap its buttons.
  repository->socNetConnectManager()->onConnectDialogClosed();
  EXPECT_FALSE(block->_buttonFBConnect->visible()) << "the block looked at the login again";
  EXPECT_TRUE(block->_buttonBuy->visible());
  // The connect button listens to the network until it is disposed.
  block->dispose();
  // Taken out of the list so that the teardown does not dispose it again after the network is
  // gone.
  std::erase(blocks, block);
  vantrel::social::SocialApi::setInstance(nullptr);
  vantrel::app::InternetExtension::setConnectionAvaliable(false);
  // An exception from putting the run type back is swallowed, so that the cleanup cannot fail a
  // test whose checks have passed.
  try {
    vantrel::PlatformInfo::setGameRunType(runType);
  } catch (const std::exception&) {
  }
}

using AnimatedCountsTest = ItemsTest;

TEST_F(AnimatedCountsTest, CountsArePlainOrPercentagesAndPulseUntilDisposed) {
  auto plain = std::make_shared<AnimatedRequirementCount>();
  auto boss = std::make_shared<BossAnimatedRequirementCount>();
  ASSERT_TRUE(plain->built());
  ASSERT_TRUE(boss->built());
  // On an ordinary count BOOSTER would give "x3". The bare "3" shows that the type has no effect
  // here.
  plain->setContent(3, "stone_red", "BOOSTER");
  boss->setContent(15, "stone_red", "");
  EXPECT_EQ(plain->_tfCount->text(), "3") << "the type is ignored";
  // The percent sign is only in the text. The stored count stays the plain 15.
  EXPECT_EQ(boss->_tfCount->text(), "15%");
  EXPECT_EQ(boss->count(), 15);
  EXPECT_EQ(boss->iconName(), "stone_red");
  ASSERT_NE(plain->icon(), nullptr);
  ASSERT_NE(boss->icon(), nullptr);
  // The pulse is sampled at its turning points: about 1.1 after 0.7 s and about 0.9 after 1.4 s.
  run(0.7);
  EXPECT_NEAR(plain->icon()->scaleX(), 1.1, 0.02) << "grown";
  run(0.7);
  EXPECT_NEAR(plain->icon()->scaleX(), 0.9, 0.02) << "then shrunk below the start";
  // At 1.75 s in all the icon is on its way up again, so disposing it now catches the pulse in
  // motion.
  run(0.35);
  plain->dispose();
  ASSERT_NE(plain->icon(), nullptr);
  const float scale = plain->icon()->scaleX();
  // Above 0.92 the icon has clearly left its low point of 0.9. Without this check the comparison
  // below could pass on a pulse that was merely resting.
  EXPECT_GT(scale, 0.92f) << "disposed mid-pulse";
  run(1);
  // Exact equality is meant: not a single frame may have changed the scale after the dispose.
  EXPECT_EQ(plain->icon()->scaleX(), scale) << "the pulse stopped at once";
  boss->dispose();
}

TEST_F(LotBlocksTest, ALotWithoutItsTemplateStaysAnEmptyBlock) {
  // As with the missing count template, the build is started from this class's own constructor so
  // that the override of the name is used.
  struct Missing : ItemBonusMoves {
    Missing() : ItemBonusMoves(std::nullopt, Deferred{}) { build(); }
    std::string getTemplateName() const override { return "NoSuchBlock.json"; }
  };
  const auto mark = logMark();
  auto block = std::make_shared<Missing>();
  EXPECT_FALSE(block->built());
  EXPECT_TRUE(logged(mark, "NoSuchBlock.json"));
  // The lot has a sale price and a moves reward, so the block would have several texts and buttons
  // to fill. With none of them there it must still keep the lot itself.
  block->setContent(lot(20, 30, Value::array({reward("bonusMoves")})), onPress);
  EXPECT_EQ(block->billingItem()->price(), 20);
  block->dispose();
}

}  // namespace
}  // namespace itemstest
