// Falling stones are drawn on every cascade step: once its lists have grown,
// the generator allocates nothing but the stone it hands out. Counts every
// operator new of this test binary.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "vantrel/stonegen/GeneratorFixture.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's temporary buffers take the nothrow form; it must pair with
// the deletes below too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace stonegentest {
namespace {

TEST(GeneratorAllocation, AWarmFallAllocatesOnlyTheNewStone) {
  GenLevel level;
  level.draw({"RGB.", "GBR.", "...."});
  level.add(entry(StoneType::RED, 30));
  level.add(entry(StoneType::GREEN, 30));
  level.add(entry(StoneType::BLUE, 30))->minimum = 1;
  auto periodic = level.add(entry(StoneType::YELLOW, 10));
  periodic->isPeriod = true;
  periodic->period = 2;
  level.balance->stones->weighted = true;
  StoneGenerator& generator = level.start();
  for (int i = 0; i < 3; ++i) generator.nextFallStone(3, 0, false, true);

  long plain = allocations.load();
  GameStonePtr reference = std::make_shared<GameStone>(StoneType::RED, 0, 0, nullptr);
  plain = allocations.load() - plain;
  for (int move = 0; move < 6; ++move) {
    level.moves(move);
    const long before = allocations.load();
    GameStonePtr stone = generator.nextFallStone(3, 0, false, true);
    EXPECT_EQ(allocations.load() - before, plain) << "move " << move << " gave " << kindOf(stone);
  }
}

}  // namespace
}  // namespace stonegentest
