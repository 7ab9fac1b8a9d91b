/*
 * Creates the teleport effects and shares them out between two layers, a bottom and a top one.
 * initialize must run first, because it sizes both layers from the field table;
 * createTeleportViews then walks the table and sends each teleport end through createEffect, which
 * places the effect and files it. After that duplicateCells, swap and updateTable are passed on to
 * both layers, so the two keep following the same cell moves.
 */
#include "vantrel/graphics/layers/TeleportsLayer.h"

#include "foundation/geom/Point.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/effects/EffectTeleportBase.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/TeleportBaseLayer.h"

namespace vantrel::graphics::layers {

namespace {
// Returns the base pointer whatever T is, so that each instantiation has the one signature
// EffectMaker asks for.
template <class T>
std::shared_ptr<effects::EffectTeleportBase> make() {
  return std::make_shared<T>();
}
}  // namespace

TeleportsLayer::TeleportsLayer() = default;
TeleportsLayer::~TeleportsLayer() {
  if (_bottomLayer) _bottomLayer->dispose();
  if (_topLayer) _topLayer->dispose();
}

void TeleportsLayer::initialize() {
  // Without a table both layers are still made, with 0 by 0 cells.
  const int width = _table ? _table->width() : 0, height = _table ? _table->height() : 0;
  _bottomLayer = std::make_shared<TeleportBaseLayer>(width, height);
  _bottomLayer->name(LayersSortOrder::LAYER_FIELD_TELEPORT_BOTTOM);
  _topLayer = std::make_shared<TeleportBaseLayer>(width, height);
  _topLayer->name(LayersSortOrder::LAYER_FIELD_TELEPORT_TOP);
}

void TeleportsLayer::addTeleportIn(game::GameCell* cell) {
  createEffect(cell, _bottomLayer.get(), &make<effects::EffectTeleportInBack>);
  createEffect(cell, _topLayer.get(), &make<effects::EffectTeleportInFront>);
}

void TeleportsLayer::addTeleportOut(game::GameCell* cell) {
  createEffect(cell, _bottomLayer.get(), &make<effects::EffectTeleportOutBack>);
  createEffect(cell, _topLayer.get(), &make<effects::EffectTeleportOutFront>);
}

void TeleportsLayer::createEffect(game::GameCell* cell, TeleportBaseLayer* layer, EffectMaker effectClass) {
  // A null layer ends the call quietly, so teleports added before initialize leave no view behind.
  if (!cell || !layer || !effectClass) return;
  std::shared_ptr<effects::EffectTeleportBase> effect = effectClass();
  effect->posX = cell->posX();
  effect->posY = cell->posY();
  // The grid is an optional injection; without it the centre comes from the cell's position alone.
  const foundation::geom::Point centre =
      _grid ? _grid->getPoint2(cell) : CellsLayer::getPointStatic(cell->posX(), cell->posY());
  effect->x(static_cast<float>(centre.x));
  effect->y(static_cast<float>(centre.y));
  // The effect turns with the cell's direction; a null or EMPTY one leaves it unrotated.
  if (const game::Direction* fall = cell->getDirection(); fall && fall != game::Direction::EMPTY)
    effect->rotation(static_cast<float>(fall->rotation()));
  layer->addView(cell, effect);
}

void TeleportsLayer::createTeleportViews() {
  if (!_table) return;
  for (int y = 0; y < _table->height(); ++y)
    for (int x = 0; x < _table->width(); ++x) {
      game::GameCell* cell = _table->getCell(x, y);
      if (!cell) continue;
      // An id of zero or below means the cell has no such end. The two ids are tested separately,
      // as a cell may be an entrance, an exit or both.
      if (cell->teleportInId > 0) addTeleportIn(cell);
      if (cell->teleportOutId > 0) addTeleportOut(cell);
    }
}

void TeleportsLayer::duplicateCells() {
  if (_topLayer) _topLayer->duplicateCells();
  if (_bottomLayer) _bottomLayer->duplicateCells();
}

void TeleportsLayer::swap(game::GameCell* cell1, game::GameCell* cell2) {
  if (_topLayer) _topLayer->swap(cell1, cell2);
  if (_bottomLayer) _bottomLayer->swap(cell1, cell2);
}

void TeleportsLayer::updateTable() {
  if (_topLayer) _topLayer->updateTable();
  if (_bottomLayer) _bottomLayer->updateTable();
}

// The names in the metadata must match those bound by field and method below. Only _grid is marked
// optional.
INJECT_CLASS(TeleportsLayer, "com.tramlo.vantrel.graphics.layers.TeleportsLayer", nullptr,
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"}],)"
             R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_grid", &TeleportsLayer::_grid)
    .field("_table", &TeleportsLayer::_table)
    .method("initialize", &TeleportsLayer::initialize);

}  // namespace vantrel::graphics::layers
