/*
 * Keeps a Mersenne Twister stream: a seed fills the N state words, refill twists them into the
 * next batch, and _mti marks the next word to draw. The bulk draw takes words in the same order as
 * single draws, so both give the same numbers. Each rewrite of the words gives them a new name in
 * _words, which lets applyFrom skip copying words it already holds.
 */
#include "vantrel/game/generators/MathRandomStone.h"

#include "foundation/misc/MersenneTwist.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantrel::game::generators {

MathRandomStone::MathRandomStone(std::optional<std::int32_t> seed) {
  std::int32_t s = seed.value_or(0);
  // An explicit 0 is treated like no seed; whichever seed is used ends up in _randomInput, where
  // getRandom() reports it.
  if (s == 0) s = clockSeed();
  setRandomInput(s);
}

std::int32_t MathRandomStone::clockSeed() {
  using namespace std::chrono;
  double ms = static_cast<double>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
  double rounded = std::floor(ms + 0.5);
  if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

void MathRandomStone::setRandomInput(std::int32_t seed) {
  _randomInput = seed;
  initGenRand(seed);
}

void MathRandomStone::wordsRewritten() {
  // Process-wide: streams of boards on other threads must never share a name.
  static std::atomic<std::uint64_t> names{0};
  // The + 1 keeps 0 free for words without a name; relaxed order is enough because only uniqueness
  // matters.
  _words = names.fetch_add(1, std::memory_order_relaxed) + 1;
}

void MathRandomStone::initGenRand(std::int32_t seed) {
  _mt[0] = static_cast<std::uint32_t>(seed);
  for (std::uint32_t i = 1; i < static_cast<std::uint32_t>(N); ++i) {
    std::uint32_t prev = _mt[i - 1];
    _mt[i] = 1812433253u * (prev ^ (prev >> 30)) + i;
  }
  _mti = N;
  wordsRewritten();
}


void MathRandomStone::refill() {
  // N + 1 marks a stream never seeded, N one whose batch is used up; only the first needs filling
  // before the twist.
  if (_mti == N + 1) initGenRand(5489);
  static_assert(N == misc::mersenne::N && ARRAY[1] == misc::mersenne::MATRIX);
  misc::mersenne::twist(_mt.data());
  _mti = 0;
  wordsRewritten();
}

void MathRandomStone::drawDoubles(double* out, std::size_t count) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Each lane does drawDouble's steps: the tempering, the 24 bits, the
  // product, the cut to an int and the quotient, all exact or rounded as
  // the one-at-a-time operations round.
  const __m128d scale = _mm_set1_pd(1000000000.0 / 16777216.0);
  const __m128d billion = _mm_set1_pd(1000000000.0);
  while (count - i >= 4) {
    // Fewer than four words remain, so single draws finish the batch. From N - 2, two draws use it
    // up and the third refills, leaving _mti at 1, hence the unaligned load below.
    if (_mti > N - 4) {
      out[i++] = drawDouble();
      continue;
    }
    __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(_mt.data() + _mti));
    _mti += 4;
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 11));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 7), _mm_set1_epi32(static_cast<int>(0x9D2C5680u))));
    y = _mm_xor_si128(y, _mm_and_si128(_mm_slli_epi32(y, 15), _mm_set1_epi32(static_cast<int>(0xEFC60000u))));
    y = _mm_xor_si128(y, _mm_srli_epi32(y, 18));
    y = _mm_and_si128(y, _mm_set1_epi32(0xFFFFFF));
    const __m128d low = _mm_mul_pd(_mm_cvtepi32_pd(y), scale);
    const __m128d high = _mm_mul_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(y, 0xEE)), scale);
    _mm_storeu_pd(out + i, _mm_div_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(low)), billion));
    _mm_storeu_pd(out + i + 2, _mm_div_pd(_mm_cvtepi32_pd(_mm_cvttpd_epi32(high)), billion));
    i += 4;
  }
#endif
  for (; i < count; ++i) out[i] = drawDouble();
}

std::int32_t MathRandomStone::genRandInt32() { return word(); }

std::int32_t MathRandomStone::next(std::int32_t bits) {
  // Keeps the low bits: 3 gives the mask 7 and so a result from 0 to 7.
  std::uint32_t mask = (1u << (static_cast<std::uint32_t>(bits) & 31u)) - 1u;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(word()) & mask);
}

std::int32_t MathRandomStone::nextInt(std::int32_t max) { return drawInt(max); }

double MathRandomStone::nextDouble() { return drawDouble(); }

void MathRandomStone::applyFrom(const MathRandomStone& source) {
  // Equal names mean equal words, so position and seed are enough; 0 is no name and forces the
  // copy.
  if (_words == 0 || _words != source._words) {
    _mt = source._mt;
    _words = source._words;
  }
#ifdef M3_RANDOM_WORDS_CHECK
  else if (_mt != source._mt) {
    std::fprintf(stderr, "random stream: words named alike differ\n");
    std::abort();
  }
#endif
  _mti = source._mti;
  _randomInput = source._randomInput;
}

std::array<std::uint32_t, MathRandomStone::N>& MathRandomStone::getMt() {
  // The caller can change the words through this reference, so they lose their name and the next
  // applyFrom copies in full.
  _words = 0;
  return _mt;
}
std::int32_t MathRandomStone::getMti() const { return _mti; }
std::int32_t MathRandomStone::getRandom() const { return _randomInput; }

}  // namespace vantrel::game::generators
