// The mechanics' own state changes in play (blockers thrown, mirror and climb
// cells moved with the board); the copy's controllers take it at each
// alignment, so a trial reads what the level's controllers would.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/vantrel/clone/CloneFixture.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/stonesComponents/ClimbData.h"

namespace clonetest {
namespace {

using controllers::ClimbController;
using controllers::MirrorController;
using controllers::PosterController;
using controllers::SandController;

template <class C>
C& levelOf(CopiedLevel& level) {
  return *level.game.injector->getInstance<C>();
}
template <class C>
C& copyOf(CopiedLevel& level) {
  return *level.builder->game()->injector()->getInstance<C>();
}

// A stone of the move's match other than the one that moves.
GameStone* matchedStone(const Combination& move) {
  if (move.stones() == nullptr) return nullptr;
  for (GameStone* stone : *move.stones())
    if (stone != nullptr && stone != move.stone()) return stone;
  return nullptr;
}

// Sand thrown on a level that began without any: the copy's controller
// would still take the level for sandless and never recount, so the trial
// that clears the sand would report it still there.
TEST(MirroredMechanics, SandThrownSinceTheStartIsCountedOffByTheTrialThatClearsIt) {
  CopiedLevel level(1);
  GameField::CombinationList moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  ASSERT_FALSE(copyOf<SandController>(level).canExecute());
  int tried = 0;
  for (const auto& move : moves) {
    GameStone* stone = matchedStone(*move);
    if (stone == nullptr || move->direction() == nullptr) continue;
    stone->sandLevel = 1;
    SandController& sand = levelOf<SandController>(level);
    sand.updateSandCount(true);
    ASSERT_EQ(level.game.counter->getValue(SandController::DESTROY_SAND), 1);
    auto data = level.trial(move);
    stone->sandLevel = 0;
    sand.updateSandCount(true);
    ASSERT_NE(data, nullptr);
    if (data->levelCounter->getValue(SandController::SAND_DESTROY) == 0) continue;
    ++tried;
    EXPECT_EQ(data->levelCounter->getValue(SandController::DESTROY_SAND), 0) << move->debugInfoString();
  }
  EXPECT_GT(tried, 0) << "no trial cleared the sand";
}

// The copy's score controller is its own: without the level's total and
// combo taken at each alignment, each trial's score would add up the ones
// before it, and the copy would reach a score goal the level is far from.
TEST(MirroredMechanics, EveryTrialScoresOnTopOfTheLevelsTotal) {
  CopiedLevel level(1);
  const auto moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  const auto move = moves.front();
  auto scoresOf = [&] {
    auto data = level.trial(move);
    EXPECT_NE(data, nullptr);
    return data ? data->levelCounter->getValue(LevelCounter::SCORES) : -1;
  };
  const int price = scoresOf();
  ASSERT_GT(price, 0);
  EXPECT_EQ(scoresOf(), price);
  ScoreController& real = levelOf<ScoreController>(level);
  real.addScores(500);
  real.sinhroniseScores();
  ASSERT_EQ(level.game.counter->getValue(LevelCounter::SCORES), 500);
  EXPECT_EQ(scoresOf(), 500 + price);
}

struct Case {
  const char* name;
  int level;
  // Changes the level's controller as play does; false when the level
  // offers nothing to change.
  std::function<bool(CopiedLevel&)> change;
  // Empty when the copy's controller reads as the level's.
  std::function<std::string(CopiedLevel&)> differs;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name << " on level " << c.level; }

// Each controller marks its own board's stones: the copy's must mark the
// stones the level's marks.
std::string sameMirrors(CopiedLevel& level) {
  MirrorController& real = levelOf<MirrorController>(level);
  MirrorController& copy = copyOf<MirrorController>(level);
  int mirrored = 0;
  for (int x = 0; x < level.real().width(); ++x)
    for (int y = 0; y < level.real().height(); ++y) {
      if (level.real().getCell(x, y) == nullptr) continue;
      const GameStonePtr& a = level.real().getStone(x, y);
      const GameStonePtr& b = level.copy().getStone(x, y);
      if (!a || !b) continue;
      real.updateStone(*a, false);
      copy.updateStone(*b, false);
      if (a->mirrored != b->mirrored) return "mirrored at " + std::to_string(x) + "," + std::to_string(y);
      mirrored += a->mirrored ? 1 : 0;
    }
  return mirrored > 0 ? "" : "no stone mirrored";
}

std::string sameClimbCells(CopiedLevel& level) {
  for (int x = 0; x < level.real().width(); ++x)
    for (int y = 0; y < level.real().height(); ++y) {
      const GameCell* real = level.real().getCell(x, y);
      const GameCell* copy = level.copy().getCell(x, y);
      if (real == nullptr || !real->climb) continue;
      if (!copy->climb || copy->climb.get() == real->climb.get() || copy->climb->active != real->climb->active ||
          copy->climb->hide != real->climb->hide || copy->climb->visible != real->climb->visible)
        return "climb data at " + std::to_string(x) + "," + std::to_string(y);
    }
  const auto& real = levelOf<ClimbController>(level).cells();
  const auto& copy = copyOf<ClimbController>(level).cells();
  if (real.size() != copy.size()) return "sizes";
  for (std::size_t i = 0; i < real.size(); ++i) {
    const auto& [cell, climb] = real[i];
    if (copy[i].first != level.copy().getCell(cell->posX(), cell->posY())) return "cell " + std::to_string(i);
    if ((climb == nullptr) != (copy[i].second == nullptr)) return "climb cell " + std::to_string(i);
    if (climb != nullptr && copy[i].second != level.copy().getCell(climb->posX(), climb->posY()))
      return "climb cell " + std::to_string(i);
  }
  return "";
}

std::string samePosters(CopiedLevel& level) {
  const auto& real = levelOf<PosterController>(level).allPosters();
  const auto& copy = copyOf<PosterController>(level).allPosters();
  if (real.empty()) return "no posters";
  if (real.size() != copy.size()) return "poster count";
  auto at = [](const GameCell* cell) { return std::to_string(cell->posX()) + "," + std::to_string(cell->posY()); };
  for (std::size_t i = 0; i < real.size(); ++i) {
    const data::Poster& a = *real[i];
    const data::Poster& b = *copy[i];
    const std::string name = "poster " + std::to_string(i);
    if (a.health() != b.health()) return name + " health";
    if (at(a.cellTopLeft()) != at(b.cellTopLeft()) || at(a.cellBottomRight()) != at(b.cellBottomRight()))
      return name + " place";
    if (a.cells().size() != b.cells().size()) return name + " cells";
    for (std::size_t c = 0; c < a.cells().size(); ++c) {
      const auto& [cell, counts] = b.cells()[c];
      if (cell != level.copy().getCell(cell->posX(), cell->posY())) return name + " holds a level cell";
      if (at(a.cells()[c].first) != at(cell) || a.cells()[c].second != counts) return name + " cell " + at(cell);
    }
  }
  return "";
}

const Case CASES[] = {
    {"poster hit", 35,
     [](CopiedLevel& level) {
       // Ice broken under a poster: the poster loses a covered cell.
       for (const auto& poster : levelOf<PosterController>(level).allPosters())
         for (const auto& [cell, counts] : poster->cells())
           if (counts && poster->health() > 1) return poster->hit(cell);
       return false;
     },
     samePosters},
    {"mirror cells moved", 53,
     [](CopiedLevel& level) {
       // A conveyor or platform carries mirror cells to new places and the
       // controller reads them again.
       GameField& field = level.real();
       for (int x = 0; x < field.width(); ++x)
         for (int y = 0; y < field.height(); ++y)
           if (GameCell* cell = field.getCell(x, y); cell != nullptr && cell->isMirror()) {
             GameCell* next = field.getCell((x + 1) % field.width(), y);
             if (next == nullptr || next->isMirror()) continue;
             std::swap(cell->mirror, next->mirror);
             levelOf<MirrorController>(level).setupSource();
             return true;
           }
       return false;
     },
     sameMirrors},
    {"climb cell switched", 55,
     [](CopiedLevel& level) {
       // A trigger opens a climb cell (or the level closes one): the cell's
       // climb data and the controller's map change.
       GameField& field = level.real();
       for (int x = 0; x < field.width(); ++x)
         for (int y = 0; y < field.height(); ++y)
           if (GameCell* cell = field.getCell(x, y); cell != nullptr && cell->climb) {
             cell->climb->active = !cell->climb->active;
             levelOf<ClimbController>(level).setupSource();
             return true;
           }
       return false;
     },
     sameClimbCells},
};

class MirroredController : public ::testing::TestWithParam<Case> {};

TEST_P(MirroredController, TheCopysControllerTakesTheLevelsChangedState) {
  const Case& c = GetParam();
  CopiedLevel level(c.level);
  ASSERT_TRUE(c.change(level)) << c.name;
  ASSERT_TRUE(level.builder->configure());
  EXPECT_EQ(c.differs(level), "") << c.name;
  // And again after a trial has played on the copy.
  const auto moves = level.game.possibleMoves();
  ASSERT_FALSE(moves.empty());
  ASSERT_NE(level.trial(moves.front()), nullptr);
  EXPECT_EQ(c.differs(level), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Mechanics, MirroredController, ::testing::ValuesIn(CASES),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace clonetest
