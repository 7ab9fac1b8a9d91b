#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "vantrel/game/LevelCounterSlot.h"

using vantrel::game::LevelCounter;

namespace {
std::shared_ptr<LevelCounter> counter(std::initializer_list<std::pair<const char*, int>> values) {
  auto c = std::make_shared<LevelCounter>();
  for (const auto& [k, v] : values) c->setCounterValue(k, v);
  return c;
}
}  // namespace

TEST(LevelCounter, ReadsAndWrites) {
  LevelCounter c;
  EXPECT_EQ(c.getValue(LevelCounter::MOVE_COUNT), 0);
  c.addCounterValue(LevelCounter::MOVE_COUNT, 2);
  EXPECT_EQ(c.getValue("move_count"), 2);
  c.decrementCounterValue(LevelCounter::STONE_COUNT, 3);
  EXPECT_EQ(c.getValue("stone_count"), -3);
  c.setCounterValue("scores", 100);
  c.setCounterValue("scores", 7);
  EXPECT_EQ(c.getValue("scores"), 7);
  c.setCounterValue("big", INT_MAX);
  c.addCounterValue("big", 1);  // 32-bit wrap, no undefined overflow
  EXPECT_EQ(c.getValue("big"), INT_MIN);
  // In the order the keys were first written.
  EXPECT_EQ(c.toString(), "DestroyCounter:\nmove_count: 2\nstone_count: -3\nscores: 7\nbig: -2147483648\n");
  EXPECT_EQ(LevelCounter().toString(), "DestroyCounter:\n");
  EXPECT_NE(LevelCounter().uniqueID, LevelCounter().uniqueID);
}

TEST(LevelCounter, DisabledIgnoresWrites) {
  auto c = counter({{"mark", 1}});
  c->enabled(false);
  c->setCounterValue("mark", 9);
  c->addCounterValue("mark", 1);
  c->decrementCounterValue("other", 1);
  EXPECT_EQ(c->getValue("mark"), 1);
  EXPECT_EQ(c->data()->size(), 1u);
  c->applyCopy(*counter({{"ice", 4}}), false);  // emptied, then nothing written
  EXPECT_TRUE(c->data()->empty());
}

TEST(LevelCounter, ClearLeavesEarlierMapAlone) {
  auto c = counter({{"ice", 2}});
  auto old = c->data();
  c->clear();
  EXPECT_EQ(c->getValue("ice"), 0);
  EXPECT_EQ(old->at("ice"), 2);
}

TEST(LevelCounter, CopyIsIndependentAndFresh) {
  auto c = counter({{"ice", 2}, {"mark", 1}});
  c->mode(std::string(LevelCounter::MODE_MOVES));
  c->noAvailableMoves(true);
  c->enabled(false);
  auto copy = c->copy();
  EXPECT_EQ(copy->getValue("ice"), 2);
  EXPECT_EQ(copy->getValue("mark"), 1);
  EXPECT_FALSE(copy->mode().has_value());
  EXPECT_TRUE(copy->enabled());
  EXPECT_FALSE(copy->noAvailableMoves());
  EXPECT_NE(copy->uniqueID, c->uniqueID);
  copy->addCounterValue("ice", 1);
  EXPECT_EQ(c->getValue("ice"), 2);
}

// A copy answers by a walk over its entries at first, then by an index of
// its own; keys written after either keep answering, and its id is its own.
TEST(LevelCounter, ACopyReadsRightBeforeAndAfterItsIndexIsMade) {
  auto source = std::make_shared<LevelCounter>();
  std::map<std::string, int> model;
  for (int i = 0; i < 40; ++i) {
    const std::string key = "key_" + std::to_string(i * 13);
    source->setCounterValue(key, i + 1);
    model[key] = i + 1;
  }
  auto copy = source->copy();
  auto copyOfCopy = copy->copy();
  const std::map<std::string, int> sourceModel = model;
  const auto expect = [](const std::map<std::string, int>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
  };
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 50; ++i) {
      const std::string key = "key_" + std::to_string(i * 13);
      ASSERT_EQ(copy->getValue(key), expect(model, key)) << key << " in round " << round;
      ASSERT_EQ(copyOfCopy->getValue(key), expect(sourceModel, key)) << key << " in round " << round;
    }
    // New keys and a changed one, after the copy's index exists or before.
    const std::string late = "late_" + std::to_string(round);
    copy->addCounterValue(late, round + 5);
    copy->setCounterValue("key_0", 100 + round);
    EXPECT_EQ(copy->getValue(late), round + 5);
    EXPECT_EQ(copy->getValue("key_0"), 100 + round);
    EXPECT_EQ(source->getValue(late), 0);
    EXPECT_EQ(source->getValue("key_0"), 1);
    model["key_0"] = 100 + round;
  }
  const std::string id = copy->uniqueID;
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(copy->uniqueID.str(), id) << "an id reads the same every time";
  EXPECT_NE(copy->uniqueID, source->uniqueID);
  EXPECT_NE(copyOfCopy->uniqueID, copy->uniqueID);
}

