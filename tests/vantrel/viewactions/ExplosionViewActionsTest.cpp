// The explosion and effect view actions: a cell hit shows the layer's level
// before the hit and lets that layer explode its view, the column's damage,
// the square's start effect, the opponent's target markers and the combo
// compliment that is added again every move.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/actions/view/ExplodeCellsViewAction.h"
#include "vantrel/game/timeline/actions/view/ExplodeColumnViewAction.h"
#include "vantrel/game/timeline/actions/view/HighlightSpawnTargetCellAction.h"
#include "vantrel/game/timeline/actions/view/ShowComplementAction.h"
#include "vantrel/game/timeline/actions/view/ShowExplosionScoreAction.h"
#include "vantrel/game/timeline/actions/view/SquareExplodeStartViewAction.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/viewactions/ViewActionsFixture.h"

namespace viewactionstest {
namespace {

using namespace vantrel::game;
using namespace vantrel::game::timeline::actions::view;

// Writes a line of text for each effect in place of playing it, so a test can check the effects,
// their order and the level shown. The log belongs to the base fixture and is shared with the
// other recorders, which puts all calls into one sequence.
class RecordingEffects : public vantrel::graphics::layers::EffectsLayer {
 public:
  explicit RecordingEffects(Log& log) : _log(log) {}
  void showConcreteEffect(const ConcreteEffect* effect, int x, int y, int level, const Direction*) override {
    _log.push_back(std::string(effect->name()) + " at " + std::to_string(x) + "," + std::to_string(y) + " level " +
                   std::to_string(level));
  }
  void showStoneStartEffect(const ExplosionPtr& explosion) override {
    _log.push_back("start at " + std::to_string(explosion->stone()->posX()));
  }
  void highlightSpawnTargetCell(const GameStone& stone) override {
    _log.push_back("marker at " + std::to_string(stone.posX()) + "," + std::to_string(stone.posY()));
  }

 private:
  Log& _log;
};

// One recorder serves both the ice and the puddle layer; the name given to it is what tells them
// apart in the log.
template <class Layer>
class RecordingCellLayer : public Layer {
 public:
  RecordingCellLayer(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
  bool explodeCell(Explosion*, GameCell* cell) override {
    _log.push_back(_name + " explodes " + std::to_string(cell->posX()) + "," + std::to_string(cell->posY()));
    return true;
  }

 private:
  Log& _log;
  std::string _name;
};

class RecordingScores : public vantrel::graphics::layers::ScoreLayer {
 public:
  explicit RecordingScores(Log& log) : _log(log) {}
  void showScores(const std::shared_ptr<Explosion>&) override { _log.push_back("scores"); }
  void showComplement(std::int32_t combo) override { _log.push_back("compliment " + std::to_string(combo)); }

 private:
  Log& _log;
};

// Stands in for the score controller with a number that the test sets, so a compliment can be
// checked without playing for points.
class Combo : public ScoreController {
 public:
  std::int32_t getScoresCombo() const override { return combo; }
  std::int32_t combo = 0;
};

class ExplosionViewsTest : public ViewActionsTest {
 protected:
  void SetUp() override {
    ViewActionsTest::SetUp();
    // The level receives bare pointers to objects that the fixture owns, so they have to live as
    // long as the test's actions run.
    level.effects = effects.get();
    level.iceLayer = &ice;
    level.puddleLayer = &puddle;
    level.scoreLayer = &scores;
    level.scoreController = &combo;
  }
  // The stone serves to give the explosion its place; its colour plays no part in these tests. The
  // effect may be null for actions that do not look at a cell.
  std::shared_ptr<Explosion> hitAt(int x, int y, const ConcreteEffect* effect) {
    auto explosion = std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::RED, x, y));
    explosion->cellExplosion = effect;
    return explosion;
  }

