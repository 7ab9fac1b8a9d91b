// Match finding and the possible-move search on random boards.
//
// Warm cases: one board per setting, re-coloured at every iteration from a
// pool of 4 096 colourings drawn by a seeded generator, so that neither the
// caches nor the branch predictor can learn a few boards. Re-colouring swaps
// stones that were made beforehand into the cells (no allocation, no
// reference counting); BM_Recolour measures that part alone.
// The warm cases time the search alone (manual timing, the clock's own cost
// taken off), as re-colouring costs more than a search without a match.
// Cold cases: 1 024 distinct board objects visited in a shuffled order.
// "allocs" is the number of heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// g++ 12 takes the counting operators' free for a mismatch once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "../tests/support/CountingAllocator.h"
#pragma GCC diagnostic pop
#include "foundation/Value.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"

namespace {

using namespace vantrel::game;
using testsupport::allocations;

// The board's services that these searches never reach are left empty.
const char* const unusedServices[] = {
    "com.tramlo.vantrel.game.LevelCounter",
    "com.tramlo.vantrel.game.generators.GeneratorContainer",
    "com.tramlo.vantrel.game.BonusProcessor",
    "com.tramlo.vantrel.game.AbstractStonePathfinder",
    "com.tramlo.vantrel.game.ScoreController",
    "com.tramlo.vantrel.game.BarrierExploder",
    "com.tramlo.vantrel.game.LevelCompleteController",
    "com.tramlo.vantrel.game.SuccessfulActionController",
    "com.tramlo.vantrel.game.controllers.ChestController",
    "com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController",
    "com.tramlo.vantrel.game.controllers.WaterController",
    "com.tramlo.vantrel.game.controllers.CellColorController",
    "com.tramlo.vantrel.game.controllers.SandController",
    "com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController",
    "com.tramlo.vantrel.game.controllers.InkController",
    "com.tramlo.vantrel.game.controllers.FlowerController",
    "com.tramlo.vantrel.game.core.controllers.column.ColumnController",
    "com.tramlo.vantrel.game.controllers.HornController",
    "com.tramlo.vantrel.game.controllers.InkwellController",
    "com.tramlo.vantrel.game.controllers.MirrorController",
};

directionRules::IDirectionRule* rule() { return directionRules::RULE_EQUAL_TYPE::instance; }

// Random: any colours. NoMatches: no line of three and no square, but a
// move left. NoMoves: a pattern without any move.
enum class Fill { Random, NoMatches, NoMoves };

using Colouring = std::vector<std::uint8_t>;

// A size × size board with its finders, every cell holding a stone.
struct BenchBoard {
  BenchBoard(int boardSize, int colourCount) : size(boardSize), colours(colourCount) {
    auto& registry = inject::reflection::ClassRegistry::instance();
    injector = std::make_shared<inject::Injector>();
    for (const char* name : unusedServices) injector->map(registry.resolve(name)).toValue(foundation::Value());
    injector->map<FieldTable>().toSingleton<FieldTable>();
    // The counter and the table refer to each other: the level wires the
    // back reference itself.
    auto counter = std::make_shared<StoneCounter>();
    injector->map<StoneCounter>().toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(counter)),
                                          false);
    injector->map<generators::RandomGenerator>().toSingleton<generators::RandomGenerator>();
    injector->map<BonusCollector>().toSingleton<BonusCollector>();
    finder = std::make_shared<CombinationFinder>();
    hints = std::make_shared<CombinationHintFinder>();
    injector->map<CombinationFinder>().toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(finder)));
    injector->map<CombinationHintFinder>().toValue(
        foundation::Value(std::static_pointer_cast<foundation::Object>(hints)));
    injector->injectInto(finder);
    hints->combinationFinder(finder);
    field = injector->instantiateUnmapped<GameField>();
    counter->fieldTable(injector->getInstance<FieldTable>().get());
    field->setLevelSize(size, size);
    field->setActiveSize(size, size);
    finder->setField(field.get());
  }
  ~BenchBoard() {
    field.reset();
    injector->teardown();
  }
  BenchBoard(const BenchBoard&) = delete;
  BenchBoard& operator=(const BenchBoard&) = delete;

  // New stones in the colours given.
  void paint(const Colouring& colouring) {
    const auto& kinds = StoneType::regularsTypes();
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        field->getCell(x, y)->putStone(std::make_shared<GameStone>(
            kinds[colouring[static_cast<std::size_t>(x + y * size)]], x, y));
    stones.clear();
    stones = field->selectStones(nullptr, selector::SelectType::ALL_FIELD, nullptr, stones);
  }

  int size;
  int colours;
  std::shared_ptr<inject::Injector> injector;
  std::shared_ptr<CombinationFinder> finder;
  std::shared_ptr<CombinationHintFinder> hints;
  std::shared_ptr<GameField> field;
  GameField::StoneList stones;
};

