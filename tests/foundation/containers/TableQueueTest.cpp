/*
 * Checks a fixed-size grid, a linked queue and a keys-or-elements iterator through their public
 * calls, with each test building its own objects. The grid tests pin how a position maps to one
 * linear index and what comes back for positions outside the grid. The queue tests walk the nodes
 * from the head and check tail and length separately, since all three must agree after a change.
 * The iterator test reads one map through two element types, then an array and a none value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/matrix/Table.h"
#include "foundation/types/Queue.h"
#include "foundation/utils/IteratorWrapper.h"

using Item = std::shared_ptr<std::string>;
using vantrel::matrix::Table;

namespace {
// Allocates anew on each call, so two items with equal text are still different pointers.
Item item(const char* s) { return std::make_shared<std::string>(s); }

std::vector<std::string> contents(const types::Queue<std::string>& q) {
  std::vector<std::string> out;
  for (auto n = q.head(); n; n = n->next) out.push_back(n->data);
  return out;
}
}  // namespace

TEST(Table, PositionsAndRanges) {
  Table<Item> t(3, 2);
  EXPECT_EQ(t.width(), 3);
  EXPECT_EQ(t.height(), 2);
  // With rows laid end to end this is 1 * 3 + 2 = 5, the last of the six slots.
  EXPECT_EQ(t.getIndex(2, 1), 5);
  int empty = 0;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) empty += t.getItemFast(x, y) == nullptr;
  EXPECT_EQ(empty, 6);
  // Lower bounds are inclusive and upper bounds exclusive: x runs 0 to 2 and y 0 to 1. Each
  // failing case breaks just one of the four bounds.
  struct Case { int x, y; bool in; } cases[] = {
      {0, 0, true}, {2, 1, true}, {3, 0, false}, {0, -1, false}, {-1, 0, false}, {0, 2, false}};
  for (const auto& c : cases) EXPECT_EQ(t.isInRange(c.x, c.y), c.in) << c.x << "," << c.y;

  auto a = item("a"), b = item("b");
  EXPECT_EQ(t.putItem(2, 1, a), nullptr);
  EXPECT_EQ(t.putItem(2, 1, b), a);  // the old item comes back
  EXPECT_EQ(t.getItem(2, 1), b);
  EXPECT_EQ(t.putItem(3, 0, a), nullptr);  // out of range: nothing stored
  EXPECT_EQ(t.getItem(3, 0), nullptr);
  EXPECT_EQ(t.getItem(0, -1), nullptr);
  // Both positions work out to index 3 (0 * 3 + 3 and 1 * 3 + 0), so a range check on the index
  // alone would let the put at (3, 0) land here.
  EXPECT_EQ(t.getItem(0, 1), nullptr);  // x = 3 of row 0 must not alias (0, 1)
  t.dispose();
  // Disposing drops the items but not the dimensions, so an in-range read still works and gives
  // the default.
  EXPECT_EQ(t.getItem(2, 1), nullptr);
  EXPECT_EQ(t.width(), 3);
}

TEST(Table, ColumnsRowsAndSwap) {
  Table<int> t(2, 3);
  t.putItem(1, 0, 10);
  t.putItem(1, 2, 12);
  t.putItem(0, 1, 1);
  EXPECT_EQ(t.getColumn(1), (std::vector<int>{10, 0, 12}));
  EXPECT_EQ(t.getRow(1), (std::vector<int>{1, 0}));
  // Unchecked, x = 2 at width 2 would give indexes 2, 4 and 6: the first is (0, 1), which holds 1,
  // and the last is past the six slots.
  EXPECT_EQ(t.getColumn(2), (std::vector<int>{0, 0, 0}));  // out of range: defaults, not row 1's items

  t.swap(1, 0, 0, 1);
  EXPECT_EQ(t.getItem(1, 0), 1);
  EXPECT_EQ(t.getItem(0, 1), 10);
  // The 12 stored at (1, 2) is replaced by the default and is lost from the table.
  t.swap(1, 2, 5, 5);  // with an out-of-range end the in-range one is emptied
  EXPECT_EQ(t.getItem(1, 2), 0);
  t.swap(-1, 0, 1, 0);
  EXPECT_EQ(t.getItem(1, 0), 0);
}

TEST(Table, SizeBelowOneHasNoPositions) {
  for (auto [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-2, 2}}) {
    Table<int> t(w, h);
    EXPECT_FALSE(t.isInRange(0, 0));
    EXPECT_EQ(t.putItem(0, 0, 5), 0);
    EXPECT_EQ(t.getItem(0, 0), 0);
    // A row's length follows the width alone, so a 3 by 0 table still gives a row of three
    // defaults. A negative size counts as 0.
    EXPECT_TRUE(t.getRow(0).size() == static_cast<std::size_t>(std::max(w, 0)));
    EXPECT_TRUE(t.getColumn(0).size() == static_cast<std::size_t>(std::max(h, 0)));
  }
}

TEST(Queue, PushUnshiftShift) {
  types::Queue<std::string> q;
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(q.shift(), "");  // empty: default item, nothing changes
  EXPECT_EQ(q.length(), 0);
  q.push("p");
  q.push("q");
  q.unshift("u");
  EXPECT_EQ(contents(q), (std::vector<std::string>{"u", "p", "q"}));
  EXPECT_EQ(q.length(), 3);
  EXPECT_EQ(q.tail()->data, "q");
  EXPECT_EQ(q.shift(), "u");
  EXPECT_EQ(q.shift(), "p");
  EXPECT_EQ(q.shift(), "q");
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(q.head(), nullptr);
  // A tail left on the removed node could make the next push link behind it, out of reach from the
  // head.
  EXPECT_EQ(q.tail(), nullptr);
  EXPECT_EQ(q.length(), 0);
  q.push("kept");
  auto held = q.head();
  EXPECT_EQ(q.shift(), "kept");
  EXPECT_EQ(held->data, "kept");  // a node someone holds keeps its data
  q.unshift("only");  // unshift on an empty queue sets the tail too
  EXPECT_EQ(q.tail(), q.head());
  q.push("next");
  EXPECT_EQ(contents(q), (std::vector<std::string>{"only", "next"}));
}

TEST(Queue, RemoveNode) {
  types::Queue<std::string> q;
  for (const char* s : {"a", "b", "c", "b"}) q.push(s);
  q.removeNode("x");
  EXPECT_EQ(q.length(), 4);
  q.removeNode("b");  // the first match only
  EXPECT_EQ(contents(q), (std::vector<std::string>{"a", "c", "b"}));
  q.removeNode("b");  // the last: its predecessor becomes the tail
  EXPECT_EQ(q.tail()->data, "c");
  // A link left here would keep the removed node within reach of a walk from the head.
  EXPECT_EQ(q.tail()->next, nullptr);
  q.push("d");
  EXPECT_EQ(contents(q), (std::vector<std::string>{"a", "c", "d"}));
  q.removeNode("a");  // the head
  EXPECT_EQ(q.head()->data, "c");
  q.removeNode("c");
  q.removeNode("d");
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(q.tail(), nullptr);
  EXPECT_EQ(q.length(), 0);
}

TEST(Queue, ObjectsByIdentityAndClear) {
  types::Queue<Item> q;
  auto a = item("same"), b = item("same");
  q.push(a);
  q.push(b);
  q.removeNode(item("same"));  // equal text, other object: no match
  EXPECT_EQ(q.length(), 2);
  q.removeNode(b);
  EXPECT_EQ(q.tail()->data, a);
  // If each node released the next from its own destructor, the calls would nest once per node and
  // could exhaust the stack.
  for (int i = 0; i < 200000; ++i) q.push(a);  // dropping a long chain must not recurse
  auto held = q.head();
  q.clear();
  EXPECT_TRUE(q.isEmpty());
  EXPECT_EQ(q.length(), 0);
  EXPECT_EQ(q.tail(), nullptr);
  EXPECT_NE(held->next, nullptr);  // a node someone holds keeps its link
}

TEST(IteratorWrapper, KeysOrElements) {
  using foundation::Value;
  Value map = Value::map({{"10", 1}, {"b", 2}});
  vantrel::utils::IteratorWrapper<std::string> keys(map);
  std::vector<std::string> seen;
  while (keys.hasNext()) seen.push_back(keys.next());
  EXPECT_EQ(seen, (std::vector<std::string>{"10", "b"}));

  vantrel::utils::IteratorWrapper<int> numericKeys(map);
  // The same key "10" is converted to the wrapper's element type.
  EXPECT_EQ(numericKeys.next(), 10);

  Value array = Value::array({3, 4});
  vantrel::utils::IteratorWrapper<int> elements(array);
  EXPECT_TRUE(elements.hasNext());
  EXPECT_EQ(elements.next(), 3);
  EXPECT_EQ(elements.next(), 4);
  EXPECT_FALSE(elements.hasNext());
  EXPECT_EQ(elements.next(), 0);

  // The braces matter: with parentheses this would declare a function instead of a wrapper.
  vantrel::utils::IteratorWrapper<Value> none{Value()};
  EXPECT_FALSE(none.hasNext());
}
