/*
 * Creates a view for each motion cell that has a view class and moves these views between a top
 * and a bottom layer as the camera starts and stops. postConstruct prepares both layers, draws the
 * views into the top one and subscribes to the camera events. _viewMap is the list that every
 * effect call and layer change looks cells up in, so a cell without an entry there is passed over.
 * dispose undoes the subscription and releases the views.
 */
#include "vantrel/graphics/layers/MotionLayer.h"

#include <algorithm>

#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/selector/MOTION_CELLS.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/StoneViewClassMap.h"
#include "vantrel/graphics/StoneViewFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/MotionCellLayer.h"
#include "vantrel/graphics/layers/motion/MotionView.h"

namespace vantrel::graphics::layers {

using game::stonesComponents::MotionData;

MotionLayer::MotionLayer()
    : _onStart(this, &MotionLayer::onCameraMoveStart),
      _onEnd(this, &MotionLayer::onCameraMoveEnd),
      _bottom(std::make_shared<MotionCellLayer>(LayersSortOrder::LAYER_FIELD_MOTION_BOTTOM)),
      _top(std::make_shared<MotionCellLayer>(LayersSortOrder::LAYER_FIELD_MOTION_TOP)) {}

// The call is qualified because virtual dispatch no longer reaches a derived class here. After an
// earlier dispose, _listening is false, so the dispatcher is not touched again.
MotionLayer::~MotionLayer() { MotionLayer::dispose(); }

void MotionLayer::postConstruct() {
  // Both layers need their grids before draw, since addView drops views while there is no grid.
  // Without an injector they are initialised by hand, with whatever table they have, or an empty
  // grid if none.
  if (_injector) {
    _injector->injectInto(_bottom);
    _injector->injectInto(_top);
  } else {
    _bottom->initialize();
    _top->initialize();
  }
  draw();
  // The flag keeps a repeated postConstruct from subscribing twice.
  if (_ed && !_listening) {
    _ed->addEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_START, _onStart);
    _ed->addEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE, _onEnd);
    _listening = true;
  }
}

motion::MotionView* MotionLayer::viewOf(const game::GameCell* cell) const {
  for (const auto& [known, view] : _viewMap)
    if (known == cell) return view.get();
  return nullptr;
}

// Works from the field's table; with no field or table the map is simply left empty.
void MotionLayer::draw() {
  _viewMap.clear();
  if (!_field || !_field->table()) return;
  const StoneViewClassMap::MotionClassMap& classes =
      _viewClassMap ? _viewClassMap->classMotionMap() : StoneViewFactory::motionClassMap();
  game::selector::MOTION_CELLS motionCells;
  std::vector<game::GameCell*> cells;
  _field->table()->selectCells(&motionCells, game::selector::SelectType::ALL_FIELD, nullptr, cells);
  for (game::GameCell* cell : cells) {
    auto type = classes.find(cell->motionData->motionType);
    // A motion type with no class gets no view. Its cell stays out of _viewMap, so portalEffect
    // and finishEffect later return 0 for it.
    if (type == classes.end()) continue;
    ViewPtr view = motion::MotionView::create(type->second);
    if (!view) continue;
    const foundation::geom::Point point =
        _cellsLayer ? _cellsLayer->getPoint(cell->posX(), cell->posY()) : CellsLayer::getPointStatic(cell->posX(), cell->posY());
    view->x(point.x);
    view->y(point.y);
    // Level and pivot are handed over before initialise, so the view has both when it sets itself
    // up.
    view->setLevel(cell->motionData->keyCount);
    view->setPivot(cell->motionData->portalPivot);
    view->initialise();
    _viewMap.emplace_back(cell, view);
    // Views start in the top layer, the same place onCameraMoveEnd returns them to.
    _top->addView(cell, view);
  }
}

