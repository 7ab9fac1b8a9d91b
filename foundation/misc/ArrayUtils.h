#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "foundation/misc/ArrayExtension.h"
#include "foundation/misc/GlobalRandom.h"
#include "foundation/misc/IRandomSource.h"
#include "foundation/misc/sort/ISorter.h"
#include "foundation/misc/sort/RandomSorter.h"

namespace vantrel::misc {

// Array operations shared by the board, the generators and the dialogs.
// The sort and the shuffle take part in replays: sorters may draw random
// numbers inside compare, so the sequence of comparisons made by quicksort
// must never change. A random source of null means the process-wide one.
class ArrayUtils {
 public:
  template <class T>
  static void sortArray(std::vector<T>& array, sort::ISorter<T>& sorter) {
    if (!array.empty()) quicksort(array, 0, static_cast<int>(array.size()) - 1, sorter);
  }

  // Sorts lo..hi (both included) in place.
  template <class T>
  static void quicksort(std::vector<T>& array, int lo, int hi, sort::ISorter<T>& sorter) {
    quicksortFunc(array, lo, hi, [&sorter](const T& a, const T& b) { return sorter.compare(a, b); });
  }

  template <class T, class F>
  static void sortFunc(std::vector<T>& array, F&& compare) {
    if (!array.empty()) quicksortFunc(array, 0, static_cast<int>(array.size()) - 1, compare);
  }

  template <class T, class F>
  static void quicksortFunc(std::vector<T>& array, int lo, int hi, F&& compare) {
    quicksortFront(array, lo, hi, std::numeric_limits<int>::max(), compare);
  }

  // quicksortFunc with the parts that lie wholly at or past `keep` left
  // unsorted: a part's sort moves only its own places, so the places before
  // `keep` come out as the whole sort leaves them, after the same
  // comparisons.
  template <class T, class F>
  static void quicksortFront(std::vector<T>& array, int lo, int hi, int keep, F&& compare) {
    do {
      const T pivot = array[static_cast<std::size_t>((lo + hi) / 2)];
      int i = lo;
      int j = hi;
      while (i <= j) {
        while (i < hi && compare(array[static_cast<std::size_t>(i)], pivot) < 0) ++i;
        while (j > lo && compare(array[static_cast<std::size_t>(j)], pivot) > 0) --j;
        if (i <= j) {
          std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(j)]);
          ++i;
          --j;
        }
      }
      if (lo < j) quicksortFront(array, lo, j, keep, compare);
      lo = i;
    } while (lo < hi && lo < keep);
  }

  // What quicksortFront leaves of lo..hi when every comparison ties, without
  // comparing: both ends step in on every swap, so each part it looks at is
  // turned around and split at its middle.
  template <class T>
  static void tiedQuicksortFront(std::vector<T>& array, int lo, int hi, int keep) {
    do {
      std::reverse(array.begin() + lo, array.begin() + hi + 1);
      const int length = hi - lo + 1;
      const int i = lo + (length + 1) / 2;
      const int j = lo + length / 2 - 1;
      if (lo < j) tiedQuicksortFront(array, lo, j, keep);
      lo = i;
    } while (lo < hi && lo < keep);
  }

  // Ascending, ignoring ASCII case.
  static void sortStringsArray(std::vector<std::string>& array);
  static int _stringSortuingFunc(const std::string& a, const std::string& b);

  template <class T>
  static void randomSort(std::vector<T>& array, IRandomSource* random) {
    sort::RandomSorter<T> sorter(random);
    sortArray(array, sorter);
  }

  // How many draws the shuffle takes at a time.
  static constexpr std::size_t SHUFFLE_BATCH = 32;

  // Fisher-Yates from the end; j is rounded, not truncated, so it can equal
  // the upper index. The draws are taken a batch at a time, in the order
  // the swaps use them: the spawns and falls shuffle every frame.
  template <class T>
  static void shuffleArray(std::vector<T>& array, IRandomSource* random = nullptr) {
    if (array.size() < 2) return;
    IRandomSource& source = random ? *random : GlobalRandom::instance();
    double fractions[SHUFFLE_BATCH];
    for (std::size_t upper = array.size() - 1; upper >= 1;) {
      const std::size_t count = std::min(upper, SHUFFLE_BATCH);
      source.nextDoubles(fractions, count);
      for (std::size_t i = 0; i < count; ++i, --upper) {
        // The sum is positive, so the cast's truncation is the floor. Both
        // values lie far below 2^63: the signed casts give what the unsigned
        // ones would, each in one instruction instead of a test and a branch.
        const double top = static_cast<double>(static_cast<std::int64_t>(upper));
        auto j = static_cast<std::size_t>(static_cast<std::int64_t>(rangeOf(0, top, fractions[i]) + 0.5));
        std::swap(array[upper], array[j]);
      }
    }
  }

  // The draws shuffleArray makes for a list of `size`, in its batches, with
  // nothing moved: for a caller that reads no order of the list but must
  // leave the stream where the shuffle would.
  static void drawShuffle(std::size_t size, IRandomSource* random = nullptr) {
    if (size < 2) return;
    IRandomSource& source = random ? *random : GlobalRandom::instance();
    double fractions[SHUFFLE_BATCH];
    for (std::size_t left = size - 1; left > 0;) {
      const std::size_t count = std::min(left, SHUFFLE_BATCH);
      source.nextDoubles(fractions, count);
      left -= count;
    }
  }

  // (upper - lower) * r + lower, r a fraction in [0, 1).
  static double randRange(double lower, double upper, IRandomSource* random = nullptr) {
    return rangeOf(lower, upper, random ? random->nextDouble() : GlobalRandom::fraction(nullptr));
  }
  static double rangeOf(double lower, double upper, double fraction) { return (upper - lower) * fraction + lower; }

  template <class T>
  static void swapInArray(std::vector<T>& array, std::size_t first, std::size_t second) {
    std::swap(array[first], array[second]);
  }

  // Appends min(numToSelect, length) elements of from, chosen by selection
  // sampling from the end (so in order of descending index).
  template <class T>
  static void fillRandomVec(const std::vector<T>& from, std::vector<T>& dest, int numToSelect,
                            IRandomSource* random = nullptr) {
    std::size_t n = from.size();
    while (numToSelect > 0 && n > 0) {
      double r = GlobalRandom::fraction(random);
      if (r < static_cast<double>(numToSelect) / static_cast<double>(n)) {
        T picked = from[n - 1];  // from may be dest itself
        dest.push_back(std::move(picked));
        --numToSelect;
      }
      --n;
    }
  }

  // Appends the first numToSelect elements of from (all when it is shorter).
  template <class T>
  static void fillList(const std::vector<T>& from, std::vector<T>& dest, int numToSelect) {
    std::size_t count = numToSelect > 0 ? static_cast<std::size_t>(numToSelect) : 0;
    if (count > from.size()) count = from.size();
    for (std::size_t i = 0; i < count; ++i) {
      T item = from[i];
      dest.push_back(std::move(item));
    }
  }

  template <class T>
  static void fillArray(std::vector<T>& array, const T& value) {
    for (auto& slot : array) slot = value;
  }

  template <class T>
  static bool listsEqual(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

  template <class T>
  static void clearArray(std::vector<T>& array) {
    ArrayExtension::Clear(array);
  }

  template <class T>
  static void joinArrays(std::vector<T>& target, const std::vector<T>& source) {
    const std::size_t count = source.size();  // source may be target itself
    target.reserve(target.size() + count);
    for (std::size_t i = 0; i < count; ++i) target.push_back(source[i]);
  }
};

}  // namespace vantrel::misc
