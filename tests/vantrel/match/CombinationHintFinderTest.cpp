#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "vantrel/game/selector/MOVABLE.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"
#include "vantrel/match/MatchFixture.h"

namespace {

using namespace matchtest;
using stonesComponents::SwapblockData;
using stonesComponents::SwapblockDataContainer;

// "x,y DIRECTION shape [effect] [super]" per move.
std::string moveText(const Combination& c) {
  std::string out = at(c.stone()) + " " + std::string(c.direction() ? c.direction()->name() : "none") + " " +
                    shape(c).substr(at(c.stone()).size() + 1);
  if (c.effect() != ExplosionEffect::NONE) out += " " + std::string(c.effect()->name());
  if (c.isSuper()) out += " super";
  return out;
}

std::vector<std::string> moves(const CombinationList& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(moveText(*c));
  return out;
}

void blockSwap(GameCell* cell, const Direction* direction) {
  auto block = std::make_shared<SwapblockData>();
  block->conformation.emplace_back(direction, true);
  if (!cell->swapblocks) cell->swapblocks = std::make_shared<SwapblockDataContainer>();
  cell->swapblocks->add(block);
}

using Strings = std::vector<std::string>;

TEST(CombinationHintFinder, ListsEachMatchingSwapFromTheMovingStone) {
  // The one move: the right red steps left into the gap.
  Board one({"RRGR"});
  EXPECT_EQ(moves(one.moves()), Strings{"3,0 LEFT h[1,0 0,0] v- d-"});
  EXPECT_TRUE(one.anyMove());

  // A swap that completes lines on both sides is listed from each stone,
  // in the board's order.
  Board both({"RRGRGG"});
  EXPECT_EQ(moves(both.moves()), (Strings{"2,0 RIGHT h[4,0 5,0] v- d-", "3,0 LEFT h[1,0 0,0] v- d-"}));

  // No swap makes a line.
  Board none({"RGBY", "BYRG", "RGBY", "BYRG"});
  EXPECT_TRUE(none.moves().empty());
  EXPECT_FALSE(none.anyMove());
}

TEST(CombinationHintFinder, SwapBlocksOnEitherCellAndTheActiveAreaCloseMoves) {
  struct Case {
    const char* name;
    int blockX;
    const Direction* blocked;
    std::size_t expected;
  };
  const std::vector<Case> cases = {
      {"unblocked", -1, nullptr, 1},
      {"moving stone's side", 3, Direction::LEFT, 0},
      {"partner's side", 2, Direction::RIGHT, 0},
      {"another side of the partner", 2, Direction::LEFT, 1},
  };
  for (const auto& c : cases) {
    Board board({"RRGR"});
    if (c.blocked) blockSwap(board.field()->getCell(c.blockX, 0), c.blocked);
    EXPECT_EQ(board.moves().size(), c.expected) << c.name;
    EXPECT_EQ(board.anyMove(), c.expected > 0) << c.name;
  }

  // The move needs the red in the last column: gone when that column is
  // outside the active area.
  Board wide({"BRRGR"});
  EXPECT_EQ(moves(wide.moves()), Strings{"4,0 LEFT h[2,0 1,0] v- d-"});
  Board narrow({"BRRGR"}, 4, 1);
  EXPECT_TRUE(narrow.moves().empty());
  EXPECT_FALSE(narrow.anyMove());
}

// A stone whose own class says it never matches, whatever its fields hold.
struct NeverMatchingStone : GameStone {
  using GameStone::GameStone;
  bool canMatch() const override { return false; }
};

void putNeverMatching(Board&, GameCell& cell, GameStone& stone) {
  cell.putStone(std::make_shared<NeverMatchingStone>(stone.stoneType(), stone.posX(), stone.posY()));
}

TEST(CombinationHintFinder, AnyMoveAsksEveryStoneOfTheLine) {
  // One move, the last red stepping towards the other two (along a row and
  // down a column); each case spoils one stone of it. The full list is the
  // stone-by-stone answer.
  struct Case {
    const char* name;
    // The stone spoiled: 0 the mover, 1 its partner, 2 and 3 the line.
    int which;
    std::function<void(Board&, GameCell&, GameStone&)> change;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"plain", 0, [](Board&, GameCell&, GameStone&) {}, true},
      {"mover with a line bonus", 0, [](Board&, GameCell&, GameStone& s) { s.effect(StoneEffect::HORIZONTAL); }, true},
      {"mover in sand", 0, [](Board&, GameCell&, GameStone& s) { s.sandLevel = 1; }, false},
      {"mover in an ink element", 0, [](Board&, GameCell&, GameStone& s) { s.inkElementLevel = 2; }, false},
      {"mover on a null cell", 0, [](Board&, GameCell& c, GameStone&) { c.isNull = true; }, false},
      {"partner on a null cell", 1, [](Board&, GameCell& c, GameStone&) { c.isNull = true; }, false},
      {"partner fixed", 1, [](Board&, GameCell& c, GameStone&) {
         c.putStone(std::make_shared<GameStone>(StoneType::LOCK, 0, 0));
       }, false},
      {"line stone locked", 2, [](Board&, GameCell&, GameStone& s) { s.lockCombination = true; }, false},
      {"line stone in amber", 3, [](Board&, GameCell&, GameStone& s) { s.amberLevel = 1; }, false},
      {"line stone at level 0", 3, [](Board&, GameCell&, GameStone& s) { s.setLevel(0); }, false},
      {"line stone on a null cell", 2, [](Board&, GameCell& c, GameStone&) { c.isNull = true; }, false},
      {"mover held in place", 0, [](Board&, GameCell&, GameStone& s) { s.allowedMove = false; }, false},
      {"mover at level 0", 0, [](Board&, GameCell&, GameStone& s) { s.setLevel(0); }, false},
      {"partner held in place", 1, [](Board&, GameCell&, GameStone& s) { s.allowedMove = false; }, false},
      {"partner in a net", 1, [](Board&, GameCell&, GameStone& s) { s.netLevel = 1; }, false},
      {"mover of a class that never matches", 0, putNeverMatching, false},
      {"line stone of a class that never matches", 3, putNeverMatching, false},
  };
  for (bool vertical : {false, true}) {
    for (const auto& c : cases) {
      Board board(vertical ? std::initializer_list<std::string>{"R", "G", "R", "R"}
                           : std::initializer_list<std::string>{"RRGR"});
      // Mover, partner, then the line nearest first.
      const int along[] = {vertical ? 0 : 3, vertical ? 1 : 2, vertical ? 2 : 1, vertical ? 3 : 0};
      const int x = vertical ? 0 : along[c.which];
      const int y = vertical ? along[c.which] : 0;
      GameCell& cell = *board.field()->getCell(x, y);
      c.change(board, cell, *board.stone(x, y));
      const std::string where = std::string(c.name) + (vertical ? " (column)" : " (row)");
      EXPECT_EQ(board.anyMove(), c.expected) << where;
      EXPECT_EQ(!board.moves().empty(), c.expected) << where;
    }
  }
}

