#include "foundation/misc/GlobalRandom.h"

namespace vantrel::misc {

GlobalRandom& GlobalRandom::instance() {
  static GlobalRandom random;
  return random;
}

double GlobalRandom::fraction(IRandomSource* source) {
  return source ? source->nextDouble() : instance().nextDouble();
}

GlobalRandom::GlobalRandom() {
  std::random_device device;
  _engine.seed(device());
}

double GlobalRandom::nextDouble() {
  // 53 random bits, so the result is always below 1.
  std::uint64_t a = _engine() >> 5;
  std::uint64_t b = _engine() >> 6;
  return static_cast<double>(a * 67108864u + b) / 9007199254740992.0;
}

int GlobalRandom::nextInt(int max) {
  if (max == 0) return 0;
  int value = static_cast<int>(_engine() & 0x7FFFFFFFu);
  return value % max;
}

void GlobalRandom::seed(std::uint32_t value) { _engine.seed(value); }

}  // namespace vantrel::misc
