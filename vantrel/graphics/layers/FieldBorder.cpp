/*
 * Works out which border pieces surround the visible cells of the field and has a renderer draw
 * them into a front and a back batch. init must run first, since it loads the configurations, draw
 * flags, rotations and diagonal pairs that the analysis reads. Each populate then rebuilds the
 * whole piece list from the table and the cell views: corners first, then lines, because the
 * corners decide how much each line is shortened. Camera moves rebuild the list at their start and
 * end, and in between the juggler's ticks only render it again. A derived class has to supply the
 * configurations.
 */
#include "vantrel/graphics/layers/FieldBorder.h"

#include <cmath>
#include <numbers>

#include "display/animation/Juggler.h"
#include "display/display/BaseLayer.h"
#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/border/BorderElementConfig.h"
#include "vantrel/graphics/layers/border/BorderRenderer.h"
#include "vantrel/graphics/layers/border/DrawBorderElementData.h"

namespace vantrel::graphics::layers {

using border::BorderElementConfig;
using border::DrawBorderElementData;
using game::Direction;

namespace {

// The numbers must follow the order of DIAGONALS, because analizeCorners stores by this index and
// analizeLines reads the direction back from that array. Anything not named here counts as bottom
// right.
int diagonalIndex(const Direction* d) {
  if (d == Direction::TOP_LEFT) return 0;
  if (d == Direction::TOP_RIGHT) return 1;
  if (d == Direction::BOTTOM_LEFT) return 2;
  return 3;
}

const Direction* const DIAGONALS[4] = {Direction::TOP_LEFT, Direction::TOP_RIGHT, Direction::BOTTOM_LEFT,
                                       Direction::BOTTOM_RIGHT};

// The rectangle of a picture of the given size turned by r, centred on (x, y).
foundation::geom::Rectangle turnedRect(float x, float y, float width, float height, float r) {
  // Meant for quarter turns, the only angles init puts in _rotations. A 64 by 10 picture turned by
  // pi/2 becomes 10 by 64 around the same centre.
  const float c = std::cos(r), s = std::sin(r);
  const float w = std::fabs(width * c + height * s), h = std::fabs(width * s + height * c);
  return foundation::geom::Rectangle(x - w / 2, y - h / 2, w, h);
}

}  // namespace

FieldBorder::FieldBorder()
    : _borderBatchBack(std::make_shared<lumen::display::QuadBatch>()),
      _borderBatch(std::make_shared<lumen::display::QuadBatch>()),
      _renderer(std::make_unique<border::BorderRenderer>(this)),
      _onStart(this, &FieldBorder::onCameraMoveStart),
      _onEnd(this, &FieldBorder::onCameraMoveEnd) {
  layerBack = std::make_shared<lumen::display::BaseLayer>("layer_field_border_back");
  layerFront = std::make_shared<lumen::display::BaseLayer>("layer_field_border_front");
  layerBack->touchable = false;
  layerFront->touchable = false;
  _borderBatchBack->touchable = false;
  _borderBatch->touchable = false;
  // The back batch joins its layer here, while the front one is attached by populate and so stays
  // off the display until then.
  layerBack->addChild(_borderBatchBack);
  _renderer->setBatches(_borderBatch.get(), _borderBatchBack.get());
}

// After dispose the juggler pointer is null and _listening is false, so both blocks are skipped
// and nothing is removed twice.
FieldBorder::~FieldBorder() {
  // A border dropped without dispose still leaves the clock and the dispatcher.
  if (_juggler) {
    _juggler->remove(this);
    _juggler = nullptr;
  }
  if (_ed && _listening) {
    _ed->removeEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_START, _onStart);
    _ed->removeEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE, _onEnd);
    _listening = false;
  }
}

// Renders the pieces already worked out and does not analyse the field again. This runs only
// between the start and the end of a camera move.
void FieldBorder::advanceTime(float) {
  if (_drawEachFrame && !_disposed) _renderer->render();
}

// init calls this first, so a class that does not override it fails there, before any rotations or
// listeners are set up. The override fills the map through putConfig.
void FieldBorder::initElementsConfigs() { throw foundation::errors::Error("Override me"); }

