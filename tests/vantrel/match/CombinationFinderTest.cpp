#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/match/MatchFixture.h"

namespace {

using namespace matchtest;

// Central stone and stones as a sorted set of positions: survivors of a tie
// may have any of the group's stones at the centre.
std::string covered(const Combination& c) {
  std::set<std::string> all{at(c.stone())};
  if (c.stones())
    for (const GameStone* s : *c.stones()) all.insert(at(s));
  std::string out;
  for (const auto& p : all) out += (out.empty() ? "" : " ") + p;
  return out;
}

std::string survivors(const CombinationList& list) {
  std::string out;
  for (const auto& c : list)
    out += std::string(out.empty() ? "" : " / ") + std::string(c->effectTemp->name()) + " {" + covered(*c) + "}";
  return out;
}

const Combination* centredAt(const CombinationList& list, int x, int y) {
  for (const auto& c : list)
    if (c->stone()->posX() == x && c->stone()->posY() == y) return c.get();
  return nullptr;
}

struct ShapeCase {
  const char* name;
  std::vector<std::string> rows;
  std::string expected;
};

Board make(const std::vector<std::string>& rows) {
  // Boards in the table have up to five rows.
  switch (rows.size()) {
    case 1: return Board({rows[0]});
    case 2: return Board({rows[0], rows[1]});
    case 3: return Board({rows[0], rows[1], rows[2]});
    case 4: return Board({rows[0], rows[1], rows[2], rows[3]});
    default: return Board({rows[0], rows[1], rows[2], rows[3], rows[4]});
  }
}

TEST(CombinationFinder, EachShapeKeepsOneCombinationWithTheEnginesBonus) {
  const std::vector<ShapeCase> cases = {
      {"line of three", {"RRRG", "GBGB"}, "effect_none {0,0 1,0 2,0}"},
      {"line of four", {"RRRRG", "GBGBG"}, "effect_vertical {0,0 1,0 2,0 3,0}"},
      {"column of four", {"RG", "RB", "RG", "RB"}, "effect_horizontal {0,0 0,1 0,2 0,3}"},
      {"line of five", {"RRRRRG", "GBGBGB"}, "effect_super {0,0 1,0 2,0 3,0 4,0}"},
      {"L of five", {"RGB", "RBG", "RRR"}, "effect_bomb {0,0 0,1 0,2 1,2 2,2}"},
      {"T of five", {"RRR", "GRG", "BRB"}, "effect_bomb {0,0 1,0 1,1 1,2 2,0}"},
      {"square", {"RRG", "RRB", "GBG"}, "effect_square {0,0 0,1 1,0 1,1}"},
      {"square with a tail", {"RRRG", "RRBG", "GBGB"}, "effect_square {0,0 0,1 1,0 1,1 2,0}"},
      {"two matches, stronger first", {"RRRGB", "BGBKK", "YYYYG"},
       "effect_vertical {0,2 1,2 2,2 3,2} / effect_none {0,0 1,0 2,0}"},
      {"two of a colour and a diagonal", {"RRG", "GBR"}, ""},
      {"amber breaks the line", {"RRaRR", "GBGBG"}, ""},
      {"a hole breaks the line", {"RR#RR", "GBGBG"}, ""},
      {"an empty cell breaks the line", {"RR_RR", "GBGBG"}, ""},
      {"netted stones still match", {"rRrG", "GBGB"}, "effect_none {0,0 1,0 2,0}"},
      {"every stone netted", {"rrrG", "GBGB"}, ""},
  };
  for (const auto& c : cases) {
    Board board = make(c.rows);
    EXPECT_EQ(survivors(board.findAll()), c.expected) << c.name;
  }
}

TEST(CombinationFinder, EveryStoneOfAMatchIsSearchedAsCentre) {
  // Unfiltered, a line of five gives one combination per stone, all SUPER.
  Board five({"RRRRRG", "GBGBGB"});
  const CombinationList all = five.findAll(false);
  ASSERT_EQ(all.size(), 5u);
  for (const auto& c : all) EXPECT_EQ(c->effectTemp, StoneEffect::SUPER) << shape(*c);
  // H runs nearest-first to the left, then nearest-first to the right.
  ASSERT_NE(centredAt(all, 2, 0), nullptr);
  EXPECT_EQ(shape(*centredAt(all, 2, 0)), "2,0 h[1,0 0,0 3,0 4,0] v- d-");

  // The L's corner sees both arms; its other stones one axis each.
  Board l({"RGB", "RBG", "RRR"});
  const CombinationList corners = l.findAll(false);
  ASSERT_NE(centredAt(corners, 0, 2), nullptr);
  EXPECT_EQ(shape(*centredAt(corners, 0, 2)), "0,2 h[1,2 2,2] v[0,1 0,0] d-");
  EXPECT_EQ(centredAt(corners, 0, 2)->effectTemp, StoneEffect::BOMB);
  EXPECT_EQ(centredAt(corners, 2, 2)->effectTemp, StoneEffect::NONE);
  EXPECT_EQ(corners.front()->stone(), l.stone(0, 2)) << "the strongest label is sorted first";
}

// The match re-check's list of a line of three, searched the short way: the
// last stone's combination, the other two nearer first, a stone across left
// out; the sanitizer build also searches all three the long way.
TEST(CombinationFinder, ALineOfThreeReCheckedGivesTheLastStonesCombination) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> line;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"row, one across", {"GRRRB", "BGRGY"}, {{1, 0}, {2, 0}, {3, 0}}, "3,0 h[2,0 1,0] v- d-"},
      {"column", {"RG", "RB", "RG", "BY"}, {{0, 0}, {0, 1}, {0, 2}}, "0,2 h- v[0,1 0,0] d-"},
      {"row, the list out of order", {"GRRRB", "BGBGY"}, {{3, 0}, {1, 0}, {2, 0}}, "2,0 h[1,0 3,0] v- d-"},
  };
  for (const auto& c : cases) {
    Board board = make(c.rows);
    CombinationFinder::StoneList stones;
    for (const auto& [x, y] : c.line) stones.push_back(board.field()->getStone(x, y));
    const CombinationList found = board.finder->findAll(stones, true);
    ASSERT_EQ(found.size(), 1u) << c.name;
    EXPECT_EQ(shape(*found.front()), c.expected) << c.name;
    EXPECT_EQ(found.front()->effectTemp, StoneEffect::NONE) << c.name;
  }
}

