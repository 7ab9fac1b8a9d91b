/*
 * Plays small boards with glass and horn pieces and checks what is left on the cells and stones
 * afterwards. Boards are drawn as rows of letters, which PIECES turns into stones. The glass test
 * blows up a stone and steps frames, since the puddle depends on an effect's running time. The
 * horn tests go through HornLevel, which feeds the horn settings into the level and plays a turn
 * as a start step followed by an end step. A turn's answer is compared as text, and the stones are
 * inspected directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/HornController.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/support/MechanicsLevel.h"

namespace mechtest {


namespace {

using controllers::HornController;

// A letter can combine several keys: 'n' is a bomb like 'b' but under a net, which lets a horn
// case tell the two apart.
const Legend PIECES = {{'L', R"({"glass":1})"},
                       {'M', R"({"glass":2})"},
                       {'N', R"({"horn":1})"},
                       {'i', R"({"red":1,"effect_ice_cream":1})"},
                       {'b', R"({"green":1,"effect_bomb":1})"},
                       {'v', R"({"blue":1,"effect_vertical":1})"},
                       {'n', R"({"yellow":1,"effect_bomb":1,"netLevel":1})"}};

// The puddle's appearance takes 0.3 s.
class Timings : public vantrel::graphics::EffectsConfiguration {
 public:
  // The effect is recognised by its address, so only the shared PUDDLE_CREATE object gets 0.3 s
  // and everything else ends at once.
  float getConcreteEffectDuration(const ConcreteEffect& effect) override {
    return &effect == ConcreteEffect::PUDDLE_CREATE ? 0.3f : 0.0f;
  }
};

TEST(Glass, OnlyADestroyedGlassStoneLeavesAPuddleOnceItsEffectHasPlayed) {
  struct Case {
    char glass;
    // Puddle level after 20 frames, while the effect still plays, and after 40, when it is over.
    // One explosion breaks 'L' (glass 1) but not 'M' (glass 2), which therefore stays at 0 both
    // times.
    int puddleEarly, puddleLate;
  } cases[] = {{'L', 0, 1}, {'M', 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.glass);
    Level level({"???", std::string("?") + c.glass + "?", "???"}, PIECES);
    // Installed before the explosion so that the effect it sets off is timed by these durations.
    level.factory->effectsConfiguration = std::make_shared<Timings>();
    GameCell* cell = level.field->getCell(1, 1);
    level.explode(std::make_shared<Explosion>(level.at(1, 1), ExplosionEffect::NONE));
    level.frames(20);
    EXPECT_EQ(cell->puddleLevel, c.puddleEarly);
    level.frames(20);
    EXPECT_EQ(cell->puddleLevel, c.puddleLate);
  }
}

struct HornLevel {
  HornLevel(std::initializer_list<std::string> rows, int move, int count, int activeHeight = 0)
      : level(rows, PIECES, [&](vantrel::FieldBuilderDO& input) {
          // The settings enter through the builder's input, so each level gets its own move and
          // count.
          input.hornData = std::make_shared<vantrel::dataSourcesObjs::HornDataSource>(move, count);
        }, activeHeight) {}
  std::shared_ptr<HornController> horns() { return level.get<HornController>(); }
  // One horn turn at the end of a player's move.
  std::string turn() {
    auto h = horns();
    // "idle" means a gate refused the turn, which differs from "NONE", an answer given by the end
    // step itself.
    if (!h->doExecuteCycleStart(0, 0)) return "idle";
    h->executeCycleStartMechanic();
    return h->doExecuteCycleEnd("CASCADE_END", 0) ? h->executeCycleEndMechanic() : "idle";
  }
  // A taken stone stays on its cell, stripped to an effectless RANDOM stone marked to explode
  // silently; all three signs must hold.
  static bool swallowed(const GameStone& stone) {
    return stone.silentExplode && stone.effect() == StoneEffect::NONE && stone.getStoneType() == StoneType::RANDOM;
  }
  Level level;
};

TEST(Horns, EachHornTakesTheCheapestBonusStonesThatHaveStoodLongEnough) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> rows;
    int move, count;
    int turns;
    const char* answers;
    const char* taken;  // per listed place: t taken, s stays
  } cases[] = {
      {"move 2: not at the first turn, at the second", {"N?b", "???"}, 2, 1, 2, "NONE CONTINUE ", "t"},
      {"two horns of one: ice cream, then bomb, the line stays", {"N?i", "N?b", "??v"}, 1, 1, 1, "CONTINUE ", "tts"},
      {"one horn of three takes them all", {"N?i", "??b", "??v"}, 1, 3, 1, "CONTINUE ", "ttt"},
      {"a netted bonus is never taken, nor offered to the next horn", {"N?n", "N?b", "???"}, 1, 1, 1, "CONTINUE ",
       "st"},
      {"no bonus stones: nothing", {"N??", "???"}, 1, 1, 1, "NONE ", ""},
      {"count 0: the horns wait", {"N?b", "???"}, 1, 0, 1, "NONE ", "s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HornLevel level(c.rows, c.move, c.count);
    // Gathered before any turn, because a taken stone loses its effect and isBonus would no longer
    // find it. Rows run outermost, so the letters in `taken` follow reading order: i, b, v gives
    // "tts".
    std::vector<GameStonePtr> bonus;
    for (int y = 0; y < level.level.field->height(); ++y)
      for (int x = 0; x < level.level.field->width(); ++x)
        if (StoneEffect::isBonus(level.level.at(x, y)->effect())) bonus.push_back(level.level.at(x, y));
    std::string answers;
    // Each answer is followed by a space, so two turns at move 2 read "NONE CONTINUE ".
    for (int t = 0; t < c.turns; ++t) answers += level.turn() + " ";
    EXPECT_EQ(answers, c.answers);
    std::string taken;
    for (const auto& stone : bonus) taken += HornLevel::swallowed(*stone) ? 't' : 's';
    EXPECT_EQ(taken, c.taken);
    for (const auto& stone : bonus)
      if (!HornLevel::swallowed(*stone)) {
        // A stone left behind ages by one each turn, even under a net or with a horn count of 0.
        EXPECT_EQ(stone->hornCounter, c.turns);
      }
  }
}

TEST(Horns, AfterACameraMoveOnlyTheHornsAndBonusStonesSeenBeforeItTakePart) {
  // The count of 2 leaves the single horn room for the late bomb too, so the bomb is passed over
  // because of the camera move and not for lack of capacity.
  HornLevel level({"N?b", "???"}, 1, 2);
  auto horns = level.horns();
  horns->cameraIsChanging();
  horns->cameraWasChanged();
  // A bonus made while the camera moved.
  GameStonePtr late = level.level.at(1, 1);
  late->effect(StoneEffect::BOMB);
  EXPECT_EQ(level.turn(), "CONTINUE");
  EXPECT_TRUE(HornLevel::swallowed(*level.level.at(2, 0)));
  EXPECT_FALSE(HornLevel::swallowed(*late));
  // The lists are gone after the turn: the late bonus goes next time.
  EXPECT_EQ(level.turn(), "CONTINUE");
  EXPECT_TRUE(HornLevel::swallowed(*late));
}

TEST(Horns, ALevelWithoutHornsNeverRunsTheHornTurn) {
  // The board has a bonus but no 'N', so the turn stops at the start gate and the bonus does not
  // even age.
  HornLevel level({"??b", "???"}, 1, 1);
  EXPECT_FALSE(level.horns()->canExecute());
  EXPECT_EQ(level.turn(), "idle");
  EXPECT_EQ(level.level.at(2, 0)->hornCounter, 0);
}

TEST(Horns, NegativeSettingsAreLoggedAndReadAsOne) {
  // Created before the level, so that errors logged while it is built are counted as well.
  LogCapture log;
  HornLevel level({"N?b", "???"}, -3, -1);
  EXPECT_EQ(level.horns()->hornMove(), 1);
  EXPECT_EQ(level.horns()->hornCount(), 1);
  // One error for each bad setting, -3 and -1. Zero is not treated this way: a count of 0 above
  // makes the horns wait.
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 2);
  EXPECT_EQ(level.turn(), "CONTINUE");
}

}  // namespace
}  // namespace mechtest