TEST(CombinationHintFinder, AnyMoveOnTablesOfEveryShape) {
  // A board without a move (no two of a colour within two places on a line),
  // then three purples: a move at a corner, across a row end (none on
  // boards four wide or more: a row does not go on into the next), or
  // nothing. Widths and heights around
  // the sizes the wide-word masks serve (up to 128 places with a spare bit
  // per row) and past them.
  const std::vector<std::pair<int, int>> sizes = {{3, 3}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {15, 8},
                                                  {16, 8}, {63, 2},  {64, 1}, {4, 25}, {12, 12}};
  struct Shape {
    const char* name;
    // Places (from the board's right and bottom when negative) of the three.
    int at[3][2];
    bool move;
  };
  const Shape shapes[] = {
      {"top left, last one steps up", {{0, 0}, {1, 0}, {2, 1}}, true},
      {"bottom right, last one steps right", {{-1, -1}, {-1, -2}, {-2, -3}}, true},
      {"right end and the next row's start", {{-2, 0}, {-1, 0}, {0, 1}}, false},
      {"left start and the row above's end", {{-1, 0}, {0, 1}, {1, 1}}, false},
      {"none", {{0, 0}, {0, 0}, {0, 0}}, false},
  };
  for (const auto& [w, h] : sizes) {
    for (const Shape& shape : shapes) {
      const bool wide = w >= 4;
      std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), ' '));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = "RGBYO"[(x + 2 * y) % 5];
      bool placed = std::string(shape.name) != "none";
      for (const auto& place : shape.at) {
        const int x = place[0] < 0 ? w + place[0] : place[0];
        const int y = place[1] < 0 ? h + place[1] : place[1];
        if (x < 0 || x >= w || y < 0 || y >= h) placed = false;
      }
      if (placed)
        for (const auto& place : shape.at)
          rows[static_cast<std::size_t>(place[1] < 0 ? h + place[1] : place[1])]
              [static_cast<std::size_t>(place[0] < 0 ? w + place[0] : place[0])] = 'P';
      Board board(rows);
      const std::string where = std::to_string(w) + "x" + std::to_string(h) + " " + shape.name;
      EXPECT_EQ(board.anyMove(), !board.moves().empty()) << where;
      if (wide && placed) {
        EXPECT_EQ(board.anyMove(), shape.move) << where;
      }
    }
  }
}