TEST(CombinationFinder, SquaresArePreferredAndFoundThroughTheEnclosedCorner) {
  Board board({"RRRG", "RRBG", "GBGB"});
  const CombinationList all = board.findAll(false);
  // Top-left stone: only BOTTOM_RIGHT has both sides; the line to the right
  // stays in the square's horizontal list.
  ASSERT_NE(centredAt(all, 0, 0), nullptr);
  EXPECT_EQ(shape(*centredAt(all, 0, 0)), "0,0 h[1,0 2,0] v[0,1] d[1,1]");
  EXPECT_EQ(centredAt(all, 0, 0)->effectTemp, StoneEffect::SQUARE);
  EXPECT_EQ(shape(*centredAt(all, 1, 1)), "1,1 h[0,1] v[1,0] d[0,0]");
  // The end of the line has no square corner and stays a plain line.
  EXPECT_EQ(shape(*centredAt(all, 2, 0)), "2,0 h[1,0 0,0] v- d-");
}

TEST(CombinationFinder, FilterDropsOverlapsAndFullyNettedMatches) {
  // Without the filter all three stones of the line report it.
  Board line({"RRRG", "GBGB"});
  EXPECT_EQ(line.findAll(false).size(), 3u);
  // A fully netted match goes even without the overlap filter.
  Board netted({"rrrG", "GBGB"});
  EXPECT_TRUE(netted.findAll(false).empty());
  // One stone left unnetted keeps it.
  Board partly({"rrRG", "GBGB"});
  EXPECT_EQ(partly.findAll(false).size(), 3u);

  // Appends to what the list held, and labels and filters that too.
  Board board({"RRRG", "GBGB"});
  CombinationList result;
  auto earlier = std::make_shared<Combination>(board.stone(3, 0), nullptr, nullptr, nullptr);
  result.push_back(earlier);
  board.finder->findAll(board.stones(), true, result);
  EXPECT_EQ(earlier->effectTemp, StoneEffect::NONE);
  EXPECT_EQ(result.size(), 2u);
}

