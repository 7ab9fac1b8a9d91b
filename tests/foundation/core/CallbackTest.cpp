#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "foundation/Callback.h"

namespace {

using foundation::Callback;

struct Counter {
  int calls = 0;
  void add() { ++calls; }
  int twice(int v) const { return 2 * v; }
};

TEST(Callback, CallsWhatItWrapsWithItsCapturesAndReturnValue) {
  Counter counter;
  Callback<void()> member(&counter, &Counter::add);
  member();
  member();
  EXPECT_EQ(counter.calls, 2);
  EXPECT_EQ((Callback<int(int)>(&counter, &Counter::twice))(21), 42);

  // A capture past any small size, and one that changes between calls.
  const std::array<long, 16> big{1, 2, 3};
  auto sum = Callback<long()>::lambda([big] { return big[0] + big[1] + big[2]; });
  EXPECT_EQ(sum(), 6);
  auto next = Callback<int()>::lambda([n = 0]() mutable { return ++n; });
  EXPECT_EQ(next(), 1);
  EXPECT_EQ(next(), 2);
  // Copies share the callable, and its captures with it.
  auto copy = next;
  EXPECT_EQ(copy(), 3);

  // A value returned where none is asked for is dropped; one of another type is converted.
  int seen = 0;
  auto dropped = Callback<void()>::lambda([&seen] { return ++seen; });
  dropped();
  EXPECT_EQ(seen, 1);
  EXPECT_DOUBLE_EQ((Callback<double()>::lambda([] { return 3; }))(), 3.0);
}

TEST(Callback, KeepsItsIdentityAndOutlivesAnOwnerThatDropsItWhileItRuns) {
  Counter a;
  Counter b;
  EXPECT_EQ(Callback<void()>(&a, &Counter::add), Callback<void()>(&a, &Counter::add));
  EXPECT_NE(Callback<void()>(&a, &Counter::add), Callback<void()>(&b, &Counter::add));
  auto f = [] {};
  EXPECT_NE(Callback<void()>::lambda(f), Callback<void()>::lambda(f));

  auto owner = std::make_unique<Callback<std::string()>>();
  const std::string text(40, 'x');
  *owner = Callback<std::string()>::lambda([&owner, text] {
    owner.reset();
    return text;
  });
  EXPECT_EQ((*owner)(), text);
  EXPECT_EQ(owner, nullptr);
}

}  // namespace