// Arms of three stones at least.
class LongArms : public CombinationFinder {
 public:
  int getMinLength(bool, const SideList*) override { return 3; }
};

TEST(CombinationHintFinder, AnyMoveFollowsTheFindersArmRules) {
  Board three({"RRGR"}, 0, 0, std::make_shared<BonusCollector>(), std::make_shared<LongArms>());
  EXPECT_FALSE(three.anyMove());
  EXPECT_TRUE(three.moves().empty());
  Board four({"RRRGR"}, 0, 0, std::make_shared<BonusCollector>(), std::make_shared<LongArms>());
  EXPECT_TRUE(four.anyMove());
  EXPECT_EQ(moves(four.moves()), Strings{"4,0 LEFT h[2,0 1,0 0,0] v- d-"});
}

// One stone on an axis is an arm.
class ShortArms : public CombinationFinder {
 public:
  int getMinLength(bool, const SideList*) override { return 1; }
};

TEST(CombinationHintFinder, AStoneAheadAndOneAcrossMatchWhereTheFinderTakesOneStoneArms) {
  // Either outer red moved to the middle has one red ahead and one above,
  // none on the diagonal between them: no square, and no line of three.
  const std::vector<std::string> rows = {"GRB", "RGR", "BYG"};
  Board plain(rows);
  EXPECT_EQ(moves(plain.moves()), Strings{"1,0 BOTTOM h[0,1 2,1] v- d-"});
  Board shortArms(rows, 0, 0, std::make_shared<BonusCollector>(), std::make_shared<ShortArms>());
  const Strings listed = moves(shortArms.moves());
  for (const char* move : {"0,1 RIGHT h[2,1] v[1,0] d-", "2,1 LEFT h[0,1] v[1,0] d-"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), move), listed.end()) << move;
}

// Counts the per-stone searches.
class CountingHints : public CombinationHintFinder {
 public:
  void findCombinations(GameField* field, GameStone* stone, directionRules::IDirectionRule* rule,
                        CombinationList& result) override {
    ++calls;
    CombinationHintFinder::findCombinations(field, stone, rule, result);
  }
  int calls = 0;
};

TEST(CombinationHintFinder, ASubclassSeesEveryStonesSearch) {
  // No kinds line up anywhere: the base class needs no per-stone search
  // here, a subclass still gets one per movable stone.
  Board board({"RGBY", "BYRG", "RGBY", "BYRG"});
  auto counting = std::make_shared<CountingHints>();
  counting->combinationFinder(board.finder);
  board.hints = counting;
  EXPECT_TRUE(board.moves().empty());
  EXPECT_EQ(counting->calls, 16);
}

