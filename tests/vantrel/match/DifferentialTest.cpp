// The searches against the oracle (their earlier, plainer implementation
// under oracle/) on many random boards: every field of every result, the
// order of the lists and the last moves the move search leaves must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/directionRules/RULE_ANY_TYPE.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"
#include "vantrel/match/MatchFixture.h"
#include "vantrel/match/oracle/CombinationFinder.h"
#include "vantrel/match/oracle/CombinationHintFinder.h"

namespace {

using namespace matchtest;
namespace sc = vantrel::game::stonesComponents;

// Boards per size and colour count. Sanitizer builds run a tenth; set
// M3_DIFFERENTIAL_BOARDS to choose.
int boardCount() {
  if (const char* text = std::getenv("M3_DIFFERENTIAL_BOARDS")) return std::max(1, std::atoi(text));
#if defined(__SANITIZE_ADDRESS__)
  return 1000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return 1000;
#endif
#endif
  return 10000;
}

// The title's minimum arm length, on both implementations.
template <class Finder>
class TitleArms : public Finder {
 public:
  int getMinLength(bool onlySimpleCombinations, const typename Finder::SideList* otherLine) override {
    if (!onlySimpleCombinations && otherLine && otherLine->size() >= 4) return 1;
    return Finder::MIN_COMBINATION;
  }
};

// A level-built board, refilled at random for every round, with both
// implementations bound to it.
struct Pair {
  Pair(int size, int activeWidth, int activeHeight, bool titleArms, int offsetX, int offsetY)
      : board(rows(size), activeWidth, activeHeight, std::make_shared<BonusCollector>(),
              titleArms ? std::make_shared<TitleArms<CombinationFinder>>() : std::make_shared<CombinationFinder>()) {
    oracle = titleArms ? std::make_shared<TitleArms<matchoracle::CombinationFinder>>()
                       : std::make_shared<matchoracle::CombinationFinder>();
    oracle->bonusCollector(board.finder->bonusCollector());
    board.finder->random(random);
    oracle->random(oracleRandom);
    oracle->setField(board.field());
    oracleHints->combinationFinder(oracle);
    // The area away from the top-left corner, possibly reaching past the board.
    if (offsetX || offsetY)
      board.field()->setCamera(std::make_shared<camera::CameraItem>((activeWidth ? activeWidth : size) / 2 + offsetX,
                                                                    (activeHeight ? activeHeight : size) / 2 + offsetY));
  }

  static std::vector<std::string> rows(int size) { return std::vector<std::string>(size, std::string(size, 'R')); }

