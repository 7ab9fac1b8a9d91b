/*
 * Walks the active area of the board, lays an emit point on each cell side that faces off the
 * board, and runs two endless particle systems over those points. populate makes both systems or
 * neither, so _horizontal alone tells whether the glow is up. hideGlow takes both down and
 * restores the alpha, after which populate can build the glow afresh from the board as it then
 * stands. fade touches only the layer's alpha and leaves the systems running.
 */
#include "vantrel/graphics/FieldGlow.h"

#include <vector>

#include "display/particles/PDParticleSystemOptimized.h"
#include "display/tween/Tween.h"
#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/graphics/layers/ParticleSystems.h"

namespace vantrel::graphics {

using game::CellDropArrowType;
using game::Direction;
using layers::ParticleSystems;

FieldGlow::FieldGlow() : lumen::display::BaseLayer(layers::LayersSortOrder::LAYER_FIELD_GLOW) { touchable = false; }

FieldGlow::~FieldGlow() {
  // fade starts its tween on this raw pointer, so the tween has to end before the object does.
  tween::Tween::killTweensOf(this);
  ParticleSystems::removeSystem(_horizontal);
  ParticleSystems::removeSystem(_vertical);
}

void FieldGlow::dispose() {
  hideGlow();
  BaseLayer::dispose();
}

// A neighbour that is part of the board: in the active area and the cell
// views' range, with a visible view or surrounded by special drop arrows.
bool FieldGlow::insideBoard(int x, int y) const {
  const auto& area = _table->activeArea();
  if (!area || !area->contains(x, y) || x < 0 || y < 0 || x >= _table->width() || y >= _table->height()) return false;
  const gfx::Cell* view = _cells->getCell(x, y);
  if (!view) return false;
  if (view->visible()) return true;
  const game::GameCell* cell = _table->getCell(x, y);
  return cell && CellDropArrowType::isSpecialDropArrowsSurrounded(cell->dropData.get());
}

void FieldGlow::populate() {
  // Leaves no trace when the board has no active area yet, so the call can be repeated once it has
  // one.
  if (_horizontal || !_cells || !_table || !_table->activeArea()) return;
  _horizontal = ParticleSystems::createSystem(true);
  _vertical = ParticleSystems::createSystem(false);
  // If one system could not be made the other goes too; otherwise shown() would report half a glow
  // and block the next attempt.
  if (!_horizontal || !_vertical) {
    ParticleSystems::removeSystem(_horizontal);
    ParticleSystems::removeSystem(_vertical);
    _horizontal.reset();
    _vertical.reset();
    return;
  }
  addChild(_horizontal);
  addChild(_vertical);
  // Each system's points made one after the other: the renderers are drawn
  // in the order they were made, so each outline stays one draw call.
  std::vector<foundation::geom::Point> horizontalPoints, verticalPoints;
  const game::selector::Area& area = *_table->activeArea();
  for (int y = area.posY(); y < area.boundsY(); ++y) {
    for (int x = area.posX(); x < area.boundsX(); ++x) {
      // The active area is not taken to lie inside the table, so cells beyond it are skipped
      // before any lookup.
      if (x < 0 || y < 0 || x >= _table->width() || y >= _table->height()) continue;
      const gfx::Cell* view = _cells->getCell(x, y);
      const game::GameCell* cell = _table->getCell(x, y);
      if (!view || !cell) continue;
      if (!view->visible() && !CellDropArrowType::isSpecialDropArrowsSurrounded(cell->dropData.get())) continue;
      // A visible climber comes in from the side its stones fall from.
      const Direction* climberEdge = nullptr;
      // For a cell whose direction is (0, 1) the lookup is for (0, -1), and that side gets no
      // point. The loop below compares pointers, so getByCoords has to return the same objects
      // that NORMAL lists.
      if (cell->climb && cell->climb->visible && cell->getDirection())
        climberEdge = Direction::getByCoords(-cell->getDirection()->x(), -cell->getDirection()->y());
      for (const Direction* direction : Direction::NORMAL) {
        if (direction == climberEdge) continue;
        const int nx = x + direction->x();
        const int ny = y + direction->y();
        // A neighbour that belongs to a motion gives no edge, whether its view is visible or not.
        // The range test comes first because nx is -1 at the left column.
        if (_motion && nx >= 0 && ny >= 0 && nx < _table->width() && ny < _table->height())
          if (const game::GameCell* next = _table->getCell(nx, ny); next && _motion->cellParent(next)) continue;
        if (insideBoard(nx, ny)) continue;
        // 32 is half a cell, which puts the point in the middle of the side: a view at (128, 192)
        // with direction (1, 0) gives (160, 192). A step in y means a top or bottom side, hence
        // the horizontal list.
        const foundation::geom::Point at(view->x() + direction->x() * 32.0f, view->y() + direction->y() * 32.0f);
        (direction->y() != 0 ? horizontalPoints : verticalPoints).push_back(at);
      }
    }
  }
  for (const auto& point : horizontalPoints) _horizontal->addEmitPoint(point);
  for (const auto& point : verticalPoints) _vertical->addEmitPoint(point);
  _vertical->start(ParticleSystems::ENDLESS);
  _horizontal->start(ParticleSystems::ENDLESS);
}

void FieldGlow::fade(float from, float to, float time) {
  // A fade still running would overwrite the starting alpha on its next step.
  tween::Tween::killTweensOf(this);
  alpha(from);
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("alpha", to);
  tween::Tween::to(this, time, vars);
}

void FieldGlow::hideGlow() {
  // A fade cut short must not leave the next glow faded.
  tween::Tween::killTweensOf(this);
  alpha(1);
  ParticleSystems::removeSystem(_horizontal);
  ParticleSystems::removeSystem(_vertical);
  _horizontal.reset();
  _vertical.reset();
}

INJECT_CLASS(FieldGlow, "com.tramlo.vantrel.graphics.FieldGlow", nullptr,
             R"({"vars":[{"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_table","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_motion","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"}]})")
    .ctor<>()
    .field("_cells", &FieldGlow::_cells)
    .field("_table", &FieldGlow::_table)
    .field("_motion", &FieldGlow::_motion);

}  // namespace vantrel::graphics