// Has to follow initElementsConfigs, because getImage looks in the map that call fills. drawOut
// depends on OUT alone, so OUT_SECOND corners are not drawn either when OUT has no configuration.
void FieldBorder::initDrawFlags() {
  _renderer->drawIn = getImage(IN) != nullptr;
  _renderer->drawOut = getImage(OUT) != nullptr;
  _renderer->drawOutlineTop = isDrawTopOutlineBorder();
  _renderer->drawOutlineBottom = isDrawBottomOutlineBorder();
  _renderer->drawOutlineLeft = isDrawLeftOutlineBorder();
  _renderer->drawOutlineRight = isDrawRightOutlineBorder();
  // Cleared first so that a second init does not list a side twice and double its lines.
  _avaliableDirections.clear();
  if (isDrawTopBorder()) _avaliableDirections.push_back(Direction::TOP);
  if (isDrawBottomBorder()) _avaliableDirections.push_back(Direction::BOTTOM);
  if (isDrawLeftBorder()) _avaliableDirections.push_back(Direction::LEFT);
  if (isDrawRightBorder()) _avaliableDirections.push_back(Direction::RIGHT);
}

// Can be called again: the configurations and flags are refreshed, while the juggler and the
// listeners are joined only once. Clearing _reported lets missing keys be logged anew.
void FieldBorder::init() {
  _reported.clear();
  initElementsConfigs();
  initDrawFlags();
  const float pi = std::numbers::pi_v<float>;
  // Angles are in radians. Side pictures are taken as drawn for the top and corner pictures as
  // drawn for the top left, and the other places are quarter turns from there.
  _rotations = {{Direction::TOP, 0.0f},           {Direction::RIGHT, pi / 2},      {Direction::BOTTOM, pi},
                {Direction::LEFT, 3 * pi / 2},    {Direction::TOP_LEFT, 0.0f},     {Direction::TOP_RIGHT, pi / 2},
                {Direction::BOTTOM_RIGHT, pi},    {Direction::BOTTOM_LEFT, 3 * pi / 2}};
  // Each diagonal maps to the two sides that meet in it. getKey examines the neighbours on those
  // sides, and analizeCorners uses them to find the lines an inner corner cuts.
  _dialonals = {{Direction::TOP_LEFT, {Direction::TOP, Direction::LEFT}},
                {Direction::TOP_RIGHT, {Direction::TOP, Direction::RIGHT}},
                {Direction::BOTTOM_LEFT, {Direction::BOTTOM, Direction::LEFT}},
                {Direction::BOTTOM_RIGHT, {Direction::BOTTOM, Direction::RIGHT}}};
  // The assignment inside the condition is intended. Without a current juggler the pointer stays
  // null, and a later init tries again.
  if (!_juggler && (_juggler = lumen::animation::Juggler::current())) _juggler->add(this);
  if (_ed && !_listening) {
    _ed->addEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_START, _onStart);
    _ed->addEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE, _onEnd);
    _listening = true;
  }
}

// The flags are set before populate because needDrawAtBack reads _cameraIsMoving while the pieces
// are built. During the move each piece is therefore marked for the back.
void FieldBorder::onCameraMoveStart(foundation::events::Event&) {
  _drawEachFrame = true;
  _cameraIsMoving = true;
  populate();
}

// Clearing the flags first lets the rebuild put the pieces back on their usual sides.
void FieldBorder::onCameraMoveEnd(foundation::events::Event&) {
  _drawEachFrame = false;
  _cameraIsMoving = false;
  populate();
}

// With updateNow false the change shows only after the next populate, since drawAtBack is fixed
// when a piece is built.
void FieldBorder::drawAllInnerAtBack(bool drawAtBack, bool updateNow) {
  _drawAllInnerAtBack = drawAtBack;
  if (updateNow) populate();
}

void FieldBorder::populate() {
  if (_disposed) return;
  analizeField();
  if (_borderBatch->parent() != layerFront.get()) layerFront->addChild(_borderBatch);
}

// Lines read the _corners map that analizeCorners fills, so the two calls cannot be swapped.
// Without cells or a table the list stays empty, and the render still runs.
void FieldBorder::analizeField() {
  _drawConfig.clear();
  if (_cells && _table) {
    analizeCorners();
    analizeLines();
  }
  _renderer->render();
}

gfx::Cell* FieldBorder::viewAt(int x, int y) const { return _cells ? _cells->getCell(x, y) : nullptr; }