// Whether the board in those colours holds a match, and a move.
struct Facts {
  bool match;
  bool move;
};

Facts factsOf(BenchBoard& board, const Colouring& colouring) {
  board.paint(colouring);
  CombinationFinder::CombinationList found;
  board.finder->findAll(board.stones, true, found);
  return {!found.empty(), board.hints->hasPossibleCombination(board.field.get(), rule())};
}

Colouring draw(int size, int colours, Fill fill, std::mt19937& rng) {
  Colouring grid(static_cast<std::size_t>(size * size));
  auto at = [&](int x, int y) { return grid[static_cast<std::size_t>(x + y * size)]; };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      auto colour = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(colours));
      if (fill == Fill::NoMoves) colour = static_cast<std::uint8_t>((x + 2 * y) % colours);
      while (fill == Fill::NoMatches &&
             ((x >= 2 && at(x - 1, y) == colour && at(x - 2, y) == colour) ||
              (y >= 2 && at(x, y - 1) == colour && at(x, y - 2) == colour) ||
              (x >= 1 && y >= 1 && at(x - 1, y) == colour && at(x, y - 1) == colour && at(x - 1, y - 1) == colour)))
        colour = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(colours));
      grid[static_cast<std::size_t>(x + y * size)] = colour;
    }
  }
  return grid;
}

// `count` colourings of the fill, each checked on `board`.
std::vector<Colouring> colourings(BenchBoard& board, Fill fill, std::size_t count) {
  std::mt19937 rng(static_cast<unsigned>(board.size * 1000 + board.colours * 10 + static_cast<int>(fill)));
  std::vector<Colouring> out;
  while (out.size() < count) {
    Colouring c = draw(board.size, board.colours, fill, rng);
    const Facts facts = factsOf(board, c);
    if (fill == Fill::NoMatches && (facts.match || !facts.move)) continue;
    if (fill == Fill::NoMoves && (facts.match || facts.move)) throw std::logic_error("pattern board has a move");
    out.push_back(std::move(c));
  }
  return out;
}

constexpr std::size_t POOL = 4096;
constexpr std::size_t COLD_BOARDS = 1024;

// The board's stones in its selection order (x outer), as play selects
// them before a search.
const GameField::StoneList& inSelectionOrder(const std::vector<GameCell*>& cellAt, int boardSize,
                                             GameField::StoneList& list) {
  list.clear();
  const auto size = static_cast<std::size_t>(boardSize);
  for (std::size_t x = 0; x < size; ++x)
    for (std::size_t y = 0; y < size; ++y) list.push_back(cellAt[x + y * size]->getStone());
  return list;
}

// One board re-coloured from a pool: every cell keeps one stone per colour,
// and the one in the cell is swapped for the wanted one.
struct PooledBoard {
  PooledBoard(int size, int colours, Fill poolFill) : board(size, colours), fill(poolFill) {
    pool = colourings(board, fill, fill == Fill::NoMoves ? 1 : POOL);
    const auto& kinds = StoneType::regularsTypes();
    const auto cells = static_cast<std::size_t>(size * size);
    bank.resize(cells * static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < cells; ++i) {
      const int x = static_cast<int>(i) % size;
      const int y = static_cast<int>(i) / size;
      for (int c = 0; c < colours; ++c)
        bank[i * static_cast<std::size_t>(colours) + static_cast<std::size_t>(c)] =
            std::make_shared<GameStone>(kinds[static_cast<std::size_t>(c)], x, y);
    }
    // Every cell starts with its colour-0 stone, whose slot is left empty.
    shown.assign(cells, 0);
    for (std::size_t i = 0; i < cells; ++i) {
      GameCell* cell = board.field->getCell(static_cast<int>(i) % size, static_cast<int>(i) / size);
      cellAt.push_back(cell);
      cell->putStone(std::move(bank[i * static_cast<std::size_t>(colours)]));
    }
  }