TEST(CombinationHintFinder, BonusPairsNeedNoTrialSwap) {
  Board pair({"G-|B"});
  EXPECT_EQ(moves(pair.moves()), (Strings{"1,0 RIGHT h[2,0] v- d- super", "2,0 LEFT h[1,0] v- d- super"}));

  // A super stone pairs with any plain stone, from its own side only.
  Board super({"SG"});
  EXPECT_EQ(moves(super.moves()), Strings{"0,0 RIGHT h[1,0] v- d- super"});

  // A swipe stone is no partner, and lists nothing itself.
  Board swipe({"-W"});
  EXPECT_TRUE(swipe.moves().empty());
  EXPECT_FALSE(swipe.anyMove());
}

TEST(CombinationHintFinder, IceCreamMoves) {
  // Rolling over an empty cell: the partner is a new duplicate there.
  Board roll({"I_R"});
  const CombinationList rolls = roll.moves();
  EXPECT_EQ(moves(rolls), Strings{"0,0 RIGHT h[1,0] v- d- ICE_CREAM_ROLL super"});
  ASSERT_EQ(rolls.size(), 1u);
  GameStone* partner = rolls[0]->horizontal()->front();
  EXPECT_TRUE(partner->duplicate);
  EXPECT_EQ(partner->stoneType(), StoneType::RANDOM);
  EXPECT_EQ(roll.stone(1, 0), nullptr) << "the duplicate is not put on the board";

  // Nothing ahead: nothing to roll into.
  Board empty({"I__"});
  EXPECT_TRUE(empty.moves().empty());
  EXPECT_FALSE(empty.anyMove());

  // A netted super stone does not pair with the ice cream: it rolls into it.
  Board netted({"Is"});
  EXPECT_EQ(moves(netted.moves()), Strings{"0,0 RIGHT h[1,0] v- d- ICE_CREAM_ROLL super"});

  // Super and ice cream pair from both sides; a line bonus next to an ice
  // cream pairs from its own side too.
  Board super({"SI"});
  EXPECT_EQ(moves(super.moves()), (Strings{"0,0 RIGHT h[1,0] v- d- ICE_CREAM_SUPER super",
                                           "1,0 LEFT h[0,0] v- d- ICE_CREAM_SUPER super"}));
  Board line({"-I"});
  EXPECT_EQ(moves(line.moves()), (Strings{"0,0 RIGHT h[1,0] v- d- ICE_CREAM_ROLL_BONUS super",
                                          "1,0 LEFT h[0,0] v- d- ICE_CREAM_ROLL_BONUS super"}));
  // A netted ice cream cannot be moved into.
  Board stuck({"-i"});
  EXPECT_TRUE(stuck.moves().empty());
}

TEST(CombinationHintFinder, EachSearchSeesTheBoardAsItIsNow) {
  // The searches keep what they read of the board only while they run: a
  // change between two searches shows in the next one.
  struct Case {
    const char* name;
    std::string row;
    std::function<void(Board&)> change;
    Strings expected;
  };
  const Strings move{"3,0 LEFT h[1,0 0,0] v- d-"};
  const std::vector<Case> cases = {
      {"kind changed away", "RRGR", [](Board& b) { b.stone(3, 0)->stoneType(StoneType::BLUE); }, {}},
      {"kind changed to match", "RRGB", [](Board& b) { b.stone(3, 0)->stoneType(StoneType::RED); }, move},
      {"mover netted", "RRGR", [](Board& b) { b.stone(3, 0)->netLevel = 1; }, {}},
      {"swap blocked", "RRGR", [](Board& b) { blockSwap(b.field()->getCell(3, 0), Direction::LEFT); }, {}},
      {"stone taken off", "RRGR", [](Board& b) { b.field()->getCell(0, 0)->putStone(nullptr); }, {}},
      {"stones swapped on the board", "RRGBR",
       [](Board& b) { b.field()->swapStones(b.field()->getStone(3, 0), b.field()->getStone(4, 0)); }, move},
  };
  for (const auto& c : cases) {
    Board board({c.row});
    // Both searches once before the change.
    board.moves();
    board.anyMove();
    c.change(board);
    EXPECT_EQ(moves(board.moves()), c.expected) << c.name;
    EXPECT_EQ(board.anyMove(), !c.expected.empty()) << c.name;
  }
}

