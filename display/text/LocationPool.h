#pragma once
#include <memory>
#include <vector>

namespace lumen::text {

// Placed glyphs and lists of them, lent out by a layout and all taken back
// at once, so that a warm layout allocates nothing.
template <class T>
class LocationPool {
 public:
  using List = std::vector<T*>;

  LocationPool(std::size_t instances, std::size_t lists) {
    mFree.reserve(instances);
    mLoaned.reserve(instances * 4);
    mFreeLists.reserve(lists);
    mLoanedLists.reserve(lists);
  }

  T* instance() {
    T* t;
    if (mFree.empty()) {
      mStore.push_back(std::make_unique<T>());
      t = mStore.back().get();
    } else {
      t = mFree.back();
      mFree.pop_back();
    }
    mLoaned.push_back(t);
    return t;
  }

  List* list() {
    List* l;
    if (mFreeLists.empty()) {
      mListStore.push_back(std::make_unique<List>());
      l = mListStore.back().get();
    } else {
      l = mFreeLists.back();
      mFreeLists.pop_back();
    }
    l->clear();
    mLoanedLists.push_back(l);
    return l;
  }

  void recharge() {
    for (T* t : mLoaned) {
      *t = T{};
      mFree.push_back(t);
    }
    mLoaned.clear();
    for (List* l : mLoanedLists) {
      l->clear();
      mFreeLists.push_back(l);
    }
    mLoanedLists.clear();
  }

 private:
  std::vector<std::unique_ptr<T>> mStore;
  std::vector<T*> mFree, mLoaned;
  std::vector<std::unique_ptr<List>> mListStore;
  std::vector<List*> mFreeLists, mLoanedLists;
};

}  // namespace lumen::text
