#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/errors/IllegalOperationError.h"
#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/generators/MathRandomStone.h"
#include "vantrel/game/generators/RandomGenerator.h"

using vantrel::game::generators::MathRandomStone;
using vantrel::game::generators::RandomGenerator;

// Expected numbers come from mt_reference.py in this folder (an independent
// model of the stream's arithmetic), run by hand.

namespace {
std::vector<std::uint32_t> outputs(MathRandomStone& s, int n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint32_t>(s.genRandInt32()));
  return out;
}
}  // namespace

TEST(MathRandomStone, ReferenceOutputs) {
  struct Case {
    std::int32_t seed;
    int skip;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {5489, 0, {3499211612u}},
      {1, 0, {1791095845u, 4282876139u, 3093770124u}},
      {2147483647, 0, {1689602031u, 3831148394u, 2820341149u}},
      {-123456789, 0, {569059418u, 1163756339u}},
      {42, 623, {1077437785u, 108880612u, 791707097u, 4134543476u}},  // across a regeneration
  };
  for (const auto& c : cases) {
    MathRandomStone s(c.seed);
    EXPECT_EQ(s.getRandom(), c.seed);
    outputs(s, c.skip);
    EXPECT_EQ(outputs(s, static_cast<int>(c.expected.size())), c.expected) << c.seed;
  }
}

TEST(MathRandomStone, DerivedDraws) {
  MathRandomStone ints(1);
  std::vector<int> got;
  for (int i = 0; i < 5; ++i) got.push_back(ints.nextInt(10));
  EXPECT_EQ(got, (std::vector<int>{5, 1, 6, 0, 3}));

  MathRandomStone doubles(1);
  EXPECT_EQ(doubles.nextDouble(), 0.757631599);
  EXPECT_EQ(doubles.nextDouble(), 0.279310882);
  EXPECT_EQ(doubles.nextDouble(), 0.403069257);

  MathRandomStone negative(42);
  got.clear();
  for (int i = 0; i < 6; ++i) got.push_back(negative.nextInt(-7));
  EXPECT_EQ(got, (std::vector<int>{1, 0, 2, 5, 2, 1}));

  // nextInt(0) draws nothing; nextInt(1) draws one.
  MathRandomStone mixed(7);
  EXPECT_EQ(mixed.nextInt(6), 3);
  EXPECT_EQ(mixed.nextDouble(), 0.198803186);
  EXPECT_EQ(mixed.nextInt(0), 0);
  EXPECT_EQ(mixed.nextInt(1000), 73);
  EXPECT_EQ(mixed.nextDouble(), 0.656890273);
  MathRandomStone a(7), b(7);
  EXPECT_EQ(a.nextInt(1), 0);
  b.genRandInt32();
  EXPECT_EQ(a.genRandInt32(), b.genRandInt32());
}

namespace {
// Inverse of the output tempering, to plant a chosen output in the state.
std::uint32_t untemper(std::uint32_t y) {
  y ^= y >> 18;
  y ^= (y << 15) & 0xEFC60000u;
  std::uint32_t x = y;
  for (int i = 0; i < 4; ++i) x = y ^ ((x << 7) & 0x9D2C5680u);
  y = x;
  x = y;
  for (int i = 0; i < 2; ++i) x = y ^ (x >> 11);
  return x;
}
}  // namespace

TEST(MathRandomStone, NextDoubleStaysBelowOne) {
  struct Case {
    std::uint32_t output;
    double expected;
  } cases[] = {{0x00FFFFFFu, 0.99999994}, {0xFFFFFFFFu, 0.99999994}, {0xFF000000u, 0.0}, {0x00000001u, 0.000000059}};
  for (const auto& c : cases) {
    MathRandomStone s(5);
    s.genRandInt32();  // state is generated; the next output is word 1
    s.getMt()[1] = untemper(c.output);
    MathRandomStone probe(5);
    probe.applyFrom(s);
    ASSERT_EQ(static_cast<std::uint32_t>(probe.genRandInt32()), c.output);
    double d = s.nextDouble();
    EXPECT_EQ(d, c.expected) << std::hex << c.output;
    EXPECT_LT(d, 1.0);
  }
}

TEST(MathRandomStone, NextTakesTheLowBits) {
  MathRandomStone a(9), b(9);
  std::uint32_t out = static_cast<std::uint32_t>(a.genRandInt32());
  EXPECT_EQ(static_cast<std::uint32_t>(b.next(24)), out & 0xFFFFFFu);
  out = static_cast<std::uint32_t>(a.genRandInt32());
  EXPECT_EQ(static_cast<std::uint32_t>(b.next(40)), out & 0xFFu);  // bits mod 32
}

TEST(MathRandomStone, ApplyFromContinuesMidBlock) {
  MathRandomStone source(1234);
  outputs(source, 700);  // past one regeneration, in the middle of a block
  MathRandomStone copy(99);
  copy.applyFrom(source);
  EXPECT_EQ(copy.getMti(), source.getMti());
  EXPECT_EQ(copy.getRandom(), 1234);
  EXPECT_EQ(outputs(copy, 1000), outputs(source, 1000));
  // The copy is independent afterwards.
  copy.genRandInt32();
  EXPECT_NE(copy.getMti(), source.getMti());
}

