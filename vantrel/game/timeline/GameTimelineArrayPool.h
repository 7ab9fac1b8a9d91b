#pragma once
#include <memory>
#include <vector>

namespace vantrel::game::timeline {

class IGameTimelineAction;

// Per-frame action lists, shared by every timeline of the process, so that
// filing under a new frame reuses an emptied list. Inline: a timeline
// borrows and returns one for every frame it files under.
class GameTimelineArrayPool {
 public:
  using ActionList = std::vector<std::shared_ptr<IGameTimelineAction>>;

  // An empty list: the last pooled one, else a new one. The caller owns it
  // until it is returned.
  static std::unique_ptr<ActionList> borrowObject() {
    if (_lists.empty()) return fresh();
    std::unique_ptr<ActionList> list = std::move(_lists.back());
    _lists.pop_back();
    return list;
  }
  // borrowObject into an empty slot.
  static void borrowInto(std::unique_ptr<ActionList>& slot) {
    if (_lists.empty()) {
      slot = fresh();
      return;
    }
    // Released, not swapped: the entry popped is then known empty, and its
    // destructor folds away.
    slot.reset(_lists.back().release());
    _lists.pop_back();
  }
  // Empties the list (its entries released in order) and keeps it for the
  // next borrow.
  static void returnObject(std::unique_ptr<ActionList> list) {
    if (!list) return;
    list->clear();
    _lists.push_back(std::move(list));
  }
  static std::size_t pooledCount() { return _lists.size(); }
  // Makes lists until `count` are free, so that a busy first cascade of the
  // process borrows without making any.
  static void keepFree(std::size_t count);

 private:
  static std::unique_ptr<ActionList> fresh();
  // Constant-initialised: there from before any timeline, gone after all.
  static std::vector<std::unique_ptr<ActionList>> _lists;
};

}  // namespace vantrel::game::timeline
