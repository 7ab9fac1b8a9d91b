/*
 * Spares a board copy the teleport rebuild when there is nothing to do, and gives fixed answers
 * for the end of a cycle. A rebuild looks first at the two inherited teleport lists, then at the
 * one-shot flag set by alignedWithoutTeleports, and walks the table only when both lists are empty
 * and the flag is unset. Whatever is left goes to the base class.
 */
#include "vantrel/game/CloneStonePathFinder.h"

#include <cstdio>
#include <cstdlib>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/FieldBuilderDO.h"

namespace vantrel::game {

CloneStonePathFinder::CloneStonePathFinder() = default;
CloneStonePathFinder::~CloneStonePathFinder() = default;

void CloneStonePathFinder::buildTeleportsDirections() {
  // The fall-step caches the rebuild also drops are never filled here:
  // nothing falls on the copy.
  const bool told = _alignedWithout;
  // Spent before any branch, so a rebuild that goes on to the base uses it up too and no later one
  // relies on a stale answer.
  _alignedWithout = false;
  // Filled lists go to the base even when the flag is set, as their old entries still need
  // clearing.
  if (_teleporsIn.empty() && _teleportDirections.empty() && (told || !holdsTeleports())) {
#ifdef M3_ALIGN_CHECK
    // The test build rebuilds as well and checks it found none.
    StepStonePathFinder::buildTeleportsDirections();
    if (!_teleporsIn.empty() || !_teleportDirections.empty()) {
      std::fprintf(stderr, "CloneStonePathFinder: teleports found on a board taken to hold none\n");
      std::abort();
    }
#endif
    return;
  }
  StepStonePathFinder::buildTeleportsDirections();
}

bool CloneStonePathFinder::holdsTeleports() const {
  const FieldTable* cells = table();
  const FieldTable::Cells* grid = cells != nullptr ? cells->cells() : nullptr;
  if (grid == nullptr) return false;
  const int size = grid->width() * grid->height();
  // An empty grid has no item (0, 0) to take the address of.
  if (size <= 0) return false;
  // The grid's cells lie in one row-by-row array.
  const GameCellPtr* cell = &grid->getItemFast(0, 0);
  // A 9x9 grid gives offsets 0 to 80; null cells are skipped and either end of a teleport stops
  // the walk.
  for (const GameCellPtr* end = cell + size; cell != end; ++cell)
    if (*cell && ((*cell)->teleportInId > 0 || (*cell)->teleportOutId > 0)) return true;
  return false;
}

bool CloneStonePathFinder::doExecuteCycleEnd(const std::string&, int) { return false; }
std::string CloneStonePathFinder::executeCycleEndMechanic() { return "NONE"; }

// These fields are inherited; each name stands in the JSON and in a field call, so a rename must
// reach both.
INJECT_CLASS(CloneStonePathFinder, "com.tramlo.vantrel.game.CloneStonePathFinder",
             "com.tramlo.vantrel.game.StepStonePathFinder",
             R"({"vars":[)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
             R"({"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_random", &CloneStonePathFinder::_random)
    .field("_generator", &CloneStonePathFinder::_generator)
    .field("_fieldBuilderDo", &CloneStonePathFinder::_fieldBuilderDo);

}  // namespace vantrel::game