  // Puts colouring i on the board; its stone list.
  const GameField::StoneList& show(std::size_t i) {
    const Colouring& colouring = pool[i];
    const auto colours = static_cast<std::size_t>(board.colours);
    for (std::size_t cell = 0; cell < colouring.size(); ++cell) {
      const std::uint8_t c = colouring[cell];
      if (shown[cell] == c) continue;
      // The cell's stone goes back to its own slot, the wanted one comes out of its.
      auto out = cellAt[cell]->putStone(std::move(bank[cell * colours + c]));
      bank[cell * colours + shown[cell]] = std::move(out);
      shown[cell] = c;
    }
    // The compact copy reads the written slots at its next sync: done here,
    // so that the timed searches find it in step as play's searches mostly do
    // (the kinds and plain bits a mostly rewritten board leaves to their
    // first reader too).
    CompactBoard& compact = board.field->table()->compactBoard();
    compact.sync(*board.field->table());
    compact.kindsPresent();
    compact.plain();
    // The board's stones in its selection order (x outer), selected afresh
    // as play selects them before a search.
    return inSelectionOrder(cellAt, board.size, list);
  }

  BenchBoard board;
  Fill fill;
  std::vector<Colouring> pool;
  // Per cell and colour: the stone not in the cell (empty for the one in it).
  std::vector<std::shared_ptr<GameStone>> bank;
  GameField::StoneList list;
  std::vector<std::uint8_t> shown;
  std::vector<GameCell*> cellAt;
};

// Built once per setting: the pools take a while to draw and check.
template <class Board>
Board& cached(const benchmark::State& state, Fill fill) {
  static std::vector<std::unique_ptr<Board>> cache;
  const int size = static_cast<int>(state.range(0));
  const int colours = static_cast<int>(state.range(1));
  for (auto& p : cache)
    if (p->board.size == size && p->board.colours == colours && p->fill == fill) return *p;
  cache.push_back(std::make_unique<Board>(size, colours, fill));
  return *cache.back();
}

PooledBoard& pooled(const benchmark::State& state, Fill fill) { return cached<PooledBoard>(state, fill); }

Fill fillOf(const benchmark::State& state) { return state.range(2) ? Fill::Random : Fill::NoMatches; }

// Allocations per iteration since `before`.
void countAllocations(benchmark::State& state, long before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                benchmark::Counter::kAvgIterations);
}

using Clock = std::chrono::steady_clock;

// What an empty timed region measures: the median of many.
double clockCost() {
  static const double cost = [] {
    std::vector<double> samples;
    for (int i = 0; i < 20001; ++i) {
      const auto start = Clock::now();
      const auto end = Clock::now();
      samples.push_back(std::chrono::duration<double>(end - start).count());
    }
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
  }();
  return cost;
}

// Times `search` alone for the iteration.
template <class F>
void timed(benchmark::State& state, F&& search) {
  const auto start = Clock::now();
  search();
  const auto end = Clock::now();
  state.SetIterationTime(std::max(0.0, std::chrono::duration<double>(end - start).count() - clockCost()));
}

void BM_Recolour(benchmark::State& state) {
  PooledBoard& b = pooled(state, fillOf(state));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(b.show(i++ % POOL).data());
}