TEST(CombinationHintFinder, RandomPlaceholdersGiveSimpleMoves) {
  Board board({"??K?", "KBYB"});
  const CombinationList list = board.hints->findPossibleCombinationForRandomStones(board.field());
  EXPECT_EQ(moves(list), Strings{"3,0 LEFT h[1,0 0,0] v- d-"});
}

// The search as written down: swap the pair on the board, search around
// the moved stone without its partner's side, swap back.
CombinationList literalSearch(Board& b) {
  CombinationList out;
  GameField& field = *b.field();
  auto stones = b.level.table->selectStones(selector::MOVABLE::instance, selector::SelectType::ACTIVE_FIELD, nullptr);
  for (const auto& stone : stones) {
    if (stone->stoneType() == StoneType::SWIPE) continue;
    for (const Direction* d : Direction::NORMAL) {
      if (field.getCell(stone->posX(), stone->posY())->swapBlocked(d)) continue;
      GameCell* near = field.getCellNear(stone->posX(), stone->posY(), d, selector::SelectType::ACTIVE_FIELD);
      if (!CombinationHintFinder::nearAvailable(near, d)) continue;
      GameStonePtr partner = near->getStone();
      if (CombinationHintFinder::isBonus(stone.get(), partner.get())) {
        stone->lastMove = d;
        b.hints->addBonus(stone.get(), partner.get(), out);
        continue;
      }
      field.swapStones(stone, partner);
      stone->lastMove = d;
      b.finder->find(stone.get(), Direction::invert(d), directionRules::RULE_EQUAL_TYPE::instance, out);
      field.swapStones(stone, partner);
    }
  }
  return out;
}

std::vector<std::string> randomRows(std::mt19937& rng, int width, int height) {
  // Mostly four colours, with nets, amber, holes, gaps and bonus stones.
  const std::string pool = "RRRRGGGGBBBBYYYYrgaa#_-|*SW";
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += pool[rng() % pool.size()];
    rows.push_back(row);
  }
  return rows;
}

void setUp(Board& b, std::mt19937 rng) {
  for (int i = 0; i < 4; ++i) {
    const int x = static_cast<int>(rng() % 6);
    const int y = static_cast<int>(rng() % 6);
    blockSwap(b.field()->getCell(x, y), Direction::NORMAL[rng() % 4]);
  }
}

std::string lastMoves(Board& b) {
  std::string out;
  for (const auto& stone : b.stones()) out += stone->lastMove ? std::string(stone->lastMove->name()) + " " : "- ";
  return out;
}

TEST(CombinationHintFinder, AgreesWithSwappingOnTheBoard) {
  std::mt19937 rng(20240611);
  int withMoves = 0;
  for (int round = 0; round < 200; ++round) {
    const auto rows = randomRows(rng, 6, 6);
    const auto blocks = std::mt19937(rng());
    const int activeWidth = round % 3 == 0 ? 5 : 6;
    auto build = [&] {
      auto b = std::make_unique<Board>(std::initializer_list<std::string>{rows[0], rows[1], rows[2], rows[3],
                                                                          rows[4], rows[5]},
                                       activeWidth, 6);
      setUp(*b, blocks);
      return b;
    };
    auto ours = build();
    auto literal = build();
    auto probe = build();

    const CombinationList found = ours->moves();
    const CombinationList expected = literalSearch(*literal);
    ASSERT_EQ(moves(found), moves(expected)) << "round " << round;
    EXPECT_EQ(lastMoves(*ours), lastMoves(*literal)) << "round " << round;

    const std::string before = lastMoves(*probe);
    EXPECT_EQ(probe->anyMove(), !expected.empty()) << "round " << round;
    EXPECT_EQ(lastMoves(*probe), before) << "the probe changes nothing";
    if (!expected.empty()) ++withMoves;
  }
  EXPECT_GT(withMoves, 20);
  EXPECT_LT(withMoves, 200);
}

}  // namespace
