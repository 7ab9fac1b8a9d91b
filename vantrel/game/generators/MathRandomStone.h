#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "foundation/Object.h"

namespace vantrel::game::generators {

// One random stream: MT19937 (32-bit) with the derived draws the game's
// replays are recorded with. Every draw advances the stream by exactly one
// output (nextInt(0) by none), so callers must keep their draw order.
class MathRandomStone final : public foundation::Object {
 public:
  static constexpr int N = 624;

  // An absent or zero seed takes the clock seed.
  explicit MathRandomStone(std::optional<std::int32_t> seed = std::nullopt);


  virtual void setRandomInput(std::int32_t seed);
  // 0 .. |max| - 1 from one output with its top bit cleared; 0 without a draw when max is 0.
  virtual std::int32_t nextInt(std::int32_t max);
  // next(24) scaled into [0, 1) and cut (not rounded) to nine decimals.
  virtual double nextDouble();
  // The low (bits mod 32) bits of one output.
  virtual std::int32_t next(std::int32_t bits);
  virtual void initGenRand(std::int32_t seed);
  // The next tempered output; its 32 bits in a signed int.
  virtual std::int32_t genRandInt32();
  // Takes over source's whole state, so both continue alike.
  virtual void applyFrom(const MathRandomStone& source);
  // The state words, to be written: the stream no longer knows where they
  // came from, and the next applyFrom copies them in full.
  virtual std::array<std::uint32_t, N>& getMt();
  virtual std::int32_t getMti() const;
  virtual std::int32_t getRandom() const;

  // The seed that an absent or zero seed becomes: the clock in milliseconds,
  // saturated to 32 bits (so 2147483647 with any present-day clock).
  static std::int32_t clockSeed();

  static constexpr std::array<std::uint32_t, 2> ARRAY{0u, 0x9908B0DFu};

  // What nextInt, nextDouble and genRandInt32 answer, inline and without
  // the dispatch: the level's streams draw hundreds of times a move.
  std::int32_t drawInt(std::int32_t max) {
    if (max == 0) return 0;
    const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(word()) & 0x7FFFFFFFu);
    return value % max;  // value >= 0, so never the overflowing INT_MIN % -1
  }
  double drawDouble() {
    // 1e9 / 2^24 is exact in binary: one product rounds as the two steps
    // did. It lies in [0, 1e9), so the integer cast truncates as trunc.
    const double scaled =
        static_cast<double>(static_cast<std::uint32_t>(word()) & 0xFFFFFFu) * (1000000000.0 / 16777216.0);
    return static_cast<double>(static_cast<std::int32_t>(scaled)) / 1000000000.0;
  }
  // drawDouble `count` times in a row, four words at a time where they
  // stand in the state: a shuffle takes its draws at once.
  void drawDoubles(double* out, std::size_t count);
  std::int32_t word() {
    if (_mti >= N) refill();
    std::uint32_t y = _mt[static_cast<std::size_t>(_mti)];
    ++_mti;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return static_cast<std::int32_t>(y);
  }

 private:
  // Regenerates the state (seeding it first when never seeded).
  void refill();

  std::array<std::uint32_t, N> _mt{};
  std::int32_t _mti = N + 1;  // N + 1: never seeded
  std::int32_t _randomInput = 0;
  // Names the words of _mt since they were last written whole (a seed or a
  // refill); streams with the same name hold the same words, so that a
  // board copy taking over the stream every move copies them only after a
  // refill. 0: not known.
  std::uint64_t _words = 0;
  void wordsRewritten();
};

}  // namespace vantrel::game::generators
