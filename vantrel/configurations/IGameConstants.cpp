/*
 * Holds the fallback values that implementations of the constants interface inherit unless they
 * override them. Each is a function-local static built on first call, so the returned references
 * stay valid after the call.
 */
#include "vantrel/configurations/IGameConstants.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::configurations {

INJECT_INTERFACE(IGameConstants, "com.tramlo.vantrel.configurations.IGameConstants", nullptr);

// The result is a reference, so the empty map has to be static; a plain local would be gone on
// return.
const std::map<std::string, std::string>& IGameConstants::concreteEffectToRequirementType() const {
  static const std::map<std::string, std::string> none;
  return none;
}

const std::vector<const game::StoneType*>& IGameConstants::defaultConsoleTypes() {
  using game::StoneType;
  // The stone type pointers are read on the first call, not while this file's globals are
  // initialised. The order is the stepping order: RED is index 0 and PINK index 6.
  static const std::vector<const StoneType*> list{StoneType::RED,    StoneType::BLUE,   StoneType::GREEN, StoneType::YELLOW,
                                                  StoneType::ORANGE, StoneType::PURPLE, StoneType::PINK};
  return list;
}

const std::vector<const game::StoneEffect*>& IGameConstants::defaultConsoleEffects() {
  using game::StoneEffect;
  static const std::vector<const StoneEffect*> list{StoneEffect::NONE,     StoneEffect::SUPER,     StoneEffect::ICE_CREAM,
                                                    StoneEffect::SQUARE,   StoneEffect::BOMB,      StoneEffect::VERTICAL,
                                                    StoneEffect::HORIZONTAL, StoneEffect::ENERGY, StoneEffect::DIAGONAL};
  return list;
}

}  // namespace vantrel::configurations
