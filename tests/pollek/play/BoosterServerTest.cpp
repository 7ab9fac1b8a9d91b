// "level.booster" through the real connector of a web build to the game
// test server on loopback: a refused or failed request cancels the use, the
// board is unlocked and the booster buttons come back; an accepted one
// applies the booster with the counts the server sent.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pollek/booster/PollekBoosterController.h"
#include "pollek/support/PlayedLevel.h"
#include "support/DataFolderFixture.h"
#include "support/FrameRoutines.h"
#include "support/GameTestServer.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/booster/BoosterEvent.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace playtest {
namespace {

using foundation::Value;
using vantrel::net::ApiConnector;

// Remembers only the last call made on it, so the test can read whether the buttons are on at a
// given moment.
struct Panel : vantrel::ui::field::interfaces::IBoostersPanel {
  void enableButtons() override { on = true; }
  void disableButtons() override { on = false; }
  bool on = true;
};

// Gives the level a user interface that has a boosters panel and no moves panel. It does not own
// the panel, which has to be set before the level asks for it and must live as long as it may be
// used.
struct Screen : vantrel::ui::field::interfaces::IGameFieldUI {
  vantrel::ui::field::interfaces::IBoostersPanel* boostersPanel() const override { return panel; }
  vantrel::ui::field::interfaces::IMovesPanel* movesPanel() const override { return nullptr; }
  Panel* panel = nullptr;
};

// Ties the connector singleton to a server owned by the fixture. A test sets `reply`, triggers a
// request and then calls pump(), since neither the connector nor the level advances by itself
// here.
struct BoosterServer : testsupport::DataFolderTest {
  void SetUp() override {
    DataFolderTest::SetUp();
    vantrel::PlatformInfo::setGameRunType("canvas");
    vantrel::PlatformInfo::setSocialPlatform("GP");
    vantrel::services::NativeAppHelper::internetAvailable() = true;
    server = std::make_unique<testsupport::GameTestServer>();
    // Other calls get an empty response and are not recorded, so `asked` holds boosters only. The
    // lambda reads `reply` at the time of the call, which lets one server serve every case in
    // turn.
    server->rules = [this](const std::string& call, const Value& params) {
      if (call != "level.booster") return Value::map({{"response", Value::map()}});
      asked.push_back(params["booster"].toString());
      return reply;
    };
    connector = ApiConnector::getInstance();
    connector->configure(std::string("tok-booster-SECRET"), server->apiUrl(), false);
    connector->setup();
  }
  void TearDown() override {
    // The connector goes first and the coroutines are stopped next, so neither is still at work
    // when the server is destroyed. The singletons follow last, once nothing above needs them.
    if (auto* c = ApiConnector::getInstance()) c->destroy();
    vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
    server.reset();
    vantrel::services::ConnectDialog::shown().clear();
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    vantrel::PlatformInfo::setSocialPlatform("");
    DataFolderTest::TearDown();
  }
  // Frames of the connector and the level until `done` holds.
  bool pump(PlayedLevel& played, const std::function<bool()>& done) {
    // The limit is real time, not a number of frames, because the answer comes over a real
    // connection. The condition is checked after each round of connector, coroutines and level, so
    // at least one round is run even if it already holds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      connector->advanceTime(0.02f);
      testsupport::stepRoutines();
      played.step();
      if (done()) return true;
      // Leaves the server real time to answer; without the pause the loop would spin through
      // frames while waiting.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  std::unique_ptr<testsupport::GameTestServer> server;
  ApiConnector* connector = nullptr;
  // What the server answers to the next booster request; set anew for each case.
  Value reply;
  std::vector<std::string> asked;
};

TEST_F(BoosterServer, TheServersAnswerDecidesTheUseAndARefusalGivesTheBoardBack) {
  using Fault = testsupport::GameTestServer::Fault;
  const struct Case {
    const char* what;
    Value reply;
    Fault fault;  // the transport fails instead: the player closes the connection dialog
    bool applied;
    // Each case starts with two paws. The refusal carries a count of 0 and still expects 2, so
    // counts in a refused answer must not be taken over; the accepted answer carries 1 and expects
    // 1.
    int pawsLeft;
  } cases[] = {
      {"refused: no changed", Value::map({{"response", Value::map({{"boosters", Value::map({{"paw", 0}})}})}}),
       Fault::None, false, 2},
      {"the server fails", Value(), Fault::HttpError, false, 2},
      {"accepted", Value::map({{"response", Value::map({{"changed", true}, {"boosters", Value::map({{"paw", 1}})}})}}),
       Fault::None, true, 1},
  };
  auto* repository = vantrel::domain::M3Repository::getInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reply = c.reply;
    asked.clear();
    vantrel::services::ConnectDialog::shown().clear();
    if (c.fault != Fault::None) server->script(testsupport::GameTestServer::Reply{c.fault, "", 502});
    // The panel outlives the level, whose teardown may still reach it.
    Panel panel;
    Screen screen;
    screen.panel = &panel;
    auto level = demoLevel(1);
    PlayedLevel played(*level, 1, 4);
    // Set again in each case, so a paw spent in one does not change the count the next starts
    // from.
    repository->setUser(Value::map({{"boosters", Value::map({{"paw", 2}})}}));
    played.factory->gameFieldUI = &screen;
    played.boosters->testBooster(std::nullopt);
    int unfrozen = 0;
    // Kept in a variable because the same listener has to be removed at the end of the case: it
    // refers to the local `unfrozen`, while the repository lives on.
    auto onUnfreeze = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++unfrozen; });
    repository->addEventListener(vantrel::domain::UIEvent::UNFREEZE_PANELS, onUnfreeze);
    played.settle();

