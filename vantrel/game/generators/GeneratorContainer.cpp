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

GeneratorContainer::StonePtr GeneratorContainer::nextFallStone(int, int) { return nullptr; }
GeneratorContainer::StonePtr GeneratorContainer::nextStartStone(int, int, const StoneEffect*) { return nullptr; }
GeneratorContainer::StonePtr GeneratorContainer::getShuffleStone(int, int) { return nullptr; }
const StoneType* GeneratorContainer::getStoneTypeForCombination(Combination&, bool) { return nullptr; }
void GeneratorContainer::increaseAvailableCounters(GameStone*) {}
void GeneratorContainer::decreaseAvailableCounters(GameStone*) {}
void GeneratorContainer::dispose() {}
const StoneType* GeneratorContainer::getPatternStoneType(int) { return nullptr; }
GeneratorContainer::StonePtr GeneratorContainer::getRune(bool, bool) { return nullptr; }
std::shared_ptr<GeneratorContainer::StoneList> GeneratorContainer::getSpecialArrowThumbnailStones(int, int) {
  return nullptr;
}

bool GeneratorContainer::needCreateUnique(bool) { return false; }

GeneratorContainer::StonePtr GeneratorContainer::nextUniqueStone(int, int, GameStone*) { return nullptr; }

int GeneratorContainer::uniqueStonePercent() const { return 0; }

INJECT_EXTERNAL_CLASS(GeneratorContainer, "com.tramlo.vantrel.game.generators.GeneratorContainer", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::generators