  // This and the recorders below keep a reference to the log, which is a member of the base class
  // and therefore already built when they are.
  std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>(log);
  RecordingCellLayer<vantrel::graphics::layers::IceLayer> ice{log, "ice"};
  RecordingCellLayer<vantrel::graphics::layers::PuddleLayer> puddle{log, "puddle"};
  RecordingScores scores{log};
  Combo combo;
};

TEST_F(ExplosionViewsTest, ACellHitShowsTheLevelBeforeTheHitAndItsLayerExplodes) {
  // levelLeft is what the cell holds after the hit, and the effect is shown one level higher: ice
  // with 1 left shows 2, a puddle with 2 left shows 3, and the last ice with 0 left shows 1. Any
  // other effect ignores the cell's 4, shows 1 and makes no layer explode. The cell is redrawn
  // last in all four cases.
  struct Case {
    const char* name;
    const ConcreteEffect* effect;
    int levelLeft;
    Log expected;
  } cases[] = {
      {"the last ice", ConcreteEffect::ICE_DESTROYED, 0,
       {"ice_destroyed at 1,0 level 1", "ice explodes 1,0", "cell 1,0"}},
      {"ice left", ConcreteEffect::ICE, 1, {"ice at 1,0 level 2", "ice explodes 1,0", "cell 1,0"}},
      {"a puddle", ConcreteEffect::PUDDLE, 2, {"puddle at 1,0 level 3", "puddle explodes 1,0", "cell 1,0"}},
      {"any other effect", ConcreteEffect::COLOR, 4, {"color_change at 1,0 level 1", "cell 1,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table for each case, so that levels set for the previous one cannot carry over.
    drawn({"RB"});
    GameCell& cell = *table->getCell(1, 0);
    cell.iceLevel = c.levelLeft;
    // Both levels get the same number, so the layer's name in the log is what proves that the
    // right layer was chosen.
    cell.puddleLevel = c.levelLeft;
    log.clear();
    ExplodeCellsViewAction action(hitAt(1, 0, c.effect));
    run(action);
    EXPECT_EQ(log, c.expected);
  }
}

// The table is two cells wide, so there is no cell at (4,0). The effect still plays, at level 1,
// but no layer explodes and nothing is redrawn.
TEST_F(ExplosionViewsTest, AHitOffTheTableShowsItsEffectOnly) {
  drawn({"RB"});
  ExplodeCellsViewAction action(hitAt(4, 0, ConcreteEffect::ICE));
  run(action);
  EXPECT_EQ(log, Log{"ice at 4,0 level 1"});
}

TEST_F(ExplosionViewsTest, AColumnHitPlaysItsDamageThenRedrawsTheCell) {
  drawn({"RB"});
  // The level is passed in and shown as it is: 2 stays 2, without the one that a cell hit adds.
  ExplodeColumnViewAction action(table->getCell(0, 0), 2);
  run(action);
  EXPECT_EQ(log, (Log{std::string(ConcreteEffect::COLUMN_DAMAGE->name()) + " at 0,0 level 2", "cell 0,0"}));
}

TEST_F(ExplosionViewsTest, TheSquaresStartPlaysTheTargetsStartEffect) {
  // No table is drawn here: the start effect takes its place from the explosion's own stone, so x
  // = 3 is enough.
  auto target = hitAt(3, 1, nullptr);
  SquareExplodeStartViewAction action(target);
  EXPECT_EQ(action.explosion(), target);
  EXPECT_EQ(action.targetExplosion(), target);
  run(action);
  EXPECT_EQ(log, Log{"start at 3"});
}

TEST_F(ExplosionViewsTest, EveryTargetOfTheOpponentGetsAMarkerInOrder) {
  HighlightSpawnTargetCellAction action(
      {std::make_shared<GameStone>(StoneType::RED, 2, 1), std::make_shared<GameStone>(StoneType::BLUE, 0, 3)});
  run(action);
  EXPECT_EQ(log, (Log{"marker at 2,1", "marker at 0,3"}));
}

TEST_F(ExplosionViewsTest, TheComplimentPlaysEachTimeItIsAddedAndNeverHoldsTheCycle) {
  // The same object is run twice, as the game adds it again each move. The combo is read during
  // the run, so the second compliment shows 40 and not the 120 of the first.
  ShowComplementAction compliment;
  EXPECT_FALSE(compliment.lockCycle());
  combo.combo = 120;
  run(compliment);
  combo.combo = 40;
  run(compliment);
  ShowExplosionScoreAction score(hitAt(0, 0, nullptr));
  run(score);
  EXPECT_EQ(log, (Log{"compliment 120", "compliment 40", "scores"}));
}

}  // namespace
}  // namespace viewactionstest