TEST(LevelCounter, Difference) {
  auto a = counter({{"ice", 5}, {"mark", 2}, {"zero", 0}});
  auto b = counter({{"ice", 3}, {"mark", 2}, {"poster", 7}});
  auto d = a->difference(*b);
  EXPECT_EQ(d->data()->size(), 1u);
  EXPECT_EQ(d->getValue("ice"), 2);
  auto back = b->difference(*a);  // "poster" only in b counts; "ice" -2
  EXPECT_EQ(back->getValue("ice"), -2);
  EXPECT_EQ(back->getValue("poster"), 7);
  EXPECT_EQ(back->data()->size(), 2u);
}

TEST(LevelCounter, ApplyCopy) {
  auto source = counter({{"scores", 10}, {"ice", 1}});
  LevelCounter shared;
  shared.applyCopy(*source, true);
  source->addCounterValue("scores", 1);
  EXPECT_EQ(shared.getValue("scores"), 11);
  shared.addCounterValue("ice", 1);
  EXPECT_EQ(source->getValue("ice"), 2);

  auto plain = counter({{"old", 3}});
  plain->applyCopy(*source, false);
  EXPECT_EQ(plain->getValue("old"), 0);
  EXPECT_EQ(plain->getValue("scores"), 11);
  source->addCounterValue("scores", 1);
  EXPECT_EQ(plain->getValue("scores"), 11);

  // A plain copy from a counter sharing this map, or from itself, keeps the values.
  shared.applyCopy(*source, false);
  EXPECT_EQ(shared.getValue("scores"), 12);
  EXPECT_EQ(source->getValue("scores"), 12);
  plain->applyCopy(*plain, false);
  EXPECT_EQ(plain->getValue("ice"), 2);
}

// Keys of moving objects end in a random number: no walk over the counters
// may depend on the key text.
TEST(LevelCounter, WalksFollowTheOrderOfFirstWrites) {
  LevelCounter c;
  for (const char* key : {"platform_period1_0.93", "platform_period2_0.12", "move_count"}) c.setCounterValue(key, 1);
  c.setCounterValue("platform_period1_0.93", 5);
  auto copy = c.copy();
  std::string keys;
  for (const auto& [key, value] : *copy->data()) keys += key + "=" + std::to_string(value) + " ";
  EXPECT_EQ(keys, "platform_period1_0.93=5 platform_period2_0.12=1 move_count=1 ");
  LevelCounter other;
  other.setCounterValue("move_count", 1);
  keys.clear();
  const auto difference = c.difference(other);
  for (const auto& [key, value] : *difference->data()) keys += key + " ";
  EXPECT_EQ(keys, "platform_period1_0.93 platform_period2_0.12 ");
  c.clear();
  EXPECT_EQ(c.getValue("move_count"), 0);
  EXPECT_TRUE(c.data()->empty());
}

