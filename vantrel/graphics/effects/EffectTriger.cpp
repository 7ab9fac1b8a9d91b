/*
 * Sends a flash from a hit platform trigger to the cells of the platforms it moves, and lights
 * those platforms meanwhile. show finds the cells by the trigger's id, showClip flies one flash
 * per cell, and getMinDistance sets where it stops. One delayed call to hideGlowPlatform puts the
 * glow out again; the destructor cancels it, since it points at this effect.
 */
#include "vantrel/graphics/effects/EffectTriger.h"

#include <limits>

#include "display/display/BaseLayer.h"
#include "display/game/Delayed.h"
#include "foundation/memory/Recycler.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/PLATFORM_CELLS_WITH_ID.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/TweenFireball.h"

namespace vantrel::graphics::effects {

using foundation::geom::Point;
using game::core::controllers::platform::Platform;
using game::core::controllers::platform::PlatformController;

EffectTriger::EffectTriger() {
  constexpr float D = DISTANCE;
  // The four sides lie 22.4 from the centre and the corners at 22.4 on both axes, so the points
  // form a square, not a circle.
  MARGINS = {Point(D, 0), Point(D, D), Point(0, D), Point(-D, D), Point(-D, 0), Point(-D, -D), Point(0, -D), Point(D, -D)};
}

EffectTriger::~EffectTriger() { game::Delayed::killCallsTo(game::Delayed::Callback0(this, &EffectTriger::hideGlowPlatform)); }

void EffectTriger::show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& /*prepareData*/) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (!stone || !stone->platformTrigger || !gameField) return;
  game::selector::cells::PLATFORM_CELLS_WITH_ID selector(stone->platformTrigger->id);
  game::GameField::CellList cells;
  gameField->selectCells(&selector, game::selector::SelectType::ALL_FIELD, nullptr, cells);
  const Point from = cellCentre(stone->posX(), stone->posY());
  layers::PlatformGlowLayer* glow = fieldWrapper ? fieldWrapper->platformGlowLayer() : nullptr;
  float flight = 0;
  for (const auto& cell : cells) {
    if (!cell || !platformController) continue;
    Platform* platform = findPlatform(platformController->platforms(), cell->platformData.get());
    // A platform with no position after its current index will not move, so its cells get neither
    // flash nor glow.
    if (!platform || !PlatformController::getNextPosition(*platform, platform->currentIndex() + 1)) continue;
    flight = showClip(*explosion, from, getMinDistance(from, cellCentre(cell->posX(), cell->posY())));
    if (glow) glow->showGlowPlatform(cell->platformData.get());
  }
  if (cells.empty()) return;
  const game::Delayed::Callback0 hide(this, &EffectTriger::hideGlowPlatform);
  // The flights start together with the same FLIGHT_TIME, so one hide serves them all. A hide
  // still pending from an earlier trigger is dropped, or it would put out the new glow too soon.
  game::Delayed::killCallsTo(hide);
  game::Delayed::call0(flight, hide);
}

float EffectTriger::showClip(const game::Explosion& explosion, const Point& from, const Point& to) {
  auto clip = layers::takeEffectClip("stoneSuperFlash_" + clipName(explosion), true);
  if (!clip || !_stoneEffects) {
    // The clip is already out of the pool, so it has to be cleaned when there is no layer to show
    // it on.
    if (clip) clip->clean();
    return 0;
  }
  _stoneEffects->addChild(clip);
  auto flight = foundation::memory::makeRecycled<tweens::TweenFireball>(FLIGHT_TIME);
  flight->start(clip, from, to);
  return flight->duration();
}

std::string EffectTriger::clipName(const game::Explosion& explosion) const {
  const game::GameStone* stone = explosion.stone().get();
  const game::StoneType* type = nullptr;
  if (stone && stone->platformTrigger && stone->platformTrigger->activeType)
    type = stone->platformTrigger->activeType->stoneType;
  if (!type || !game::StoneType::isRegular(type)) type = game::StoneType::RED;
  return std::string(type->name());
}

// Squared distances are enough to compare. From (0, 0) to (100, 0), the point (77.6, 0) scores
// 6021.76 and beats the corner (77.6, 22.4) at 6523.52. On a tie the earlier margin stays.
Point EffectTriger::getMinDistance(const Point& from, const Point& to) const {
  Point best = to;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Point& margin : MARGINS) {
    const Point at(to.x + margin.x, to.y + margin.y);
    const float dx = at.x - from.x;
    const float dy = at.y - from.y;
    const float distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = at;
    }
  }
  return best;
}

void EffectTriger::hideGlowPlatform() {
  if (layers::PlatformGlowLayer* glow = fieldWrapper ? fieldWrapper->platformGlowLayer() : nullptr) glow->stop();
}

// Matches by the address of the platform data, so a copy with equal contents does not count.
Platform* EffectTriger::findPlatform(const std::vector<PlatformPtr>& platforms,
                                     const game::stonesComponents::PlatformData* data) const {
  if (!data) return nullptr;
  for (const auto& platform : platforms)
    if (platform && platform->data().get() == data) return platform.get();
  return nullptr;
}

}  // namespace vantrel::graphics::effects
