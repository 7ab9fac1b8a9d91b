// The counters' key index costs one block, however many keys it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/CountingAllocator.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

using vantrel::game::Combination;
using vantrel::game::LevelCounter;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

namespace {
// Past the short-string size: a key kept per index entry would allocate.
std::string longKey(int i) { return "a_counter_key_past_the_short_size_" + std::to_string(i); }
}  // namespace

TEST(CounterAllocation, AnIndexIsOneBlockAndARefillNone) {
  LevelCounter source;
  for (int i = 0; i < 40; ++i) source.setCounterValue(longKey(i), i);
  auto copy = source.copy();
  std::vector<std::string> keys;
  for (int i = 0; i < 40; ++i) keys.push_back(longKey(i));

  // A copy starts without an index and makes it once it is looked up enough.
  long before = testsupport::allocations.load();
  for (int i = 0; i < 40; ++i) ASSERT_EQ(copy->getValue(keys[static_cast<std::size_t>(i)]), i);
  EXPECT_EQ(testsupport::allocations.load() - before, 1);

  // Taken again in place with fewer keys, then given them back: the index is
  // refilled where it is, and every key still reads right.
  LevelCounter fewer;
  for (int i = 0; i < 25; ++i) fewer.setCounterValue(longKey(i), 100 + i);
  copy->applyCopy(fewer, false);
  for (int i = 25; i < 40; ++i) copy->setCounterValue(keys[static_cast<std::size_t>(i)], i);
  copy->applyCopy(fewer, false);
  for (int i = 25; i < 40; ++i) copy->setCounterValue(keys[static_cast<std::size_t>(i)], i);
  before = testsupport::allocations.load();
  copy->applyCopy(fewer, false);
  for (int i = 25; i < 40; ++i) copy->setCounterValue(keys[static_cast<std::size_t>(i)], i);
  for (int i = 0; i < 40; ++i)
    ASSERT_EQ(copy->getValue(keys[static_cast<std::size_t>(i)]), i < 25 ? 100 + i : i) << keys[static_cast<std::size_t>(i)];
  EXPECT_EQ(copy->getValue("never_written"), 0);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
}

// A copy is made in a spare map renewed from an earlier counter, which held
// other keys, an index and keys remembered as absent: it reads as its source.
TEST(CounterAllocation, ACopyInAReusedMapReadsAsItsCounter) {
  {
    LevelCounter first;
    LevelCounter second;
    for (LevelCounter* old : {&first, &second}) {
      for (int i = 0; i < 40; ++i) old->setCounterValue(longKey(i), -i);
      for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 40; ++i) ASSERT_EQ(old->getValue(longKey(i)), -i);
      EXPECT_EQ(old->getValue("absent_before"), 0);
    }
  }
  LevelCounter source;
  for (int i = 30; i < 50; ++i) source.setCounterValue(longKey(i), 1000 + i);
  source.setCounterValue("absent_before", 7);
  auto copy = source.copy();
  EXPECT_EQ(copy->toString(), source.toString());
  EXPECT_EQ(copy->getValue("absent_before"), 7);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(copy->getValue(longKey(i)), i >= 30 && i < 50 ? 1000 + i : 0) << i;
  // The copy is its own: writing it leaves the source as it was.
  copy->setCounterValue(longKey(31), 5);
  EXPECT_EQ(source.getValue(longKey(31)), 1031);
}

// The goal checks read many keys no one writes, and each board's moving
// objects bring keys of their own: remembering a key as absent keeps its
// text in place, and a later write is still read.
TEST(CounterAllocation, ReadingKeysNeverWrittenAllocatesNothing) {
  LevelCounter counter;
  for (int i = 0; i < 40; ++i) counter.setCounterValue(longKey(i), i);
  std::vector<std::string> absent;
  for (int i = 0; i < 40; ++i) absent.push_back("platform_moved_back" + std::to_string(i) + "_0.8414709848078965");
  absent.push_back(std::string(80, 'k'));  // longer than a remembered text holds
  const long before = testsupport::allocations.load();
  for (int round = 0; round < 3; ++round)
    for (const std::string& key : absent) ASSERT_EQ(counter.getValue(key), 0) << key;
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  for (std::size_t i = 0; i < absent.size(); i += 7) {
    counter.setCounterValue(absent[i], 9);
    for (std::size_t j = 0; j < absent.size(); ++j) ASSERT_EQ(counter.getValue(absent[j]), j <= i && j % 7 == 0 ? 9 : 0) << j;
  }
}