    const int y = played.field->height() / 2, x = played.field->width() / 2;
    // The stones themselves are remembered, not their positions, so they can be recognised later
    // even if they have moved. Cells without a stone are skipped.
    std::vector<vantrel::game::GameStonePtr> row;
    for (int i = 0; i < played.field->width(); ++i)
      if (const auto& s = played.field->getStone(i, y)) row.push_back(s);
    // The paw takes two events: the press selects it, and the tap on a cell uses it there and
    // sends the request.
    vantrel::booster::BoosterEvent press(vantrel::booster::BoosterEvent::BOOSTER, "paw");
    played.dispatcher->dispatchEvent(press);
    vantrel::graphics::events::InteractiveStoneMouseEvent tap(
        vantrel::graphics::events::InteractiveStoneMouseEvent::RAW_CLICK_EVENT,
        foundation::geom::Point(static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32)), played.field->getCell(x, y));
    played.dispatcher->dispatchEvent(tap);
    // Checked before any frame is run, so the tap itself must have started the request.
    ASSERT_TRUE(played.boosters->isApply()) << "the request is on its way";
    EXPECT_FALSE(panel.on) << "the buttons are off while the server decides";

    // A web build shows the connection dialog for a failed call; the player closes it.
    ASSERT_TRUE(pump(played, [&] {
      auto& shown = vantrel::services::ConnectDialog::shown();
      if (!shown.empty()) {
        // The node is copied out before the list is cleared, so it is still there for its reject
        // call. Clearing first also means a dialog opened by that call stays in the list for the
        // next round.
        auto node = shown.front();
        shown.clear();
        if (node->reject) node->reject(*node);
      }
      // Refusal, failure and success all end with the handler gone, so one condition serves the
      // three cases.
      return !played.boosters->isHandler();
    }));
    played.settle();
    if (c.fault == Fault::None) {
      EXPECT_EQ(asked, std::vector<std::string>{"paw"}) << "the server was asked for the paw";
    }
    EXPECT_FALSE(played.factory->interactionController->isLocked("BOOSTER"));
    EXPECT_FALSE(played.factory->interactionController->isLocked());
    EXPECT_TRUE(panel.on) << "the buttons are back";
    // A refusal counts as an answer too: the refused and the accepted case each expect 1, the
    // failed call 0.
    EXPECT_EQ(unfrozen, c.fault == Fault::None ? 1 : 0) << "every answer unfreezes the panels; a failed call sends none";
    EXPECT_EQ(repository->user()->boosters()->getCount("paw"), c.pawsLeft);
    // The whole board is searched, since a stone may have left its row. One stone found is enough
    // to set the flag, so the accepted case passes only if every remembered stone is gone.
    bool rowLeft = false;
    for (int yy = 0; yy < played.field->height(); ++yy)
      for (int xx = 0; xx < played.field->width(); ++xx)
        for (const auto& s : row)
          if (played.field->getStone(xx, yy) == s) rowLeft = true;
    EXPECT_EQ(rowLeft, !c.applied) << "the paw takes the whole row only when the server agreed";
    // Using a booster, accepted or not, must not cost the player a move.
    EXPECT_EQ(played.movesUsed(), 0);
    repository->removeEventListener(vantrel::domain::UIEvent::UNFREEZE_PANELS, onUnfreeze);
    // The level is still alive here and `screen` is a local of this pass, so the pointer is taken
    // back before either is destroyed.
    played.factory->gameFieldUI = nullptr;
    repository->setUser(Value());
  }
}

}  // namespace
}  // namespace playtest