// updateLayer changes the two layers but not _viewMap, which is why the map can be walked while
// the views move.
void MotionLayer::onCameraMoveStart(foundation::events::Event&) {
  for (const auto& [cell, view] : _viewMap) updateLayer(_bottom.get(), cell);
}

void MotionLayer::onCameraMoveEnd(foundation::events::Event&) {
  for (const auto& [cell, view] : _viewMap) updateLayer(_top.get(), cell);
}

// Moves a cell's view to the given layer. If it already stands there, nothing is removed and
// addView returns early, as long as it is filed under the cell's present position.
void MotionLayer::updateLayer(MotionCellLayer* layer, game::GameCell* cell) {
  motion::MotionView* view = viewOf(cell);
  if (!view || !layer) return;
  ViewPtr keep = view->sharedFromThis<motion::MotionView>();
  // The old layer has to let go first through removeView. Merely adding the view elsewhere would
  // leave its entry in the old layer's grid and cell list.
  if (auto* parent = dynamic_cast<MotionCellLayer*>(view->parent()); parent && parent != layer) parent->removeView(cell);
  layer->addView(cell, keep);
}

float MotionLayer::portalEffect(game::GameCell* cell) {
  motion::MotionView* view = viewOf(cell);
  if (!view) return 0;
  const game::GameStonePtr& stone = cell->getStone();
  // The view learns the effect of the stone now on the cell before it plays; with no stone or no
  // effect it gets an empty name.
  view->updateEffect(stone && stone->effect() ? stone->effect()->name() : std::string_view());
  return view->portalEffect();
}

float MotionLayer::finishEffect(game::GameCell* cell, const game::Direction* direction) {
  motion::MotionView* view = viewOf(cell);
  if (!view) return 0;
  const game::GameStonePtr& stone = cell->getStone();
  view->updateEffect(stone && stone->effect() ? stone->effect()->name() : std::string_view());
  return view->finishEffect(direction);
}

void MotionLayer::explode(game::GameCell* cell) {
  motion::MotionView* view = viewOf(cell);
  if (!view) return;
  // For an entry portal the key count may have changed since draw, so the level is brought up to
  // date before the explosion. Other types explode as they are.
  if (cell->motionData && cell->motionData->motionType == MotionData::TYPE_PORTAL_IN)
    view->setLevel(cell->motionData->keyCount);
  view->explode();
}

std::optional<foundation::geom::Point> MotionLayer::getCenterView(game::GameCell* cell) {
  motion::MotionView* view = viewOf(cell);
  if (!view) return std::nullopt;
  return foundation::geom::Point(view->x(), view->y());
}

// Only a finish is refused. A null cell or one without motion data also yields true, so this does
// not tell whether there is a view to explode.
bool MotionLayer::availableExplode(game::GameCell* cell) {
  return !(cell && cell->motionData && cell->motionData->motionType == MotionData::TYPE_FINISH);
}

void MotionLayer::dispose() {
  // The listeners go first, so no camera event can arrive while the views are being released.
  if (_listening && _ed) {
    _ed->removeEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_START, _onStart);
    _ed->removeEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE, _onEnd);
  }
  _listening = false;
  for (const auto& [cell, view] : _viewMap) view->dispose();
  _viewMap.clear();
  if (_bottom) _bottom->dispose();
  if (_top) _top->dispose();
}

// _cellsLayer is optional, and draw then falls back to the static getPointStatic. _viewClassMap is
// not registered at all and has to be set by hand if it is wanted.
INJECT_CLASS(MotionLayer, "com.tramlo.vantrel.graphics.layers.MotionLayer", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_cellsLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"dispose","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &MotionLayer::_field)
    .field("_cellsLayer", &MotionLayer::_cellsLayer)
    .field("_injector", &MotionLayer::_injector)
    .field("_ed", &MotionLayer::_ed)
    .method("postConstruct", &MotionLayer::postConstruct)
    .method("dispose", &MotionLayer::dispose);

}  // namespace vantrel::graphics::layers
