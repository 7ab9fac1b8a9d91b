// The booster controller's "level.booster" through the connector of a
// mobile build: answered from the local store off- and online, the reply's
// counts reach the player's record and the booster is applied.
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
    int handled;
    int wandsLeft;  // the player's record after the reply
  } rows[] = {
      {"offline the local store spends it", false, 1, 1},
      {"online too, the call parked for the server", true, 1, 0},
  };
  repository->currentLevel(2);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (connector->online() != row.online) goOnline(row.online);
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
}

}  // namespace
}  // namespace servercalls
