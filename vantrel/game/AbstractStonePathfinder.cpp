#include "vantrel/game/AbstractStonePathfinder.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::game {

AbstractStonePathfinder::AbstractStonePathfinder() = default;
AbstractStonePathfinder::~AbstractStonePathfinder() = default;

void AbstractStonePathfinder::setField(GameField*) {}
void AbstractStonePathfinder::buildTeleportsDirections() {}
void AbstractStonePathfinder::findSpawnPoint() {}

INJECT_EXTERNAL_CLASS(AbstractStonePathfinder, "com.tramlo.vantrel.game.AbstractStonePathfinder", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game
