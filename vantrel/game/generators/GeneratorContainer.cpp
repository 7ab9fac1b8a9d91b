#include "vantrel/game/generators/GeneratorContainer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::generators {

GeneratorContainer::~GeneratorContainer() = default;

GeneratorContainer::StonePtr GeneratorContainer::createEmpty(int x, int y) {
  auto stone = std::make_shared<GameStone>(StoneType::EMPTY, x, y, StoneEffect::NONE);
  stone->afterRemove = true;
  return stone;
}

bool GeneratorContainer::needCreateUnique(bool) { return false; }

GeneratorContainer::StonePtr GeneratorContainer::nextUniqueStone(int, int, GameStone*) { return nullptr; }

int GeneratorContainer::uniqueStonePercent() const { return 0; }

INJECT_EXTERNAL_CLASS(GeneratorContainer, "com.tramlo.vantrel.game.generators.GeneratorContainer", nullptr, nullptr);

}  // namespace vantrel::game::generators
