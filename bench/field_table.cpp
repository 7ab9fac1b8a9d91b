// The board table's hot paths: filling a 9 x 9 board with stones and the
// selections that match finding, falls and move search run every cycle.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/ALL.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/selector/MOVABLE.h"
#include "vantrel/game/selector/SelectType.h"

namespace {

using vantrel::game::FieldTable;
using vantrel::game::GameStone;
using vantrel::game::StoneType;
using vantrel::game::selector::Area;
using vantrel::game::selector::SelectType;

// A colour per cell in a fixed pattern, every tenth stone under a net so that
// MOVABLE rejects some.
void fill(FieldTable& table) {
  // The modulus is the number of regular colours, so the pattern uses all of them, however many
  // there are.
  const auto& colours = StoneType::regularsTypes();
  for (int x = 0; x < table.width(); ++x) {
    for (int y = 0; y < table.height(); ++y) {
      auto stone =
          std::make_shared<GameStone>(colours[static_cast<std::size_t>(x * 3 + y) % colours.size()], x, y);
      // The cell index runs row by row. On a board nine wide, index 10 is (1,1) and 20 is (2,2),
      // so the nets lie on the main diagonal: 9 netted stones and 72 free ones.
      if ((x + y * table.width()) % 10 == 0) stone->netLevel = 1;
      table.putStone(x, y, std::move(stone));
    }
  }
}

// The active area is set to the whole board, so ACTIVE_FIELD and ALL_FIELD cover the same 81 cells
// and their timings can be compared.
std::shared_ptr<FieldTable> nineByNine() {
  auto table = std::make_shared<FieldTable>();
  table->resize(9, 9);
  table->setActiveSize(9, 9);
  fill(*table);
  return table;
}

void BM_FillNineByNine(benchmark::State& state) {
  // One table serves all rounds, so from the second round on each put replaces a stone of the
  // round before, and that replacement is part of the time.
  FieldTable table;
  table.resize(9, 9);
  for (auto _ : state) {
    fill(table);
    // Makes the compiler treat the stored stones as observed, so the writes are not dropped.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_FillNineByNine);

void BM_SelectAll(benchmark::State& state) {
  auto table = nineByNine();
  vantrel::game::selector::ALL all;
  FieldTable::StoneList list;
  // Room for the whole board is reserved once and kept by clear, so the rounds measure the
  // selection and not the growth of the list.
  list.reserve(81);
  for (auto _ : state) {
    list.clear();
    table->selectStones(&all, SelectType::ALL_FIELD, nullptr, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_SelectAll);

// The same selection as BM_SelectAll, collected as StoneRefs. The gap between the two is the cost
// of the list's element type.
void BM_SelectAllRefs(benchmark::State& state) {
  auto table = nineByNine();
  vantrel::game::selector::ALL all;
  FieldTable::StoneRefs list;
  list.reserve(81);
  for (auto _ : state) {
    list.clear();
    table->selectStones(&all, SelectType::ALL_FIELD, nullptr, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_SelectAllRefs);

void BM_SelectMovableActiveRefs(benchmark::State& state) {
  auto table = nineByNine();
  FieldTable::StoneRefs list;
  list.reserve(81);
  for (auto _ : state) {
    list.clear();
    table->selectStones(vantrel::game::selector::MOVABLE::instance, SelectType::ACTIVE_FIELD, nullptr, list);
    benchmark::DoNotOptimize(list.data());
  }
  // The rate counts cells looked at, not stones found: the netted diagonal is rejected, yet 81 is
  // still the base.
  state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_SelectMovableActiveRefs);

void BM_SelectMovableActive(benchmark::State& state) {
  auto table = nineByNine();
  FieldTable::StoneList list;
  list.reserve(81);
  for (auto _ : state) {
    list.clear();
    table->selectStones(vantrel::game::selector::MOVABLE::instance, SelectType::ACTIVE_FIELD, nullptr, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_SelectMovableActive);

void BM_SelectNoConditionNewList(benchmark::State& state) {
  auto table = nineByNine();
  for (auto _ : state) {
    // With no output list passed in, each round gets a fresh list, so its allocation is timed
    // here, unlike in the cases that reuse one.
    FieldTable::StoneList list = table->selectStones(nullptr, SelectType::ALL_FIELD);
    benchmark::DoNotOptimize(list.data());
  }
  state.SetItemsProcessed(state.iterations() * 81);
}
BENCHMARK(BM_SelectNoConditionNewList);

void BM_SelectRadialRing(benchmark::State& state) {
  auto table = nineByNine();
  vantrel::game::selector::ALL all;
  // Centred on (4,4), the middle cell of the board. The area is owned here and lent as a raw
  // pointer, so it must outlive the loop.
  auto ring = Area::radial(4, 4, 3, 1);
  FieldTable::StoneList list;
  list.reserve(25);
  for (auto _ : state) {
    list.clear();
    table->selectStones(&all, SelectType::ACTIVE_FIELD, ring.get(), list);
    benchmark::DoNotOptimize(list.data());
  }
  // The base is 25 here, so this rate is not on the same scale as the whole-board cases.
  state.SetItemsProcessed(state.iterations() * 25);
}
BENCHMARK(BM_SelectRadialRing);

void BM_PrioritySelectorTen(benchmark::State& state) {
  auto table = nineByNine();
  auto random = std::make_shared<vantrel::game::generators::RandomGenerator>();
  random->initSeed(1);
  // The table must have its random source before prioritySelector runs. It is seeded once, not per
  // round, so successive rounds continue one sequence.
  table->random(random);
  vantrel::game::selector::ALL all;
  FieldTable::SelectorList selectors{vantrel::game::selector::MOVABLE::instance, &all};
  FieldTable::StoneList result;
  for (auto _ : state) {
    result.clear();
    table->prioritySelector(selectors, &all, 10, nullptr, result);
    benchmark::DoNotOptimize(result.data());
  }
}
BENCHMARK(BM_PrioritySelectorTen);

}  // namespace
