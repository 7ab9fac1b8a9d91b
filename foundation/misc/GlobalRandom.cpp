#include "foundation/misc/GlobalRandom.h"

#include "foundation/misc/MersenneTwist.h"

#include <random>
#ifdef M3_PICK_DRAWS_CHECK
#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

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

namespace {

// A draw's value m / 2^53 against 1/k is m against (1/k) * 2^53 (both sides
// scaled by a power of two, exactly: m is below 2^53), and so, m being whole,
// m against that bound rounded up.
inline std::uint64_t drawBound(std::size_t k) {
  const double bound = (1.0 / static_cast<double>(k)) * 9007199254740992.0;
  const auto whole = static_cast<std::uint64_t>(bound);
  return static_cast<double>(whole) == bound ? whole : whole + 1;
}

// The bounds of the lists an idle tick picks from (a board's places), made
// once.
constexpr std::size_t KNOWN_BOUNDS = 512;
const std::uint64_t* drawBounds() {
  static const auto bounds = [] {
    static std::uint64_t table[KNOWN_BOUNDS];
    for (std::size_t k = 1; k < KNOWN_BOUNDS; ++k) table[k] = drawBound(k);
    return table;
  }();
  return bounds;
}

inline std::uint64_t drawValue(std::uint64_t a, std::uint64_t b) { return ((a >> 5) << 26) | (b >> 6); }

}  // namespace

std::size_t GlobalRandom::pickOne(std::size_t n) {
  GlobalRandom& random = instance();
#ifdef M3_PICK_DRAWS_CHECK
  // The test build also picks the long way, from a copy of the source, and
  // stops where the index or the stream after it differ.
  GlobalRandom copy = random;
  const std::size_t expected = copy.pickOneByDraws(n);
  const std::size_t picked = random.pickOneInRuns(n);
  if (picked != expected || copy._index != random._index ||
      std::memcmp(copy._mt, random._mt, sizeof random._mt) != 0) {
    std::fprintf(stderr, "random: the pick of one from %zu took %zu, the draws one by one %zu\n", n, picked,
                 expected);
    std::abort();
  }
  return picked;
#else
  return random.pickOneInRuns(n);
#endif
}

std::size_t GlobalRandom::pickOneInRuns(std::size_t n) {
  // An idle tick picks from a few dozen: the draws that lie in the tempered
  // state are taken in runs, each against its bound from the table.
  if (n >= KNOWN_BOUNDS) return pickOneByDraws(n);
  const std::uint64_t* const bounds = drawBounds();
  std::size_t k = n;
  while (k > 0) {
    if (_index + 2 > N) {
      // A draw across a refill: its words one at a time.
      const std::uint64_t a = word();
      const std::uint64_t b = word();
      if (drawValue(a, b) < bounds[k]) return k - 1;
      --k;
      continue;
    }
    const std::uint32_t* at = _tempered + _index;
    const std::size_t pairs = static_cast<std::size_t>(N - _index) / 2;
    const std::size_t stop = k > pairs ? k - pairs : 0;
    for (; k > stop; --k, at += 2)
      if (drawValue(at[0], at[1]) < bounds[k]) {
        _index = static_cast<int>(at + 2 - _tempered);
        return k - 1;
      }
    _index = static_cast<int>(at - _tempered);
  }
  return n;
}

std::size_t GlobalRandom::pickOneByDraws(std::size_t n) {
  // A draw against 1/k for k from n down until one falls below.
  for (std::size_t k = n; k > 0; --k) {
    const std::uint64_t a = word();
    const std::uint64_t b = word();
    const std::uint64_t m = drawValue(a, b);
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