  Board board;
  std::shared_ptr<generators::RandomGenerator> random = std::make_shared<generators::RandomGenerator>();
  std::shared_ptr<generators::RandomGenerator> oracleRandom = std::make_shared<generators::RandomGenerator>();
  std::shared_ptr<matchoracle::CombinationFinder> oracle;
  std::shared_ptr<matchoracle::CombinationHintFinder> oracleHints = std::make_shared<matchoracle::CombinationHintFinder>();
};

// How much besides plain colours a board holds.
enum class Mix { Plain, Light, Heavy };

const StoneType* const colours[] = {StoneType::RED,    StoneType::GREEN,  StoneType::BLUE, StoneType::YELLOW,
                                    StoneType::ORANGE, StoneType::PURPLE, StoneType::PINK};
const StoneType* const blockers[] = {StoneType::LOCK, StoneType::CHEST, StoneType::WATER, StoneType::GHOST,
                                     StoneType::EMPTY, StoneType::RANDOM, StoneType::SWIPE};
const StoneEffect* const effects[] = {StoneEffect::HORIZONTAL, StoneEffect::VERTICAL, StoneEffect::BOMB,
                                      StoneEffect::SQUARE,     StoneEffect::DIAGONAL, StoneEffect::SUPER,
                                      StoneEffect::ICE_CREAM};

void fill(GameField& field, int colourCount, Mix mix, std::mt19937& rng) {
  auto roll = [&rng](int percent) { return static_cast<int>(rng() % 100) < percent; };
  auto pick = [&rng](int n) { return static_cast<std::size_t>(rng() % static_cast<unsigned>(n)); };
  const int extra = mix == Mix::Plain ? 0 : mix == Mix::Light ? 1 : 4;
  for (int y = 0; y < field.height(); ++y) {
    for (int x = 0; x < field.width(); ++x) {
      GameCell& cell = *field.getCell(x, y);
      cell.isNull = false;
      cell.swapblocks.reset();
      if (roll(extra)) {
        cell.isNull = true;
        cell.putStone(nullptr);
        continue;
      }
      if (roll(extra)) {
        cell.putStone(nullptr);
        continue;
      }
      if (roll(2 * extra)) {
        auto block = std::make_shared<sc::SwapblockData>();
        for (const Direction* direction : Direction::NORMAL)
          if (roll(40)) block->conformation.emplace_back(direction, true);
        cell.swapblocks = std::make_shared<sc::SwapblockDataContainer>();
        cell.swapblocks->add(block);
      }
      const StoneType* type = roll(2 * extra) ? blockers[pick(std::size(blockers))] : colours[pick(colourCount)];
      const StoneEffect* effect = roll(3 * extra) ? effects[pick(std::size(effects))] : nullptr;
      auto stone = std::make_shared<GameStone>(type, x, y, effect);
      if (roll(2 * extra)) stone->netLevel = 1 + static_cast<int>(pick(2));
      if (roll(extra)) stone->amberLevel = 1;
      if (roll(extra)) stone->sandLevel = 1;
      if (roll(extra)) stone->inkElementLevel = 1 + static_cast<int>(pick(2));
      if (roll(extra)) stone->lockCombination = true;
      if (roll(extra)) stone->duplicate = true;
      stone->lastMove = roll(10) ? Direction::NORMAL[pick(4)] : nullptr;
      cell.putStone(std::move(stone));
    }
  }
  // Now and then a stone stands on another cell than the one it names (as
  // mid-swap): the searches must not take the cell for the stone's place.
  if (mix == Mix::Heavy && roll(25)) {
    const auto w = static_cast<unsigned>(field.width());
    const auto h = static_cast<unsigned>(field.height());
    GameCell& one = *field.getCell(static_cast<int>(rng() % w), static_cast<int>(rng() % h));
    GameCell& two = *field.getCell(static_cast<int>(rng() % w), static_cast<int>(rng() % h));
    one.putStone(two.putStone(one.getStone()));
  }
}

// A stone as the results name it: place, relative type, and whether it is
// the board's stone there (stand-ins and duplicates are not).
std::string stoneText(const GameField& field, const GameStone* stone) {
  if (!stone) return "none";
  std::string out = at(stone) + ":" + std::string(stone->stoneType()->name());
  if (field.getStone(stone->posX(), stone->posY()).get() != stone) out += ":new";
  if (stone->duplicate) out += ":dup";
  return out;
}

std::string listOf(const GameField& field, const Combination::StoneList* list) {
  if (!list) return "-";
  std::string out = "[";
  for (const GameStone* stone : *list) out += stoneText(field, stone) + " ";
  return out + "]";
}

std::string name(const Direction* direction) { return direction ? std::string(direction->name()) : "none"; }

// The same stone, or two new ones alike.
bool sameStone(const GameField& field, const GameStone* a, const GameStone* b) {
  if (a == b) return true;
  if (!a || !b || a->posX() != b->posX() || a->posY() != b->posY()) return false;
  const GameStone* board = field.getStone(a->posX(), a->posY()).get();
  return a != board && b != board && a->stoneType() == b->stoneType() && a->duplicate == b->duplicate;
}

bool sameList(const GameField& field, const Combination::StoneList* a, const Combination::StoneList* b) {
  if (!a || !b) return a == b;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i)
    if (!sameStone(field, (*a)[i], (*b)[i])) return false;
  return true;
}

// What stones() shares: the horizontal, vertical or diagonal list, or none.
int sharing(const Combination& c) {
  const Combination::StoneList* stones = c.stones();
  return stones == c.horizontal() ? 1 : stones == c.vertical() ? 2 : stones == c.diagonal() ? 3 : 0;
}

