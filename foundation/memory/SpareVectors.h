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

  // Room for `count` lists given back at once, none handed out: the store
  // holds that many spares without growing, and with a `capacity` the
  // `count` spares on top have at least it, new ones added where fewer wait
  // (past MAX_CAPACITY, only the store's room: such a list is let go).
  static void reserve(std::size_t count, std::size_t capacity = 0) {
    std::vector<std::vector<T>>* spares = store();
    if (spares == nullptr) return;
    if (count > MAX_SPARES) count = MAX_SPARES;
    if (capacity == 0 || capacity > MAX_CAPACITY) {
      spares->reserve(count);
      return;
    }
    const std::size_t kept = spares->size() < count ? spares->size() : count;
    for (std::size_t k = spares->size() - kept; k < spares->size(); ++k)
      if ((*spares)[k].capacity() < capacity) (*spares)[k].reserve(capacity);
    while (spares->size() < count) {
      spares->emplace_back();
      spares->back().reserve(capacity);
    }
  }

  // New spares of `capacity` until `count` wait, the ones already there
  // kept as they are. Each is given as a list coming back is, so the store
  // grows as it would by taking them back and its limits hold: a capacity
  // past MAX_CAPACITY adds none.
  static void topUp(std::size_t count, std::size_t capacity) {
    while (spares() < count) {
      const std::size_t before = spares();
      std::vector<T> list;
      list.reserve(capacity);
      give(list);
      // The store is full or gone, or such a list is not kept.
      if (spares() == before) break;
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
