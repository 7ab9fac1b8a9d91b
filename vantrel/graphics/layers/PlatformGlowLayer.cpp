/*
 * Draws a glowing outline around platforms and conveyors whose data is marked as glowed.
 * startTimer() schedules show(), which schedules its own stop() and then walks both controllers.
 * For each shape, getSystem() picks the emitter pair by colour, showParticles() gives it the outer
 * edges and the pair is started. Pairs are kept in `_systems` and stay children of the layer, so
 * stop() only silences them for the next show. Shapes of one colour share a pair.
 */
#include "vantrel/graphics/layers/PlatformGlowLayer.h"

#include <set>
#include <utility>

#include "display/game/Delayed.h"
#include "foundation/events/IEventDispatcher.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/ParticleSystems.h"

namespace vantrel::graphics::layers {

namespace {
constexpr int BY_TRIGGER = 2;
}

PlatformGlowLayer::PlatformGlowLayer() : lumen::display::BaseLayer(LayersSortOrder::LAYER_PLATFORM_GLOW) { touchable = false; }

PlatformGlowLayer::~PlatformGlowLayer() {
  // The delayed calls point at this object, so they are cancelled before anything they would use
  // is taken apart.
  cancelCalls();
  for (auto& [type, systems] : _systems) systems->destroy();
}

void PlatformGlowLayer::cancelCalls() {
  _show.cancel();
  _calls.kill(STOP, _stopCall);
}

void PlatformGlowLayer::preDestroy() { stopTimer(); }

// Cancelling first makes a repeated call start the wait again from zero. Only the pending show is
// cancelled: a glow already on screen keeps its own end call. With the delays of 5 and 4, a glow
// starts at 5 and ends at 9, counted from the last call.
void PlatformGlowLayer::startTimer() {
  _show.cancel();
  _show.call(DELAY_SHOW);
  timerRunning = true;
}

// Besides dropping both pending calls, this has to silence the pairs itself, because the cancelled
// end call can no longer do it.
void PlatformGlowLayer::stopTimer() {
  timerRunning = false;
  cancelCalls();
  stop();
}

void PlatformGlowLayer::show() {
  // Pairs still running from an earlier show are stopped first; otherwise their `started` flag
  // would turn the start() calls below into no-ops.
  stop();
  _calls.call0(STOP, DELAY_STOP, _stopCall);
  if (_platformController)
    for (const auto& platform : _platformController->platforms())
      if (platform && platform->data() && platform->data()->glowed && inActiveField(platform->cell()))
        showGlowPlatform(platform->data().get());
  if (_conveyorController)
    for (const auto& conveyor : _conveyorController->getConveyors()) {
      // A platform or conveyor is judged by its own cell here; showParticles() then checks each
      // cell of its union separately.
      if (!conveyor || !conveyor->data() || !conveyor->data()->glowed || !inActiveField(conveyor->cell())) continue;
      if (ParticleSystems* system = getSystem(conveyor->data()->id, conveyor->data()->typeActivation)) {
        showParticles(conveyor->union_(), *system);
        system->start();
      }
    }
}

void PlatformGlowLayer::stop() {
  for (auto& [type, systems] : _systems) systems->stop();
}

void PlatformGlowLayer::showGlowPlatform(const game::stonesComponents::PlatformData* data) {
  if (!data || !_platformController) return;
  for (const auto& platform : _platformController->platforms()) {
    // The platform is found by the identity of its data object, and the walk ends at the first
    // match. Data that belongs to no listed platform shows nothing.
    if (!platform || platform->data().get() != data) continue;
    if (ParticleSystems* system = getSystem(data->id, data->typeActivation)) {
      showParticles(platform->union_(), *system);
      system->start();
    }
    return;
  }
}

// The colour is that of the first trigger stone that has the same id, a stone type and a place in
// the active field. Any other activation type, or no such stone, leaves RANDOM. The choice is made
// anew at each show, so the glow follows the triggers as they change.
ParticleSystems* PlatformGlowLayer::getSystem(int id, int activationType) {
  const game::StoneType* type = game::StoneType::RANDOM;
  if (activationType == BY_TRIGGER && _trigerController) {
    for (const auto& stone : _trigerController->stones()) {
      const auto& trigger = stone ? stone->platformTrigger : nullptr;
      if (!trigger || trigger->id != id || !trigger->activeType || !trigger->activeType->stoneType) continue;
      if (!_field || !_field->checkStoneInActiveField(stone->posX(), stone->posY(), game::selector::SelectType::ACTIVE_FIELD))
        continue;
      type = trigger->activeType->stoneType;
      break;
    }
  }
  if (auto found = _systems.find(type); found != _systems.end()) return found->second.get();
  auto systems = ParticleSystems::create(type);
  // A failure is not stored, so a later show tries again once the resources are there. It also
  // keeps null out of `_systems`, whose entries are used unchecked in stop() and the destructor.
  if (!systems) return nullptr;
  addChild(systems->horisontal);
  addChild(systems->vertical);
  return (_systems[type] = std::move(systems)).get();
}

void PlatformGlowLayer::showParticles(const std::vector<game::GameCell*>& cells, ParticleSystems& system) {
  // Membership covers the whole union, including cells outside the active field, so no line is
  // drawn where the visible part meets a hidden one.
  std::set<std::pair<int, int>> members;
  for (const game::GameCell* cell : cells)
    if (cell) members.emplace(cell->posX(), cell->posY());
  std::vector<foundation::geom::Point> horizontal, vertical;
  for (const game::GameCell* cell : cells) {
    if (!cell || !inActiveField(cell)) continue;
    const int x = cell->posX();
    const int y = cell->posY();
    // Cells are 64 units wide. For a union of (2, 3) and (3, 3) the centres are (160, 224) and
    // (224, 224). The shared edge is skipped, which leaves four horizontal points, at y 192 and
    // 256, and two vertical ones, at x 128 and 256.
    ParticleSystems::outline(
        x, y, foundation::geom::Point(x * 64 + 32.0f, y * 64 + 32.0f),
        [&](int nx, int ny) { return members.count({nx, ny}) > 0; }, horizontal, vertical);
  }
  system.addPoints(horizontal, vertical);
}

// A null cell or an absent field counts as outside, so without a field nothing glows.
bool PlatformGlowLayer::inActiveField(const game::GameCell* cell) const {
  return cell && _field &&
         _field->checkStoneInActiveField(cell->posX(), cell->posY(), game::selector::SelectType::ACTIVE_FIELD);
}

// All five fields are marked optional and may stay null, which is why the code checks each
// controller and the field before use.
INJECT_CLASS(PlatformGlowLayer, "com.tramlo.vantrel.graphics.layers.PlatformGlowLayer", nullptr,
             R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"},)"
             R"({"name":"_platformController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.platform.PlatformController"},)"
             R"({"name":"_conveyorController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.conveyor.ConveyorController"},)"
             R"({"name":"_trigerController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.platform.PlatformTrigerStonesController"},)"
             R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"}],)"
             R"("methods":[{"name":"populate","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"preDestroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_ed", &PlatformGlowLayer::_ed)
    .field("_platformController", &PlatformGlowLayer::_platformController)
    .field("_conveyorController", &PlatformGlowLayer::_conveyorController)
    .field("_trigerController", &PlatformGlowLayer::_trigerController)
    .field("_field", &PlatformGlowLayer::_field)
    .method("populate", &PlatformGlowLayer::populate)
    .method("preDestroy", &PlatformGlowLayer::preDestroy);

}  // namespace vantrel::graphics::layers
