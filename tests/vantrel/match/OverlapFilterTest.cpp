/*
 * Checks the overlap filter of CombinationFinder against a slow, plain model of the same rule. The
 * model, pairwiseFilter, sorts a list in place, drops overlapping entries and then the wholly
 * netted ones. Model and finder get copies of one list of shared Combination objects, so order can
 * compare the results by pointer, while findAll runs a search of its own and is compared as text
 * through shapes. Both tests set effectTemp on their entries before filtering, and the second one
 * gets its sort order from those labels.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/match/MatchFixture.h"
#include "vantrel/misc/sort/CombinationBonusesSort.h"

namespace {

using namespace matchtest;

// Compares stones by pointer, not by colour or place. The central stone is added by hand, so two
// combinations that meet only in a centre still count as overlapping, and one without a stone list
// is compared by its centre alone.
bool shares(const Combination& a, const Combination& b) {
  auto all = [](const Combination& c) {
    std::vector<const GameStone*> out{c.stone()};
    if (c.stones()) out.insert(out.end(), c.stones()->begin(), c.stones()->end());
    return out;
  };
  for (const GameStone* x : all(a))
    for (const GameStone* y : all(b))
      if (x == y) return true;
  return false;
}

// The filter spelled out: sort, then from the back drop every entry that
// shares a stone with another one still listed (`keep` never counts as
// used), then the wholly netted ones.
void pairwiseFilter(CombinationList& list, const Combination* keep = nullptr) {
  vantrel::misc::ArrayUtils::sortArray(list, CombinationFinder::combinationSorter());
  // Walking backwards with a signed index lets an erase leave the places still to visit unchanged,
  // and lets the loop end on an empty list. It also favours the front: of two overlapping entries
  // the later one goes first, and the earlier one is then judged without it.
  for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
    const Combination& c = *list[static_cast<std::size_t>(i)];
    bool used = false;
    // An entry is told from the others by its address, so the same object listed twice does not
    // overlap itself and both copies can stay.
    for (const auto& other : list) used = used || (&c != keep && other.get() != &c && shares(c, *other));
    if (used) list.erase(list.begin() + i);
  }
  // Runs after the overlap pass, so a wholly netted entry can still push out an overlapping one
  // before it is dropped itself.
  for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
    const Combination& c = *list[static_cast<std::size_t>(i)];
    bool netted = c.stone()->netLevel > 0;
    if (c.stones())
      for (const GameStone* s : *c.stones()) netted = netted && s->netLevel > 0;
    if (netted) list.erase(list.begin() + i);
  }
}

std::vector<const Combination*> order(const CombinationList& list) {
  std::vector<const Combination*> out;
  for (const auto& c : list) out.push_back(c.get());
  return out;
}

std::vector<std::string> shapes(const CombinationList& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(std::string(c->effectTemp->name()) + " " + shape(*c));
  return out;
}

TEST(OverlapFilter, MatchesThePairwiseRuleOnRandomBoards) {
  std::mt19937 rng(11);
  // Three of the 21 characters are netted stones, about one cell in seven, so that wholly netted
  // combinations can turn up too.
  const std::string pool = "RRRRRRGGGGGGBBBBBBrgb";
  int kept = 0;
  int dropped = 0;
  for (int round = 0; round < 120; ++round) {
    std::vector<std::string> rows;
    for (int y = 0; y < 9; ++y) {
      std::string row;
      for (int x = 0; x < 9; ++x) row += pool[rng() % pool.size()];
      rows.push_back(row);
    }
    Board board({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8]});
    // What the whole-board search finds before sorting, labelled.
    CombinationList found;
    for (const auto& stone : board.stones())
      if (!stone->lockCombination)
        board.finder->find(stone.get(), nullptr, directionRules::RULE_EQUAL_TYPE::instance, found);
    for (const auto& c : found) c->effectTemp = board.finder->bonusCollector()->getBonus(*c);

    CombinationList expected = found;
    pairwiseFilter(expected);
    CombinationList filtered = found;
    board.finder->filterCombinationsWithSameStones(filtered, true);
    ASSERT_EQ(order(filtered), order(expected)) << "round " << round;
    ASSERT_EQ(shapes(board.findAll(true)), shapes(expected)) << "round " << round;
    // Lists as short as a landing's re-check makes them.
    for (std::size_t n = 1; n <= 3 && n <= found.size(); ++n) {
      CombinationList few(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(n));
      CombinationList fewExpected = few;
      pairwiseFilter(fewExpected);
      board.finder->filterCombinationsWithSameStones(few, true);
      ASSERT_EQ(order(few), order(fewExpected)) << "round " << round << ", " << n << " entries";
    }
    kept += static_cast<int>(expected.size());
    dropped += static_cast<int>(found.size() - expected.size());
  }
  // Equal results would prove little if the boards gave nothing to keep or nothing to drop, so
  // both totals must be well above zero.
  EXPECT_GT(kept, 200);
  EXPECT_GT(dropped, 400);
}

// Lets one entry stay whatever it overlaps.
class KeepingFinder : public CombinationFinder {
 public:
  const Combination* keep = nullptr;
  // The kept entry is never reported as used, but it stays in the list and still counts against
  // the entries it touches.
  bool isUsedInCombination(const Combination& combination, const CombinationList& combinations) override {
    return &combination != keep && CombinationFinder::isUsedInCombination(combination, combinations);
  }
};

TEST(OverlapFilter, AnEntryListedTwiceOrKeptByAnOverrideFollowsThePairwiseRule) {
  auto keeping = std::make_shared<KeepingFinder>();
  Board board({"RRRRR", "GBGBG"}, 0, 0, std::make_shared<BonusCollector>(), keeping);
  GameStone* s[5];
  for (int x = 0; x < 5; ++x) s[x] = board.stone(x, 0);
  auto pair = [](GameStone* centre, GameStone* other, const StoneEffect* label) {
    const Combination::StoneList list{other};
    auto c = std::make_shared<Combination>(centre, nullptr, &list, nullptr);
    c->effectTemp = label;
    return c;
  };
  // Sorted a-b, c-d, b-c (touches both), e-d (touches c-d): a kept b-c
  // overlaps c-d, which nothing before it does.
  auto ab = pair(s[0], s[1], StoneEffect::SUPER);
  auto cd = pair(s[2], s[3], StoneEffect::BOMB);
  auto bc = pair(s[1], s[2], StoneEffect::HORIZONTAL);
  auto ed = pair(s[4], s[3], StoneEffect::NONE);

  // In the first list, with nothing kept, e-d falls to c-d and b-c to a-b, which leaves a-b twice
  // and c-d. With b-c kept, it outlasts its turn and then pushes out c-d and both copies of a-b,
  // so it remains alone.
  const std::vector<CombinationList> lists = {{ab, bc, ab, ed, cd}, {ab, ab}, {cd, ed, bc, ab}};
  for (const Combination* keep : {static_cast<const Combination*>(nullptr), static_cast<const Combination*>(bc.get())}) {
    keeping->keep = keep;
    for (const auto& list : lists) {
      CombinationList expected = list;
      pairwiseFilter(expected, keep);
      CombinationList filtered = list;
      keeping->filterCombinationsWithSameStones(filtered, true);
      EXPECT_EQ(order(filtered), order(expected)) << "kept " << (keep != nullptr) << ", " << list.size() << " entries";
    }
  }
}

}  // namespace
