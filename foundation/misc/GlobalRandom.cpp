#include "foundation/misc/GlobalRandom.h"

#include "foundation/misc/MersenneTwist.h"

#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel::misc {


inline std::uint32_t GlobalRandom::word() {
  if (_index >= N) refill();
  return _tempered[_index++];
}

// 53 random bits, so the result is always below 1.
inline double GlobalRandom::drawDouble() {
  const std::uint64_t a = word() >> 5;
  const std::uint64_t b = word() >> 6;
  return static_cast<double>(a * 67108864u + b) / 9007199254740992.0;
}

GlobalRandom& GlobalRandom::instance() {
  static GlobalRandom random;
  return random;
}

double GlobalRandom::fraction(IRandomSource* source) {
  return source ? source->nextDouble() : instance().drawDouble();
}

double GlobalRandom::nextDouble() { return drawDouble(); }

std::size_t GlobalRandom::pickOne(std::size_t n) {
  // The draws in a row here, inline: an idle tick picks from a few dozen.
  GlobalRandom& random = instance();
  for (std::size_t k = n; k > 0; --k) {
    // drawDouble's two words (taken together while both are in the state).
    std::uint64_t a, b;
    if (random._index + 2 <= N) {
      a = random._tempered[random._index];
      b = random._tempered[random._index + 1];
      random._index += 2;
    } else {
      a = random.word();
      b = random.word();
    }
    // Its value m / 2^53 against 1/k, as m against (1/k) * 2^53: both sides
    // scaled by a power of two, exactly (m is below 2^53).
    const std::uint64_t m = (a >> 5) * 67108864u + (b >> 6);
    if (static_cast<double>(static_cast<std::int64_t>(m)) < (1.0 / static_cast<double>(k)) * 9007199254740992.0)
      return k - 1;
  }
  return n;
}

void GlobalRandom::nextDoubles(double* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out[i] = drawDouble();
}

int GlobalRandom::nextInt(int max) {
  if (max == 0) return 0;
  const int value = static_cast<int>(word() & 0x7FFFFFFFu);
  return value % max;
}

GlobalRandom::GlobalRandom() {
  std::random_device device;
  seed(device());
}

void GlobalRandom::seed(std::uint32_t value) {
  _mt[0] = value;
  for (std::uint32_t i = 1; i < static_cast<std::uint32_t>(N); ++i) {
    const std::uint32_t prev = _mt[i - 1];
    _mt[i] = 1812433253u * (prev ^ (prev >> 30)) + i;
  }
  _index = N;
}

void GlobalRandom::refill() {
  static_assert(N == mersenne::N);
  mersenne::twist(_mt);
  int k = 0;
#if defined(__SSE2__)
  static_assert(N % 4 == 0, "the words are tempered in groups of four");
  for (; k < N; k += 4) {
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(_mt + k));
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), _mm_set1_epi32(static_cast<int>(0x9D2C5680u))));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), _mm_set1_epi32(static_cast<int>(0xEFC60000u))));
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(_tempered + k), y);
  }
#endif
  for (; k < N; ++k) {
    std::uint32_t y = _mt[k];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    _tempered[k] = y;
  }
  _index = 0;
}

}  // namespace vantrel::misc