float FieldBorder::rotationOf(const Direction* direction) const {
  auto found = _rotations.find(direction);
  return found == _rotations.end() ? 0.0f : found->second;
}

// populate can run many times, so each missing key is logged once and then kept quiet until the
// next init.
void FieldBorder::reportMissing(std::string_view key) {
  if (_reported.find(key) != _reported.end()) return;
  _reported.emplace(key);
  Cc::errorch(CHANNEL, "No border configuration \"" + std::string(key) + "\": its pieces are left out");
}

void FieldBorder::analizeCorners() {
  // The map holds bare pointers into pieces owned by _drawConfig, which has just been emptied.
  // Clearing it before the early return keeps the lines from reading pieces that no longer exist.
  _corners.clear();
  if (!_renderer->drawIn && !_renderer->drawOut) return;
  for (int y = 0; y < _table->height(); ++y)
    for (int x = 0; x < _table->width(); ++x) {
      gfx::Cell* view = viewAt(x, y);
      if (!view) continue;
      for (const Direction* d : DIAGONALS) {
        // Where the diagonal neighbour is a real, visible cell, the field continues there and no
        // corner is needed.
        if (!getNeedCheckCorner(x + d->x(), y + d->y())) continue;
        const char* key = getKey(view, d);
        if (!key) continue;
        BorderElementConfig* cfg = getImage(key);
        if (!cfg) {
          // A key the title did not configure: no piece, and the lines keep their length.
          reportMissing(key);
          continue;
        }
        const float r = rotationOf(d);
        const float px = view->x() + static_cast<float>(d->x()) * cfg->padding;
        const float py = view->y() + static_cast<float>(d->y()) * cfg->padding;
        auto piece = std::make_shared<DrawBorderElementData>(
            key, x + d->x(), y + d->y(), cfg, px, py, turnedRect(px, py, cfg->nativeWidth(), cfg->nativeHeight(), r), r);
        // 32 is half of the 64 used as a cell's side, so this is the cell's own corner. For a view
        // at (100, 100) and a direction of (-1, -1) it is (68, 68).
        piece->pointsToCheck.emplace_back(view->x() + 32.0f * static_cast<float>(d->x()),
                                          view->y() + 32.0f * static_cast<float>(d->y()));
        piece->drawAtBack = needDrawAtBack(viewAt(x + d->x(), y + d->y()));
        _drawConfig.push_back(piece);
        // When this is off the corners are still drawn, but none are recorded, so the lines keep
        // their full 64.
        if (!curLineForCorners()) continue;
        const std::string_view k(key);
        // An outer corner shortens the lines of the cell it sits on.
        if (k == OUT || k == OUT_SECOND) {
          _corners[view][static_cast<std::size_t>(diagonalIndex(d))] = piece.get();
        } else if (k == IN) {
          // An inner corner sits where two neighbours meet an empty diagonal cell, so it is their
          // lines that must be shortened, not this cell's.
          for (const Direction* o : _dialonals[d]) {
            gfx::Cell* n = viewAt(x + o->x(), y + o->y());
            if (!n) continue;
            // Names the same point as seen from the neighbour. For the diagonal (1, 1) and the
            // neighbour at (0, 1), the result is (1, -1), the corner of that neighbour that
            // touches this cell.
            const Direction* d2 =
                Direction::getByCoords(o->x() == 0 ? d->x() : -d->x(), o->y() == 0 ? d->y() : -d->y());
            auto& slots = _corners[n];
            DrawBorderElementData*& slot = slots[static_cast<std::size_t>(diagonalIndex(d2))];
            // A piece already recorded for this corner of the neighbour keeps its place.
            if (!slot) slot = piece.get();
          }
        }
      }
    }
}

// Returns null when the side faces an ordinary visible cell, unless skipCheck is set, and also
// when the key has no configuration. The line's kind comes from the table's cell, whereas getKey
// takes the corner's kind from the view.
BorderElementConfig* FieldBorder::getConfigForCellAndDirection(gfx::Cell* view, const Direction* direction,
                                                               bool skipCheck) {
  if (!view) return nullptr;
  if (!skipCheck && !getNeedCheckNeighbour(viewAt(view->posX() + direction->x(), view->posY() + direction->y())))
    return nullptr;
  const game::GameCell* cell = _table ? _table->getCell(view->posX(), view->posY()) : nullptr;
  const char* key = cell && cell->borderType == 1 ? LINE_SECOND : LINE;
  BorderElementConfig* cfg = getImage(key);
  if (!cfg) reportMissing(key);
  return cfg;
}

