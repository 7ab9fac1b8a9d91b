#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace vantrel::game {

class PathItem;

// The process-wide store of free path items, shared by the level's board and
// its headless copy, so that falls allocate nothing once it has grown. Main
// thread only. Each owner releases an item exactly once: an item released
// twice would later be handed to two paths.
class PathItemPool {
 public:
  using PathItemPtr = std::shared_ptr<PathItem>;
  using PathItemList = std::vector<PathItemPtr>;

  PathItemPool() = delete;

  // The last free item, or a new one when none is free, set to the data.
  static PathItemPtr getItem(int pPosX, int pPosY, bool isVisible, bool isFallThu);
  // getItem appended to the path: the item goes from the store straight
  // into the list, and an empty list without room takes a kept one first.
  // Inline: the fall search adds every point so.
  static void append(PathItemList& path, int pPosX, int pPosY, bool isVisible, bool isFallThu) {
    if (_unread && !path.empty()) return;
    if (_unread && path.capacity() != 0)
      path.emplace_back();
    else
      appendItem(path, pPosX, pPosY, isVisible, isFallThu);
  }
  // append, the point's visibility asked only for a point that is kept:
  // without views a stone's second and later points are dropped unasked.
  template <class Visible>
  static void appendAsked(PathItemList& path, int pPosX, int pPosY, Visible visible, bool isFallThu) {
    if (_unread) {
      if (!path.empty()) return;
      if (path.capacity() != 0) {
        path.emplace_back();
        return;
      }
    }
    appendItem(path, pPosX, pPosY, visible(), isFallThu);
  }
  // A stone's path list given back when the stone goes, for the next new
  // stone's first step; the points nothing else holds are pooled (a swap's
  // or a belt's path is never released by a fall).
  static void keepList(PathItemList& path) noexcept;
  // The same for a stone's belt path (kept apart: belt paths are longer),
  // and an empty kept one for the next belt move, or none.
  static void keepBeltList(PathItemList& path) noexcept;
  static PathItemList takeBeltList();
  static void releaseItem(PathItemPtr item);
  // Releases every item in list order; the list itself is left as it is.
  static void releasePathItems(const PathItemList* pathItems);
  static void releasePathItems(const PathItemList& pathItems) { releasePathItems(&pathItems); }
  // The same, the items moved out of the list, which is left empty. Inline:
  // a step's unread points are all empty and need no pooling.
  static void releasePath(PathItemList& path) {
    // Empty points need no pooling and are dropped from the back: an unread
    // step's one point goes without a walk of the list.
    while (!path.empty() && !path.back()) path.pop_back();
    if (!path.empty()) poolPath(path);
  }
  // Free items in the pool.
  static std::size_t size();
  // Makes items until `count` are free: a board's set-up asks for room for
  // its busiest falls, so that the first ones of the process take no new
  // item.
  static void keepFree(std::size_t count);
  // Makes spare lists until `count` are kept, for as many new stones' first
  // paths: a busy cascade makes hundreds of stones while the ones it removed
  // still hold their lists.
  static void keepLists(std::size_t count);
  // Room in the store of belt lists for `count` of them, so that stones
  // going with their belt paths give them back without growing it.
  static void keepBeltRoom(std::size_t count);
  static std::size_t spareLists();

  // While one is alive, append gives an empty path one empty (null) point
  // and a path with a point nothing: the step's paths go back unread (a
  // headless board, or no stone views), and only whether a path is empty
  // tells that its stone moved. Scoped; the last one opened decides.
  class UnreadPoints {
   public:
    explicit UnreadPoints(bool unread) noexcept : _was(_unread) { _unread = unread; }
    ~UnreadPoints() { _unread = _was; }
    UnreadPoints(const UnreadPoints&) = delete;
    UnreadPoints& operator=(const UnreadPoints&) = delete;

   private:
    bool _was;
  };

 private:
  static void appendItem(PathItemList& path, int pPosX, int pPosY, bool isVisible, bool isFallThu);
  // releasePath for a path that holds items.
  static void poolPath(PathItemList& path);
  // The list's points held by it alone, cleaned into the store; the list
  // keeps them until it is cleared.
  static void poolSoleItems(PathItemList& path) noexcept;
  static PathItemList& _items();
  static inline bool _unread = false;
};

}  // namespace vantrel::game
