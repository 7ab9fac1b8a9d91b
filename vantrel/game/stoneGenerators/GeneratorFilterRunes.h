#pragma once
#include "foundation/Object.h"
#include "vantrel/game/stoneGenerators/IGeneratorFilter.h"

namespace vantrel::game::stoneGenerators {

// Items whose configured kind is a rune.
class GeneratorFilterRunes : public foundation::Object, public IGeneratorFilter {
 public:
  bool check(StoneGeneratorItem& item) override;
};

}  // namespace vantrel::game::stoneGenerators
