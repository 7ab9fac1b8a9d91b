/*
 * Checks purchases through BillingApi from the call to the answer, for an item paid in coins, one
 * paid through the store and one paid by watching a video. A test tells the simulated store, video
 * or server what to answer, starts the purchase, runs frames until a callback has written to the
 * journal, and compares the journal's full text, so the order of events counts as much as the
 * answer. Answers that need no frames are read straight after the call. The simulators, item list
 * and billing flags outlive a test, which is why set-up and tear-down both clear them.
 */
#include "ServerCallsFixture.h"
#include "host/system/SimulatedBilling.h"
#include "host/system/SimulatedRewardedVideo.h"
#include "host/system/StoreProducts.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace servercalls {
namespace {

using host::system::SimulatedBilling;
using host::system::SimulatedRewardedVideo;
using host::system::StorePurchase;
using vantrel::domain::BillingItemManager;
using vantrel::services::BillingApi;

// The billing service over the local store and the test server, with a
// recording dialog manager and one journal of the answers, the bus events
// and the panel events in the order they happen.
class Purchases : public ServerCalls {
 protected:
  // The base set-up comes first because it creates the connector, the server and the repository
  // state that the billing service works on.
  void SetUp() override {
    ServerCalls::SetUp();
    // One item for each way of paying: wand_pack costs 8 coins, gems_pack has a priceFb and goes
    // through the store, and video_wand costs nothing but a watched video. The reward counts 3, 5
    // and 1 differ, so a mixed-up item shows in the wand total.
    BillingItemManager::parse(json(R"([
      {"id":"wand_pack","price":8,"rewards":[{"name":"wand","count":3}]},
      {"id":"gems_pack","priceFb":2,"rewards":[{"name":"wand","count":5}]},
      {"id":"video_wand","price":0,"rewards":[{"name":"wand","count":1}]}])"));
    // The currency given here is the one the receipt check must later send as userCurrency.
    host::system::StoreProducts::simulate("gems_pack", host::system::StoreProductMeta{1.99, "EUR"});
    SimulatedBilling::instance().reset();
    SimulatedRewardedVideo::instance().reset();
    vantrel::services::ConnectDialog::offers().clear();
    dialogs_ = std::make_shared<testsupport::RecordingDialogManager>();
    repository->dialogManager(dialogs_);
    repository->eventDispatcher(bus);
    // Both events go into the same journal as the callbacks, so a test can tell whether an event
    // went out before or after the answer.
    for (const char* type : {BillingApi::BILLING_SERVER, BillingApi::BILLING_CONFIRM})
      bus->addEventListener(type, foundation::events::EventListener::lambda(
                                      [this](foundation::events::Event& e) { journal.push_back(e.type()); }));
    api = std::make_shared<BillingApi>();
    // Notes the requested delay and runs the callback at once, so retries take no real waiting
    // while their spacing can still be compared.
    api->later([this](double seconds, std::function<void()> run) {
      delays.push_back(seconds);
      run();
    });
  }
  // The service is let go first, while the dialog manager, the dispatcher and the item list it was
  // used with are still in place. The base tear-down comes last.
  void TearDown() override {
    api.reset();
    repository->dialogManager(nullptr);
    repository->eventDispatcher(nullptr);
    BillingItemManager::clear();
    host::system::StoreProducts::clear();
    SimulatedBilling::instance().reset();
    SimulatedRewardedVideo::instance().reset();
    vantrel::services::ConnectDialog::offers().clear();
    // These flags are static, so a value set by one test would decide how billing starts in the
    // next.
    vantrel::services::SocialApi::billingReady() = false;
    vantrel::services::SocialApi::billingSupported() = false;
    ServerCalls::TearDown();
  }

