/*
 * Gives the default answers of a stone's rules, which the classes for kinds and effects override
 * where they differ. Several answers read the stone or its kind, so both must be bound before they
 * are asked. Some build on other virtual methods: isDestroyed asks isIndestructible, and canMatch
 * asks relativeStoneType and isDelayedExplosion, so overriding one of those changes these answers
 * too.
 */
#include "vantrel/game/stones/StoneInfo.h"

#include "foundation/errors/ArgumentError.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::stones {

StoneInfo::~StoneInfo() = default;

// Null and NONE give the same _effect but a different _realEffect, which
// StoneInfoConstructor::create compares.
void StoneInfo::setEffect(const StoneEffect* effect) {
  _realEffect = effect;
  _effect = effect != nullptr ? effect : StoneEffect::NONE;
}

void StoneInfo::updateLevel() {}

void StoneInfo::cloneTo(StoneInfo*, ICellLookup*) {}

const StoneType* StoneInfo::relativeStoneType() const { return _stoneType; }

const StoneEffect* StoneInfo::counterEffect() const { return _effect; }

int StoneInfo::getLevel() const { return _stone->level(); }

bool StoneInfo::availableExplode() const { return true; }

bool StoneInfo::isIndestructible() const { return false; }

// The level first: most stones are whole, and the kind's rule is a virtual call.
bool StoneInfo::isDestroyed() const { return _stone->level() < 1 && !isIndestructible(); }

bool StoneInfo::isMovable() const { return _stone->allowedMove && _stone->notBlocked(); }

bool StoneInfo::isBarrier() const { return _stoneType->barrier; }

bool StoneInfo::canMatch() const { return relativeStoneType()->canMatch && !isDelayedExplosion(); }

bool StoneInfo::isDelayedExplosion() const { return false; }

void StoneInfo::resetDelayed() {}

bool StoneInfo::availableMarkExplode() const { return true; }

bool StoneInfo::availableShuffle(const data::GameStoneShuffleData&) const { return false; }

void StoneInfo::throwWrongClass() {
  throw foundation::errors::ArgumentError("cloneTo: the target rules are of another class");
}

}  // namespace vantrel::game::stones