// Each board's moving objects bring keys of their own, of other lengths: the
// key strings a board leaves have room for the next board's longer keys.
TEST(CounterAllocation, AKeyStringLeftByABoardServesTheNextBoardsLongerKey) {
  const auto shorter = [](int i) { return "moving_object_" + std::to_string(100 + i); };
  const auto longer = [](int i) { return "moving_object_with_a_longer_name_" + std::to_string(100000 + i); };
  {
    // The longer texts are interned by a board of their own, gone first.
    auto earlier = std::make_unique<LevelCounter>();
    LevelCounter last;
    for (int i = 0; i < 8; ++i) earlier->setCounterValue(longer(i), i);
    for (int i = 0; i < 8; ++i) last.setCounterValue(shorter(i), i);
    earlier.reset();
  }
  // Takes the map of the board gone last, with its shorter keys.
  LevelCounter next;
  std::vector<std::string> keys;
  for (int i = 0; i < 8; ++i) keys.push_back(longer(i));
  const long before = testsupport::allocations.load();
  for (int i = 0; i < 8; ++i) next.setCounterValue(keys[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(next.getValue(keys[static_cast<std::size_t>(i)]), i);
}

// A board's counters come in maps other boards left, holding other keys:
// the key strings one map gave back serve another map's new keys.
TEST(CounterAllocation, AMapTakesTheKeyStringsAnotherMapGaveBack) {
  {
    auto withLong = std::make_unique<LevelCounter>();
    LevelCounter withShort;
    for (int i = 0; i < 40; ++i) withLong->setCounterValue(longKey(i), i);
    // Short keys sit in their entries: this map keeps no key string.
    for (int i = 0; i < 40; ++i) withShort.setCounterValue("k" + std::to_string(i), i);
    withLong.reset();
  }
  // Takes the map of the counter gone last, the one of short keys.
  LevelCounter next;
  std::vector<std::string> keys;
  for (int i = 0; i < 40; ++i) keys.push_back(longKey(i));
  const long before = testsupport::allocations.load();
  for (int i = 0; i < 40; ++i) next.setCounterValue(keys[static_cast<std::size_t>(i)], 100 + i);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(next.getValue(keys[static_cast<std::size_t>(i)]), 100 + i);
  EXPECT_EQ(next.getValue("k3"), 0);
}

// The keys the game writes are known before its first counter: a key first
// met in the process (a bonus pair's name, a kind's) costs no memory in the
// move that meets it. Alone in its process, nothing has named them before.
TEST(CounterAllocation, AKnownKeyFirstWrittenInTheProcessTakesNoMemory) {
  LevelCounter counter;
  const std::string_view keys[] = {"diagonalDiagonal", StoneType::INKWELL->name(),
                                   StoneEffect::DIAGONAL->name(), LevelCounter::COLUMN_DESTROY, "destroySand_destroy"};
  const long before = testsupport::allocations.load();
  for (std::string_view key : keys) counter.addCounterValue(key, 2);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  for (std::string_view key : keys) EXPECT_EQ(counter.getValue(key), 2) << key;
  // The same text in another map is the same interned key.
  LevelCounter other;
  other.addCounterValue(keys[0], 1);
  EXPECT_EQ(other.data()->keyId(0), counter.data()->keyId(0));
}

// A counter's copy (a move's start) indexes its keys once they are looked up
// enough, in the move: a level's usual number of them fits the room its map
// was made with.
TEST(CounterAllocation, ACopyIndexesALevelsUsualKeysInTheRoomItsMapWasMadeWith) {
  LevelCounter counter;
  std::vector<std::string> keys;
  for (int i = 0; i < 24; ++i) keys.push_back(longKey(i));
  for (int i = 0; i < 24; ++i) counter.setCounterValue(keys[static_cast<std::size_t>(i)], i);
  auto copy = counter.copy();
  const long before = testsupport::allocations.load();
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 24; ++i) ASSERT_EQ(copy->getValue(keys[static_cast<std::size_t>(i)]), i);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
}
