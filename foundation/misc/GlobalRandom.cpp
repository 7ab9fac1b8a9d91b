#include "foundation/misc/GlobalRandom.h"

#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel::misc {

namespace {
constexpr std::uint32_t kUpper = 0x80000000u;
constexpr std::uint32_t kLower = 0x7FFFFFFFu;
constexpr std::uint32_t kMatrix = 0x9908B0DFu;
constexpr int kFar = 397;

// One word of the refill: k's upper bit, k + 1's lower bits and the word
// `far` away.
inline std::uint32_t twisted(std::uint32_t here, std::uint32_t next, std::uint32_t away) {
  const std::uint32_t y = (here & kUpper) | (next & kLower);
  return away ^ (y >> 1) ^ ((next & 1u) != 0 ? kMatrix : 0u);
}

#if defined(__SSE2__)
// Four words of a run at once: word k reads k + 1 and k + far before any of
// the four is written, and a run reads ahead of it (far = 397) or only words
// already made (far = 397 - N), so the words come out as one at a time.
inline void fourWords(std::uint32_t* mt, int k, int far) {
  const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mt + k));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mt + k + 1));
  const __m128i away = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mt + k + far));
  const __m128i y = _mm_or_si128(_mm_and_si128(here, _mm_set1_epi32(static_cast<int>(kUpper))),
                                 _mm_and_si128(next, _mm_set1_epi32(static_cast<int>(kLower))));
  const __m128i odd = _mm_sub_epi32(_mm_setzero_si128(), _mm_and_si128(next, _mm_set1_epi32(1)));
  const __m128i mag = _mm_and_si128(odd, _mm_set1_epi32(static_cast<int>(kMatrix)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(mt + k), _mm_xor_si128(_mm_xor_si128(away, _mm_srli_epi32(y, 1)), mag));
}
#endif
}  // namespace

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
  // Two runs instead of a wrap on every word: the first reads ahead (far),
  // the second the words the first made (far - N).
  constexpr int first = N - kFar;
#if defined(__SSE2__)
  constexpr int firstFours = first / 4 * 4;
  static_assert((N - 1 - first) % 4 == 0, "the second run is whole groups of four");
  for (int k = 0; k < firstFours; k += 4) fourWords(_mt, k, kFar);
  for (int k = firstFours; k < first; ++k) _mt[k] = twisted(_mt[k], _mt[k + 1], _mt[k + kFar]);
  for (int k = first; k < N - 1; k += 4) fourWords(_mt, k, kFar - N);
#else
  for (int k = 0; k < first; ++k) _mt[k] = twisted(_mt[k], _mt[k + 1], _mt[k + kFar]);
  for (int k = first; k < N - 1; ++k) _mt[k] = twisted(_mt[k], _mt[k + 1], _mt[k + kFar - N]);
#endif
  _mt[N - 1] = twisted(_mt[N - 1], _mt[0], _mt[kFar - 1]);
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
