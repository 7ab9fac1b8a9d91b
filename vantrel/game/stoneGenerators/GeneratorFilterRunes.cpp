/*
 * Accepts a generator item when its config's stone type is flagged rune; config and type are
 * dereferenced, so neither may be null.
 */
#include "vantrel/game/stoneGenerators/GeneratorFilterRunes.h"

#include "vantrel/game/StoneType.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorItemConfig.h"

namespace vantrel::game::stoneGenerators {

bool GeneratorFilterRunes::check(StoneGeneratorItem& item) { return item.config()->stoneType->rune; }

}  // namespace vantrel::game::stoneGenerators
