/*
 * Resolves the colours of flower petals and tracks which petals have been taken. Removal runs in
 * two steps: availableExplode marks a petal as pending in the flower's removedColorIndexes, and a
 * later update turns one pending mark into a counter step, a fly effect and a view action. A petal
 * is never erased from stoneTypes, so its index stays valid for the marks and the views.
 * setupSource and updateSpawnFlower fill the petals beforehand, and activeFlowerTypes sums up
 * those still open.
 */
#include "vantrel/game/controllers/FlowerController.h"

#include <string>

#include "foundation/Cc.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ActiveFlowerCount.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/selector/FLOWER_STONES.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/FlowersViewCreateAction.h"
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"

namespace vantrel::game::controllers {

namespace {
constexpr const char* CHANNEL = "FlowerController";
constexpr const char* FLOWER_GOAL = "flower_levels";
}  // namespace

FlowerController::FlowerController() = default;
FlowerController::~FlowerController() = default;

// Compared by address: the effects are shared constants, so a null effect simply matches none of
// them.
bool FlowerController::isRemoveEffect(const ExplosionEffect* effect) {
  return effect == ExplosionEffect::SUPER_SUPER || effect == ExplosionEffect::ICE_CREAM_ROLL ||
         effect == ExplosionEffect::ICE_CREAM_ROLL_BONUS || effect == ExplosionEffect::ICE_CREAM_SUPER ||
         effect == ExplosionEffect::BOSS_AI_BONUS;
}

bool FlowerController::isParentParentEffect(const ExplosionEffect* effect) { return effect == ExplosionEffect::SQUARE; }

selector::FLOWER_STONES* FlowerController::flowerSelector() {
  static selector::FLOWER_STONES instance;
  return &instance;
}

// Works on a local copy of the colours offered for the flower's position. Example: colours A, B,
// C, D and petals B, any, any. The fixed B is struck out first, leaving A, C, D, and the open
// petals then take D and C from the back.
void FlowerController::setupSource() {
  if (!_field) return;
  _flowers.clear();
  _field->selectStones(flowerSelector(), selector::SelectType::ALL_FIELD, nullptr, _flowers);
  for (const auto& flower : _flowers) {
    if (!flower->flowerColors) continue;
    std::vector<const StoneType*>& petals = flower->flowerColors->stoneTypes;
    bool any = false;
    for (const StoneType* petal : petals) any = any || petal == StoneType::REGULAR_ANY;
    if (!any) continue;
    generators::GeneratorContainer::TypeList colors;
    if (_generator) colors = _generator->getCommonStoneTypes(flower->posX(), flower->posY());
    // Each petal strikes out one matching entry at most. This pass has to finish before any colour
    // is dealt, or an open petal could receive the colour of a fixed petal that stands later in
    // the list.
    for (const StoneType* petal : petals) {
      for (auto it = colors.begin(); it != colors.end(); ++it) {
        if (*it != petal) continue;
        colors.erase(it);
        break;
      }
    }
    for (std::size_t i = 0; i < petals.size(); ++i) {
      if (petals[i] != StoneType::REGULAR_ANY) continue;
      if (colors.empty()) {
        // The level asks for more distinct colours than the board deals.
        Cc::errorch(CHANNEL, "no colour left for petal " + std::to_string(i) + " of the flower at " +
                                 std::to_string(flower->posX()) + "," + std::to_string(flower->posY()));
        // The petal stays REGULAR_ANY, and the loop goes on so that each further unfilled petal is
        // reported too.
        continue;
      }
      petals[i] = colors.back();
      colors.pop_back();
    }
  }
  // The member list is only working room; clearing it stops it from keeping the stones alive.
  _flowers.clear();
}

// Anything but a FLOWER is left alone. The level must be set before the call, since it fixes the
// number of petals: level 3 gives three, level 0 gives an empty list.
void FlowerController::updateSpawnFlower(GameStone& stone, bool random) {
  if (stone.stoneType() != StoneType::FLOWER) return;
  stone.updateStoneEffect(stone.getInfo()->getEffect());
  std::vector<const StoneType*> petals;
  const int levels = stone.getLevel();
  for (int i = 0; i < levels; ++i) {
    if (random) {
      petals.push_back(StoneType::RANDOM);
      continue;
    }
    // Only the kind of the shuffle stone is used. When no stone comes back the petal falls back to
    // RANDOM, which takes any regular kind.
    GameStonePtr shuffle = _field ? _field->generateShuffleStone(stone.posX(), stone.posY()) : nullptr;
    petals.push_back(shuffle ? shuffle->stoneType() : StoneType::RANDOM);
  }
  auto colors = std::make_shared<stonesComponents::FlowerColorsData>();
  colors->id = 0;
  colors->created = false;
  colors->stoneTypes = std::move(petals);
  stone.flowerColors = std::move(colors);
  // A fresh record, so that no mark from earlier use of this stone closes one of the new petals.
  stone.removedColorIndexes = foundation::memory::makeRecycled<stonesComponents::RemovedColorIndexes>();
}

void FlowerController::updateCrateFlowers(bool forceVisible) {
  if (forceVisible || !_timeline) return;
  _timeline->addAction(std::make_shared<timeline::actions::view::FlowersViewCreateAction>(), 0);
}

bool FlowerController::availableFlower(const GameStone& stone) const {
  return updates(stone.stoneType()) && stone.notBlocked();
}

// Besides answering, this marks the petal that the explosion takes, so it is not a mere query:
// asking twice can mark twice. Explosions without a stone, and those on a stone that is no flower
// or is blocked, pass with true and mark nothing.
bool FlowerController::availableExplode(Explosion& explosion) {
  GameStone* stone = explosion.stone().get();
  if (!stone || !availableFlower(*stone)) return true;
  // Booster explosions, flowers with destroyBlockers set and children of a remove effect skip the
  // colour check and go to the loop below. The others need a parent whose stones fit an open
  // petal.
  if (!explosion.fromBooster && !stone->destroyBlockers) {
    std::shared_ptr<Explosion> parent = explosion.parentExplosion.lock();
    if (!parent || !isRemoveEffect(parent->effect())) {
      if (!parent) return false;
      // Tried in this order, and the first source that fits ends the search, so one explosion
      // takes one petal at most on this path. The grandparent's stone joins only when the
      // grandparent's effect is SQUARE.
      GameStone* sources[4] = {parent->stone().get(), parent->createdBonus().get(), parent->otherStone.get(), nullptr};
      if (std::shared_ptr<Explosion> grand = parent->parentExplosion.lock())
        if (isParentParentEffect(grand->effect())) sources[3] = grand->stone().get();
      for (GameStone* source : sources)
        if (source && removeFlowerColor(*source, *stone)) return true;
      return false;
    }
  }
  const int petals = stone->flowerColors ? static_cast<int>(stone->flowerColors->stoneTypes.size()) : 0;
  bool marked = false;
  // The flower itself is recorded as the source here. With three petals and petal 0 already taken,
  // an ordinary hit marks petal 1 and stops; with destroyBlockers set, petals 1 and 2 are both
  // marked. If nothing is open the result is false.
  for (int i = 0; i < petals; ++i) {
    if (!setRemovedIndex(i, *stone, *stone, false)) continue;
    marked = true;
    if (!stone->destroyBlockers) break;
  }
  return marked;
}

// No fitting petal gives index -1, which setRemovedIndex turns into false.
bool FlowerController::removeFlowerColor(GameStone& gameStone, GameStone& flowerStone, bool test) {
  return setRemovedIndex(indexOfFlowerColor(gameStone, flowerStone), flowerStone, gameStone, test);
}

// Each petal can be taken once: an index already in the record is refused, whether or not it has
// been counted. With test set, the answer is the same but no mark is made.
bool FlowerController::setRemovedIndex(int index, GameStone& flowerStone, GameStone& gameStone, bool test) {
  if (index < 0) return false;
  if (!flowerStone.removedColorIndexes)
    flowerStone.removedColorIndexes = foundation::memory::makeRecycled<stonesComponents::RemovedColorIndexes>();
  if (flowerStone.removedColorIndexes->contains(index)) return false;
  if (test) return true;
  flowerStone.removedColorIndexes->set(index, gameStone.sharedFromThis<GameStone>());
  return true;
}

bool FlowerController::petalAccepts(const StoneType* petal, const StoneType* source) {
  if (petal == source) return true;
  return petal == StoneType::RANDOM && source && source->regular;
}

int FlowerController::indexOfFlowerColor(const GameStone& gameStone, const GameStone& flowerStone) {
  const auto& colors = flowerStone.flowerColors;
  if (!colors) return -1;
  if (gameStone.stoneType() == StoneType::RANDOM && StoneEffect::isNone(gameStone.effect())) return -1;
  const stonesComponents::RemovedColorIndexes* removed = flowerStone.removedColorIndexes.get();
  // One source stone may hold only one uncounted petal of a flower. Without this check, repeated
  // explosions from the same stone would eat through several matching petals before update runs.
  if (removed && removed->pendingFrom(&gameStone)) return -1;
  const std::vector<const StoneType*>& petals = colors->stoneTypes;
  const StoneType* kind = gameStone.getStoneType();
  for (std::size_t i = 0; i < petals.size(); ++i) {
    const int index = static_cast<int>(i);
    if (removed && removed->contains(index)) continue;
    if (petalAccepts(petals[i], kind)) return index;
  }
  return -1;
}

// Handles a single pending mark per call, so a flower with two marks needs two calls. Without a
// pending mark nothing is counted or shown.
void FlowerController::update(Explosion& explosion) {
  GameStone* stone = explosion.stone().get();
  if (!stone || !updates(stone->stoneType()) || !stone->removedColorIndexes) return;
  stonesComponents::RemovedColorIndexes::Entry* entry = stone->removedColorIndexes->firstPending();
  if (!entry) return;
  const int index = entry->index;
  // Letting go of the source frees it to take another petal of this flower later, while the entry
  // itself stays and keeps the petal closed.
  entry->stone.reset();
  entry->pending = false;
  const auto& colors = stone->flowerColors;
  // The index is checked against the petals again, and RANDOM stands in for the effect when there
  // is no such petal.
  const StoneType* petal = colors && index < static_cast<int>(colors->stoneTypes.size())
                               ? colors->stoneTypes[static_cast<std::size_t>(index)]
                               : StoneType::RANDOM;
  if (_counter) _counter->addCounterValue(LevelCounter::FLOWER_DECREMENT, 1);
  if (_exploder) _exploder->addFlyEffect(explosion, petal, std::string(FLOWER_GOAL));
  if (_timeline)
    _timeline->addAction(foundation::memory::makeRecycled<timeline::actions::view::PlayConcrateEffectAction>(
                             ConcreteEffect::FLOWER_TO_PANEL, stone->posX(), stone->posY(), index),
                         0);
}

FlowerController::FlowerCounts& FlowerController::activeFlowerTypes() {
  activeFlowers.clear();
  activeFlowersCount.clear();
  activeTypes.clear();
  if (!_field) return activeFlowersCount;
  _field->selectStones(flowerSelector(), selector::SelectType::ACTIVE_FIELD, nullptr, activeFlowers);
  for (const auto& flower : activeFlowers) {
    if (!flower->flowerColors) continue;
    const std::vector<const StoneType*>& petals = flower->flowerColors->stoneTypes;
    const stonesComponents::RemovedColorIndexes* removed = flower->removedColorIndexes.get();
    for (std::size_t i = 0; i < petals.size(); ++i) {
      if (removed && removed->contains(static_cast<int>(i))) continue;
      bool found = false;
      // A linear search keeps the order of first meeting. Example: one flower with open petals A
      // and B and another with A open and B taken give A = 2, B = 1.
      for (auto& [kind, count] : activeTypes) {
        if (kind != petals[i]) continue;
        ++count;
        found = true;
        break;
      }
      if (!found) activeTypes.emplace_back(petals[i], 1);
    }
  }
  for (const auto& [kind, count] : activeTypes) {
    if (count < 1) continue;
    const std::size_t slot = activeFlowersCount.size();
    // The pool grows only when a slot is reached for the first time. Records are overwritten in
    // place, so a caller that keeps one sees its kind and count change on the next call.
    if (slot == _countPool.size()) _countPool.push_back(std::make_shared<ActiveFlowerCount>(kind, count));
    ActiveFlowerCount& record = *_countPool[slot];
    record.stoneType = kind;
    record.count = count;
    activeFlowersCount.push_back(_countPool[slot]);
  }
  activeFlowers.clear();
  return activeFlowersCount;
}

INJECT_CLASS(FlowerController, "com.tramlo.vantrel.game.controllers.FlowerController", nullptr,
    R"({"vars":[{"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_exploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.Exploder"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_generator", &FlowerController::_generator)
    .field("_counter", &FlowerController::_counter)
    .field("_field", &FlowerController::_field)
    .field("_ed", &FlowerController::_ed)
    .field("_exploder", &FlowerController::_exploder)
    .field("_timeline", &FlowerController::_timeline);

}  // namespace vantrel::game::controllers
