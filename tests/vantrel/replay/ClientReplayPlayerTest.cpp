// The client replay player reads the header as the recorder writes it and
// older, shorter headers too: the start boosters it chooses and the level
// it asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/timeline/replay/ClientReplayPlayer.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace {

using foundation::Value;
using vantrel::domain::M3Repository;
using vantrel::game::timeline::replay::ClientReplayPlayer;

TEST(ClientReplayPlayer, TheHeaderChoosesTheStartBoostersAndAsksForTheLevelAsRecorded) {
  struct Case {
    const char* text;
    std::int32_t level, seed, loseStreak;
    bool reload;
    std::int32_t index;
    std::vector<const char*> boosters;
  } cases[] = {
      {"12,1,777,2,4,0,1,0,0,-1;1,3,5,4,1,245,0", 12, 777, 2, false, -1, {"makeIceCream"}},
      {"5,0,9,0,0,0,0,0,1,3", 5, 9, 0, true, 3, {}},
      // Eight fields: boosters, no reload, no index; seven: no boosters.
      {"12,1,777,2,4,1,0,1", 12, 777, 2, false, -1, {"makeSuper", "explodeSquare"}},
      {"12,1,777,2,4,1,1", 12, 777, 2, false, -1, {}},
      // Only "1" chooses; a word reads as 0.
      {"5,0,x,0,0,2,true,1,0,-1", 5, 0, 0, false, -1, {"explodeSquare"}},
  };
  const Value before = M3Repository::getInstance()->selectedStartBoosters;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    foundation::events::EventDispatcher shared;
    auto client = std::make_shared<ClientReplayPlayer>();
    client->_ed = &shared;
    std::vector<ClientReplayPlayer::LevelRequest> requests;
    client->openLevel = ClientReplayPlayer::OpenLevel::lambda(
        [&](const ClientReplayPlayer::LevelRequest& request) { requests.push_back(request); });
    client->play(c.text, true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].level, c.level);
    EXPECT_EQ(requests[0].replaySeed, c.seed);
    EXPECT_EQ(requests[0].replayLoseStreak, c.loseStreak);
    EXPECT_EQ(requests[0].reload, c.reload);
    EXPECT_EQ(requests[0].replayIndexByBoosters, c.index);
    const Value& chosen = M3Repository::getInstance()->selectedStartBoosters;
    EXPECT_EQ(chosen.size(), c.boosters.size());
    for (const char* name : c.boosters) EXPECT_TRUE(chosen.has(name) && chosen[name].toBool()) << name;
    // Play starts with no level state to play on: no player, and the next
    // state request finds none to stop.
    vantrel::graphics::M3GameEvent started(vantrel::graphics::M3GameEvent::GAME_START);
    shared.dispatchEvent(started);
    EXPECT_EQ(client->player(), nullptr);
    foundation::events::Event leaving("request_state");
    shared.dispatchEvent(leaving);
  }
  M3Repository::getInstance()->selectedStartBoosters = before;
}

}  // namespace
