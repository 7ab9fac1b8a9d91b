/*
 * Pins down the exact behaviour of the array helpers, the random sorter, the easing curves and the
 * global random source. Where randomness is involved, a scripted source feeds known fractions and
 * counts the draws, so both the result and the use of the stream are checked. The sort tests
 * record comparisons or final places, since order matters even among equal items. The last tests
 * compare the global source, draw for draw, with std::mt19937 and with the sampling helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Value.h"
#include "foundation/misc/ArrayExtension.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/DictionaryUtils.h"
#include "foundation/misc/EaseUtils.h"
#include "foundation/misc/GlobalRandom.h"
#include "foundation/misc/sort/RandomSorter.h"

using vantrel::misc::ArrayUtils;
using vantrel::misc::IRandomSource;

namespace {

// Hands out fixed fractions and counts the draws.
class ScriptedRandom : public IRandomSource {
 public:
  explicit ScriptedRandom(std::deque<double> fractions) : _fractions(std::move(fractions)) {}
  double nextDouble() override {
    ++draws;
    if (_fractions.empty()) {
      ADD_FAILURE() << "unexpected draw";
      return 0;
    }
    double r = _fractions.front();
    _fractions.pop_front();
    return r;
  }
  int nextInt(int) override {
    ADD_FAILURE() << "nextInt not expected";
    return 0;
  }
  int draws = 0;

 private:
  std::deque<double> _fractions;
};

// Orders ints normally and keeps every compared pair in call order, which lets a test check the
// path of the sort as well as its result.
class RecordingSorter : public vantrel::misc::sort::ISorter<int> {
 public:
  int compare(const int& a, const int& b) override {
    calls.emplace_back(a, b);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  std::vector<std::pair<int, int>> calls;
};

}  // namespace

TEST(ArrayUtilsSort, ComparisonsComeInTheFixedOrder) {
  std::vector<int> a{5, 4, 3, 2, 1};
  RecordingSorter sorter;
  ArrayUtils::sortArray(a, sorter);
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5}));
  // Worked out by hand from the partition steps: pivot 3 over 0..4, then
  // pivot 1 over 0..1, then pivot 4 over 3..4.
  std::vector<std::pair<int, int>> expected{{5, 3}, {1, 3}, {4, 3}, {2, 3}, {3, 3}, {3, 3},
                                            {1, 1}, {2, 1}, {4, 4}, {5, 4}};
  EXPECT_EQ(sorter.calls, expected);
}

TEST(ArrayUtilsSort, EmptyAndSingleMakeNoComparison) {
  RecordingSorter sorter;
  std::vector<int> empty;
  ArrayUtils::sortArray(empty, sorter);
  std::vector<int> one{7};
  ArrayUtils::sortArray(one, sorter);
  ArrayUtils::quicksort(one, 0, 0, sorter);
  EXPECT_TRUE(sorter.calls.empty());
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ArrayUtilsSort, SortsAscending) {
  std::vector<std::vector<int>> inputs{
      {3, 1, 2}, {1, 2, 3}, {2, 2, 1, 1}, {9, -1, 9, 0, 4, 4, 7, -5, 3, 8, 2, 6},
  };
  std::vector<int> big;
  // Gives 200 repeatable values from 0 to 100, so many of them are duplicates.
  for (int i = 0; i < 200; ++i) big.push_back((i * 7919) % 101);
  inputs.push_back(big);
  for (auto input : inputs) {
    auto expected = input;
    std::sort(expected.begin(), expected.end());
    RecordingSorter sorter;
    ArrayUtils::sortArray(input, sorter);
    EXPECT_EQ(input, expected);
    auto viaFunc = expected;
    // The second sort starts from descending input and takes a plain function instead of a sorter
    // object.
    std::reverse(viaFunc.begin(), viaFunc.end());
    ArrayUtils::sortFunc(viaFunc, [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); });
    EXPECT_EQ(viaFunc, expected);
  }
  // A sub-range only.
  std::vector<int> part{9, 3, 2, 1, 0};
  // Both bounds are inclusive: places 1 to 3 are sorted, while the 9 in front and the 0 at the end
  // stay put.
  ArrayUtils::quicksortFunc(part, 1, 3, [](int a, int b) { return a - b; });
  EXPECT_EQ(part, (std::vector<int>{9, 1, 2, 3, 0}));
}

// The tied sort must leave every place the comparing sort leaves, for
// every length and every front, the whole sort included.
TEST(ArrayUtilsSort, TiedFrontMovesAsTheComparingSortOfTies) {
  for (int length = 1; length <= 70; ++length) {
    for (int keep : {1, 2, 3, length / 2, length, std::numeric_limits<int>::max()}) {
      // For length 1, length / 2 is 0, which is not a front to test.
      if (keep < 1) continue;
      std::vector<int> compared(static_cast<std::size_t>(length));
      // Each place holds its own index, so the finished list shows where every element went. Equal
      // results therefore mean equal moves, not just equal values.
      for (int i = 0; i < length; ++i) compared[static_cast<std::size_t>(i)] = i;
      std::vector<int> tied = compared;
      ArrayUtils::quicksortFront(compared, 0, length - 1, keep, [](int, int) { return 0; });
      ArrayUtils::tiedQuicksortFront(tied, 0, length - 1, keep);
      ASSERT_EQ(tied, compared) << "length " << length << ", keep " << keep;
    }
  }
}

TEST(ArrayUtilsSort, StringsIgnoreCase) {
  std::vector<std::string> words{"cherry", "Banana", "apple", "Apple2", "banana0"};
  ArrayUtils::sortStringsArray(words);
  EXPECT_EQ(words, (std::vector<std::string>{"apple", "Apple2", "Banana", "banana0", "cherry"}));
  EXPECT_EQ(ArrayUtils::_stringSortuingFunc("ABC", "abc"), 0);
  // Byte order would put B before a, so this holds only when case is ignored. The result is
  // exactly -1, 0 or 1.
  EXPECT_EQ(ArrayUtils::_stringSortuingFunc("a", "B"), -1);
  EXPECT_EQ(ArrayUtils::_stringSortuingFunc("b", "A"), 1);
}

TEST(RandomSorter, DrawsOncePerDistinctPair) {
  // Equal operands return 0 and take nothing from the script. Otherwise a fraction above 0.5 gives
  // 1 and the rest give -1. Answers are not remembered: comparing 1 and 2 twice uses up both 0.5
  // and 0.2.
  ScriptedRandom random({0.7, 0.5, 0.2});
  vantrel::misc::sort::RandomSorter<foundation::Value> sorter(&random);
  foundation::Value obj = foundation::Value::map();
  EXPECT_EQ(sorter.compare(2, 2.0), 0);  // numbers by value
  EXPECT_EQ(sorter.compare(obj, obj), 0);
  EXPECT_EQ(random.draws, 0);
  EXPECT_EQ(sorter.compare(obj, foundation::Value::map()), 1);  // 0.7
  EXPECT_EQ(sorter.compare(1, 2), -1);                          // 0.5 is not above 0.5
  EXPECT_EQ(sorter.compare(1, 2), -1);                          // 0.2
  EXPECT_EQ(random.draws, 3);

  vantrel::misc::sort::RandomSorter<int> global;  // the process-wide source
  int r = global.compare(1, 2);
  EXPECT_TRUE(r == 1 || r == -1);
}

TEST(RandomSorter, RandomSortDrawsFromTheGivenSource) {
  std::vector<int> a{1, 2, 3};
  // pivot 2: compare(1,2) -> 1 stops i at 0; compare(3,2) -> -1 stops j at 2;
  // swap to 3,2,1; then compare(2,2) twice without draws; i=2, j=0.
  ScriptedRandom random({0.9, 0.1});
  ArrayUtils::randomSort(a, &random);
  EXPECT_EQ(random.draws, 2);
  EXPECT_EQ(a, (std::vector<int>{3, 2, 1}));
}

TEST(ArrayUtilsShuffle, DrawsPerIndexAndRoundsHalfUp) {
  {
    // A single item has no index to draw for, so the stream is left alone.
    std::vector<int> one{1};
    ScriptedRandom random({});
    ArrayUtils::shuffleArray(one, &random);
    EXPECT_EQ(random.draws, 0);
  }
  // With two items the only draw picks the partner of index 1, as the fraction times 1, rounded.
  // 0.49 gives 0 and swaps; 0.5 gives 1 and leaves the order as it was.
  struct Case {
    double r;
    std::vector<int> result;
  } pairs[] = {{0.0, {2, 1}}, {0.49, {2, 1}}, {0.5, {1, 2}}, {0.99, {1, 2}}};
  for (const auto& c : pairs) {
    std::vector<int> a{1, 2};
    ScriptedRandom random({c.r});
    ArrayUtils::shuffleArray(a, &random);
    EXPECT_EQ(a, c.result) << c.r;
    EXPECT_EQ(random.draws, 1);
  }
  // upper 2: 2 * 0.75 = 1.5 rounds to 2 (stays); upper 1: 0.2 rounds to 0.
  std::vector<int> a{1, 2, 3};
  ScriptedRandom random({0.75, 0.2});
  ArrayUtils::shuffleArray(a, &random);
  // The 3 stays at index 2, then the items at indices 1 and 0 change places.
  EXPECT_EQ(a, (std::vector<int>{2, 1, 3}));

  std::vector<int> b{1, 2, 3, 4, 5, 6};
  ArrayUtils::shuffleArray(b);  // global source: still a permutation
  std::sort(b.begin(), b.end());
  EXPECT_EQ(b, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The shuffle's draws alone, for a list whose order nobody reads: the same
// batches, so that the stream ends where the shuffle leaves it.
TEST(ArrayUtilsShuffle, DrawsAloneTakeTheShufflesBatches) {
  // Notes the size of each batch asked for. Single draws leave no trace here, so the comparison is
  // about batches alone.
  struct Batches : IRandomSource {
    double nextDouble() override { return 0.5; }
    int nextInt(int) override { return 0; }
    void nextDoubles(double* out, std::size_t count) override {
      sizes.push_back(count);
      std::fill(out, out + count, 0.5);
    }
    std::vector<std::size_t> sizes;
  };
  // A shuffle needs one draw per index above 0: none for 0 or 1 items, 32 for 33 items and 33 for
  // 34.
  for (const std::size_t size : {0u, 1u, 2u, 32u, 33u, 34u, 70u}) {
    Batches shuffled;
    Batches drawn;
    std::vector<int> list(size);
    ArrayUtils::shuffleArray(list, &shuffled);
    ArrayUtils::drawShuffle(size, &drawn);
    EXPECT_EQ(drawn.sizes, shuffled.sizes) << size;
  }
}

TEST(ArrayUtilsRandom, RandRange) {
  ScriptedRandom random({0.25, 0.0});
  // The fraction is scaled to the width of the range and added to the lower bound: 2 + 0.25 * 4 =
  // 3. The upper bound itself is never reached.
  EXPECT_DOUBLE_EQ(ArrayUtils::randRange(2, 6, &random), 3.0);
  EXPECT_DOUBLE_EQ(ArrayUtils::randRange(-1, 1, &random), -1.0);
  for (int i = 0; i < 100; ++i) {
    double v = ArrayUtils::randRange(10, 20);
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 20);
  }
}

TEST(ArrayUtilsRandom, FillRandomVecSamplesFromTheEnd) {
  const std::vector<std::string> from{"a", "b", "c", "d"};
  {
    // n=4: 0.6 < 2/4? no. n=3: 0.6 < 2/3 yes -> c. n=2: 0.9 < 1/2 no. n=1: 0.9 < 1 yes -> a.
    std::vector<std::string> dest{"x"};
    ScriptedRandom random({0.6, 0.6, 0.9, 0.9});
    // An item is taken when the fraction is below the number still wanted over the number still
    // left. Taken items are added after what the destination already holds.
    ArrayUtils::fillRandomVec(from, dest, 2, &random);
    EXPECT_EQ(dest, (std::vector<std::string>{"x", "c", "a"}));
    EXPECT_EQ(random.draws, 4);
  }
  {
    // Asking for more than there is takes everything, last first.
    std::vector<std::string> two{"p", "q"}, dest;
    ScriptedRandom random({0.99, 0.99});
    // With 3 wanted and 2 left the ratio is 1.5, above any fraction, so even 0.99 takes the item.
    ArrayUtils::fillRandomVec(two, dest, 3, &random);
    EXPECT_EQ(dest, (std::vector<std::string>{"q", "p"}));
  }
  {
    std::vector<std::string> empty, dest;
    ScriptedRandom random({});
    ArrayUtils::fillRandomVec(empty, dest, 2, &random);
    ArrayUtils::fillRandomVec(from, dest, 0, &random);
    EXPECT_TRUE(dest.empty());
    EXPECT_EQ(random.draws, 0);
  }
  {
    std::vector<int> self{1, 2, 3};
    // Source and destination are one vector. The added items must come from the original three,
    // even though the vector grows and may move its storage during the call.
    ArrayUtils::fillRandomVec(self, self, 3);
    EXPECT_EQ(self, (std::vector<int>{1, 2, 3, 3, 2, 1}));
  }
}

TEST(ArrayUtilsHelpers, FillCopyCompareJoin) {
  std::vector<int> from{1, 2, 3}, dest{0};
  ArrayUtils::fillList(from, dest, 2);
  EXPECT_EQ(dest, (std::vector<int>{0, 1, 2}));
  // A count beyond the source is cut to its length, and a negative one adds nothing.
  ArrayUtils::fillList(from, dest, 10);
  EXPECT_EQ(dest, (std::vector<int>{0, 1, 2, 1, 2, 3}));
  ArrayUtils::fillList(from, dest, -1);
  EXPECT_EQ(dest.size(), 6u);

  // Overwrites the values in place and keeps the length.
  ArrayUtils::fillArray(from, 9);
  EXPECT_EQ(from, (std::vector<int>{9, 9, 9}));

  ArrayUtils::swapInArray(dest, 0, 5);
  EXPECT_EQ(dest.front(), 3);
  EXPECT_EQ(dest.back(), 0);

  std::vector<int> target{1, 2};
  ArrayUtils::joinArrays(target, std::vector<int>{3});
  // Joining a list to itself must add only the items present at the start, not chase its own
  // growing end.
  ArrayUtils::joinArrays(target, target);
  EXPECT_EQ(target, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST(ArrayUtilsHelpers, ListsEqualUsesValueEquality) {
  using foundation::Value;
  std::vector<std::string> s1{"x", "y"}, s2{"x", "y"}, s3{"x"};
  EXPECT_TRUE(ArrayUtils::listsEqual(s1, s2));
  EXPECT_FALSE(ArrayUtils::listsEqual(s1, s3));
  Value m = Value::map();
  // v2 differs from v1 only in 1.0 for 1, which counts as equal, and shares the map m. v3 holds a
  // new map, which is unequal although both maps are empty.
  std::vector<Value> v1{Value(1), Value("a"), m}, v2{Value(1.0), Value("a"), m}, v3{Value(1), Value("a"), Value::map()};
  EXPECT_TRUE(ArrayUtils::listsEqual(v1, v2));
  EXPECT_FALSE(ArrayUtils::listsEqual(v1, v3));  // maps by identity
  std::vector<int> e1, e2;
  EXPECT_TRUE(ArrayUtils::listsEqual(e1, e2));
}

TEST(ArrayUtilsHelpers, ClearKeepsStorageAndReleasesItems) {
  auto item = std::make_shared<int>(5);
  std::vector<std::shared_ptr<int>> a{item, item};
  const auto capacity = a.capacity();
  ArrayUtils::clearArray(a);
  EXPECT_TRUE(a.empty());
  // The storage is kept for refilling, but the two shared pointers in it are released, so only
  // item itself still holds the int.
  EXPECT_EQ(a.capacity(), capacity);
  EXPECT_EQ(item.use_count(), 1);
  std::vector<float> f{1.5f};
  vantrel::misc::ArrayExtension::Clear(f);
  EXPECT_TRUE(f.empty());

  foundation::Value map = foundation::Value::map({{"a", 1}, {"b", 2}});
  // The map is emptied through the reference from asMap(), and the Value sees the change.
  vantrel::misc::DictionaryUtils::clear(map.asMap());
  EXPECT_EQ(map.size(), 0u);
}

TEST(EaseUtils, Curves) {
  using vantrel::misc::EaseUtils;
  // Power3 is the fourth power: 0.5 gives 0.0625 in and 1 - 0.0625 = 0.9375 out. Cubic is the
  // third power, and an input of 2 giving 8 shows that nothing clamps the argument to 1.
  struct Case {
    float (*f)(float);
    float n, out;
  } cases[] = {
      {EaseUtils::Power3easeIn, 0.5f, 0.0625f}, {EaseUtils::Power3easeOut, 0.5f, 0.9375f},
      {EaseUtils::CubicEaseIn, 0.5f, 0.125f},   {EaseUtils::CubicEaseOut, 0.5f, 0.875f},
      {EaseUtils::Power3easeOut, 0.0f, 0.0f},   {EaseUtils::Power3easeOut, 1.0f, 1.0f},
      {EaseUtils::CubicEaseOut, 0.0f, 0.0f},    {EaseUtils::CubicEaseIn, 2.0f, 8.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.f(c.n), c.out) << c.n;
}

TEST(GlobalRandom, SeededDrawsRepeatAndStayInRange) {
  auto& g = vantrel::misc::GlobalRandom::instance();
  g.seed(99);
  double first = g.nextDouble();
  int firstInt = g.nextInt(10);
  // The same seed again must replay both kinds of draw, in the same order.
  g.seed(99);
  EXPECT_EQ(g.nextDouble(), first);
  EXPECT_EQ(g.nextInt(10), firstInt);
  // A limit of 0 returns 0 instead of dividing by it.
  EXPECT_EQ(g.nextInt(0), 0);
  for (int i = 0; i < 1000; ++i) {
    double d = g.nextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    // A negative limit works like its absolute value, because the remainder takes its sign from
    // the non-negative word: results lie in 0 to 2.
    int n = g.nextInt(-3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
  }
}

// The source's own engine must give the standard engine's words: draws
// made before it are kept in tests and tools by their seeds. Several
// refills, both draws interleaved, and the seed's edges.
TEST(GlobalRandom, DrawsAsTheStandardEngineWithTheSameSeed) {
  auto& g = vantrel::misc::GlobalRandom::instance();
  for (std::uint32_t seed : {0u, 1u, 99u, 5489u, 0x80000000u, 0xFFFFFFFFu}) {
    g.seed(seed);
    std::mt19937 reference(seed);
    // The 2000 rounds use more than 3000 words, while the engine's state holds 624, so several
    // refills are crossed.
    for (int i = 0; i < 2000; ++i) {
      if (i % 3 == 2) {
        // Limits run from -3 to 3. For 0 the reference is not advanced, so nextInt(0) must not
        // consume a word either.
        const int max = i % 7 - 3;
        const int expected = max == 0 ? 0 : static_cast<int>(reference() & 0x7FFFFFFFu) % max;
        ASSERT_EQ(g.nextInt(max), expected) << seed << " at " << i;
      } else {
        // A fraction takes two words: 27 bits from the first and 26 from the second make a 53-bit
        // number, divided by 2^53. That fills a double's precision and stays below 1.
        const std::uint64_t a = reference() >> 5;
        const std::uint64_t b = reference() >> 6;
        const double expected = static_cast<double>(a * 67108864u + b) / 9007199254740992.0;
        // Switches between the instance and the static call, which must both draw from one stream.
        const double drawn = i % 2 == 0 ? g.nextDouble() : vantrel::misc::GlobalRandom::fraction();
        ASSERT_EQ(drawn, expected) << seed << " at " << i;
      }
    }
  }
}

// The pick of one in a row must be fillRandomVec's pick of one from the
// instance: the same index and the same draws, so the stream goes on alike
// (lists of every length across refills, the empty list drawing nothing,
// lists longer than a refill's draws).
TEST(GlobalRandom, PickOfOneDrawsAsTheSamplingOfOne) {
  using vantrel::misc::GlobalRandom;
  auto& g = GlobalRandom::instance();
  for (std::uint32_t seed : {3u, 1234u}) {
    std::vector<std::size_t> sampled, picked;
    std::vector<double> after;
    // The first pass samples with fillRandomVec, the second uses pickOne, both from the same seed
    // and over the same lengths.
    for (int pass = 0; pass < 2; ++pass) {
      g.seed(seed);
      for (std::size_t i = 0; i < 600; ++i) {
        // Lengths cycle through 0 to 69, and every fiftieth round uses a long list, for example
        // 307 at i = 7.
        const std::size_t n = i % 50 == 7 ? 300 + i : i % 70;
        if (pass == 0) {
          std::vector<std::size_t> from(n), dest;
          // Each item is its own index, so the sampled value can be compared with the index from
          // pickOne.
          for (std::size_t k = 0; k < n; ++k) from[k] = k;
          vantrel::misc::ArrayUtils::fillRandomVec(from, dest, 1);
          // An empty list leaves dest empty and records n, which is 0 there, so pickOne(0) has to
          // return 0.
          sampled.push_back(dest.empty() ? n : dest.front());
        } else {
          picked.push_back(GlobalRandom::pickOne(n));
        }
      }
      // One more draw after each pass shows whether both left the stream at the same point.
      after.push_back(g.nextDouble());
    }
    EXPECT_EQ(picked, sampled) << seed;
    EXPECT_EQ(after[0], after[1]) << seed;
  }
}