// Field by field, as text() shows them; the text is only made for a report.
bool same(const GameField& field, const Combination& a, const Combination& b) {
  return sameStone(field, a.stone(), b.stone()) && a.direction() == b.direction() &&
         sameList(field, a.horizontal(), b.horizontal()) && sameList(field, a.vertical(), b.vertical()) &&
         sameList(field, a.diagonal(), b.diagonal()) && sameList(field, a.stones(), b.stones()) &&
         sharing(a) == sharing(b) && a.horizontalSize() == b.horizontalSize() &&
         a.verticalSize() == b.verticalSize() && a.diagonalSize() == b.diagonalSize() &&
         a.effectTemp == b.effectTemp && a.effect() == b.effect() && a.isSuper() == b.isSuper() &&
         a.fromBooster() == b.fromBooster() && sameStone(field, a.bonusStone(), b.bonusStone()) &&
         sameStone(field, a.mergeStone(), b.mergeStone()) && sameStone(field, a.otherStone, b.otherStone) &&
         a.barrierExploderFlag == b.barrierExploderFlag && a.priority == b.priority && a.swipe() == b.swipe() &&
         a.soundToPlay() == b.soundToPlay();
}

bool same(const GameField& field, const CombinationList& a, const CombinationList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(field, *a[i], *b[i])) return false;
  return true;
}

// Every field a search sets or leaves at its default.
std::string text(const GameField& field, const Combination& c) {
  const Combination::StoneList* stones = c.stones();
  const char* const shared[] = {"own", "h", "v", "d"};
  return stoneText(field, c.stone()) + " dir=" + name(c.direction()) + " h" + listOf(field, c.horizontal()) + " v" +
         listOf(field, c.vertical()) + " d" + listOf(field, c.diagonal()) + " stones" + listOf(field, stones) + "(" +
         shared[sharing(c)] + ") sizes=" + std::to_string(c.horizontalSize()) + "," + std::to_string(c.verticalSize()) + "," +
         std::to_string(c.diagonalSize()) +
         " bonus=" + (c.effectTemp ? std::string(c.effectTemp->name()) : "none") +
         " effect=" + (c.effect() ? std::string(c.effect()->name()) : "none") + " super=" + std::to_string(c.isSuper()) +
         " booster=" + std::to_string(c.fromBooster()) + " bonusStone=" + stoneText(field, c.bonusStone()) +
         " merge=" + stoneText(field, c.mergeStone()) + " other=" + stoneText(field, c.otherStone) +
         " flag=" + std::to_string(c.barrierExploderFlag) + " priority=" + std::to_string(c.priority) +
         " swipe=" + std::to_string(c.swipe()) + " sound=" + c.soundToPlay().value_or("-");
}

std::vector<std::string> texts(const GameField& field, const CombinationList& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(text(field, *c));
  return out;
}

std::vector<const Direction*> lastMoves(const FieldTable::StoneList& stones) {
  std::vector<const Direction*> out;
  for (const auto& stone : stones) out.push_back(stone->lastMove);
  return out;
}

void restore(const FieldTable::StoneList& stones, const std::vector<const Direction*>& moves) {
  for (std::size_t i = 0; i < stones.size(); ++i) stones[i]->lastMove = moves[i];
}

struct Case {
  int size;
  int colours;
  // The active area when smaller than the board.
  int activeWidth = 0;
  int activeHeight = 0;
  bool titleArms = false;
  // How far the active area lies from the top-left corner.
  int offsetX = 0;
  int offsetY = 0;
};

// The test's name says it all; gtest would print the bytes otherwise.
void PrintTo(const Case& c, std::ostream* os) { *os << c.size << "x" << c.size << "/" << c.colours; }

std::string describe(const Case& c, int round, Mix mix) {
  return std::to_string(c.size) + "x" + std::to_string(c.size) + " colours=" + std::to_string(c.colours) +
         " active=" + std::to_string(c.activeWidth) + "x" + std::to_string(c.activeHeight) +
         " title=" + std::to_string(c.titleArms) + " offset=" + std::to_string(c.offsetX) + "," +
         std::to_string(c.offsetY) + " round=" + std::to_string(round) +
         " mix=" + std::to_string(static_cast<int>(mix));
}

