/*
 * Gives path finders neutral defaults to inherit: hooks that do nothing, queries that answer
 * false, null or "NONE", and a lock flag. The two list queries throw instead, so a finder whose
 * callers use them must override them.
 */
#include "vantrel/game/AbstractStonePathfinder.h"

#include "display/errors/AbstractMethodError.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"

namespace vantrel::game {

AbstractStonePathfinder::AbstractStonePathfinder() = default;
AbstractStonePathfinder::~AbstractStonePathfinder() = default;

bool AbstractStonePathfinder::doExecuteCycleEnd(const std::string&, int) { return false; }
std::string AbstractStonePathfinder::executeCycleEndMechanic() { return "NONE"; }
void AbstractStonePathfinder::cameraIsChanging() {}
void AbstractStonePathfinder::cameraWasChanged() {}
void AbstractStonePathfinder::setField(GameField*) {}
void AbstractStonePathfinder::resetPrimaryDirectionsCache() {}
void AbstractStonePathfinder::buildTeleportsDirections() {}
// Only records the flag; no other method here reads it, so honouring the lock is up to the derived
// finder or its caller.
void AbstractStonePathfinder::lock(bool value) { _locked = value; }
bool AbstractStonePathfinder::lock() const { return _locked; }
const AbstractStonePathfinder::StoneList& AbstractStonePathfinder::findStonesPaths() {
  throw lumen::errors::AbstractMethodError();
}
void AbstractStonePathfinder::findSpawnPoint() {}
const AbstractStonePathfinder::CellList& AbstractStonePathfinder::getSpawnCells() {
  throw lumen::errors::AbstractMethodError();
}
bool AbstractStonePathfinder::checkForInfiniteLoops() { return false; }
GameCell* AbstractStonePathfinder::getTeleportInCell(GameCell*) { return nullptr; }
GameCell* AbstractStonePathfinder::getTeleportOutCell(GameCell*) { return nullptr; }

// The default constructor is registered here, so the class must stay concrete: a pure virtual
// method would stop this from compiling.
INJECT_EXTERNAL_CLASS(AbstractStonePathfinder, "com.tramlo.vantrel.game.AbstractStonePathfinder", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game
