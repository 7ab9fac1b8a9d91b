#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/memory/ThreadKept.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using foundation::memory::makeRecycled;
using foundation::memory::Recycler;
using foundation::memory::SpareVectors;

struct Small {
  explicit Small(bool* gone = nullptr) : gone(gone) {}
  ~Small() {
    if (gone) *gone = true;
  }
  bool* gone;
  char payload[40] = {};
};

struct Large {
  char payload[Recycler::MAX_BLOCK * 2] = {};
};

TEST(Recycler, ADroppedBlockServesTheNextObjectOfItsSizeOnly) {
  auto first = makeRecycled<Small>();
  const void* where = first.get();
  first.reset();
  const std::size_t idle = Recycler::idleBlocks();
  // Another size class leaves the idle block alone.
  auto other = makeRecycled<std::vector<int>>(3, 7);
  EXPECT_EQ(Recycler::idleBlocks(), idle);
  auto second = makeRecycled<Small>();
  EXPECT_EQ(second.get(), where);
  EXPECT_EQ(Recycler::idleBlocks(), idle - 1);
  // Big objects come from the heap and never wait in a list.
  const std::size_t before = Recycler::idleBlocks();
  makeRecycled<Large>().reset();
  EXPECT_EQ(Recycler::idleBlocks(), before);
}

TEST(Recycler, EachSizeClassCountsItsOwnIdleBlocks) {
  // 200 and 193 share a class; 232 is another.
  ASSERT_EQ(Recycler::blockBytes(200), Recycler::blockBytes(193));
  ASSERT_NE(Recycler::blockBytes(200), Recycler::blockBytes(232));
  void* block = Recycler::take(200);
  const std::size_t same = Recycler::idleBlocks(193);
  const std::size_t other = Recycler::idleBlocks(232);
  const std::size_t all = Recycler::idleBlocks();
  Recycler::give(block, 200);
  EXPECT_EQ(Recycler::idleBlocks(200), same + 1);
  EXPECT_EQ(Recycler::idleBlocks(193), same + 1);
  EXPECT_EQ(Recycler::idleBlocks(232), other);
  EXPECT_EQ(Recycler::idleBlocks(), all + 1);
  block = Recycler::take(193);
  EXPECT_EQ(Recycler::idleBlocks(200), same);
  EXPECT_EQ(Recycler::idleBlocks(), all);
  Recycler::give(block, 193);
  // Sizes the heap serves never wait.
  for (std::size_t bytes : {std::size_t{0}, Recycler::MAX_BLOCK + 1}) {
    EXPECT_EQ(Recycler::blockBytes(bytes), 0u);
    Recycler::give(Recycler::take(bytes), bytes);
    EXPECT_EQ(Recycler::idleBlocks(bytes), 0u);
  }
}

TEST(Recycler, AWeakReferenceKeepsTheBlockOutOfTheList) {
  bool gone = false;
  auto owner = makeRecycled<Small>(&gone);
  std::weak_ptr<Small> watcher = owner;
  const std::size_t idle = Recycler::idleBlocks();
  owner.reset();
  EXPECT_TRUE(gone);
  EXPECT_TRUE(watcher.expired());
  EXPECT_EQ(Recycler::idleBlocks(), idle);
  watcher.reset();
  EXPECT_EQ(Recycler::idleBlocks(), idle + 1);
}

#if defined(__SANITIZE_ADDRESS__)
TEST(Recycler, AnIdleBlockIsPoisonedUntilTakenAgain) {
  auto object = makeRecycled<Small>();
  const char* where = reinterpret_cast<const char*>(object.get());
  object.reset();
  EXPECT_TRUE(__asan_address_is_poisoned(where + sizeof(void*)));
  object = makeRecycled<Small>();
  ASSERT_EQ(reinterpret_cast<const char*>(object.get()), where);
  EXPECT_FALSE(__asan_address_is_poisoned(where + sizeof(void*)));
}
#endif

TEST(Recycler, AThreadKeepsItsOwnListsAndFreesThemWhenItEnds) {
  const std::size_t idle = Recycler::idleBlocks();
  std::size_t idleThere = 0;
  std::thread worker([&idleThere] {
    std::vector<std::shared_ptr<Small>> objects;
    for (int i = 0; i < 8; ++i) objects.push_back(makeRecycled<Small>());
    objects.clear();
    idleThere = Recycler::idleBlocks();
  });
  worker.join();
  EXPECT_EQ(idleThere, 8u);
  // The leak checker sees the worker's blocks freed at its end.
  EXPECT_EQ(Recycler::idleBlocks(), idle);
}

struct ListTag;
using Lists = SpareVectors<int, ListTag>;

TEST(SpareVectors, AGivenListComesBackEmptyWithItsCapacity) {
  std::vector<int> list = Lists::take();
  list.assign(20, 1);
  const std::size_t capacity = list.capacity();
  const int* buffer = list.data();
  Lists::give(list);
  EXPECT_TRUE(list.empty());
  std::vector<int> again = Lists::take();
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(again.capacity(), capacity);
  EXPECT_EQ(again.data(), buffer);
  // A list grown past the limit is freed rather than kept.
  again.resize(Lists::MAX_CAPACITY + 1);
  const std::size_t spares = Lists::spares();
  Lists::give(again);
  EXPECT_EQ(Lists::spares(), spares);
}

// An object that outlives its thread's spares (a tween still holding an
// action when the program ends) gives its list to nobody: it is freed.
TEST(SpareVectors, AListGivenAfterTheThreadsSparesAreGoneIsFreed) {
  std::thread([] {
    struct Late {
      std::vector<int> list = std::vector<int>(8, 1);
      ~Late() { Lists::give(list); }
    };
    // Made before the spares, so destroyed after them.
    thread_local Late late;
    EXPECT_EQ(late.list.size(), 8u);
    std::vector<int> warm(4, 1);
    Lists::give(warm);
    EXPECT_GE(Lists::spares(), 1u);
  }).join();
}

// A tree node whose children give their lists back while the parent's own
// list is being emptied.
struct Node {
  struct Tag;
  using Children = SpareVectors<std::shared_ptr<Node>, Tag>;
  Node() : children(Children::take()) {}
  ~Node() { Children::give(children); }
  std::vector<std::shared_ptr<Node>> children;
};

TEST(SpareVectors, ATreeGivesBackEveryListAsItIsDestroyed) {
  const std::size_t spares = Node::Children::spares();
  auto root = std::make_shared<Node>();
  for (int i = 0; i < 3; ++i) {
    auto child = std::make_shared<Node>();
    child->children.push_back(std::make_shared<Node>());
    root->children.push_back(child);
  }
  root.reset();
  // The root's list and its three children's lists (the leaves had none).
  EXPECT_EQ(Node::Children::spares(), spares + 4);
}

// A kept object whose constructor asks for itself (a finder that takes its
// arrays from the kept finder) gets none, and the one made is kept.
struct AsksForItself {
  AsksForItself();
  bool sawItself = true;
};
AsksForItself::AsksForItself() { sawItself = foundation::memory::threadKept<AsksForItself>() != nullptr; }

TEST(ThreadKept, TheObjectIsNoneWhileItIsMadeAndTheSameAfter) {
  std::thread([] {
    AsksForItself* kept = foundation::memory::threadKept<AsksForItself>();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->sawItself);
    EXPECT_EQ(foundation::memory::threadKept<AsksForItself>(), kept);
  }).join();
}

}  // namespace
