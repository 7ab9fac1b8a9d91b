// The mirror, climber, craft and trigger levels of location 8 played by the
// seeded player: two plays of one seed and the replay reach the same board at
// every cascade end, and each level's mechanic really acted in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "foundation/events/IEventDispatcher.h"
#include "pollek/support/Replays.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace playtest {
namespace {

// What the seeded player's run left behind, read before every move.
struct Watch {
  // Holding the stones here lets count() read their flags after they have left the board.
  std::vector<GameStonePtr> seen;  // every stone met, in first-met order
  int triggers = 0;
  int flights = 0;
  // This and climbersSeen count sightings, not stones: one mirrored stone met in three looks adds
  // three.
  int mirroredSeen = 0;
  int climbersSeen = 0;
  std::shared_ptr<foundation::events::IEventDispatcher> ed;
  // The lambda keeps a pointer to this Watch, so a Watch must not be copied or moved once it
  // listens; the runs below pass it by reference.
  foundation::events::EventListener heard = foundation::events::EventListener::lambda(
      [this](foundation::events::Event&) { ++triggers; });

  // The listener points into this object and has to leave the dispatcher before the object goes.
  // ed is null if no look at move 0 took place.
  ~Watch() {
    if (ed) ed->removeEventListener(vantrel::graphics::M3GameEvent::DESTROYED_TRIGER_STONE, heard);
  }
  void look(PlayedLevel& played, int move) {
    // The dispatcher comes from the played level, so subscribing waits for the first look. Later
    // looks must not subscribe again.
    if (move == 0) {
      ed = played.injector->getInstance<foundation::events::IEventDispatcher>();
      ed->addEventListener(vantrel::graphics::M3GameEvent::DESTROYED_TRIGER_STONE, heard);
    }
    GameField& field = *played.field;
    for (int y = 0; y < field.height(); ++y) {
      for (int x = 0; x < field.width(); ++x) {
        const GameStonePtr& stone = field.getStone(x, y);
        if (!stone) continue;
        // A stone is entered once however many moves it survives, so count() gives distinct
        // stones.
        if (std::find(seen.begin(), seen.end(), stone) == seen.end()) seen.push_back(stone);
        if (stone->mirrored) ++mirroredSeen;
        if (stone->effect() == StoneEffect::CLIMB) ++climbersSeen;
      }
    }
  }
  // The test runs on the stones as they are now, so a flag set after the last look still counts.
  int count(const std::function<bool(const GameStone&)>& test) const {
    int n = 0;
    for (const auto& stone : seen) n += test(*stone) ? 1 : 0;
    return n;
  }
};

TEST(Location8Play, PlaysTwiceAndReplaysAlikeAndEachMechanicActs) {
  struct Case {
    int level;
    int seed;
    int moves;
    std::function<void(const Watch&)> acted;
  } cases[] = {
      {53, 7, 10, [](const Watch& w) {
         EXPECT_GT(w.count([](const GameStone& s) { return s.mirrorComplete; }), 0) << "a mirrored stone exploded twice";
       }},
      {54, 7, 10, [](const Watch& w) { EXPECT_EQ(w.mirroredSeen, 0) << "moves and score goals never mirror"; }},
      {55, 2, 15, [](const Watch& w) {
         EXPECT_GT(w.climbersSeen, 0);
         EXPECT_GT(w.count([](const GameStone& s) { return s.penalti > 0; }), 0) << "a climber flew off at a cost";
       }},
      {56, 3, 15, [](const Watch& w) {
         EXPECT_GT(w.count([](const GameStone& s) { return s.penalti > 0; }), 0) << "a climber flew off at a cost";
       }},
      {57, 7, 10, [](const Watch& w) {
         EXPECT_GT(w.count([](const GameStone& s) { return s.getStoneType() == StoneType::CRAFT_DESTROYED; }), 0)
             << "a craft stone gathered its match";
       }},
      {58, 7, 10, [](const Watch& w) { EXPECT_GT(w.triggers, 0) << "a button went off"; }},
      {59, 7, 12, [](const Watch& w) { EXPECT_GE(w.triggers, 2) << "the lever went off and recharged"; }},
      {60, 7, 10, [](const Watch& w) { EXPECT_GT(w.triggers, 0) << "a trigger of id 3 went off"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto level = demoLevel(c.level);
    ASSERT_TRUE(level);
    // Each case gets a fresh Watch, so sightings and triggers of one level cannot satisfy the
    // next.
    Watch watch;
    const Game first = playTwiceAndReplay(*level, c.level, c.seed, c.moves,
                                          [&](PlayedLevel& played, int move) { watch.look(played, move); });
    // Level 54 expects zero mirrored stones, which a run without moves would also give, so a
    // minimum of moves is demanded before acted judges the run.
    ASSERT_GE(first.moves, 3);
    c.acted(watch);
  }
}

}  // namespace
}  // namespace playtest