TEST(CombinationFinder, OverlapCountsCentresAndStonesBothWays) {
  Board board({"RRRG", "GBGB"});
  GameStone* a = board.stone(0, 0);
  GameStone* b = board.stone(1, 0);
  GameStone* c = board.stone(2, 0);
  GameStone* far = board.stone(3, 0);
  const Combination::StoneList withB{b};
  const Combination::StoneList withC{c};
  auto centreA = std::make_shared<Combination>(a, nullptr, &withB, nullptr);
  auto centreB = std::make_shared<Combination>(b, nullptr, &withC, nullptr);
  auto otherCentreA = std::make_shared<Combination>(a, nullptr, nullptr, nullptr);
  auto holdsC = std::make_shared<Combination>(far, nullptr, &withC, nullptr);
  auto alone = std::make_shared<Combination>(far, nullptr, nullptr, nullptr);
  CombinationFinder& f = *board.finder;
  EXPECT_TRUE(f.isUsedInCombination(*centreA, {centreA, otherCentreA}));  // same centre
  EXPECT_TRUE(f.isUsedInCombination(*centreA, {centreA, centreB}));       // my stone is its centre
  EXPECT_TRUE(f.isUsedInCombination(*centreB, {centreB, centreA}));       // my centre is in its stones
  EXPECT_TRUE(f.isUsedInCombination(*centreB, {centreB, holdsC}));        // we share a stone
  EXPECT_FALSE(f.isUsedInCombination(*centreA, {centreA, alone}));
  EXPECT_FALSE(f.isUsedInCombination(*centreA, {centreA}));  // itself does not count
}

TEST(CombinationFinder, ANullCellPassesItsStoneWithoutListingIt) {
  // A cell outside the board that still holds a stone of the colour.
  Board board({"RR#RG", "GBGBB"});
  board.field()->getCell(2, 0)->putStone(std::make_shared<GameStone>(StoneType::RED, 2, 0));
  const CombinationList all = board.findAll();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(covered(*all.front()), "0,0 1,0 3,0");
}

TEST(CombinationFinder, FindSkipsTheInvertedSideAndStonesThatCannotMatch) {
  Board board({"RRRG", "GBGB"});
  CombinationList out;
  board.finder->find(board.stone(2, 0), Direction::LEFT, directionRules::RULE_EQUAL_TYPE::instance, out);
  EXPECT_TRUE(out.empty());
  board.finder->find(board.stone(0, 0), Direction::LEFT, directionRules::RULE_EQUAL_TYPE::instance, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(shape(*out[0]), "0,0 h[1,0 2,0] v- d-");

  // The combination records the centre's last move.
  board.stone(1, 0)->lastMove = Direction::TOP;
  board.finder->find(board.stone(1, 0), nullptr, directionRules::RULE_EQUAL_TYPE::instance, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1]->direction(), Direction::TOP);

  // Amber keeps the centre itself from matching.
  Board amber({"aRRG", "GBGB"});
  amber.finder->find(amber.stone(0, 0), nullptr, directionRules::RULE_EQUAL_TYPE::instance, out);
  EXPECT_EQ(out.size(), 2u);
}

TEST(CombinationFinder, SimpleSearchTakesThreeInALineOrATwoByTwo) {
  struct Case {
    double draw;
    std::string expected;
  };
  // Both axes qualify: the draw picks one, at most 0.5 the horizontal.
  for (const Case& c : {Case{0.5, "1,1 h[0,1 2,1] v- d-"}, Case{0.51, "1,1 h- v[1,0 1,2] d-"}}) {
    Board plus({"GRG", "RRR", "GRG"});
    plus.random->values = {c.draw};
    CombinationList out;
    plus.finder->find(plus.stone(1, 1), nullptr, directionRules::RULE_EQUAL_TYPE::instance, out, true);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(shape(*out[0]), c.expected) << c.draw;
    EXPECT_EQ(plus.random->draws, 1);
  }

  // One axis: its first two, no draw.
  Board line({"RRRRR", "GBGBG"});
  CombinationList out;
  line.finder->find(line.stone(2, 0), nullptr, directionRules::RULE_EQUAL_TYPE::instance, out, true);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(shape(*out[0]), "2,0 h[1,0 0,0] v- d-");
  EXPECT_EQ(line.random->draws, 0);

  // A square of a simple search is just the 2x2.
  Board square({"RRR", "RRG"});
  out.clear();
  square.finder->find(square.stone(0, 0), nullptr, directionRules::RULE_EQUAL_TYPE::instance, out, true);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(shape(*out[0]), "0,0 h[1,0] v[0,1] d[1,1]");
}

