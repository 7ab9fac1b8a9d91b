#pragma once
#include "foundation/misc/GlobalRandom.h"
#include "foundation/misc/IRandomSource.h"
#include "foundation/misc/sort/ISorter.h"

namespace vantrel::misc::sort {

// A random order: each comparison of two different elements draws one
// fraction (from the given source, else the process-wide one) and answers
// 1 above 0.5, else -1. The same element compares 0 without a draw.
template <class T>
class RandomSorter : public ISorter<T> {
 public:
  explicit RandomSorter(IRandomSource* random = nullptr) : _random(random) {}

  int compare(const T& a, const T& b) override {
    if (a == b) return 0;
    return GlobalRandom::fraction(_random) > 0.5 ? 1 : -1;
  }

 private:
  IRandomSource* _random;
};

}  // namespace vantrel::misc::sort