// Runs every search on both; false (with failures reported) at the first
// difference.
// The any-type rule lists nearly every swap: asked on every fourth board.
// The board's list as callers may also give it: leaving the board's order
// part way (one stone moved to the end), with a stone twice, or cut short.
FieldTable::StoneList perturbed(const FieldTable::StoneList& stones, std::uint32_t seed) {
  FieldTable::StoneList out = stones;
  if (out.size() < 2) return out;
  const std::size_t at = seed % out.size();
  switch (seed / 7 % 3) {
    case 0:
      std::rotate(out.begin() + static_cast<std::ptrdiff_t>(at), out.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                  out.end());
      break;
    case 1:
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), out[(at + 5) % out.size()]);
      break;
    default:
      out.resize(std::max<std::size_t>(at, 16));
  }
  return out;
}

// Both finders' findAll of one list; a failure names what was asked.
bool sameFindAll(Pair& pair, const FieldTable::StoneList& given, bool filterSame, const std::string& what) {
  CombinationList mine;
  CombinationList theirs;
  pair.board.finder->findAll(given, filterSame, mine);
  pair.oracle->findAll(given, filterSame, theirs);
  GameField& field = *pair.board.field();
  if (same(field, mine, theirs)) return true;
  EXPECT_EQ(texts(field, mine), texts(field, theirs)) << what;
  return false;
}

bool compareOnce(Pair& pair, const std::string& where, std::uint32_t seed, bool anyType) {
  GameField& field = *pair.board.field();
  const FieldTable::StoneList stones = pair.board.stones();
  const auto before = lastMoves(stones);

  // Every fourth board also with a list out of the board's order.
  const bool reorder = seed % 4 == 1;
  for (int pass = 0; pass < (reorder ? 3 : 2); ++pass) {
    const bool filterSame = pass != 1;
    const FieldTable::StoneList given = pass == 2 ? perturbed(stones, seed / 4) : stones;
    sameFindAll(pair, given, filterSame,
                where + " findAll filterSame=" + std::to_string(filterSame) + (pass == 2 ? " reordered list" : ""));
    if (::testing::Test::HasFailure()) return false;
  }

  // Three to five stones of a kind side by side, listed as the match
  // re-check lists a line, in as many turns.
  for (int y = 0; y < field.height(); ++y) {
    for (int x = 0; x < field.width(); ++x) {
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        FieldTable::StoneList line;
        for (int length = 1; length <= 5; ++length) {
          const int px = x + (length - 1) * dx;
          const int py = y + (length - 1) * dy;
          if (px >= field.width() || py >= field.height()) break;
          const GameStonePtr next = field.getStone(px, py);
          if (!next || (!line.empty() && next->stoneType() != line[0]->stoneType())) break;
          line.push_back(next);
          if (length < 3) continue;
          FieldTable::StoneList turned = line;
          for (int turn = 0; turn < length; ++turn) {
            std::rotate(turned.begin(), turned.begin() + 1, turned.end());
            if (!sameFindAll(pair, turned, true,
                             where + " findAll of the line of " + std::to_string(length) + " at " +
                                 std::to_string(x) + "," + std::to_string(y) + (dx ? " across" : " down") +
                                 " turn " + std::to_string(turn)))
              return false;
          }
        }
      }
    }
  }

  directionRules::IDirectionRule* const rules[] = {directionRules::RULE_EQUAL_TYPE::instance,
                                                    directionRules::RULE_ANY_TYPE::instance};
  for (directionRules::IDirectionRule* rule : rules) {
    if (rule == directionRules::RULE_ANY_TYPE::instance && !anyType) continue;
    restore(stones, before);
    const bool any = pair.board.hints->hasPossibleCombination(&field, rule);
    const bool oracleAny = pair.oracleHints->hasPossibleCombination(&field, rule);
    EXPECT_EQ(any, oracleAny) << where << " hasPossibleCombination";
    EXPECT_EQ(lastMoves(stones), before) << where << " hasPossibleCombination changed last moves";

    restore(stones, before);
    const auto theirs = pair.oracleHints->findPossibleCombination(&field, rule);
    const auto theirMoves = lastMoves(stones);
    restore(stones, before);
    const auto mine = pair.board.hints->findPossibleCombination(&field, rule);
    if (!same(field, mine, theirs)) {
      EXPECT_EQ(texts(field, mine), texts(field, theirs)) << where << " findPossibleCombination";
    }
    EXPECT_EQ(lastMoves(stones), theirMoves) << where << " last moves after findPossibleCombination";
    EXPECT_EQ(oracleAny, !theirs.empty()) << where << " oracle's hasPossibleCombination";
    if (::testing::Test::HasFailure()) return false;
  }

  restore(stones, before);
  pair.oracleRandom->initSeed(static_cast<std::int32_t>(seed));
  const auto theirs = pair.oracleHints->findPossibleCombinationForRandomStones(&field);
  const auto theirMoves = lastMoves(stones);
  restore(stones, before);
  pair.random->initSeed(static_cast<std::int32_t>(seed));
  const auto mine = pair.board.hints->findPossibleCombinationForRandomStones(&field);
  if (!same(field, mine, theirs)) {
    EXPECT_EQ(texts(field, mine), texts(field, theirs)) << where << " findPossibleCombinationForRandomStones";
  }
  EXPECT_EQ(lastMoves(stones), theirMoves) << where << " last moves after the RANDOM-stone search";
  restore(stones, before);
  return !::testing::Test::HasFailure();
}