TEST(CombinationFinder, WalksStayInsideTheActiveArea) {
  // The fourth red is outside the active area: a line of three, not four.
  Board board({"RRRR", "GBGB"}, 3, 2);
  const auto inside =
      board.level.table->selectStones(nullptr, vantrel::game::selector::SelectType::ACTIVE_FIELD, nullptr);
  const CombinationList all = board.finder->findAll(inside);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->effectTemp, StoneEffect::NONE);
  EXPECT_EQ(covered(*all[0]), "0,0 1,0 2,0");
}

TEST(CombinationFinder, StandInsForStonesThatExplodeLater) {
  // Any-stone rule: the walk lists a bomb about to go off as an EMPTY stone
  // at its place.
  struct AnyStone : directionRules::IDirectionRule {
    bool check(GameStone*, GameStone* next, const StoneType*) override { return next != nullptr; }
  } any;
  Board board({"RR*G"});
  board.stone(2, 0)->setLevel(1);
  ASSERT_TRUE(board.stone(2, 0)->isDelayedExplosion());
  Combination::StoneList side;
  board.finder->selectStones(board.stone(0, 0), nullptr, &any, false, Direction::RIGHT, side);
  ASSERT_EQ(side.size(), 3u);
  EXPECT_EQ(side[0], board.stone(1, 0));
  EXPECT_NE(side[1], board.stone(2, 0));
  EXPECT_EQ(side[1]->stoneType(), StoneType::EMPTY);
  EXPECT_EQ(at(side[1]), "2,0");
  EXPECT_EQ(side[2], board.stone(3, 0));
}

struct IceCase {
  const char* name;
  std::vector<std::string> rows;
  int activeWidth;
  bool lockNeighbour;
  std::string expected;  // "stone x,y", "duplicate x,y" or "none"
};

std::string mergeText(const std::shared_ptr<GameStone>& stone, Board& board) {
  if (!stone) return "none";
  if (stone.get() == board.stone(stone->posX(), stone->posY())) return "stone " + at(stone.get());
  EXPECT_TRUE(stone->duplicate);
  EXPECT_EQ(stone->stoneType(), StoneType::RANDOM);
  return "duplicate " + at(stone.get());
}

TEST(CombinationFinder, IceCreamRollsIntoTheNeighbourOrADuplicateOnIt) {
  const std::vector<IceCase> cases = {
      {"free neighbour", {"IR"}, 0, false, "stone 1,0"},
      {"empty neighbour, a stone further", {"I_R"}, 0, false, "duplicate 1,0"},
      {"null neighbour, a stone further", {"I#R"}, 0, false, "duplicate 1,0"},
      {"locked neighbour counts as a stone ahead", {"IR"}, 0, true, "duplicate 1,0"},
      {"nothing that way", {"I__"}, 0, false, "none"},
      {"the stone ahead is outside the active area", {"I_R"}, 2, false, "none"},
      {"the neighbour is outside the active area", {"IR"}, 1, false, "none"},
  };
  for (const auto& c : cases) {
    Board board({c.rows[0]}, c.activeWidth, 1);
    if (c.lockNeighbour) board.stone(1, 0)->lockExplode = true;
    auto stone = board.finder->getIceCreamMergeStoneByDirection(board.stone(0, 0), Direction::RIGHT);
    EXPECT_EQ(mergeText(stone, board), c.expected) << c.name;
  }
}

TEST(CombinationFinder, RandomMergeStoneTriesTheCrossAxisFromARandomStart) {
  struct Case {
    const Direction* parent;
    int start;
    int expectedMax;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {Direction::LEFT, 0, 2, "none"},  // only TOP and BOTTOM, both empty
      {Direction::TOP, 0, 2, "stone 0,1"},
      {Direction::TOP, 1, 2, "stone 2,1"},
      {Direction::TOP_LEFT, 1, 2, "stone 2,1"},  // a diagonal parent keeps LEFT and RIGHT
      {nullptr, 0, 4, "stone 0,1"},              // TOP, BOTTOM empty, then LEFT
      {nullptr, 3, 4, "stone 2,1"},
  };
  for (const auto& c : cases) {
    Board board({"___", "RIG", "___"});
    board.random->intValue = c.start;
    auto stone = board.finder->findRandomIceCreamMergeStone(board.stone(1, 1), c.parent);
    EXPECT_EQ(mergeText(stone, board), c.expected) << (c.parent ? c.parent->name() : "none") << " " << c.start;
    EXPECT_EQ(board.random->lastMax, c.expectedMax);
  }
}

}  // namespace

