// The booster controller's "level.booster" through the connector: answered
// by the local store offline on a mobile build and by the game server
// online in a browser build; the reply's
// counts reach the player's record, a refusal cancels the use.
#include <atomic>

#include "ServerCallsFixture.h"
#include "vantrel/booster/BonusHandler.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/booster/BoosterEvent.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"

namespace servercalls {
namespace {

using BoosterRequest = ServerCalls;

// A booster that needs no target: it asks to be spent as soon as it is chosen.
struct Instant : vantrel::booster::BonusHandler {
  bool prepare(vantrel::booster::BoosterController& controller) override {
    BonusHandler::prepare(controller);
    controller.useApply();
    return true;
  }
  void handle() override {
    ++handled;
    if (_controller) _controller->useEnd();
  }
  int handled = 0;
};

struct Controller : vantrel::booster::BoosterController {
  explicit Controller(foundation::events::IEventDispatcher& dispatcher) { _ed = &dispatcher; }
  void initBoosters() override { registerHandler("wand", instant); }
  std::shared_ptr<Instant> instant = std::make_shared<Instant>();
};

TEST_F(BoosterRequest, TheConnectorCarriesTheRequestOfflineAndOnline) {
  const struct Row {
    const char* what;
    bool online;
    bool refuse;
    int handled;
    int wandsLeft;  // the player's record after the reply
  } rows[] = {
      {"offline the local store spends it", false, false, 1, 1},
      {"online the server spends it", true, false, 1, 0},
      {"online the server refuses it: the counts stay", true, true, 0, 2},
  };
  std::atomic<bool> refusing = false;
  rules = [&refusing](const std::string& call, const Value& params) {
    if (call != "level.booster") return Value();
    if (refusing) return Value::map({{"response", Value::map({{"boosters", Value::map({{"wand", 0}})}})}});
    EXPECT_EQ(params["booster"].toString(), "wand");
    return Value::map({{"response", Value::map({{"changed", true}, {"boosters", Value::map({{"wand", 0}})}})}});
  };
  repository->currentLevel(2);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    setMobile(!row.online);
    if (connector->online() != row.online) goOnline(row.online);
    refusing = row.refuse;
    repository->user()->boosters()->setCount("wand", 2);
    foundation::events::EventDispatcher dispatcher;
    Controller controller(dispatcher);
    controller.initialise();
    vantrel::booster::BoosterEvent press(vantrel::booster::BoosterEvent::BOOSTER, "wand");
    dispatcher.dispatchEvent(press);
    EXPECT_TRUE(controller.isApply()) << "the request is on its way";
    EXPECT_TRUE(pump([&] { return !controller.isHandler(); }));
    EXPECT_EQ(controller.instant->handled, row.handled);
    EXPECT_EQ(repository->user()->boosters()->getCount("wand"), row.wandsLeft);
    controller.preDestroy();
  }
  rules = nullptr;
}

}  // namespace
}  // namespace servercalls
