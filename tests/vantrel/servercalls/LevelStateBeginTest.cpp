// The level state's "level.begin" through the connector: online to the game
// test server and offline from the local answer, the level's file then read
// from the packs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServerCallsFixture.h"
#include "vantrel/DataSources.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/state/ExtendedLevelState.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/StateEvent.h"

#ifndef M3_SOURCE_DIR
#error "the level state's server test needs M3_SOURCE_DIR"
#endif

namespace servercalls {
namespace {

// A level pack holding level 1 of the demo sources.
class DemoLevels : public vantrel::location::LevelsManager {
 public:
  bool hasLevel(std::int32_t level) override { return level == 1; }
  std::string getLevelData(std::int32_t, bool) override {
    std::ifstream in(std::filesystem::path(M3_SOURCE_DIR) / "content/levels/location_1/level_1.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Builds the state with the injector's fields set as the application's
// injector would.
class BeginState : public vantrel::state::ExtendedLevelState {
 public:
  explicit BeginState(std::shared_ptr<vantrel::location::LevelsManager> levels) { _levelsManager = std::move(levels); }
};

class LevelStateBegin : public ServerCalls {};

TEST_F(LevelStateBegin, OnlineAndOfflineTheCallGoesThroughTheConnectorAndTheLevelLoads) {
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    if (connector->online() != online) goOnline(online);
    vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl1");
    auto state = std::make_shared<BeginState>(std::make_shared<DemoLevels>());
    bool loaded = false;
    auto onLoaded = foundation::events::EventListener::lambda([&](foundation::events::Event&) { loaded = true; });
    state->addEventListener(vantrel::state::GameState::COMPLETE_LOAD_SERVER_DATA, onLoaded);
    const auto before = server->count();
    state->loadServerData();
    ASSERT_TRUE(pump([&] { return loaded || !state->refusal().empty(); })) << "no reply reached the state";
    EXPECT_TRUE(loaded) << state->refusal();
    ASSERT_TRUE(state->dataSources() && state->dataSources()->balanceData());
    if (online) {
      // A mobile build answers at once and sends the call with the next flush.
      connector->flush();
      pump([&] { return idle() && connector->parked().empty(); });
      ASSERT_GT(server->count(), before);
      std::string heard;
      for (const auto& received : server->received()) heard += received.call + " " + text(received.commands) + "\n";
      EXPECT_NE(heard.find("level.begin"), std::string::npos) << "the server heard the level's start:\n" << heard;
    } else {
      EXPECT_EQ(server->count(), before) << "offline the local answer serves";
    }
    state->removeEventListener(vantrel::state::GameState::COMPLETE_LOAD_SERVER_DATA, onLoaded);
  }
}

// A browser build online: the server drops the connection under the call,
// the player is offered the call again, which loads the level once the
// server answers; given up, the state asks for the map.
TEST_F(LevelStateBegin, ADroppedCallOffersRetryWhichLoadsTheLevelOrTheWayBackToTheMap) {
  setMobile(false);
  goOnline(true);
  auto& offers = vantrel::services::ConnectDialog::shown();
  for (bool retry : {true, false}) {
    SCOPED_TRACE(retry ? "retry" : "back to the map");
    offers.clear();
    vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl1");
    auto state = std::make_shared<BeginState>(std::make_shared<DemoLevels>());
    bool loaded = false;
    std::vector<std::string> requested;
    auto onLoaded = foundation::events::EventListener::lambda([&](foundation::events::Event&) { loaded = true; });
    auto onRequest = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
      if (auto* request = dynamic_cast<vantrel::state::StateEvent*>(&e)) requested.push_back(request->stateId());
    });
    state->addEventListener(vantrel::state::GameState::COMPLETE_LOAD_SERVER_DATA, onLoaded);
    state->addEventListener(vantrel::state::StateEvent::REQUEST_RELOAD_STATE, onRequest);
    server->script(testsupport::GameTestServer::Reply{testsupport::GameTestServer::Fault::Drop, "", 200});
    const auto before = server->count();
    state->loadServerData();
    ASSERT_TRUE(pump([&] { return !offers.empty(); })) << "no offer after the dropped call";
    EXPECT_FALSE(loaded);
    EXPECT_GT(server->count(), before) << "the call reached the server";
    auto node = offers.back();
    ASSERT_TRUE(node && node->retry && node->reject);
    if (retry) {
      node->retry(*node);
      ASSERT_TRUE(pump([&] { return loaded || !state->refusal().empty(); })) << "the retried call got no reply";
      EXPECT_TRUE(loaded) << state->refusal();
      EXPECT_GE(server->count(), before + 2) << "the call went to the server again";
      EXPECT_TRUE(requested.empty());
    } else {
      node->reject(*node);
      EXPECT_EQ(requested, std::vector<std::string>{"map_state"});
      frames(10);
      EXPECT_FALSE(loaded);
    }
    EXPECT_EQ(offers.size(), 1u) << "one offer per failure";
    state->removeEventListener(vantrel::state::GameState::COMPLETE_LOAD_SERVER_DATA, onLoaded);
    state->removeEventListener(vantrel::state::StateEvent::REQUEST_RELOAD_STATE, onRequest);
  }
  offers.clear();
}

}  // namespace
}  // namespace servercalls