namespace {

// One stone's search as written down, through the board's own line walk:
// its shape, or "" without a combination, or "netted" when every stone of
// it is netted.
std::string literalFind(Board& b, GameStone* stone) {
  auto* rule = directionRules::RULE_EQUAL_TYPE::instance;
  if (!stone->canMatch()) return "";
  GameField& field = *b.field();
  const StoneType* type = stone->stoneType();
  const int x = stone->posX();
  const int y = stone->posY();
  auto walk = [&](const Direction* d) {
    Combination::StoneList out;
    for (const auto& s : field.selectStonesByDirection(d, type, x, y, 0, rule)) out.push_back(s.get());
    return out;
  };
  const auto left = walk(Direction::LEFT), right = walk(Direction::RIGHT);
  const auto top = walk(Direction::TOP), bottom = walk(Direction::BOTTOM);
  if (left.size() + right.size() + top.size() + bottom.size() < 2) return "";
  Combination::StoneList h = left, v = top;
  h.insert(h.end(), right.begin(), right.end());
  v.insert(v.end(), bottom.begin(), bottom.end());
  std::unique_ptr<Combination> found;
  const Combination::StoneList* sides[4][2] = {{&left, &top}, {&right, &top}, {&left, &bottom}, {&right, &bottom}};
  for (std::size_t i = 0; i < 4 && !found; ++i) {
    if (sides[i][0]->empty() || sides[i][1]->empty()) continue;
    const auto diagonal = walk(Direction::DIAGONAL[i]);
    if (diagonal.empty()) continue;
    const Combination::StoneList d{diagonal.front()};
    found = std::make_unique<Combination>(stone, nullptr, &h, &v, nullptr, std::nullopt, &d);
  }
  if (!found) {
    const bool hq = h.size() >= 2;
    const bool vq = v.size() >= 2;
    if (!hq && !vq) return "";
    found = std::make_unique<Combination>(stone, nullptr, hq ? &h : nullptr, vq ? &v : nullptr);
  }
  bool netted = stone->netLevel > 0;
  for (const GameStone* s : *found->stones()) netted = netted && s->netLevel > 0;
  return netted ? "netted" : shape(*found);
}

TEST(CombinationFinder, AgreesWithTheBoardsOwnWalkOnRandomBoards) {
  std::mt19937 rng(7);
  const std::string pool = "RRRRRGGGGGBBBBBrgaa#_.?S";
  int matches = 0;
  for (int round = 0; round < 150; ++round) {
    std::vector<std::string> rows;
    for (int y = 0; y < 9; ++y) {
      std::string row;
      for (int x = 0; x < 9; ++x) row += pool[rng() % pool.size()];
      rows.push_back(row);
    }
    const int active = round % 4 == 0 ? 7 : 9;
    Board board({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8]}, active, active);
    const auto stones = board.stones();

    std::multiset<std::string> expected;
    for (const auto& stone : stones) {
      const std::string one = literalFind(board, stone.get());
      if (!one.empty() && one != "netted") expected.insert(one);
    }
    std::multiset<std::string> found;
    for (const auto& c : board.finder->findAll(stones, false)) found.insert(shape(*c));
    ASSERT_EQ(found, expected) << "round " << round;
    matches += static_cast<int>(found.size());
  }
  EXPECT_GT(matches, 300);
}

}  // namespace