  BillingApi::Success success() {
    return [this] { journal.push_back("success"); };
  }
  BillingApi::Fail fail() {
    return [this](const std::string& reason) { journal.push_back("fail " + reason); };
  }
  // Frames until the purchase was answered (or the wait ends).
  bool answered() {
    // An answer alone is not enough: the connector must also be idle, so that no request is still
    // open when the test reads the server's record. The journal has to be cleared before each
    // further purchase, or an old answer would end the wait at once.
    return pump([&] {
      for (const auto& line : journal)
        if (line == "success" || line.rfind("fail", 0) == 0) return idle();
      return false;
    });
  }
  // Joins the entries in the order they happened, for example "billingServer | success".
  std::string journalText() const {
    std::string out;
    for (const auto& line : journal) out += (out.empty() ? "" : " | ") + line;
    return out;
  }
  int coins() const { return repository->user()->currency()->coins(); }
  int wands() const { return repository->user()->boosters()->getCount("wand"); }
  // The calls of that name the server received, alone or in batches.
  std::size_t received(const std::string& name) {
    // A request counts once under its own name and once more for each batch entry of that name; a
    // request without a command array adds nothing beyond its own name.
    std::size_t n = 0;
    for (const auto& got : server->received()) {
      if (got.call == name) ++n;
      for (const Value& entry : got.commands.isArray() ? got.commands.asArray() : foundation::ValueArray{})
        if (entry["command"].toString() == name) ++n;
    }
    return n;
  }

  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs_;
  std::shared_ptr<BillingApi> api;
  std::vector<std::string> journal;
  std::vector<double> delays;
};

// Runs the same purchase offline, online and with a reply that completes nothing, on one record
// that carries over from step to step.
TEST_F(Purchases, ACoinItemIsBoughtByTheLocalStoreOfflineAndByTheServerOnline) {
  // Offline: the local purchase answers, the record takes its maps, and
  // "billingServer" goes out before the success.
  api->buy(BillingItemManager::getItemById("wand_pack"), success(), fail());
  ASSERT_TRUE(answered()) << journalText() << " waiting " << connector->isWaiting() << " queue " << connector->queue().size();
  EXPECT_EQ(journalText(), "billingServer | success");
  // The player starts with 10 coins and 2 wands, so the pack leaves 10 - 8 = 2 coins and 2 + 3 = 5
  // wands.
  EXPECT_EQ(coins(), 2);
  EXPECT_EQ(wands(), 5);
  EXPECT_EQ(server->count(), 0u);

  // Online the server's reply is what the record takes.
  goOnline(true);
  journal.clear();
  // Two coins are left from the offline purchase, too few for a price of 8, so the balance is
  // raised before buying again.
  repository->user()->updateData(json(R"({"currency":{"coins":30}})"));
  // The reply's 9 wands are deliberately not the 5 + 3 = 8 a local grant would give. Reading 9
  // afterwards shows that the server's number replaced the local one and was not added to it.
  rules = [](const std::string& call, const Value&) {
    return call == "billing.buyItem" ? json(R"({"response":{"currency":{"coins":22},"boosters":{"wand":9}}})") : Value();
  };
  api->buy(BillingItemManager::getItemById("wand_pack"), success(), fail());
  ASSERT_TRUE(answered()) << journalText();
  EXPECT_EQ(journalText(), "billingServer | success");
  EXPECT_EQ(coins(), 22);
  EXPECT_EQ(wands(), 9);
  ASSERT_EQ(received("billing.buyItem"), 1u);
  // The purchase is the last request at this point, so back() is the one whose signature matters.
  EXPECT_TRUE(server->received().back().signatureOk);

  // A reply that bought nothing tells no one of a purchase.
  journal.clear();
  // The call itself succeeds here and only its completed field is false. That must end in the fail
  // callback with no "billingServer" before it, and the 22 coins stay as they were.
  rules = [](const std::string& call, const Value&) {
    return call == "billing.buyItem" ? json(R"({"response":{"completed":false}})") : Value();
  };
  api->buy(BillingItemManager::getItemById("wand_pack"), success(), fail());
  ASSERT_TRUE(answered()) << journalText();
  EXPECT_EQ(journalText(), "fail error");
  EXPECT_EQ(coins(), 22);
}

// Covers a coin balance below the price. The purchase is not taken up again after the shop closes;
// the caller only learns from the reason whether coins were bought.
TEST_F(Purchases, TooFewCoinsOpenTheCoinShopWhoseClosingAnswersTheReason) {
  goOnline(true);
  vantrel::services::SocialApi::billingSupported() = true;
  const struct {
    int coinsBought;
    // Both rows end in the fail callback. The spelling "coins_succes" is the exact reason the
    // service reports, so it has to stay the same on both sides.
    const char* answer;
  } rows[] = {{0, "fail coins_cancel"}, {40, "fail coins_succes"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    journal.clear();
    dialogs_->requests.clear();
    // 7 coins are one short of the price of 8, the closest balance that still opens the shop.
    repository->user()->updateData(json(R"({"currency":{"coins":7}})"));
    api->buy(BillingItemManager::getItemById("wand_pack"), success(), fail());
    ASSERT_EQ(dialogs_->requests.size(), 1u);
    EXPECT_EQ(dialogs_->requests[0].name, "ShopCoinTemplate");
    EXPECT_TRUE(journal.empty()) << "the shop is still open";
    // Stands in for what the player did in the shop: the balance stays at 7 in the first row and
    // becomes 7 + 40 = 47 in the second. It must change before onClose runs, as the reason depends
    // on it.
    repository->user()->updateData(json("{\"currency\":{\"coins\":" + std::to_string(7 + row.coinsBought) + "}}"));
    auto params = std::dynamic_pointer_cast<vantrel::windows::dialogManager::dialogWindowParams::ShopCoinsWindowParams>(dialogs_->requests[0].params);
    ASSERT_TRUE(params && params->onClose);
    // The recording dialog manager does not close windows by itself, so the test calls the closing
    // callback, and the answer is there without running a frame.
    params->onClose(Value());
    EXPECT_EQ(journalText(), row.answer);
    // Even with 47 coins in hand the wands stay at the starting 2.
    EXPECT_EQ(wands(), 2) << "the booster itself is not bought";
  }
  // Offline no shop opens: the connection dialog, and no coins were bought.
  goOnline(false);
  journal.clear();
  dialogs_->requests.clear();
  repository->user()->updateData(json(R"({"currency":{"coins":7}})"));
  api->buy(BillingItemManager::getItemById("wand_pack"), success(), fail());
  EXPECT_EQ(journalText(), "fail coins_cancel");
  EXPECT_TRUE(dialogs_->requests.empty());
  // The list was emptied in SetUp, so this one offer comes from the offline attempt.
  EXPECT_EQ(vantrel::services::ConnectDialog::offers().size(), 1u);
}

// Follows a store payment through its two steps, the payment itself and the server's check of the
// receipt. Rewards come from the server's reply, so a paid purchase with a refused receipt grants
// nothing.
TEST_F(Purchases, AStorePaymentIsGrantedOnlyWhenTheServerAcceptsItsReceipt) {
  goOnline(true);
  const auto* check = "googlePlay.verifyPurchase";
  const struct {
    const char* name;
    StorePurchase::Outcome outcome;
    const char* reply;  // the receipt check's answer
    const char* journal;
    // The expected total is 7 in each row because the record is shared: the first row's reply sets
    // it to 7, and the later rows must leave it alone. The granted row therefore has to stay
    // first.
    int wands;
  } rows[] = {
      {"granted", StorePurchase::Outcome::Success, R"({"response":{"completed":true,"boosters":{"wand":7}}})",
       "billingConfirm | success", 7},
      {"refused", StorePurchase::Outcome::Success, R"({"response":{"completed":false,"reason":{"code":700}}})",
       "billingConfirm | fail error", 7},
      {"cancelled", StorePurchase::Outcome::Cancelled, "", "fail cancel", 7},
      {"failed", StorePurchase::Outcome::Failed, "", "fail error", 7},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    journal.clear();
    SimulatedBilling::instance().nextPurchase(row.outcome);
    // The fixed start of the receipt text is what the fixture's tear-down looks for in the log, so
    // a receipt written to a log line fails the test.
    SimulatedBilling::instance().nextReceipt(std::string("RECEIPT-SECRET-") + row.name);
    // The server's record grows over the rows, so each row compares against the count taken just
    // before its purchase.
    const auto before = received(check);
    if (*row.reply) server->script(row.reply);
    api->buy(BillingItemManager::getItemById("gems_pack"), success(), fail());
    ASSERT_TRUE(answered()) << journalText();
    EXPECT_EQ(journalText(), row.journal);
    EXPECT_EQ(wands(), row.wands);
    // Checked for each outcome, since a screen left up after a refusal or a cancelled payment
    // would block the player.
    EXPECT_FALSE(dialogs_->waitScreenVisible);
    if (*row.reply) {
      ASSERT_EQ(received(check), before + 1);
      const auto got = server->received().back();
      EXPECT_TRUE(got.signatureChecked && got.signatureOk);
      EXPECT_EQ(got.form.at("item"), "gems_pack");
      EXPECT_EQ(got.form.at("receipt"), std::string("RECEIPT-SECRET-") + row.name);
      EXPECT_EQ(got.form.at("userCurrency"), "EUR");
    } else {
      EXPECT_EQ(received(check), before) << "nothing was paid, nothing is checked";
    }
  }
  // Four payments were made by now, and the later three reuse the connection opened by the first.
  EXPECT_EQ(SimulatedBilling::instance().starts(), 1) << "billing started once, on the first payment";

  // A payment the player takes time over is answered when it ends.
  journal.clear();
  SimulatedBilling::instance().nextPurchase(StorePurchase::Outcome::Cancelled);
  // While purchases are held, buy returns without an answer and the result waits for
  // answerPurchase.
  SimulatedBilling::instance().holdPurchases(true);
  api->buy(BillingItemManager::getItemById("gems_pack"), success(), fail());
  EXPECT_TRUE(journal.empty());
  ASSERT_TRUE(SimulatedBilling::instance().answerPurchase());
  EXPECT_EQ(journalText(), "fail cancel");
  // The held payment was already answered, so a second attempt finds nothing to answer and the
  // caller cannot be told twice.
  EXPECT_FALSE(SimulatedBilling::instance().answerPurchase());
  SimulatedBilling::instance().holdPurchases(false);

  // A product the store does not sell fails without a charge.
  journal.clear();
  host::system::StoreProducts::clear();
  api->buy(BillingItemManager::getItemById("gems_pack"), success(), fail());
  EXPECT_EQ(journalText(), "fail error");

  // Offline nothing is charged: the receipt could not be checked.
  goOnline(false);
  journal.clear();
  // The number of payments asked for so far; it must be the same after the offline attempt.
  const auto asked = SimulatedBilling::instance().purchases().size();
  api->buy(BillingItemManager::getItemById("gems_pack"), success(), fail());
  EXPECT_EQ(journalText(), "fail no_internet");
  EXPECT_EQ(SimulatedBilling::instance().purchases().size(), asked);
  EXPECT_EQ(vantrel::services::ConnectDialog::offers().size(), 1u);
}

// Follows a watched video to its confirmation. An unconfirmed answer is asked again with a growing
// delay, up to ten checks, and a video that was broken off or not ready leads to no check at all.
TEST_F(Purchases, AVideoItemIsGrantedOnlyOnceTheServerConfirmsTheWatchedVideo) {
  goOnline(true);
  auto& video = SimulatedRewardedVideo::instance();
  const auto* confirm = "unityAds.checkVideoReward";
  const struct {
    const char* name;
    bool ready;
    SimulatedRewardedVideo::Ending ending;
    int refusals;  // unconfirmed answers before a confirmation; 10 for never
    const char* journal;
    std::size_t checks;
  } rows[] = {
      {"confirmed", true, SimulatedRewardedVideo::Ending::Completed, 0, "success", 1},
      {"confirmed late", true, SimulatedRewardedVideo::Ending::Completed, 2, "success", 3},
      {"never confirmed", true, SimulatedRewardedVideo::Ending::Completed, 10, "fail error", 10},
      {"broken off", true, SimulatedRewardedVideo::Ending::BrokenOff, 0, "fail cancel", 0},
      {"none ready", false, SimulatedRewardedVideo::Ending::Completed, 0, "fail cancel", 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    journal.clear();
    delays.clear();
    video.ready() = row.ready;
    video.nextEnding(row.ending);
    // A working copy for the row; the rule below counts it down.
    int refusals = row.refusals;
    rules = [&](const std::string& call, const Value& params) {
      // Other calls get no value here, which hands them on to the fixture's server model.
      if (call != confirm) return Value();
      EXPECT_EQ(params["item"].toString(), "video_wand");
      EXPECT_FALSE(params["transactionId"].toString().empty());
      // The counter is tested before it drops. With 2 refusals the checks see 2, 1 and 0, so the
      // third one is confirmed, matching the 3 checks of that row.
      if (refusals-- > 0) return json(R"({"response":{"completed":false}})");
      return json(R"({"response":{"completed":true,"boosters":{"wand":4}}})");
    };
    // Puts the wands back to 2 so that a 4 from an earlier row cannot pass for a grant in this
    // one.
    repository->user()->updateData(json(R"({"boosters":{"wand":2}})"));
    const auto before = received(confirm);
    api->buyVideoItem(BillingItemManager::getItemById("video_wand"), success(), fail());
    ASSERT_TRUE(answered()) << journalText();
    EXPECT_EQ(journalText(), row.journal);
    EXPECT_EQ(received(confirm) - before, row.checks);
    EXPECT_EQ(wands(), std::string(row.journal) == "success" ? 4 : 2);
    EXPECT_FALSE(dialogs_->waitScreenVisible);
    std::vector<double> expected;
    // One delay lies between two checks: 3 checks give 1 and 2, 10 checks give 1 to 9, and one
    // check or none gives an empty list.
    for (std::size_t i = 1; i < row.checks; ++i) expected.push_back(static_cast<double>(i));
    EXPECT_EQ(delays, expected) << "retries 1 s, 2 s, ... apart";
  }
  // The rule refers to the row's counter, which ends with the loop body, so it must not stay
  // installed.
  rules = nullptr;

  // Offline only the connection dialog shows: no video, no answer.
  goOnline(false);
  journal.clear();
  video.ready() = true;
  const int shown = video.shown();
  api->buyVideoItem(BillingItemManager::getItemById("video_wand"), success(), fail());
  // A fixed number of frames, because no answer is expected and answered() would wait until its
  // time limit.
  frames(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(video.shown(), shown);
  EXPECT_EQ(vantrel::services::ConnectDialog::offers().size(), 1u);
  EXPECT_FALSE(dialogs_->waitScreenVisible);
}

// Stops at each stage of a video purchase to look at the wait screen: while the video shows, after
// it ended and after the server's answer.
TEST_F(Purchases, TheWaitScreenStaysUpWhileAVideoPlaysAndIsConfirmed) {
  goOnline(true);
  auto& video = SimulatedRewardedVideo::instance();
  video.ready() = true;
  video.hold(true);
  EXPECT_TRUE(vantrel::services::VideoAdManager().isAvaliable());
  api->buyVideoItem(BillingItemManager::getItemById("video_wand"), success(), fail());
  EXPECT_TRUE(video.showing());
  EXPECT_TRUE(dialogs_->waitScreenVisible);
  // Installed before the video is finished, since finishing it is what leads to the confirmation
  // call.
  rules = [](const std::string& call, const Value&) {
    return call == "unityAds.checkVideoReward" ? json(R"({"response":{"completed":true}})") : Value();
  };
  ASSERT_TRUE(video.finish());
  // No frame has run since the video ended, so the confirmation cannot have been taken yet.
  EXPECT_TRUE(dialogs_->waitScreenVisible) << "until the server confirmed";
  ASSERT_TRUE(answered());
  EXPECT_EQ(journalText(), "success");
  EXPECT_FALSE(dialogs_->waitScreenVisible);
}

}  // namespace
}  // namespace servercalls
