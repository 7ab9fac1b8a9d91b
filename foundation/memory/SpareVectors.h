#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "foundation/memory/ThreadKept.h"

namespace foundation::memory {

// Emptied vectors kept with their capacity, for a member list of an object
// made and dropped at a high rate: the object takes a spare in its
// constructor and gives its list back, cleared, in its destructor, so a
// warm path allocates no list. Per thread; lists longer than MAX_CAPACITY
// and spares beyond MAX_SPARES are let go. Lists of different uses take
// different tags, so that a short list of one use is not handed to another
// that needs a long one.
template <class T, class Tag = void>
class SpareVectors {
 public:
  static constexpr std::size_t MAX_SPARES = 1024;
  static constexpr std::size_t MAX_CAPACITY = 256;

  static std::vector<T> take() {
    std::vector<std::vector<T>>* spares = store();
    if (spares == nullptr || spares->empty()) return {};
    std::vector<T> list = std::move(spares->back());
    spares->pop_back();
    return list;
  }

  // Clears the list first: what it holds may give lists back meanwhile.
  static void give(std::vector<T>& list) noexcept {
    list.clear();
    if (list.capacity() == 0 || list.capacity() > MAX_CAPACITY) return;
    std::vector<std::vector<T>>* spares = store();
    if (spares == nullptr || spares->size() >= MAX_SPARES) return;
    try {
      spares->push_back(std::move(list));
    } catch (...) {
      // Out of memory: the list is simply freed.
    }
  }

  static std::size_t spares() {
    const std::vector<std::vector<T>>* list = store();
    return list ? list->size() : 0;
  }

 private:
  // None once the thread's store is gone: an object destroyed that late
  // frees its list.
  static std::vector<std::vector<T>>* store() { return threadKept<std::vector<std::vector<T>>, SpareVectors>(); }
};

}  // namespace foundation::memory