// Builds one line for each allowed side that faces outwards. Hidden cells and platforms get none
// of their own, but a cell next to a platform does get a line on that side.
void FieldBorder::analizeLines() {
  for (int y = 0; y < _table->height(); ++y)
    for (int x = 0; x < _table->width(); ++x) {
      gfx::Cell* view = viewAt(x, y);
      if (!view || !isVisible(view) || view->platform) continue;
      const auto corners = _corners.find(view);
      for (const Direction* d : _avaliableDirections) {
        BorderElementConfig* cfg = getConfigForCellAndDirection(view, d, false);
        if (!cfg) continue;
        // A line starts at the full side of 64; sx and sy collect how far its middle moves as the
        // ends are cut.
        float length = 64, sx = 0, sy = 0;
        if (corners != _corners.end())
          for (std::size_t i = 0; i < 4; ++i) {
            const DrawBorderElementData* corner = corners->second[i];
            if (!corner || !corner->cfg || corner->cfg->linePadding == 0) continue;
            const float p = corner->cfg->linePadding;
            const Direction* d2 = DIAGONALS[i];
            // A corner cuts a line only if it lies on the same side. For a top line, a top left
            // corner with linePadding 10 leaves 54 and moves the middle 5 to the right. The same
            // corner on both ends leaves 44, and the moves cancel out.
            if (d2->y() == d->y()) {
              length -= p;
              sx += -0.5f * p * static_cast<float>(d2->x());
            }
            if (d2->x() == d->x()) {
              length -= p;
              sy += -0.5f * p * static_cast<float>(d2->y());
            }
          }
        const float r = rotationOf(d);
        const float c = std::cos(r), s = std::sin(r);
        const float px = view->x() + static_cast<float>(d->x()) * cfg->padding;
        const float py = view->y() + static_cast<float>(d->y()) * cfg->padding;
        // The piece's own rectangle keeps the full 64; only clippedDrawRect below takes the
        // shortened length.
        auto piece = std::make_shared<DrawBorderElementData>(cfg->imgName, x + d->x(), y + d->y(), cfg, px, py,
                                                             turnedRect(px, py, 64, cfg->nativeHeight(), r), r);
        // Same turn as in turnedRect, but with the shortened length, and the centre is then moved
        // by sx and sy.
        const float w = std::fabs(length * c + cfg->nativeHeight() * s);
        const float h = std::fabs(length * s + cfg->nativeHeight() * c);
        piece->clippedDrawRect = foundation::geom::Rectangle(px - w / 2 + sx, py - h / 2 + sy, w, h);
        piece->needClip = true;
        const float a = view->x() + 32.0f * static_cast<float>(d->x());
        const float b = view->y() + 32.0f * static_cast<float>(d->y());
        // These are the two ends of the cell's side: (a, b) is its middle, and the cosine and sine
        // step 32 along it. For the top side that is 32 to the left and 32 to the right.
        piece->pointsToCheck.emplace_back(a - 32 * c, b - 32 * s);
        piece->pointsToCheck.emplace_back(a + 32 * c, b + 32 * s);
        piece->drawAtBack = needDrawAtBack(viewAt(x + d->x(), y + d->y()));
        _drawConfig.push_back(std::move(piece));
      }
    }
}

// Sorts a neighbour into three kinds: '+' is a visible cell with border type 0, 'p' a platform or
// union, and '-' anything that counts as open. The platform test comes before the null and
// visibility tests, so a hidden platform is still 'p'.
char FieldBorder::getKeyNeighbourCorner(int x, int y) {
  game::GameCell* cell = _table ? _table->getCell(x, y) : nullptr;
  gfx::Cell* view = viewAt(x, y);
  if (!cell) return '-';
  if (cell->platformOrUnion()) return 'p';
  if (isNull(cell) || !view || !isVisible(view)) return '-';
  return view->borderType == 0 ? '+' : '-';
}

