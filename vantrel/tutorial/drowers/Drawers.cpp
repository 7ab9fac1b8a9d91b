// The blocker's shapes.
#include <algorithm>
#include <cmath>

#include "display/display/DisplayObject.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "foundation/Cc.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/tutorial/TutorialViewBlocker.h"
#include "vantrel/tutorial/drowers/DrawBlockerForUI.h"
#include "vantrel/tutorial/drowers/DrawCircle.h"
#include "vantrel/tutorial/drowers/DrawDialogBlocker.h"
#include "vantrel/tutorial/drowers/DrawFieldGrid.h"
#include "vantrel/tutorial/drowers/DrawMultiCircle.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"

namespace vantrel::tutorial::drowers {

using foundation::geom::Point;
using foundation::geom::Rectangle;
using lumen::display::DisplayObject;

namespace {

// From a display object's coordinates into the blocker's.
Point toBlocker(DisplayObject* from, TutorialViewBlocker* blocker, const Point& p) {
  // A null `from` means the point is already in stage coordinates, so only the second conversion
  // applies. With no blocker the stage point comes back unchanged.
  Point global = from ? from->localToGlobal(p) : p;
  return blocker ? blocker->globalToLocal(global) : global;
}

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
float roundHalfUp(float v) { return std::floor(v + 0.5f); }

}  // namespace

INJECT_EXTERNAL_CLASS(DrawDialogBlocker, "com.tramlo.vantrel.tutorial.drowers.DrawDialogBlocker",
                      "com.tramlo.vantrel.tutorial.drowers.DrowerBase", "{}");
INJECT_EXTERNAL_CLASS(DrawBlockerForUI, "com.tramlo.vantrel.tutorial.drowers.DrawBlockerForUI",
                      "com.tramlo.vantrel.tutorial.drowers.DrowerBase", "{}");
INJECT_EXTERNAL_CLASS(DrawCircle, "com.tramlo.vantrel.tutorial.drowers.DrawCircle",
                      "com.tramlo.vantrel.tutorial.drowers.DrowerBase", "{}");
INJECT_EXTERNAL_CLASS(DrawMultiCircle, "com.tramlo.vantrel.tutorial.drowers.DrawMultiCircle",
                      "com.tramlo.vantrel.tutorial.drowers.DrowerBase", "{}");
INJECT_EXTERNAL_CLASS(DrawFieldGrid, "com.tramlo.vantrel.tutorial.drowers.DrawFieldGrid",
                      "com.tramlo.vantrel.tutorial.drowers.DrowerBase", "{}");

// ---- DrawDialogBlocker

DrawDialogBlocker::DrawDialogBlocker() {
  // The quad starts at stage size, but addImage resizes it on every stamp, so a later stage size
  // is picked up by render.
  _quad = quadFatory(static_cast<int>(stageWidth()), static_cast<int>(stageHeight()));
}

// One quad covers the whole stage and addTaget is not called, so this shape has no hole.
void DrawDialogBlocker::render() {
  if (!_viewBlocker) return;
  _viewBlocker->reset();
  addImage(0, 0, stageWidth(), stageHeight());
}

// ---- DrawBlockerForUI

DrawBlockerForUI::DrawBlockerForUI(std::shared_ptr<DisplayObject> sprite, const Rectangle& bounds)
    : _sprite(std::move(sprite)), _bounds(bounds) {
  _quad = quadFatory(2, 2);
}

// Takes the smaller x and y separately, so the result may mix both points: (300, 100) and (200,
// 150) give (200, 100).
Point DrawBlockerForUI::getULPoint(const Point& a, const Point& b) const {
  return Point(std::min(a.x, b.x), std::min(a.y, b.y));
}

Point DrawBlockerForUI::getBRPoint(const Point& a, const Point& b) const {
  return Point(std::max(a.x, b.x), std::max(a.y, b.y));
}

// Dims the stage around `_bounds`, which is given in the sprite's own coordinates. Both corners
// are converted on every render, so a moved or rescaled sprite is followed.
void DrawBlockerForUI::render() {
  if (!_viewBlocker) return;
  _viewBlocker->reset();
  const float W = stageWidth(), H = stageHeight();
  const Point O = _viewBlocker->globalToLocal(Point(0, 0));
  const Point p1 = toBlocker(_sprite.get(), _viewBlocker, Point(_bounds.x, _bounds.y));
  const Point p2 = toBlocker(_sprite.get(), _viewBlocker, Point(_bounds.right(), _bounds.bottom()));
  // A mirrored or rotated sprite can swap the corners on conversion, so they are sorted again
  // before the band sizes are taken from them.
  const Point ul = getULPoint(p1, p2), br = getBRPoint(p1, p2);
  // Left, top, bottom and right bands, laid edge to edge: the quad is half transparent, so an
  // overlap would show darker. With O at (0, 0), an 800 x 600 stage and a hole from (200, 100) to
  // (300, 150), they are (0, 0, 200, 600), (200, 0, 600, 100), (200, 150, 600, 450) and (300, 100,
  // 500, 50).
  _rects = {Rectangle(O.x, O.y, ul.x - O.x, H), Rectangle(ul.x, O.y, W - ul.x - O.x, ul.y - O.y),
            Rectangle(ul.x, br.y, W - ul.x - O.x, H - br.y), Rectangle(br.x, ul.y, W - br.x, br.y - ul.y)};
  for (const Rectangle& r : _rects) addImage(r.x, r.y, r.width, r.height);
  addTaget(ul.x, ul.y, br.x - ul.x, br.y - ul.y);
}

// ---- the round holes

std::shared_ptr<lumen::textures::LumenTexture> CircleSectors::texture() {
  // A missing atlas, a missing texture or an exception ends in a logged error and null. The
  // drawers still work then: stamp does nothing, and the bands leave a square hole.
  try {
    auto* atlases = ui::AtlasManager::getInstance();
    if (auto found = atlases ? atlases->getAtlases(loader::CoreLoaderBase::DIALOGS_ATLAS) : nullptr)
      if (auto texture = found->getTexture(SUBTEXTURE_CIRCLE_MASK_SECTOR)) return texture;
  } catch (const std::exception& e) {
    Cc::errorch("Tutorial", std::string("No round hole edges: ") + e.what());
    return nullptr;
  }
  Cc::errorch("Tutorial", std::string("No round hole edges: no texture ") + SUBTEXTURE_CIRCLE_MASK_SECTOR);
  return nullptr;
}

// Darkens the corners between a circle and its bounding square by stamping one sector image once
// for each entry of ROTATIONS. The bands around the square are the caller's job.
void CircleSectors::stamp(TutorialViewBlocker& blocker, const Point& centre, float r) {
  if (!holeSector) return;
  // Made on the first stamp and reused afterwards; position, scale and rotation are set anew for
  // each stamp.
  if (!image) image = std::make_shared<lumen::display::Image>(holeSector);
  const float size = static_cast<float>(CIRCLE_MASK_SECTOR_SIZE);
  for (float rotation : ROTATIONS) {
    // The pivot is in unscaled texture units and lands on the circle's centre, so each rotation
    // swings the sector around that centre. Scaling by r / size makes the sector reach exactly r:
    // a size of 100 with r = 50 gives 0.5.
    image->pivotX(size);
    image->pivotY(size);
    image->scaleX(r / size);
    image->scaleY(r / size);
    image->x(centre.x);
    image->y(centre.y);
    image->rotation(rotation);
    image->alpha(CIRCLE_MASK_ALPHA);
    blocker.addImage(*image);
  }
}

DrawCircle::DrawCircle(std::shared_ptr<DisplayObject> sprite, int x, int y, int radius)
    : _sprite(std::move(sprite)), _x(x), _y(y), _radius(radius) {
  _quad = quadFatory(2, 2);
  _holeSector.holeSector = CircleSectors::texture();
}

// Draws a round hole as four bands around the circle's bounding square, with the sector images
// filling the square's corners.
void DrawCircle::render() {
  if (!_viewBlocker) return;
  _viewBlocker->reset();
  const float W = stageWidth(), H = stageHeight();
  Point c = toBlocker(_sprite.get(), _viewBlocker, Point(static_cast<float>(_x), static_cast<float>(_y)));
  c = Point(roundHalfUp(c.x), roundHalfUp(c.y));
  // The radius is measured by converting a point on the rim, so the scale between sprite and
  // blocker is included. Subtracting the rounded centre and rounding again keeps the band edges on
  // whole coordinates: a centre of 100.4 and a rim of 150.3 give 100 and r = 50.
  const Point e = toBlocker(_sprite.get(), _viewBlocker, Point(static_cast<float>(_x + _radius), static_cast<float>(_y)));
  const float r = roundHalfUp(e.x - c.x);
  _holeSector.stamp(*_viewBlocker, c, r);
  // Top and bottom span the full width; left and right are only as high as the square, so nothing
  // overlaps. An 800 x 600 stage with centre (400, 300) and r = 50 gives (0, 0, 800, 250), (0,
  // 350, 800, 250), (0, 250, 350, 100) and (450, 250, 350, 100).
  _rects = {Rectangle(0, 0, W, c.y - r), Rectangle(0, c.y + r, W, H - c.y - r), Rectangle(0, c.y - r, c.x - r, 2 * r),
            Rectangle(c.x + r, c.y - r, W - c.x - r, 2 * r)};
  for (const Rectangle& rect : _rects) addImage(rect.x, rect.y, rect.width, rect.height);
  // The target is the whole bounding square, including the corners that the sectors darken.
  addTaget(c.x - r, c.y - r, 2 * r, 2 * r);
}

misc::sort::BlockerDataSorter DrawMultiCircle::sorter;

DrawMultiCircle::DrawMultiCircle(List list) : _list(std::move(list)) {
  _quad = quadFatory(2, 2);
  _holeSector.holeSector = CircleSectors::texture();
}

void DrawMultiCircle::addHoleSectors(blockerData::CircleBlockerData& /*data*/, const Point& p, float r) {
  if (_viewBlocker) _holeSector.stamp(*_viewBlocker, p, r);
}

// Builds four bands around the first circle, then cuts the second circle's square out of them. The
// bands are drawn only after both circles have been handled.
void DrawMultiCircle::render() {
  if (!_viewBlocker) return;
  _viewBlocker->reset();
  _rects.clear();
  // The cutting below is written for exactly two circles: a third would cut the first circle's
  // bands afresh and add overlapping pieces. On any other count the blocker stays reset, with
  // nothing drawn.
  if (_list.size() != 2) {
    Cc::errorch("Tutorial", "DrawMultiCircle draws two circles, not " + std::to_string(_list.size()));
    return;
  }
  const float W = stageWidth(), H = stageHeight();
  // Stage positions are refreshed before the sort and read back from the entries after it, so they
  // travel with their circle.
  for (const auto& entry : _list) {
    const Point p(static_cast<float>(entry->x), static_cast<float>(entry->y));
    entry->global = entry->sprite ? entry->sprite->localToGlobal(p) : p;
  }
  vantrel::misc::ArrayUtils::sortArray(_list, sorter);
  std::vector<Rectangle> bands;
  for (std::size_t i = 0; i < _list.size(); ++i) {
    auto& entry = *_list[i];
    const Point p = _viewBlocker->globalToLocal(entry.global);
    const float r = static_cast<float>(entry.radius) * _viewBlocker->scaleX();
    addHoleSectors(entry, p, r);
    addTaget(p.x - r, p.y - r, 2 * r, 2 * r);
    if (i == 0) {
      bands = {Rectangle(0, 0, W, p.y - r), Rectangle(0, p.y + r, W, H - p.y - r), Rectangle(0, p.y - r, p.x - r, 2 * r),
               Rectangle(p.x + r, p.y - r, W - p.x - r, 2 * r)};
      continue;
    }
    const Rectangle q(p.x - r, p.y - r, 2 * r, 2 * r);
    for (const Rectangle& b : bands) {
      // A band the second square does not touch is kept whole.
      if (!b.intersects(q)) {
        _rects.push_back(b);
        continue;
      }
      // Splits the band into the strip above the cut, the pieces left and right of it, and the
      // strip below. Band (0, 0, 100, 50) with square (40, 30, 20, 40) is cut at (40, 30, 20, 20),
      // leaving (0, 0, 100, 30), (0, 30, 40, 20), (60, 30, 40, 20) and an empty strip that
      // addImage skips.
      const Rectangle in = b.intersection(q);
      _rects.emplace_back(b.x, b.y, b.width, in.y - b.y);
      _rects.emplace_back(b.x, in.y, in.x - b.x, in.height);
      _rects.emplace_back(in.right(), in.y, b.right() - in.right(), in.height);
      _rects.emplace_back(b.x, in.bottom(), b.width, b.bottom() - in.bottom());
    }
  }
  for (const Rectangle& rect : _rects) addImage(rect.x, rect.y, rect.width, rect.height);
}

// ---- DrawFieldGrid

DrawFieldGrid::DrawFieldGrid(const Points& points, graphics::layers::CellsLayer* grid)
    : _startCell(points.empty() ? nullptr : points.front()), _pointsM(convertToMap(points)), _grid(grid) {
  _quad = quadFatory(64, 64);
}

// Null points are skipped and duplicates fall on the same key. Only the presence of a key matters
// to render.
std::map<std::string, bool> DrawFieldGrid::convertToMap(const Points& points) const {
  std::map<std::string, bool> out;
  for (const auto& p : points)
    if (p) out[key(p->x, p->y)] = true;
  return out;
}

// The separator keeps cells apart that would otherwise share a key, such as (1, 23) and (12, 3).
std::string DrawFieldGrid::key(int x, int y) const { return std::to_string(x) + "_" + std::to_string(y); }

// Tiles the stage with squares the size of a board cell, aligned to the start cell. A tile over a
// listed cell becomes a hole and the others are dimmed.
void DrawFieldGrid::render() {
  if (!_viewBlocker) return;
  _viewBlocker->reset();
  if (!_grid || !_fieldWrapper || !_startCell) {
    Cc::errorch("Tutorial", "DrawFieldGrid needs the board and a cell");
    return;
  }
  const float s = 64.f * _fieldWrapper->scaleX();
  // The steps below divide by s, so a field with no positive scale draws nothing.
  if (s <= 0) return;
  const float h = s / 2;
  const float W = stageWidth(), H = stageHeight();
  _globalHelp = _viewBlocker->globalToLocal(_grid->localToGlobal(_grid->getPoint(_startCell->x, _startCell->y)));
  const Point g(_globalHelp.x - h, _globalHelp.y - h);
  // Steps back from the start cell's corner by whole tiles to an origin above -s and at most 0, so
  // the tiling covers the left and top edges. For g.x = 150 and s = 64: 150 - 64 * 3 = -42.
  const float x0 = g.x - s * std::ceil(g.x / s), y0 = g.y - s * std::ceil(g.y / s);
  const int columns = static_cast<int>(std::ceil(W / s)), rows = static_cast<int>(std::ceil(H / s));
  // The inclusive bounds add one tile to make up for the negative origin. With W = 640, s = 64 and
  // x0 = -42, eleven columns reach 662; ten would stop at 598.
  for (int i = 0; i <= columns; ++i)
    for (int j = 0; j <= rows; ++j) {
      const float left = x0 + s * static_cast<float>(i), top = y0 + s * static_cast<float>(j);
      // The tile's centre is converted, not its corner, so small rounding errors cannot push the
      // lookup into a neighbouring cell.
      const Point cell = _grid->globalToLocal(_viewBlocker->localToGlobal(Point(left + h, top + h)));
      const int cx = static_cast<int>(std::floor(cell.x / 64.f)), cy = static_cast<int>(std::floor(cell.y / 64.f));
      if (_pointsM.count(key(cx, cy)))
        addTaget(left, top, s, s);
      else
        addImage(left, top, s, s);
    }
}

}  // namespace vantrel::tutorial::drowers