// The board copy takes the level's counters in place before every trial:
// whatever keys the copy held before, it ends with the source's keys, values
// and order, and every key is found again.
TEST(LevelCounter, ApplyCopyInPlaceOverEarlierKeys) {
  struct Case {
    const char* name;
    std::initializer_list<std::pair<const char*, int>> before, source;
  } cases[] = {
      {"same keys, same order", {{"ice", 1}, {"mark", 2}, {"scores", 3}}, {{"ice", 7}, {"mark", 0}, {"scores", -4}}},
      {"same keys, another order", {{"ice", 1}, {"mark", 2}}, {{"mark", 5}, {"ice", 6}}},
      {"one key more", {{"ice", 1}, {"mark", 2}}, {{"ice", 1}, {"mark", 2}, {"poster", 9}}},
      {"one key less", {{"ice", 1}, {"mark", 2}, {"poster", 9}}, {{"ice", 3}, {"mark", 4}}},
      {"a key renamed", {{"ice", 1}, {"mark", 2}}, {{"ice", 1}, {"puddle", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto copy = counter(c.before);
    auto source = counter(c.source);
    copy->applyCopy(*source, false);
    std::string expected, keys;
    for (const auto& [key, value] : *source->data()) expected += key + "=" + std::to_string(value) + " ";
    for (const auto& [key, value] : *copy->data()) keys += key + "=" + std::to_string(value) + " ";
    EXPECT_EQ(keys, expected);
    for (const auto& [key, value] : c.source) EXPECT_EQ(copy->getValue(key), value) << key;
    for (const auto& [key, value] : c.before)
      EXPECT_EQ(copy->data()->count(key), source->data()->count(key)) << key;
    // Writes after the copy land on the copy's own entries only.
    copy->addCounterValue("ice", 10);
    EXPECT_EQ(copy->getValue("ice"), source->getValue("ice") + 10);
    EXPECT_EQ(source->getValue("ice"), counter(c.source)->getValue("ice"));
  }
}

// The explosions' damage bookkeeping reuses one list for the difference:
// each call must give what difference gives, whatever earlier calls left.
TEST(LevelCounter, DifferenceIntoAReusedListMatchesDifference) {
  struct Case {
    std::initializer_list<std::pair<const char*, int>> mine, theirs;
  } cases[] = {
      {{{"platform_period1_0.93", 5}, {"ice", 2}, {"mark", 1}}, {{"ice", 1}}},
      {{{"ice", 2}}, {{"ice", 2}, {"mark", 4}}},  // nothing moved; "mark" only theirs
      {{{"big", INT_MIN}, {"ice", 0}}, {{"big", 1}, {"ice", 3}}},  // wraps like difference
      {{{"mark", 7}}, {}},
      {{{"ice", 2}, {"mark", 3}, {"poster", 1}}, {{"mark", 1}, {"ice", 2}, {"poster", 1}}},  // another order
      {{{"ice", 5}, {"mark", 3}}, {{"ice", 4}, {"mark", 3}}},  // a copy taken a little earlier
  };
  std::vector<LevelCounter::Data::Entry> scratch;
  for (const Case& c : cases) {
    auto mine = counter(c.mine);
    auto theirs = counter(c.theirs);
    const std::size_t n = mine->differenceInto(*theirs, scratch);
    std::string got, expected;
    for (std::size_t i = 0; i < n; ++i) got += scratch[i].first + "=" + std::to_string(scratch[i].second) + " ";
    const auto difference = mine->difference(*theirs);
    for (const auto& [key, value] : *difference->data()) expected += key + "=" + std::to_string(value) + " ";
    EXPECT_EQ(got, expected);
  }
}

// The board copy takes the level's counters before every trial move, then
// meets keys of its own; what the next take drops is kept for later keys.
// Each round: the source taken, the keys written after, what the copy reads.
TEST(LevelCounter, ACopyRetakenBeforeEveryTrialReadsRight) {
  struct Round {
    std::vector<std::pair<const char*, int>> source;
    std::vector<std::pair<const char*, int>> written;
    const char* listing;
  };
  const Round rounds[] = {
      {{{"scores", 1}, {"move_count", 2}}, {{"stone_kind_with_a_long_name_1", 5}, {"ice", 1}},
       "scores=1 move_count=2 stone_kind_with_a_long_name_1=5 ice=1 "},
      // Fewer keys than last time: the dropped ones come back as new keys.
      {{{"move_count", 3}}, {{"ice", 2}, {"another_long_counter_name", 7}},
       "move_count=3 ice=2 another_long_counter_name=7 "},
      // More keys than the copy holds, in another order.
      {{{"ice", 4}, {"scores", 5}, {"stone_kind_with_a_long_name_1", 6}, {"mark", 7}}, {{"scores", 8}, {"net", 9}},
       "ice=4 scores=8 stone_kind_with_a_long_name_1=6 mark=7 net=9 "},
      // The copy's keys begin with the source's: the ones after go.
      {{{"ice", 1}, {"scores", 2}, {"stone_kind_with_a_long_name_1", 3}}, {{"net", 4}},
       "ice=1 scores=2 stone_kind_with_a_long_name_1=3 net=4 "},
      {{}, {{"mark", 1}}, "mark=1 "},
  };
  LevelCounter copy;
  for (const Round& round : rounds) {
    auto source = std::make_shared<LevelCounter>();
    for (const auto& [key, value] : round.source) source->setCounterValue(key, value);
    copy.applyCopy(*source, false);
    for (const auto& [key, value] : round.written) copy.setCounterValue(key, value);
    std::string listing;
    for (const auto& [key, value] : *copy.data()) {
      listing += key + "=" + std::to_string(value) + " ";
      EXPECT_EQ(copy.getValue(key), value) << key;
    }
    EXPECT_EQ(listing, round.listing);
    EXPECT_EQ(copy.getValue("never_written"), 0);
    // The source is left as it was.
    EXPECT_EQ(source->data()->size(), round.source.size());
    // Copies carry the counters only.
    EXPECT_EQ(copy.copy()->toString(), copy.toString());
  }
}

// Look-ups go through hints of where a key was last found; over seeded random
// writes, copies taken in place (which reorder and drop keys) and clears, on
// more keys than there are hints, every read must match a plain map.
TEST(LevelCounter, HintedLookUpsMatchAPlainMapOverRandomWrites) {
  std::vector<std::string> keys;
  for (int i = 0; i < 90; ++i) keys.push_back((i % 3 == 0 ? "k" : "stone_") + std::to_string(i * 7));
  std::mt19937 random(77);
  auto pick = [&] { return keys[random() % keys.size()]; };
  LevelCounter counter;
  std::map<std::string, int> model;
  for (int step = 0; step < 3000; ++step) {
    const unsigned op = random() % 100;
    if (op < 40) {
      const std::string key = pick();
      counter.addCounterValue(key, 3);
      model[key] += 3;
    } else if (op < 60) {
      const std::string key = pick();
      counter.decrementCounterValue(key, 2);
      model[key] -= 2;
    } else if (op < 75) {
      const std::string key = pick();
      counter.setCounterValue(key, step);
      model[key] = step;
    } else if (op < 97) {
      // A copy taken in place: the source's keys, some of them in another order.
      LevelCounter source;
      std::map<std::string, int> taken;
      std::vector<std::string> order(keys.begin(), keys.begin() + static_cast<long>(random() % keys.size()));
      if (random() % 2) std::shuffle(order.begin(), order.end(), random);
      for (const std::string& key : order) {
        source.setCounterValue(key, static_cast<int>(random() % 50));
        taken[key] = source.getValue(key);
      }
      counter.applyCopy(source, false);
      model = taken;
    } else {
      counter.clear();
      model.clear();
    }
    for (int read = 0; read < 4; ++read) {
      const std::string key = pick();
      const auto found = model.find(key);
      ASSERT_EQ(counter.getValue(key), found == model.end() ? 0 : found->second) << key << " at step " << step;
      ASSERT_EQ(counter.data()->count(key), found == model.end() ? 0u : 1u) << key << " at step " << step;
    }
  }
}

// Keys of every length up to past the longest compared inline, each read
// with one character changed at every place: only the key itself finds the
// entry, whether its place is remembered or not.
TEST(LevelCounter, AKeyDifferingInOneCharacterAnywhereIsAnother) {
  for (std::size_t n = 1; n <= 40; ++n) {
    std::string key;
    for (std::size_t i = 0; i < n; ++i) key += static_cast<char>('a' + i % 26);
    LevelCounter counter;
    counter.setCounterValue(key, 7);
    ASSERT_EQ(counter.getValue(key), 7) << key;
    for (std::size_t at = 0; at < n; ++at) {
      std::string other = key;
      other[at] = 'Z';
      ASSERT_EQ(counter.getValue(other), 0) << other;
      ASSERT_EQ(counter.getValue(key), 7) << key << " after " << other;
    }
    EXPECT_EQ(counter.getValue(key.substr(0, n - 1)), 0) << key;
    EXPECT_EQ(counter.getValue(key + "a"), 0) << key;
  }
}

// A remembered slot reads and adds exactly as the look-up by key, whatever
// moved its entry since the last call.
TEST(LevelCounter, SlotAgreesWithLookUpAfterEveryChangeOfTheMap) {
  using vantrel::game::LevelCounterSlot;
  auto c = counter({{"a", 1}, {"move_count", 5}, {"b", 2}});
  auto other = counter({{"move_count", 9}, {"z", 3}});
  auto reordered = counter({{"b", 4}, {"a", 6}, {"c", 1}, {"move_count", 8}});
  LevelCounterSlot slot;
  LevelCounterSlot absent;
  const auto read = [](LevelCounterSlot& s, const std::shared_ptr<LevelCounter>& of, const char* key) {
    return s.get(*of, key);
  };

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"first read", [] {}},
      {"write by key", [&] { c->setCounterValue("move_count", 11); }},
      {"add through the slot", [&] { slot.add(*c, "move_count", 3); }},
      {"assign in another order", [&] { c->applyCopy(*reordered, false); }},
      {"share another map", [&] { c->applyCopy(*other, true); }},
      {"clear", [&] { c->clear(); }},
      {"add an absent key through the slot", [&] { slot.add(*c, "move_count", 2); }},
      {"keys before it", [&] { c->applyCopy(*counter({{"x", 1}, {"y", 1}, {"move_count", -4}}), false); }},
      {"disabled add", [&] { c->enabled(false); slot.add(*c, "move_count", 100); absent.set(*c, "never", 1); c->enabled(true); }},
      {"add wraps", [&] { c->setCounterValue("move_count", INT_MAX); slot.add(*c, "move_count", 1); }},
      {"other key through its slot", [&] { absent.add(*c, "never", 7); }},
      {"set through the slot", [&] { absent.set(*c, "never", 12); }},
      {"the same slot for another key", [&] { slot.set(*c, "a", 30); }},
  };
  for (const Step& step : steps) {
    step.change();
    SCOPED_TRACE(step.what);
    EXPECT_EQ(read(slot, c, "move_count"), c->getValue(LevelCounter::MOVE_COUNT));
    EXPECT_EQ(read(absent, c, "never"), c->getValue("never"));
  }
  EXPECT_EQ(read(slot, c, "move_count"), INT_MIN);
  EXPECT_EQ(read(slot, c, "a"), 30);
  EXPECT_EQ(read(absent, c, "never"), 12);
  EXPECT_EQ(read(slot, other, "move_count"), 9);
}

// A read of a key never written is remembered until the map's keys change:
// each way the key can arrive must be seen by the next read, whether the key
// is named by a constant or by a text kept elsewhere.
TEST(LevelCounter, AKeyReadAsAbsentIsFoundOnceItArrives) {
  using Arrive = std::function<void(LevelCounter&)>;
  const std::pair<const char*, Arrive> ways[] = {
      {"added", [](LevelCounter& c) { c.addCounterValue("late", 4); }},
      {"set", [](LevelCounter& c) { c.setCounterValue("late", 4); }},
      {"copied in place, one key more", [](LevelCounter& c) { c.applyCopy(*counter({{"ice", 1}, {"late", 4}}), false); }},
      {"copied in place, a key renamed", [](LevelCounter& c) { c.applyCopy(*counter({{"late", 4}}), false); }},
      {"shared", [](LevelCounter& c) { c.applyCopy(*counter({{"late", 4}}), true); }},
      {"map assigned", [](LevelCounter& c) { *c.data() = *counter({{"late", 4}})->data(); }},
  };
  for (const auto& [name, arrive] : ways) {
    SCOPED_TRACE(name);
    auto c = counter({{"ice", 1}});
    const std::string late = "late";
    EXPECT_EQ(c->getValue("late"), 0);
    EXPECT_EQ(c->getValue(late), 0);
    EXPECT_EQ(c->data()->count("late"), 0u);
    arrive(*c);
    EXPECT_EQ(c->getValue("late"), 4);
    EXPECT_EQ(c->getValue(late), 4);
    EXPECT_EQ(c->data()->count(late), 1u);
  }
}
