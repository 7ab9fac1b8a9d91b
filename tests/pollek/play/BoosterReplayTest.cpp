// A level played with boosters through the server replays headless to the
// same boards and result, however many frames the server's replies took,
// with the booster ease of the level's balance taken at the same point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pollek/booster/PollekBoosterController.h"
#include "pollek/support/Replays.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/graphics/events/InteractiveStoneMouseEvent.h"
#include "vantrel/net/Method.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/game/timeline/GameTimeline.h"

namespace playtest {
namespace {

using foundation::Value;

// Demo level 1 with a booster ease in its balance and none to start with:
// a spent booster gives the stone generator its first ease.
std::shared_ptr<vantrel::DataSources> easedLevel() {
  // The list of eases is replaced by a single entry, so index 0 is the highest a play can reach:
  // two spent boosters still leave the level at 0.
  auto level = demoLevel(1);
  auto& balance = *level->balanceData();
  balance.allowSimplification = true;
  balance.eases = {std::make_shared<vantrel::domain::EaseData>("high", 9, 300, 300, "any", "any")};
  return level;
}

// x and y are cell indexes. The point is the centre of a 64-pixel cell, so column 3 gives 3 * 64 +
// 32 = 224.
void tap(PlayedLevel& played, int x, int y) {
  using vantrel::graphics::events::InteractiveStoneMouseEvent;
  InteractiveStoneMouseEvent event(InteractiveStoneMouseEvent::RAW_CLICK_EVENT,
                                   foundation::geom::Point(static_cast<float>(x * 64 + 32), static_cast<float>(y * 64 + 32)),
                                   played.field->getCell(x, y));
  played.dispatcher->dispatchEvent(event);
}

// Before moves 2 and 5 the player uses the paw and the swap booster; the
// server answers each request `delay` frames later.
struct Player {
  int delay = 0;
  // Callbacks of the booster requests not yet answered. A booster move adds one and empties the
  // list again, so the next booster move starts from zero.
  std::vector<vantrel::net::ResponseCallback> waiting;
  std::vector<std::string> others;
  // Starts at a value the test does not expect, so a play in which no booster was answered cannot
  // pass for one eased to index 0.
  int simplification = -2;

  void operator()(PlayedLevel& played, int move) {
    if (move == 0) {
      played.boosters->testBooster(std::nullopt);
      // The lambda holds a pointer to this Player, which must stay in place while the level can
      // still send. The test passes it by std::ref; a copy would leave the test's own fields
      // untouched.
      played.boosters->send([this](std::shared_ptr<vantrel::net::Method> method, vantrel::net::ResponseCallback reply) {
        if (method->method() == "level.booster") {
          waiting.push_back(std::move(reply));
        } else {
          others.push_back(method->method());
        }
      });
    }
    if (move != 2 && move != 5) return;
    played.settle();
    if (move == 2) {
      vantrel::graphics::events::BoosterEvent paw(vantrel::graphics::events::BoosterEvent::BOOSTER, "paw");
      played.dispatcher->dispatchEvent(paw);
      tap(played, played.field->width() / 2, played.field->height() / 2);
    } else {
      // A new generator with a fixed seed, so the choice of swap does not vary with the delay.
      generators::RandomGenerator choice;
      choice.initSeed(11);
      ASSERT_TRUE(played.useSwapBooster(choice));
    }
    // The level keeps running while the request is open. With delay 0 the loop is skipped and the
    // answer comes before another frame.
    for (int n = 0; n < delay; ++n) played.step();
    // front() below needs an element. A failure here leaves only this call; the test function
    // itself goes on.
    ASSERT_EQ(waiting.size(), 1u) << "move " << move << " in use " << played.boosters->currentBooster().value_or("-")
                                  << " locked " << played.factory->interactionController->isLocked() << " cycle "
                                  << played.timeline->cycleStarted();
    // The callback is taken out and the list cleared before the call, so a request sent from
    // inside the reply would not be thrown away with the old one.
    auto reply = std::move(waiting.front());
    waiting.clear();
    reply(Value::map({{"response", Value::map({{"changed", true}})}}));
    played.settle();
    simplification = played.boosters->simplificationIndex();
  }
};

TEST(BoosterReplay, APlayWithBoostersReplaysHeadlessToTheSameBoardsWhateverTheReplyTook) {
  auto level = easedLevel();
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->setUser(Value::map({{"boosters", Value::map({{"paw", 3}, {"move", 3}})}}));
  std::vector<std::uint64_t> firstHashes;
  for (int delay : {0, 3, 40}) {
    SCOPED_TRACE("reply after " + std::to_string(delay) + " frames");
    Player player;
    player.delay = delay;
    const Game played = play(*level, 1, 4, 8, std::ref(player));
    // Moves are numbered from 0 and the second booster is used before move 5, so fewer than six
    // moves could mean that only the paw was tried.
    ASSERT_GE(played.moves, 6);
    EXPECT_EQ(player.simplification, 0) << "eased once, to the first ease";
    EXPECT_EQ(player.others, std::vector<std::string>{"level.boosterSimplification"}) << "the server hears of it once";
    EXPECT_NE(played.text.find(";3,"), std::string::npos) << "the boosters are in the replay text";
    if (firstHashes.empty()) firstHashes = played.hashes;
    EXPECT_EQ(played.hashes, firstHashes) << "the reply's delay changes nothing";

    const auto parsed = ReplayText::read(played.text);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    PlayedLevel again(*level, parsed.level, parsed.seed);
    auto replayer = again.startReplay(parsed.records, false);
    // The frame limit turns a replay that gets stuck into failed comparisons below instead of an
    // endless loop.
    for (int n = 0; n < 200000 && replayer->actionStep() < replayer->stepCount(); ++n) again.step();
    again.settle();
    replayer->stop();
    EXPECT_EQ(again.boosters->simplificationIndex(), 0) << "the replay eases the level as the play did";
    EXPECT_EQ(again.cascadeHashes, played.hashes);
    EXPECT_EQ(again.status(), played.status);
    EXPECT_EQ(again.scores(), played.scores.empty() ? 0 : played.scores.back());
  }
  repository->setUser(Value());
}

}  // namespace
}  // namespace playtest