// Two open sides give an outer corner and two filled sides an inner one; a mix gives none. As 'p'
// matches neither, a platform on either side rules out a corner. A lone cell with nothing around
// it gets four outer corners.
const char* FieldBorder::getKey(gfx::Cell* view, const Direction* diagonal) {
  auto found = _dialonals.find(diagonal);
  if (!view || found == _dialonals.end()) return nullptr;
  const Direction* o1 = found->second[0];
  const Direction* o2 = found->second[1];
  const char first = getKeyNeighbourCorner(view->posX() + o1->x(), view->posY() + o1->y());
  const char second = getKeyNeighbourCorner(view->posX() + o2->x(), view->posY() + o2->y());
  if (!view->platform && _renderer->drawOut && isVisible(view) && first == '-' && second == '-') {
    if (view->borderType == 0) return OUT;
    if (view->borderType == 1) return OUT_SECOND;
    return nullptr;
  }
  if (_renderer->drawIn && first == '+' && second == '+' && view->borderType == 0) return IN;
  return nullptr;
}

// Each of the three reasons is enough by itself. A null neighbour is allowed and leaves the
// decision to the two flags.
bool FieldBorder::needDrawAtBack(gfx::Cell* neighbour) {
  return _cameraIsMoving || _drawAllInnerAtBack || (neighbour && neighbour->platform);
}

bool FieldBorder::isVisible(gfx::Cell* view) { return view && view->visible(); }

// A missing cell is not reported as null here, so callers have to test for it separately, as
// getKeyNeighbourCorner does.
bool FieldBorder::isNull(game::GameCell* cell) { return cell && cell->isNull; }

// The result is borrowed from the map, which stays its owner. Null means the key was not
// configured.
BorderElementConfig* FieldBorder::getImage(std::string_view key) {
  auto found = _elementsConfigs.find(key);
  return found == _elementsConfigs.end() ? nullptr : found->second.get();
}

// A null config is ignored and leaves an earlier entry in place, so dispose can use each entry
// without testing it.
void FieldBorder::putConfig(const std::string& key, ConfigPtr config) {
  if (config) _elementsConfigs[key] = std::move(config);
}

// False only for a visible view over a table cell that is not marked null. Platforms get no
// special treatment here, unlike in getNeedCheckNeighbour.
bool FieldBorder::getNeedCheckCorner(int x, int y) {
  gfx::Cell* view = viewAt(x, y);
  if (view && isVisible(view)) {
    game::GameCell* cell = _table ? _table->getCell(x, y) : nullptr;
    return cell ? isNull(cell) : true;
  }
  return true;
}

bool FieldBorder::getNeedCheck(int x, int y) { return getNeedCheckNeighbour(viewAt(x, y)); }

// An absent, hidden or platform neighbour leaves the side open, and an open side gets a line.
bool FieldBorder::getNeedCheckNeighbour(gfx::Cell* view) { return !view || !isVisible(view) || view->platform; }

void FieldBorder::dispose() {
  if (_disposed) return;
  // Set before anything is released, because populate and advanceTime check it and then leave the
  // batches alone.
  _disposed = true;
  if (_juggler) {
    _juggler->remove(this);
    _juggler = nullptr;
  }
  if (_ed && _listening) {
    _ed->removeEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_START, _onStart);
    _ed->removeEventListener(M3GameEvent::CAMERA_MOVE_ANIMATION_COMPLETE, _onEnd);
    _listening = false;
  }
  // Disposes both pictures of each entry. The entries themselves stay in the map until the border
  // is destroyed.
  for (auto& [key, cfg] : _elementsConfigs) {
    if (cfg->image) cfg->image->dispose();
    if (cfg->imageClipped) cfg->imageClipped->dispose();
  }
  _drawConfig.clear();
  _corners.clear();
  _borderBatch->dispose();
  _cells = nullptr;
}

// The names in the description, in the .field calls and on the members have to agree. _ed must be
// filled in before init, or the camera listeners are not added until another init.
INJECT_CLASS(FieldBorder, "com.tramlo.vantrel.graphics.layers.FieldBorder", nullptr,
             R"({"vars":[{"name":"_table","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_cells","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_table", &FieldBorder::_table)
    .field("_cells", &FieldBorder::_cells)
    .field("_ed", &FieldBorder::_ed);

}  // namespace vantrel::graphics::layers