namespace {

TEST(CombinationFinder, SearchesOnAnotherBoardInsideAnOpenSearchKeepTheirBoardsApart) {
  Board first({"RRRG", "GBGB"});
  Board second({"GBGB", "BBBG"});
  CombinationFinder::Scope outer(*first.finder);
  // The second board's search runs while the first board's places are held.
  const CombinationList inner = second.findAll();
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(covered(*inner[0]), "0,1 1,1 2,1");
  // Back on the first board, inside its scope.
  CombinationList out;
  first.finder->find(first.stone(0, 0), nullptr, directionRules::RULE_EQUAL_TYPE::instance, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(shape(*out[0]), "0,0 h[1,0 2,0] v- d-");
}

}  // namespace

namespace {

// The match re-check lists a line's centre first, then its other stones.
TEST(CombinationFinder, ALineListedAloneKeepsTheSearchTheSortOfTiesPutsFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> listed;
    std::string kept;
  };
  const std::vector<Case> cases = {
      {"row", {"GRRRG", "BGBGB"}, {{2, 0}, {1, 0}, {3, 0}}, "3,0 h[2,0 1,0] v- d-"},
      {"row, other order", {"GRRRG", "BGBGB"}, {{3, 0}, {2, 0}, {1, 0}}, "1,0 h[2,0 3,0] v- d-"},
      {"column", {"GB", "RG", "RB", "RG", "GB"}, {{0, 1}, {0, 2}, {0, 3}}, "0,3 h- v[0,2 0,1] d-"},
      // One of the kind across: too short for a line, and no square.
      {"one across", {"GRRRG", "BGBRB"}, {{1, 0}, {2, 0}, {3, 0}}, "3,0 h[2,0 1,0] v- d-"},
      // Longer lines take every search: of four the sort of ties keeps the
      // third listed, of five the fourth.
      {"four", {"GRRRRG", "BGBGBG"}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, "3,0 h[2,0 1,0 4,0] v- d-"},
      {"five", {"GRRRRRG", "BGBGBGB"}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, "4,0 h[3,0 2,0 1,0 5,0] v- d-"},
  };
  for (const Case& c : cases) {
    Board board = make(c.rows);
    FieldTable::StoneList stones;
    for (const auto& [x, y] : c.listed) stones.push_back(board.field()->getStone(x, y));
    CombinationList found;
    board.finder->findAll(stones, true, found);
    ASSERT_EQ(found.size(), 1u) << c.name;
    EXPECT_EQ(shape(*found[0]), c.kept) << c.name;
  }
}

// A straight line listed alone is put together off the places. It gives
// what each stone's own search gives, and what the whole list searched the
// long way gives (a stone of another kind listed first), filtered (a
// re-check) or not (a look).
TEST(CombinationFinder, AStraightLineListedAloneGivesWhatItsSearchesGive) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> listed;
    std::size_t unfiltered;
  };
  const std::vector<Case> cases = {
      {"row of three", {"GRRRGY", "BGBGBG"}, {{1, 0}, {2, 0}, {3, 0}}, 3},
      {"column of three, one across", {"GBY", "RGB", "RRG", "RBG", "GBG"}, {{0, 3}, {0, 1}, {0, 2}}, 3},
      {"row of four, a column across", {"GBRGBGY", "GRRRRGB", "BGRGBGB"}, {{2, 1}, {1, 1}, {3, 1}, {4, 1}}, 0},
      {"row of four, one across", {"GRRRRGY", "BGBRBGB"}, {{3, 0}, {1, 0}, {2, 0}, {4, 0}}, 4},
      {"row of five, one across", {"GRRRRRGY", "BGBRBGBG"}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 5},
      // A corner beside the stone across makes a square: the long way.
      {"row of four, a square", {"GRRRRGY", "BRRGBGB"}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 4},
      {"netted column", {"GrY", "GrB", "BrG", "GRB", "YBG"}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}, 4},
  };
  auto shapes = [](const CombinationList& list, bool labelled) {
    std::vector<std::string> all;
    for (const auto& c : list) all.push_back(shape(*c) + (labelled ? " " + std::string(c->effectTemp->name()) : ""));
    std::sort(all.begin(), all.end());
    std::string out;
    for (const auto& one : all) out += one + "; ";
    return out;
  };
  for (const Case& c : cases) {
    Board board = make(c.rows);
    FieldTable::StoneList stones;
    for (const auto& [x, y] : c.listed) stones.push_back(board.field()->getStone(x, y));
    FieldTable::StoneList withFar{board.field()->getStone(static_cast<int>(c.rows[0].size()) - 1, 0)};
    withFar.insert(withFar.end(), stones.begin(), stones.end());
    // The long way: each stone's own search.
    CombinationList searched;
    for (const auto& stone : stones)
      board.finder->find(stone.get(), nullptr, directionRules::RULE_EQUAL_TYPE::instance, searched);
    const std::string expected = shapes(searched, false);
    searched.clear();
    const CombinationList line = board.finder->findAll(stones, false);
    EXPECT_EQ(shapes(line, false), expected) << c.name;
    EXPECT_EQ(shapes(board.finder->findAll(withFar, false), false), expected) << c.name << ", the long way";
    if (c.unfiltered) { EXPECT_EQ(line.size(), c.unfiltered) << c.name; }
    EXPECT_EQ(shapes(board.finder->findAll(stones, true), true), shapes(board.finder->findAll(withFar, true), true))
        << c.name << ", filtered";
  }
}

}  // namespace
