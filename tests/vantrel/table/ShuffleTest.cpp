/*
 * Shuffles one-row boards through FieldTable::shuffle and checks that attributes move between
 * stones while the stones keep their places. seededBoard fixes the generator's seed, so a run can
 * be repeated and two boards can be compared. A stone's state is flattened to text by attributes,
 * which makes a whole board one comparable string. Refusals are read from the log, through a sink
 * that is installed for one test only.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/support/BoardFixture.h"

namespace {

using vantrel::game::FieldTable;
using vantrel::game::GameStonePtr;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::game::selector::SelectType;

// Keeps the text of logged values for comparison. A call that carries several values adds several
// entries, so the size of texts counts values, not calls.
class Lines : public foundation::ILogSink {
 public:
  void handleCcLog(std::optional<std::string_view>, const foundation::ValueArray& values) override {
    for (const auto& v : values) texts.push_back(v.toString());
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  std::vector<std::string> texts;
};

// Kind, effect, mark and level of each stone in list order.
std::string attributes(const FieldTable::StoneList& stones) {
  std::string out;
  for (const auto& s : stones) {
    out += std::string(s->getStoneType()->name()) + "/" + std::string(s->effect()->name()) + (s->mark ? "/m" : "") +
           "/" + std::to_string(s->level()) + " ";
  }
  return out;
}

// The bomb on the first stone and the mark on the second make the attributes differ by more than
// kind. The same seed gives the same starting board and the same draws.
std::shared_ptr<FieldTable> seededBoard(int seed) {
  auto table = fixture::board({"RGBY"});
  auto random = std::make_shared<vantrel::game::generators::RandomGenerator>();
  random->initSeed(seed);
  table->random(random);
  table->getStone(0, 0)->effect(StoneEffect::BOMB);
  table->getStone(1, 0)->mark = true;
  return table;
}

TEST(Shuffle, DealsTheAttributesOutAmongTheStonesInPlace) {
  std::multiset<std::string> before;
  std::set<std::string> outcomes;
  for (int seed = 1; seed <= 6; ++seed) {
    auto table = seededBoard(seed);
    FieldTable::StoneList stones = table->selectStones(nullptr, SelectType::ALL_FIELD);
    const FieldTable::StoneList given = stones;
    table->shuffle(stones);
    EXPECT_EQ(stones, given);  // the caller's list is untouched
    EXPECT_EQ(fixture::positions(stones), "0,0 1,0 2,0 3,0");
    std::multiset<std::string> kinds;
    for (const auto& s : stones) {
      kinds.insert(std::string(s->getStoneType()->name()));
      // The bomb keeps its delayed level wherever it went; the rest are at 1.
      EXPECT_EQ(s->level(), s->effect() == StoneEffect::BOMB ? 2 : 1);
    }
    EXPECT_EQ(kinds, (std::multiset<std::string>{"red", "green", "blue", "yellow"}));
    outcomes.insert(attributes(stones));
  }
  // Six seeds may repeat an arrangement, but a set with one entry would mean that the seed had no
  // influence.
  EXPECT_GT(outcomes.size(), 1u);

  auto one = seededBoard(3);
  auto two = seededBoard(3);
  one->shuffle(one->selectStones(nullptr, SelectType::ALL_FIELD));
  two->shuffle(two->selectStones(nullptr, SelectType::ALL_FIELD));
  EXPECT_EQ(attributes(one->selectStones(nullptr, SelectType::ALL_FIELD)),
            attributes(two->selectStones(nullptr, SelectType::ALL_FIELD)));
}

TEST(Shuffle, StonesThatRefuseKeepTheirAttributesAndSayWhy) {
  Lines log;
  // The sink is a plain pointer to a local object, so it has to be taken out again before the test
  // returns.
  Cc::setLogSink(&log);
  auto table = fixture::board({"LL"});
  auto random = std::make_shared<vantrel::game::generators::RandomGenerator>();
  random->initSeed(1);
  table->random(random);
  // Different levels tell the two locks apart; with equal ones an exchange between them would
  // leave the text unchanged.
  table->getStone(1, 0)->setLevel(3);
  FieldTable::StoneList locks = table->selectStones(nullptr, SelectType::ALL_FIELD);
  table->shuffle(locks);
  EXPECT_EQ(attributes(locks), "lock/effect_none/1 lock/effect_none/3 ");
  EXPECT_EQ(log.texts, std::vector<std::string>(4, "NOT shuffle"));

  // Nothing to deal: no draw (the unseeded generator would throw) and no line.
  log.texts.clear();
  table->random(std::make_shared<vantrel::game::generators::RandomGenerator>());
  table->shuffle({});
  table->shuffle({table->getStone(0, 0)});
  EXPECT_EQ(log.texts, std::vector<std::string>(1, "NOT shuffle"));
  Cc::setLogSink(nullptr);
}

}  // namespace