// findAll timed on the stones `next(k)` leaves on the board, the k-th of the pool.
template <class Next>
void timedFindAll(benchmark::State& state, BenchBoard& board, Next&& next) {
  CombinationFinder::CombinationList result;
  std::size_t i = 0;
  std::size_t found = 0;
  board.finder->findAll(next(0), true, result);
  const long before = allocations.load();
  for (auto _ : state) {
    const auto& stones = next(i++ % POOL);
    result.clear();
    timed(state, [&] { board.finder->findAll(stones, true, result); });
    found += result.size();
    benchmark::DoNotOptimize(result.data());
  }
  countAllocations(state, before);
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_FindAll(benchmark::State& state) {
  PooledBoard& b = pooled(state, fillOf(state));
  timedFindAll(state, b.board, [&b](std::size_t k) -> const GameField::StoneList& { return b.show(k); });
}

void BM_PossibleMoves(benchmark::State& state) {
  PooledBoard& b = pooled(state, Fill::NoMatches);
  std::size_t i = 0;
  std::size_t listed = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    b.show(i++ % POOL);
    CombinationHintFinder::CombinationList moves;
    timed(state, [&] { moves = b.board.hints->findPossibleCombination(b.board.field.get(), rule()); });
    listed += moves.size();
    benchmark::DoNotOptimize(moves.data());
  }
  countAllocations(state, before);
  state.counters["moves"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}

// The same list filled into one kept by the caller: "allocs" is the heap
// allocations per warm search.
void BM_PossibleMovesInto(benchmark::State& state) {
  PooledBoard& b = pooled(state, Fill::NoMatches);
  std::size_t i = 0;
  std::size_t listed = 0;
  CombinationHintFinder::CombinationList moves;
  b.show(0);
  b.board.hints->findPossibleCombination(b.board.field.get(), rule(), moves);
  const long before = allocations.load();
  for (auto _ : state) {
    b.show(i++ % POOL);
    timed(state, [&] { b.board.hints->findPossibleCombination(b.board.field.get(), rule(), moves); });
    listed += moves.size();
    benchmark::DoNotOptimize(moves.data());
  }
  countAllocations(state, before);
  state.counters["moves"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}

// BM_PossibleMovesInto with three line bonuses on every board, as real
// boards usually hold a special stone or two.
void BM_PossibleMovesFewSpecials(benchmark::State& state) {
  PooledBoard& b = pooled(state, Fill::NoMatches);
  const int size = b.board.size;
  const auto colours = static_cast<std::size_t>(b.board.colours);
  const int places[3][2] = {{1, 1}, {size / 2, size / 2}, {size - 2, size - 3}};
  // Every stone that can stand on those cells, in the cell or in the bank.
  std::vector<GameStone*> special;
  for (const auto& place : places) {
    const auto cell = static_cast<std::size_t>(place[0] + place[1] * size);
    special.push_back(b.cellAt[cell]->getStone().get());
    for (std::size_t c = 0; c < colours; ++c)
      if (GameStone* stone = b.bank[cell * colours + c].get()) special.push_back(stone);
  }
  for (GameStone* stone : special) stone->effect(StoneEffect::HORIZONTAL);
  std::size_t i = 0;
  std::size_t listed = 0;
  CombinationHintFinder::CombinationList moves;
  b.show(0);
  b.board.hints->findPossibleCombination(b.board.field.get(), rule(), moves);
  for (auto _ : state) {
    b.show(i++ % POOL);
    timed(state, [&] { b.board.hints->findPossibleCombination(b.board.field.get(), rule(), moves); });
    listed += moves.size();
    benchmark::DoNotOptimize(moves.data());
  }
  moves.clear();
  for (GameStone* stone : special) stone->effect(nullptr);
  state.counters["moves"] = benchmark::Counter(static_cast<double>(listed), benchmark::Counter::kAvgIterations);
}

void BM_AnyMoveLeft(benchmark::State& state) {
  PooledBoard& b = pooled(state, Fill::NoMatches);
  std::size_t i = 0;
  const long before = allocations.load();
  for (auto _ : state) {
    b.show(i++ % POOL);
    timed(state, [&] { benchmark::DoNotOptimize(b.board.hints->hasPossibleCombination(b.board.field.get(), rule())); });
  }
  countAllocations(state, before);
}

// No board without a move is random enough for a pool: one pattern board.
void BM_AnyMoveLeftNone(benchmark::State& state) {
  PooledBoard& b = pooled(state, Fill::NoMoves);
  b.show(0);
  const long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(b.board.hints->hasPossibleCombination(b.board.field.get(), rule()));
  countAllocations(state, before);
}

// 1 024 boards, each in its own colours, visited in a shuffled order.
struct ColdBoards {
  ColdBoards(int size, int colours, Fill fill) : size(size), colours(colours), fill(fill) {
    std::mt19937 rng(static_cast<unsigned>(size * 77 + colours * 5 + static_cast<int>(fill)));
    while (boards.size() < COLD_BOARDS) {
      auto board = std::make_unique<BenchBoard>(size, colours);
      const Colouring c = draw(size, colours, fill, rng);
      const Facts facts = factsOf(*board, c);
      if (fill == Fill::NoMatches && (facts.match || !facts.move)) continue;
      boards.push_back(std::move(board));
    }
    for (std::size_t i = 0; i < COLD_BOARDS; ++i) order.push_back(i);
    std::shuffle(order.begin(), order.end(), rng);
  }
  BenchBoard& at(std::size_t i) { return *boards[order[i % COLD_BOARDS]]; }

  int size;
  int colours;
  Fill fill;
  std::vector<std::unique_ptr<BenchBoard>> boards;
  std::vector<std::size_t> order;
};

ColdBoards& cold(const benchmark::State& state, Fill fill) {
  // One setting at a time: a thousand boards are large.
  static std::unique_ptr<ColdBoards> current;
  const int size = static_cast<int>(state.range(0));
  const int colours = static_cast<int>(state.range(1));
  if (!current || current->size != size || current->colours != colours || current->fill != fill)
    current = std::make_unique<ColdBoards>(size, colours, fill);
  return *current;
}

void BM_FindAllCold(benchmark::State& state) {
  ColdBoards& boards = cold(state, fillOf(state));
  CombinationFinder::CombinationList result;
  std::size_t i = 0;
  for (auto _ : state) {
    BenchBoard& b = boards.at(i++);
    result.clear();
    b.finder->findAll(b.stones, true, result);
    benchmark::DoNotOptimize(result.data());
  }
}

void BM_AnyMoveLeftCold(benchmark::State& state) {
  ColdBoards& boards = cold(state, Fill::NoMatches);
  std::size_t i = 0;
  for (auto _ : state) {
    BenchBoard& b = boards.at(i++);
    benchmark::DoNotOptimize(b.hints->hasPossibleCombination(b.field.get(), rule()));
  }
}

void BM_PossibleMovesCold(benchmark::State& state) {
  ColdBoards& boards = cold(state, Fill::NoMatches);
  std::size_t i = 0;
  for (auto _ : state) {
    BenchBoard& b = boards.at(i++);
    auto moves = b.hints->findPossibleCombination(b.field.get(), rule());
    benchmark::DoNotOptimize(moves.data());
  }
}

// The read every whole-board search starts with (a scope opened and every
// place of the area read), alone: the floor of a search without a match.
void BM_ReadArea(benchmark::State& state) {
  PooledBoard& b = pooled(state, fillOf(state));
  std::size_t i = 0;
  for (auto _ : state) {
    b.show(i++ % POOL);
    timed(state, [&] {
      CombinationFinder::Scope scope(*b.board.finder);
      CombinationFinder::readWholeArea();
    });
  }
}

// Not a search: every place's cell, stone and relative type read straight
// from the table in stages, nothing else. Any search that reads the board
// afresh pays at least this; it bounds how fast the whole-board searches can
// get while the board keeps no compact copy of its own.
void BM_ReadTypesFloor(benchmark::State& state) {
  PooledBoard& b = pooled(state, Fill::NoMatches);
  const auto places = static_cast<std::size_t>(b.board.size * b.board.size);
  std::vector<GameCell*> cells(places);
  std::vector<GameStone*> stones(places);
  std::vector<const StoneType*> types(places);
  const auto* table = b.board.field->table()->cells();
  std::size_t i = 0;
  for (auto _ : state) {
    b.show(i++ % POOL);
    timed(state, [&] {
      const GameCellPtr* from = &table->getItemFast(0, 0);
      for (std::size_t k = 0; k < places; ++k) cells[k] = from[k].get();
      for (std::size_t k = 0; k < places; ++k) stones[k] = cells[k]->getStone().get();
      for (std::size_t k = 0; k < places; ++k) types[k] = stones[k]->stoneType();
      benchmark::DoNotOptimize(types.data());
    });
  }
}

void withFill(benchmark::internal::Benchmark* b) {
  for (int size : {8, 9})
    for (int colours : {5, 6})
      for (int random : {1, 0}) b->Args({size, colours, random});
  b->ArgNames({"size", "colours", "random"})->Repetitions(5)->ReportAggregatesOnly(true);
}

void sizesAndColours(benchmark::internal::Benchmark* b) {
  for (int size : {8, 9})
    for (int colours : {5, 6}) b->Args({size, colours});
  b->ArgNames({"size", "colours"})->Repetitions(5)->ReportAggregatesOnly(true);
}

void coldWithFill(benchmark::internal::Benchmark* b) {
  for (int size : {8, 9})
    for (int random : {1, 0}) b->Args({size, 5, random});
  b->ArgNames({"size", "colours", "random"})->Repetitions(5)->ReportAggregatesOnly(true);
}

void coldSizes(benchmark::internal::Benchmark* b) {
  for (int size : {8, 9}) b->Args({size, 5});
  b->ArgNames({"size", "colours"})->Repetitions(5)->ReportAggregatesOnly(true);
}

void timedWithFill(benchmark::internal::Benchmark* b) {
  withFill(b);
  b->UseManualTime();
}

void timedSizesAndColours(benchmark::internal::Benchmark* b) {
  sizesAndColours(b);
  b->UseManualTime();
}

// --- Match finding right after a whole-board rewrite ---
// Every cell's stone written (a different stone object in every cell, of the
// colouring's colour), then findAll timed alone: the compact copy's sync of
// all the written slots is part of the timed search, as after a level's
// shuffle or start. Each cell keeps two stones per colour, so that a cell
// whose colour stays gets a new stone all the same.
struct RewrittenBoard {
  RewrittenBoard(int size, int colours, Fill poolFill) : board(size, colours), fill(poolFill) {
    pool = colourings(board, fill, POOL);
    const auto& kinds = StoneType::regularsTypes();
    const auto cells = static_cast<std::size_t>(size * size);
    bank.resize(cells * static_cast<std::size_t>(colours) * 2);
    for (std::size_t i = 0; i < cells; ++i) {
      const int x = static_cast<int>(i) % size;
      const int y = static_cast<int>(i) / size;
      for (std::size_t k = 0; k < static_cast<std::size_t>(colours) * 2; ++k)
        bank[i * static_cast<std::size_t>(colours) * 2 + k] = std::make_shared<GameStone>(kinds[k / 2], x, y);
      GameCell* cell = board.field->getCell(x, y);
      cellAt.push_back(cell);
      cell->putStone(std::move(bank[i * static_cast<std::size_t>(colours) * 2]));
    }
    shown.assign(cells, 0);
    board.field->table()->compactBoard().sync(*board.field->table());
  }

  // Writes colouring i into every cell, the copy left unsynced; the stone
  // list in the board's selection order (x outer).
  const GameField::StoneList& rewrite(std::size_t i, bool listed = true) {
    const Colouring& colouring = pool[i];
    const auto pair = static_cast<std::size_t>(board.colours) * 2;
    for (std::size_t cell = 0; cell < colouring.size(); ++cell) {
      std::shared_ptr<GameStone>* slots = bank.data() + cell * pair;
      // The wanted colour's stone that is not in the cell.
      std::size_t want = std::size_t{colouring[cell]} * 2;
      if (!slots[want]) ++want;
      auto out = cellAt[cell]->putStone(std::move(slots[want]));
      slots[shown[cell]] = std::move(out);
      shown[cell] = static_cast<std::uint8_t>(want);
    }
    if (!listed) {
      list.clear();
      return list;
    }
    return inSelectionOrder(cellAt, board.size, list);
  }

  BenchBoard board;
  Fill fill;
  std::vector<Colouring> pool;
  // Per cell, colour and copy: the stone not in the cell (empty for the one in it).
  std::vector<std::shared_ptr<GameStone>> bank;
  GameField::StoneList list;
  // Per cell: the bank index (colour * 2 + copy) of the stone in it.
  std::vector<std::uint8_t> shown;
  std::vector<GameCell*> cellAt;
};

RewrittenBoard& rewritten(const benchmark::State& state, Fill fill) { return cached<RewrittenBoard>(state, fill); }

void BM_FindAllAfterRewrite(benchmark::State& state) {
  RewrittenBoard& b = rewritten(state, fillOf(state));
  timedFindAll(state, b.board, [&b](std::size_t k) -> const GameField::StoneList& { return b.rewrite(k); });
}

// A rewrite and the copy's sync after it, no search: with BM_StoneWrite's
// unbound writes (bound:0) it bounds what the copy's upkeep costs a
// written cell. "cells" is the cells written an iteration.
void BM_RewriteUpkeep(benchmark::State& state) {
  RewrittenBoard& b = rewritten(state, Fill::Random);
  FieldTable& table = *b.board.field->table();
  std::size_t i = 0;
  for (auto _ : state) {
    b.rewrite(i++ % POOL, false);
    table.compactBoard().sync(table);
  }
  state.counters["cells"] = benchmark::Counter(static_cast<double>(b.cellAt.size()));
}

// --- Upkeep of the board's compact copy ---
// One stone write (a stone swapped into a cell, then a position set), on a
// cell bound to a board's compact copy (bound:1) and on a free cell
// (bound:0): the difference is what the copy's hooks cost per write (they
// queue the slot; its read waits for the next sync).
void BM_StoneWrite(benchmark::State& state) {
  FieldTable table;
  table.compactBoard().sync(table);
  GameCellPtr free = std::make_shared<GameCell>(4, 4);
  GameCell* cell = state.range(0) ? table.getCell(4, 4) : free.get();
  GameStonePtr spare = std::make_shared<GameStone>(StoneType::RED, 4, 4);
  cell->putStone(std::make_shared<GameStone>(StoneType::BLUE, 4, 4));
  for (auto _ : state) {
    spare = cell->putStone(std::move(spare));
    cell->getStone()->setPosition(4, 4);
    benchmark::DoNotOptimize(cell->getStone().get());
  }
}

}  // namespace

BENCHMARK(BM_StoneWrite)->Arg(1)->Arg(0)->ArgName("bound")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Recolour)->Apply(withFill);
BENCHMARK(BM_FindAll)->Apply(timedWithFill);
BENCHMARK(BM_FindAllAfterRewrite)
    ->Args({9, 5, 1})
    ->Args({9, 5, 0})
    ->Args({8, 5, 1})
    ->Args({8, 5, 0})
    ->ArgNames({"size", "colours", "random"})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RewriteUpkeep)->Args({9, 5})->ArgNames({"size", "colours"})->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadArea)
    ->Args({8, 5, 0})
    ->Args({9, 5, 0})
    ->ArgNames({"size", "colours", "random"})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadTypesFloor)
    ->Args({8, 5})
    ->Args({9, 5})
    ->ArgNames({"size", "colours"})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PossibleMoves)->Apply(timedSizesAndColours);
BENCHMARK(BM_PossibleMovesInto)->Apply(timedSizesAndColours);
BENCHMARK(BM_PossibleMovesFewSpecials)->Apply(timedSizesAndColours);
BENCHMARK(BM_AnyMoveLeft)->Apply(timedSizesAndColours);
BENCHMARK(BM_AnyMoveLeftNone)->Apply(sizesAndColours);
BENCHMARK(BM_FindAllCold)->Apply(coldWithFill);
BENCHMARK(BM_AnyMoveLeftCold)->Apply(coldSizes);
BENCHMARK(BM_PossibleMovesCold)->Apply(coldSizes);

