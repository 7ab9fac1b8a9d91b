#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel::misc {

// The refill of a 32-bit Mersenne twister's 624 state words, in place: the
// level's stream and the process-wide source make the same words from the
// same state.
namespace mersenne {
constexpr int N = 624;
constexpr int FAR = 397;
constexpr std::uint32_t UPPER = 0x80000000u;
constexpr std::uint32_t LOWER = 0x7FFFFFFFu;
constexpr std::uint32_t MATRIX = 0x9908B0DFu;

// One word: k's upper bit, k + 1's lower bits and the word FAR away.
inline std::uint32_t twisted(std::uint32_t here, std::uint32_t next, std::uint32_t away) {
  const std::uint32_t y = (here & UPPER) | (next & LOWER);
  return away ^ (y >> 1) ^ ((next & 1u) != 0 ? MATRIX : 0u);
}

#if defined(__SSE2__)
// Four words of a run at once: word k reads k + 1 and k + far before any of
// the four is written, and a run reads ahead of it (far = FAR) or only words
// already made (far = FAR - N), so the words come out as one at a time.
inline void fourWords(std::uint32_t* mt, int k, int far) {
  const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mt + k));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mt + k + 1));
  const __m128i away = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mt + k + far));
  const __m128i y = _mm_or_si128(_mm_and_si128(here, _mm_set1_epi32(static_cast<int>(UPPER))),
                                 _mm_and_si128(next, _mm_set1_epi32(static_cast<int>(LOWER))));
  const __m128i odd = _mm_sub_epi32(_mm_setzero_si128(), _mm_and_si128(next, _mm_set1_epi32(1)));
  const __m128i mag = _mm_and_si128(odd, _mm_set1_epi32(static_cast<int>(MATRIX)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(mt + k), _mm_xor_si128(_mm_xor_si128(away, _mm_srli_epi32(y, 1)), mag));
}
#endif

// Two runs instead of a wrap on every word: the first reads ahead (FAR),
// the second the words the first made (FAR - N).
inline void twist(std::uint32_t* mt) {
  constexpr int first = N - FAR;
  int k = 0;
#if defined(__SSE2__)
  for (; k + 4 <= first; k += 4) fourWords(mt, k, FAR);
#endif
  for (; k < first; ++k) mt[k] = twisted(mt[k], mt[k + 1], mt[k + FAR]);
#if defined(__SSE2__)
  for (; k + 4 <= N - 1; k += 4) fourWords(mt, k, FAR - N);
#endif
  for (; k < N - 1; ++k) mt[k] = twisted(mt[k], mt[k + 1], mt[k + FAR - N]);
  mt[N - 1] = twisted(mt[N - 1], mt[0], mt[FAR - 1]);
}
}  // namespace mersenne

}  // namespace vantrel::misc
