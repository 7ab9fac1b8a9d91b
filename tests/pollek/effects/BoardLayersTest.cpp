// The title's board layers: praise banners by combo score, built once per
// level and id, and the goal hint near the end of a level.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "pollek/graphics/layers/PollekComplement.h"
#include "pollek/graphics/layers/PollekHintsLayer.h"
#include "pollek/graphics/layers/PollekScoreLayer.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/graphics/layers/ComplementData.h"
#include "vantrel/support/GraphicsFixture.h"

namespace {

using pollek::graphics::layers::PollekComplement;
using vantrel::graphics::layers::ComplementData;

// Counts the banners it builds and hears its sounds.
class CountingScores : public pollek::graphics::layers::PollekScoreLayer {
 public:
  // The dispatcher is this class's own member, so its address is taken in the constructor body,
  // once it exists. The field of 512 by 384 has its centre at (256, 192), which is where the
  // banner position is checked below.
  CountingScores() {
    _ed = &events;
    fieldRect(foundation::geom::Rectangle(0, 0, 512, 384));
  }
  void playSound(const std::string& id) override { sounds.push_back(id); }
  // The count goes up before the real build, so a banner served from the cache leaves it
  // unchanged. A count of 2 for an id would mean that the layer built that banner again.
  std::shared_ptr<PollekComplement> createComplement(const ComplementData& data) override {
    ++built[data.id()];
    return PollekScoreLayer::createComplement(data);
  }
  foundation::events::EventDispatcher events;
  std::vector<std::string> sounds;
  std::map<int, int> built;
};

class BoardLayersTest : public graphicstest::GraphicsTest {};

TEST_F(BoardLayersTest, ACombosBannerIsTheLastWhoseThresholdItReaches) {
  // The rows sit on both sides of the thresholds: 2499 earns nothing and 2500 earns banner 1, 9999
  // still earns banner 3 and 10000 earns banner 4. The last row shows that a combo far above the
  // top threshold stays with banner 4.
  struct Case {
    int combo;
    int banner;  // 0: none
  } cases[] = {{2499, 0}, {2500, 1}, {4999, 1}, {5000, 2}, {9999, 3}, {10000, 4}, {250000, 4}};
  for (const Case& c : cases) {
    // A fresh layer for each row starts with empty counts, cache and sounds, so the exact
    // comparisons below concern this combo alone.
    auto scores = std::make_shared<CountingScores>();
    scores->showComplement(c.combo);
    if (!c.banner) {
      EXPECT_TRUE(scores->built.empty()) << c.combo;
      EXPECT_TRUE(scores->complementCache().empty()) << c.combo;
      continue;
    }
    // The whole map is compared, so a build of any other banner fails too. A combo of 10000 has
    // also passed the thresholds of banners 1 to 3, yet the map must be just {4: 1}.
    EXPECT_EQ(scores->built, (std::map<int, int>{{c.banner, 1}})) << c.combo;
    EXPECT_EQ(scores->complementCache().count("Complements_" + std::to_string(c.banner)), 1u) << c.combo;
    // The sound carries the banner's number: a combo of 5000 gives banner 2 and so one sound,
    // "19_notification_02". A second sound would fail the comparison as well.
    EXPECT_EQ(scores->sounds, std::vector<std::string>{"19_notification_0" + std::to_string(c.banner)}) << c.combo;
    scores->dispose();
  }
}

TEST_F(BoardLayersTest, EachBannerIsBuiltOncePerLevelAndShownAgainFromTheStart) {
  auto scores = std::make_shared<CountingScores>();
  // Both 6000 and 5100 earn banner 2, so the second call has to find the first one's banner in the
  // cache.
  scores->showComplement(6000);
  scores->showComplement(5100);
  // The user's turn is asked for twice with the boss's turn in between, so reuse has to work by id
  // and not just for the banner shown last.
  scores->showTurn(ComplementData::USER_TURN, 1);
  scores->showTurn(ComplementData::BOSS_TURN, 1);
  scores->showTurn(ComplementData::USER_TURN, 1);
  scores->showWellPlayedComplement();
  // Six calls leave four builds: one for the two praises, one for the user's two turns, and one
  // each for the boss's turn and the closing banner.
  EXPECT_EQ(scores->built, (std::map<int, int>{{2, 1}, {5, 1}, {6, 1}, {7, 1}}));
  for (const char* key : {"Complements_2", "Complements_5", "Complements_6", "Complements_7"})
    EXPECT_EQ(scores->complementCache().count(key), 1u) << key;
  // This plain pointer serves to compare identities with the second layer. The cache owns the
  // banner, so the pointer must not be read after the dispose below empties that cache.
  const PollekComplement* second = scores->complementCache().at("Complements_2").get();
  EXPECT_EQ(second->name(), "PollekComplement");
  EXPECT_FLOAT_EQ(second->x(), 256);
  EXPECT_FLOAT_EQ(second->y(), 192);

  // A second level's layer builds its own.
  auto next = std::make_shared<CountingScores>();
  next->showComplement(6000);
  EXPECT_EQ(next->built, (std::map<int, int>{{2, 1}}));
  // Both layers still hold their banners here, so two different addresses mean two objects. After
  // a dispose, a freed address could be used again and the comparison would prove nothing.
  EXPECT_NE(next->complementCache().at("Complements_2").get(), second);

  scores->dispose();
  EXPECT_TRUE(scores->complementCache().empty());
  next->dispose();
}

// The goal hint's timer on a counter of moves, with the hint recorded.
class GoalHint : public pollek::graphics::layers::PollekHintsLayer {
 public:
  // The field and counter are kept as plain pointers, so both must outlive the hint. The test
  // declares them before it, and locals are destroyed in reverse order.
  GoalHint(vantrel::game::GameField* field, vantrel::game::LevelCounter* counter) {
    _field = field;
    _counter = counter;
  }
  // The answer comes from a flag, so a row can say that the goals are nearly done without building
  // any goals.
  bool isLastRequirements() override { return nearlyDone; }
  void showRequirementHint() override { ++shown; }
  bool nearlyDone = true;
  int shown = 0;
};

TEST_F(BoardLayersTest, TheGoalHintComesASecondAfterEachTimerStartFromFiveMovesLeftAndNeverInAReplay) {
  // Six and five moves left mark the boundary. The last two rows have few enough moves, and each
  // is held back by a single other condition: goals far off, or a replay.
  struct Case {
    const char* what;
    int movesLeft;
    bool nearlyDone;
    bool replay;
    int hints;
  } cases[] = {
      {"six left", 6, true, false, 0},
      {"five left", 5, true, false, 1},
      {"one left", 1, true, false, 1},
      {"goals far off", 3, false, false, 0},
      {"replay", 2, true, true, 0},
  };
  for (const Case& c : cases) {
    auto field = std::make_shared<vantrel::game::GameField>();
    field->replay = c.replay;
    auto counter = std::make_shared<vantrel::game::LevelCounter>();
    // Moves left are the 20 allowed less those made: "five left" records 15 made moves.
    counter->addCounterValue(vantrel::game::LevelCounter::HAS_MOVES, 20);
    counter->addCounterValue(vantrel::game::LevelCounter::MOVE_COUNT, 20 - c.movesLeft);
    auto hints = std::make_shared<GoalHint>(field.get(), counter.get());
    hints->nearlyDone = c.nearlyDone;
    hints->startTimer(5);
    // Nine steps make 0.9 s and the two after them 1.1 s, one reading on each side of the second.
    // Neither falls on exactly 1.0 s, where summed float steps could land on either side.
    step(0.1f, 9);
    EXPECT_EQ(hints->shown, 0) << c.what << ": not before the second";
    step(0.1f, 2);
    EXPECT_EQ(hints->shown, c.hints) << c.what;
    // A restart puts the hint a second after it again, once.
    hints->startTimer(5);
    // The timer is started again half a second into its run. The 11 steps that follow end 1.1 s
    // after the last start but 1.6 s after the one before, so a start that left the old run going
    // would give a third hint.
    step(0.1f, 5);
    hints->startTimer(5);
    step(0.1f, 11);
    EXPECT_EQ(hints->shown, 2 * c.hints) << c.what;
    hints->stopTimer();
  }
}

}  // namespace
