#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "foundation/Object.h"

namespace vantrel::game::generators {

// One random stream: MT19937 (32-bit) with the derived draws the game's
// replays are recorded with. Every draw advances the stream by exactly one
// output (nextInt(0) by none), so callers must keep their draw order.
class MathRandomStone : public foundation::Object {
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
  virtual std::array<std::uint32_t, N>& getMt();
  virtual std::int32_t getMti() const;
  virtual std::int32_t getRandom() const;

  // The seed that an absent or zero seed becomes: the clock in milliseconds,
  // saturated to 32 bits (so 2147483647 with any present-day clock).
  static std::int32_t clockSeed();

  static constexpr std::array<std::uint32_t, 2> ARRAY{0u, 0x9908B0DFu};

 private:
  std::array<std::uint32_t, N> _mt{};
  std::int32_t _mti = N + 1;  // N + 1: never seeded
  std::int32_t _randomInput = 0;
};

}  // namespace vantrel::game::generators
