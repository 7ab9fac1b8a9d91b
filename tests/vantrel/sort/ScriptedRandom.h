#pragma once
#include <deque>

#include "foundation/misc/IRandomSource.h"

namespace sorttest {

// Hands out the given fractions in order (0.9 once they run out) and counts
// the draws.
class ScriptedRandom : public vantrel::misc::IRandomSource {
 public:
  ScriptedRandom(std::initializer_list<double> values = {}) : _values(values) {}
  double nextDouble() override {
    ++draws;
    if (_values.empty()) return 0.9;
    double v = _values.front();
    _values.pop_front();
    return v;
  }
  int nextInt(int) override { return 0; }

  int draws = 0;

 private:
  std::deque<double> _values;
};

}  // namespace sorttest
