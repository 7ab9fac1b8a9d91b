/*
 * Accepts a generator item when its config's stone type is flagged regular; config and type are
 * dereferenced, so neither may be null.
 */
#include "vantrel/game/stoneGenerators/GeneratorFilterRegulars.h"

#include "vantrel/game/StoneType.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"

namespace vantrel::game::stoneGenerators {

bool GeneratorFilterRegulars::check(StoneGeneratorItem& item) { return item.config()->stoneType->regular; }

}  // namespace vantrel::game::stoneGenerators