// A copy taken over again and again (the board copy's every move) must see
// the words either stream has regenerated since.
TEST(MathRandomStone, ApplyFromAgainAfterEitherStreamRegenerated) {
  for (bool sourceDraws : {true, false}) {
    MathRandomStone source(1234);
    MathRandomStone copy(99);
    copy.applyFrom(source);
    outputs(sourceDraws ? source : copy, 700);
    copy.applyFrom(source);
    EXPECT_EQ(outputs(copy, 1000), outputs(source, 1000)) << (sourceDraws ? "source" : "copy") << " drew";
  }
}

TEST(MathRandomStone, ZeroOrNoSeedIsTheClockSeed) {
  EXPECT_EQ(MathRandomStone::clockSeed(), 2147483647);
  MathRandomStone zero(0), none, max(2147483647);
  auto expected = outputs(max, 3);
  EXPECT_EQ(outputs(zero, 3), expected);
  EXPECT_EQ(outputs(none, 3), expected);
  EXPECT_EQ(zero.getRandom(), 2147483647);
}

TEST(RandomGenerator, TwoIndependentStreams) {
  RandomGenerator g;
  g.initSeed(1);
  g.initStonesSeed(1);
  EXPECT_EQ(g.nextStoneRandom(10), 5);
  EXPECT_EQ(g.nextStoneRandom(10), 1);
  // The game stream has not moved.
  EXPECT_EQ(g.nextInt(10), 5);
  EXPECT_EQ(g.nextUInt(10), 1);
  EXPECT_EQ(g.nextDouble(), 0.403069257);  // the third output of seed 1
  EXPECT_EQ(g.nextStoneRandom(10), 6);

  // Seeding again replaces the stream.
  g.initSeed(1);
  EXPECT_EQ(g.nextInt(10), 5);

  // As the random source of the array helpers.
  std::vector<int> a{1, 2};
  RandomGenerator h;
  h.initSeed(1);  // first nextDouble 0.757631599: j = 1, no exchange
  vantrel::misc::ArrayUtils::shuffleArray(a, &h);
  EXPECT_EQ(a, (std::vector<int>{1, 2}));
}

TEST(RandomGenerator, CopiesForTheAnalysisBoard) {
  RandomGenerator live, copy;
  live.initSeed(77);
  live.initStonesSeed(5);
  for (int i = 0; i < 10; ++i) live.nextInt(100);
  copy.initSeed(1);
  copy.initStonesSeed(1);
  copy.seedRandom->applyFrom(*live.seedRandom);
  copy.seedStonesRandom->applyFrom(*live.seedStonesRandom);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(copy.nextInt(1000), live.nextInt(1000));
    EXPECT_EQ(copy.nextStoneRandom(7), live.nextStoneRandom(7));
  }
}

TEST(RandomGenerator, DrawingFromAnUnseededStreamThrows) {
  RandomGenerator g;
  EXPECT_THROW(g.nextDouble(), foundation::errors::IllegalOperationError);
  EXPECT_THROW(g.nextInt(3), foundation::errors::IllegalOperationError);
  g.initSeed(3);
  EXPECT_NO_THROW(g.nextInt(3));
  EXPECT_THROW(g.nextStoneRandom(3), foundation::errors::IllegalOperationError);
}

// Draws taken at once are the one-at-a-time draws, wherever the batch starts
// in the state (across a refill, from an unseeded stream) and whatever its
// size; a shuffle that takes its draws in batches moves as one drawing each
// swap's draw in turn, and a derived generator's own draws are asked.
TEST(RandomGenerator, DrawsTakenAtOnceAreTheDrawsInTurn) {
  for (int skip : {0, 1, 3, 617, 619, 620, 621, 623, 624, 700}) {
    for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 9u, 31u, 32u, 40u}) {
      MathRandomStone batch(42), single(42);
      for (int i = 0; i < skip; ++i) {
        batch.genRandInt32();
        single.genRandInt32();
      }
      std::vector<double> drawn(count);
      batch.drawDoubles(drawn.data(), count);
      for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(drawn[i], single.drawDouble()) << skip << " " << i;
      EXPECT_EQ(batch.genRandInt32(), single.genRandInt32()) << skip << " " << count;
    }
  }
  MathRandomStone unseeded, reference;
  double first[5];
  unseeded.drawDoubles(first, 5);
  for (double d : first) EXPECT_EQ(d, reference.drawDouble());

  struct Counting : RandomGenerator {
    int draws = 0;
    double nextDouble() override {
      ++draws;
      return RandomGenerator::nextDouble();
    }
  };
  for (std::size_t size : {2u, 10u, 33u, 80u}) {
    std::vector<int> shuffled(size), expected(size);
    for (std::size_t i = 0; i < size; ++i) shuffled[i] = expected[i] = static_cast<int>(i);
    RandomGenerator plain, reference;
    Counting counting;
    plain.initSeed(9);
    reference.initSeed(9);
    counting.initSeed(9);
    vantrel::misc::ArrayUtils::shuffleArray(shuffled, &plain);
    for (std::size_t upper = size - 1; upper >= 1; --upper)
      std::swap(expected[upper], expected[static_cast<std::size_t>(upper * reference.nextDouble() + 0.5)]);
    EXPECT_EQ(shuffled, expected) << size;
    EXPECT_EQ(plain.nextInt(1000), reference.nextInt(1000)) << size;
    std::vector<int> counted(size);
    vantrel::misc::ArrayUtils::shuffleArray(counted, &counting);
    EXPECT_EQ(counting.draws, static_cast<int>(size) - 1);
  }
}