void run(const Case& c) {
  Pair pair(c.size, c.activeWidth, c.activeHeight, c.titleArms, c.offsetX, c.offsetY);
  std::mt19937 rng(static_cast<std::uint32_t>(c.size * 131 + c.colours * 17 + c.activeWidth * 7 + c.titleArms +
                                              c.offsetX * 3));
  const int count = boardCount();
  for (int round = 0; round < count; ++round) {
    const Mix mix = round % 4 == 0 ? Mix::Plain : round % 4 == 1 ? Mix::Light : Mix::Heavy;
    fill(*pair.board.field(), c.colours, mix, rng);
    if (!compareOnce(pair, describe(c, round, mix), rng(), round % 4 == 3)) return;
  }
}

class MatchDifferential : public ::testing::TestWithParam<Case> {};

TEST_P(MatchDifferential, AgreesWithTheOracle) { run(GetParam()); }

// Every size and colour count on the whole board; then few colours (long
// lines, big shapes), active areas smaller than the board (also away from
// its corner, and reaching past its edge) and the title's arm rule.
INSTANTIATE_TEST_SUITE_P(Boards, MatchDifferential,
                         ::testing::Values(Case{8, 5}, Case{8, 6}, Case{9, 5}, Case{9, 6}, Case{9, 3},
                                           Case{9, 4, 0, 0, true}, Case{9, 5, 7, 6}, Case{8, 4, 5, 8, true},
                                           Case{9, 5, 7, 6, false, 2, 3}, Case{8, 4, 5, 8, true, 5, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           const Case& c = info.param;
                           return std::to_string(c.size) + "x" + std::to_string(c.size) + "_" +
                                  std::to_string(c.colours) + "colours" +
                                  (c.activeWidth ? "_area" + std::to_string(c.activeWidth) + "x" +
                                                       std::to_string(c.activeHeight)
                                                 : std::string()) +
                                  (c.offsetX || c.offsetY
                                       ? "_at" + std::to_string(c.offsetX) + "_" + std::to_string(c.offsetY)
                                       : std::string()) +
                                  (c.titleArms ? "_titleArms" : "");
                         });

}  // namespace

namespace {

// A table whose rows lie further apart in the wide-word kind masks than the
// usual boards', and one too large for them (more than 128 places with a
// spare bit per row), in part: the row-by-row masks answer there.
INSTANTIATE_TEST_SUITE_P(OtherSizes, MatchDifferential,
                         ::testing::Values(Case{10, 5}, Case{12, 4, 9, 9, false, 1, 2}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           const Case& c = info.param;
                           return std::to_string(c.size) + "x" + std::to_string(c.size) + "_" +
                                  std::to_string(c.colours) + "colours" +
                                  (c.activeWidth ? "_area" + std::to_string(c.activeWidth) + "x" +
                                                       std::to_string(c.activeHeight)
                                                 : std::string());
                         });

}  // namespace
