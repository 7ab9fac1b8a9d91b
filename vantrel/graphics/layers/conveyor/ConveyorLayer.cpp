/*
 * Builds the belt tiles of a level once, then replays their animations whenever a move is played.
 * initialise walks each conveyor's path, picks a tile id from the cell's two sides and records the
 * tile twice: in a cell list scanned when playing, and in a position table read for visibility.
 * play starts the first run at once and leaves later runs and waiting lamps to advanceTime, which
 * takes the layer off the clock when nothing is left. The cell list and the table own the tiles;
 * the lighting list only points at them.
 */
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"

#include <algorithm>

#include "display/animation/Juggler.h"
#include "display/tween/RepeatTween.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorDirections.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/graphics/layers/conveyor/ConveyorPortalLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorTile.h"

namespace vantrel::graphics::layers::conveyor {

using game::Direction;

// The keys are addresses of Direction objects, so a lookup matches the same object only, not an
// equal copy.
const ConveyorLayer::DirectionMap& ConveyorLayer::PORTAL() {
  static const DirectionMap map{{Direction::LEFT, "portal_LEFT"},
                                {Direction::RIGHT, "portal_RIGHT"},
                                {Direction::TOP, "portal_TOP"},
                                {Direction::BOTTOM, "portal_BOTTOM"}};
  return map;
}

const ConveyorLayer::DirectionMap& ConveyorLayer::CONVEYOR() {
  static const DirectionMap map{{Direction::LEFT, "conveyor_LEFT"},
                                {Direction::RIGHT, "conveyor_RIGHT"},
                                {Direction::TOP, "conveyor_TOP"},
                                {Direction::BOTTOM, "conveyor_BOTTOM"}};
  return map;
}

// The outer key is the entry side, the inner one the exit side: LEFT then TOP gives
// conveyor_ANTICLOCKWISE_TOP_LEFT. Opposite sides have no entry, which is how getEffectName
// recognises a straight piece.
const std::map<const Direction*, ConveyorLayer::DirectionMap>& ConveyorLayer::CONVEYOR_CORNER() {
  static const std::map<const Direction*, DirectionMap> map{
      {Direction::LEFT,
       {{Direction::TOP, "conveyor_ANTICLOCKWISE_TOP_LEFT"}, {Direction::BOTTOM, "conveyor_CLOCKWISE_BOTTOM_LEFT"}}},
      {Direction::TOP,
       {{Direction::RIGHT, "conveyor_ANTICLOCKWISE_TOP_RIGHT"}, {Direction::LEFT, "conveyor_CLOCKWISE_TOP_LEFT"}}},
      {Direction::RIGHT,
       {{Direction::BOTTOM, "conveyor_ANTICLOCKWISE_BOTTOM_RIGHT"}, {Direction::TOP, "conveyor_CLOCKWISE_TOP_RIGHT"}}},
      {Direction::BOTTOM,
       {{Direction::LEFT, "conveyor_ANTICLOCKWISE_BOTTOM_LEFT"}, {Direction::RIGHT, "conveyor_CLOCKWISE_BOTTOM_RIGHT"}}},
  };
  return map;
}

namespace {
const char* lookUp(const ConveyorLayer::DirectionMap& map, const Direction* side) {
  auto found = map.find(side);
  return found == map.end() ? nullptr : found->second;
}
}  // namespace

ConveyorLayer::ConveyorLayer() : BaseCellLayer("layer_field_conveyor") {
  touchable = false;
  _portals = std::make_shared<ConveyorPortalLayer>();
}

ConveyorLayer::~ConveyorLayer() { ConveyorLayer::dispose(); }

void ConveyorLayer::updateCellGraphics(game::GameCell*) {}

void ConveyorLayer::initialise() {
  // This has to come before the path loop, because createPortalGraphic drops every request until
  // the portal layer has its table.
  if (_injector) {
    _injector->injectInto(_portals);
  } else {
    // Made outside a level: the portals share this layer's board.
    _portals->_table = _table;
    _portals->initialize();
  }
  const int width = _table ? _table->width() : 0, height = _table ? _table->height() : 0;
  _items = std::make_unique<vantrel::matrix::Table<TilePtr>>(width, height);
  _effects.clear();
  _conveyors.clear();
  // The table and both lists are already reset here, so a layer without a controller or board is
  // left empty but usable.
  if (!_conveyorController || !_table) return;
  _conveyors = _conveyorController->getConveyors();
  // Room taken with the level: a move's first runs and lamps grow nothing
  // (a run per conveyor at a time, as a rule; more still fit, grown).
  _runs.reserve(_conveyors.size());
  // And each run's cell list, a whole board's room each.
  game::keptRoom::keepLists<CellSpares>(_conveyors.size(), static_cast<std::size_t>(width) * height);
  for (const auto& conveyor : _conveyors) {
    for (const auto& position : conveyor->path()) {
      game::GameCell* cell = _table->getCell(position->x, position->y);
      if (!cell) continue;
      if (const char* id = getEffectName(cell->conveyorDirections.get())) createCellGraphic(cell, id, isLayerTop(id));
      if (const Direction* in = conveyor->getPortalInDirection(cell))
        if (const char* id = lookUp(PORTAL(), in)) _portals->createPortalGraphic(cell, id);
      if (const Direction* out = conveyor->getPortalOutDirection(cell))
        if (const char* id = lookUp(PORTAL(), out)) _portals->createPortalGraphic(cell, id);
    }
  }
  // A tile lights once at a time.
  _lighting.reserve(_effects.size());
}

// A turn is tried first, then the exit alone, then the inverted entry. With entry LEFT and exit
// RIGHT the LEFT row holds only TOP and BOTTOM, so the result falls through to conveyor_RIGHT. A
// null result means that the cell gets no tile.
const char* ConveyorLayer::getEffectName(const game::core::controllers::conveyor::ConveyorDirections* directions) {
  if (!directions) return nullptr;
  const Direction* entry = directions->direction1;
  const Direction* exit = directions->direction2;
  if (entry && exit) {
    auto corner = CONVEYOR_CORNER().find(entry);
    if (corner != CONVEYOR_CORNER().end())
      if (const char* id = lookUp(corner->second, exit)) return id;
  }
  if (exit) return lookUp(CONVEYOR(), exit);
  if (entry) return lookUp(CONVEYOR(), Direction::invert(entry));
  return nullptr;
}

// The comparison is by text, and every id that is not a straight one counts as turning, including
// an unknown id.
bool ConveyorLayer::isLayerTop(const std::string& id) {
  for (const auto& [side, straight] : CONVEYOR())
    if (id == straight) return false;
  return true;
}

void ConveyorLayer::createCellGraphic(game::GameCell* cell, const std::string& id, bool layerTop) {
  if (!cell || !_items || !_items->isInRange(cell->posX(), cell->posY())) return;
  TilePtr tile = createConveyorTile(id, layerTop);
  // Cells are 64 units wide and the tile sits at the cell's centre: column 3 gives 3 * 64 + 32 =
  // 224.
  tile->x(static_cast<float>(cell->posX() * 64 + 32));
  tile->y(static_cast<float>(cell->posY() * 64 + 32));
  tile->build();
  // Stopping works on the clip that build() takes, so it must follow it. The tile then rests until
  // a move plays it.
  tile->stop();
  // Straight tiles go in at index 0, so one built late still lies beneath every turning tile added
  // earlier.
  if (layerTop)
    addChild(tile);
  else
    addChildAt(tile, 0);
  // One entry per cell is kept because tileOf returns the first match: a second entry for the same
  // cell would never be played.
  for (auto& entry : _effects)
    if (entry.first == cell) {
      // A cell named twice on a path keeps its last tile.
      removeChild(entry.second.get());
      entry.second->clean();
      entry.second = tile;
      _items->putItem(cell->posX(), cell->posY(), tile);
      return;
    }
  _effects.emplace_back(cell, tile);
  _items->putItem(cell->posX(), cell->posY(), tile);
}

ConveyorLayer::TilePtr ConveyorLayer::createConveyorTile(const std::string& id, bool layerTop) {
  return std::make_shared<ConveyorTile>(id, layerTop);
}

ConveyorTile* ConveyorLayer::tileOf(const game::GameCell* cell) const {
  for (const auto& [known, tile] : _effects)
    if (known == cell) return tile.get();
  return nullptr;
}

void ConveyorLayer::play(const CellList& cells, int count) {
  if (count <= 0) return;
  const float length = animate(cells, true);
  if (count > 1) {
    // Each later run starts 0.05 s before the one before it ends.
    Run* run = nullptr;
    // An entry with left at 0 has finished, so its cell list can be overwritten without disturbing
    // a move under way.
    for (Run& known : _runs)
      if (known.left == 0) run = &known;
    if (!run) {
      // The cell list's room comes from the boards before.
      run = &_runs.emplace_back();
      run->cells = CellSpares::take();
    }
    // The cells are copied, since the caller's list may change or vanish before the later runs
    // start.
    run->cells.assign(cells.begin(), cells.end());
    run->interval = length - 0.05f;
    run->wait = run->interval;
    // The first run was already started by animate above.
    run->left = count - 1;
  }
  if (count > 1) joinClock();
}

// Holding a juggler means being registered, so repeated calls add the layer only once. If there is
// no current juggler the pointer stays null and the next call tries again.
void ConveyorLayer::joinClock() {
  if (!_juggler && (_juggler = lumen::animation::Juggler::current())) _juggler->add(this);
}

void ConveyorLayer::animateNext(CellList cells) { animate(cells, false); }

float ConveyorLayer::animate(const CellList& cells, bool lamps) {
  // A cell without a tile is skipped: the length is the last tile's.
  float length = 0;
  for (game::GameCell* cell : cells)
    if (ConveyorTile* tile = tileOf(cell)) {
      tile->play(lamps);
      length = tile->totalTime();
      // A tile played again while its lamps are still lighting must not be listed twice, or each
      // tick would advance its lamp time twice.
      if (lamps && tile->lampsPending() &&
          std::find(_lighting.begin(), _lighting.end(), tile) == _lighting.end())
        _lighting.push_back(tile);
    }
  // Needed even for a single run, where play does not join the clock itself.
  if (!_lighting.empty()) joinClock();
  return length;
}

void ConveyorLayer::advanceTime(float time) {
  // The tween clock: the display clock's time under the tween engine's own scale.
  const float seconds = time * tween::RepeatTween::getGlobalTimeScale();
  bool pending = false;
  for (Run& run : _runs) {
    if (run.left == 0) continue;
    run.wait -= seconds;
    // A long frame may owe several runs, and adding the interval keeps the overshoot. With
    // interval 0.45 and wait 0.1, a step of 0.6 gives -0.5: one run brings it to -0.05, a second
    // to 0.40. The small tolerance stops float rounding from delaying a run by a frame.
    while (run.left > 0 && run.wait <= 1e-6f) {
      --run.left;
      run.wait += run.interval;
      animate(run.cells, false);
    }
    pending |= run.left > 0;
  }
  // Tiles with lamps still to light are moved to the front in their old order, then the tail is
  // cut off. The list only shrinks here, so nothing is allocated.
  std::size_t kept = 0;
  for (ConveyorTile* tile : _lighting)
    if (tile->advanceLamps(seconds)) _lighting[kept++] = tile;
  _lighting.resize(kept);
  // Idle: off the clock until the next move.
  if (!pending && _lighting.empty() && _juggler) {
    _juggler->remove(this);
    // Null marks the layer as unregistered, which lets joinClock add it again.
    _juggler = nullptr;
  }
}

lumen::display::DisplayObject* ConveyorLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

void ConveyorLayer::updateVisibility(int posX, int posY, bool visible, float) {
  if (lumen::display::DisplayObject* tile = getView(posX, posY)) tile->visible(visible);
}

// The flag makes a second call harmless, as the destructor calls this too. The layer leaves the
// clock first, so no tick can reach tiles being taken down.
void ConveyorLayer::dispose() {
  if (_disposed) return;
  _disposed = true;
  if (_juggler) _juggler->remove(this);
  _juggler = nullptr;
  // The lists go back to the spares before their entries are destroyed, so that a later layer can
  // take their room.
  for (Run& run : _runs) CellSpares::give(run.cells);
  _runs.clear();
  // These are plain pointers into _effects, so they are dropped before the tiles are released.
  _lighting.clear();
  for (auto& [cell, tile] : _effects) tile->clean();
  _effects.clear();
  _items.reset();
  BaseCellLayer::dispose();
}

// The names in the description must match those bound below it. The controller is marked optional,
// hence the null check in initialise.
INJECT_CLASS(ConveyorLayer, "com.tramlo.vantrel.graphics.layers.conveyor.ConveyorLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"},)"
             R"({"name":"_conveyorController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.game.core.controllers.conveyor.ConveyorController"}],)"
             R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_injector", &ConveyorLayer::_injector)
    .field("_conveyorController", &ConveyorLayer::_conveyorController)
    .method("initialise", &ConveyorLayer::initialise);

}  // namespace vantrel::graphics::layers::conveyor
