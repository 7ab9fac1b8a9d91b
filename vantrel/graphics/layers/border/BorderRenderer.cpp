/*
 * Redraws the field border into a top and a back quad batch for the part of the board in view.
 * Each render first derives the view rectangles and the visible cell range from the front layer's
 * offset and the active area, and both drawing passes rely on them. The inner pass cuts the
 * border's prepared pieces to the view; the outline pass builds corners and lines along the view's
 * edges cell by cell. Images and scratch rectangles are shared, so a piece must be fully placed
 * and added to its batch before the next one is started.
 */
#include "vantrel/graphics/layers/border/BorderRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/display/BaseLayer.h"
#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/FieldBorder.h"
#include "vantrel/graphics/layers/border/BorderElementConfig.h"
#include "vantrel/graphics/layers/border/DrawBorderElementData.h"

namespace vantrel::graphics::layers::border {

using game::Direction;
using foundation::geom::Rectangle;

BorderRenderer::BorderRenderer(FieldBorder* border)
    : _border(border),
      _tempDrawData(std::make_unique<DrawBorderElementData>(FieldBorder::LINE, 0, 0, nullptr, 0.0f, 0.0f, Rectangle(), 0.0f)) {
  const float pi = std::numbers::pi_v<float>;
  // Each clockwise step adds a quarter turn, and a diagonal shares the angle of the side before
  // it: TOP and TOP_LEFT are 0, RIGHT and TOP_RIGHT are pi / 2. One corner picture can thus serve
  // all four corners.
  _rotations = {{Direction::TOP, 0.0f},        {Direction::RIGHT, pi / 2},   {Direction::BOTTOM, pi},
                {Direction::LEFT, 3 * pi / 2}, {Direction::TOP_LEFT, 0.0f},  {Direction::TOP_RIGHT, pi / 2},
                {Direction::BOTTOM_RIGHT, pi}, {Direction::BOTTOM_LEFT, 3 * pi / 2}};
}

BorderRenderer::~BorderRenderer() = default;

void BorderRenderer::setBatches(lumen::display::QuadBatch* topBatch, lumen::display::QuadBatch* backBatch) {
  _topBatch = topBatch;
  _backBatch = backBatch;
  if (_topBatch) _topBatch->ignoreColors(true);
  if (_backBatch) _backBatch->ignoreColors(true);
}

// A direction outside the table, null included, counts as unrotated.
float BorderRenderer::rotationOf(const Direction* direction) const {
  auto found = _rotations.find(direction);
  return found == _rotations.end() ? 0.0f : found->second;
}

gfx::Cell* BorderRenderer::view(int x, int y) const { return _cells ? _cells->getCell(x, y) : nullptr; }

void BorderRenderer::render() {
  if (!_topBatch || !_backBatch) return;
  _topBatch->reset();
  _backBatch->reset();
  _topBatch->beginUpdate();
  _backBatch->beginUpdate();
  // Must come before both drawing passes: it fetches the cells layer and sets the ranges they loop
  // over. Without cells the batches are still closed, and simply stay empty.
  updateViewport();
  if (_cells) {
    drawInnerBorder();
    drawOutlineBorder();
  }
  _topBatch->endUpdate();
  _backBatch->endUpdate();
}

// Works in board pixels, 64 to a cell, with the view's origin at minus the front layer's offset.
// With _fieldX at -100 and a width of 576 the view spans 100 to 676, so _startX is floor(1.5625) =
// 1 and _endX is ceil(10.5625) - 1 = 10. Both ends are inclusive.
void BorderRenderer::updateViewport() {
  _cells = _border->_cells;
  _fieldX = _border->layerFront ? _border->layerFront->x() : 0;
  _fieldY = _border->layerFront ? _border->layerFront->y() : 0;
  const game::selector::Area* area = _border->_table ? _border->_table->activeArea().get() : nullptr;
  // With no active area the size is 0; at offset 0 that gives a range of 0 to -1, so the outline
  // loops do not run.
  _fieldWidth = area ? static_cast<float>(area->boundsX() - area->posX()) * 64 : 0;
  _fieldHeight = area ? static_cast<float>(area->boundsY() - area->posY()) * 64 : 0;
  // Points exactly on the view's edge fall outside: the outline draws the frame there.
  _viewRect.setTo(0.001f - _fieldX, 0.001f - _fieldY, _fieldWidth - 0.002f, _fieldHeight - 0.002f);
  // One cell taller at both ends: top and bottom outline lines lie on the view's edge and are to
  // be cut only at their left and right ends. The next rectangle does the same sideways for the
  // left and right lines.
  _viewRectV.setTo(-_fieldX, -64 - _fieldY, _fieldWidth, _fieldHeight + 128);
  _viewRectH.setTo(-64 - _fieldX, -_fieldY, _fieldWidth + 128, _fieldHeight);
  _startX = static_cast<int>(std::floor(_fieldX * -0.015625f));
  _endX = static_cast<int>(std::ceil((_fieldWidth - _fieldX) * 0.015625f)) - 1;
  _startY = static_cast<int>(std::floor(_fieldY * -0.015625f));
  _endY = static_cast<int>(std::ceil((_fieldHeight - _fieldY) * 0.015625f)) - 1;
}

const Rectangle* BorderRenderer::intersection(const Rectangle& rect1, const Rectangle& rect2) {
  // The four edges are worked out before the scratch rectangle is written, so an earlier result
  // may be passed in again. Rectangles that merely touch give a width or height of 0 and count as
  // apart.
  const float left = std::max(rect1.x, rect2.x), top = std::max(rect1.y, rect2.y);
  const float right = std::min(rect1.x + rect1.width, rect2.x + rect2.width);
  const float bottom = std::min(rect1.y + rect1.height, rect2.y + rect2.height);
  if (right - left <= 0 || bottom - top <= 0) return nullptr;
  _tempIntersection.setTo(left, top, right - left, bottom - top);
  return &_tempIntersection;
}

void BorderRenderer::drawInnerBorder() {
  for (const FieldBorder::PiecePtr& entry : _border->drawConfig()) {
    DrawBorderElementData& piece = *entry;
    BorderElementConfig* cfg = piece.cfg;
    if (!cfg || !cfg->image) continue;
    bool inView = false;
    // One check point inside the view is enough to go on to the exact cut.
    for (const foundation::geom::Point& point : piece.pointsToCheck)
      if (_viewRect.contains(point.x, point.y)) {
        inView = true;
        break;
      }
    if (!inView) continue;
    const Rectangle& n = piece.normalDrawRect;
    const Rectangle& c = piece.clippedDrawRect;
    // A piece in the outermost visible column or row takes its normal edge on that side and the
    // clipped edge elsewhere. With a normal span of 0 to 64 and a clipped one of 10 to 54, the
    // first column gives 0 to 54, a middle one 10 to 54 and the last 10 to 64.
    const float left = piece.posX == _startX ? n.x : c.x;
    const float top = piece.posY == _startY ? n.y : c.y;
    const float right = piece.posX == _endX ? n.x + n.width : c.x + c.width;
    const float bottom = piece.posY == _endY ? n.y + n.height : c.y + c.height;
    _tempDrawRect.setTo(left, top, right - left, bottom - top);
    const Rectangle* visible = intersection(_viewRect, _tempDrawRect);
    if (!visible) continue;
    lumen::display::Image& image = *cfg->image;
    if (cfg->canBeClipped) {
      applyVisibleRectToImage(image, piece, *visible);
    } else {
      // The image is shared, so its position and rotation from the previous piece have to be
      // overwritten.
      image.x(piece.x);
      image.y(piece.y);
      image.rotation(piece.rotation);
    }
    (piece.drawAtBack ? _backBatch : _topBatch)->addImage(image);
  }
}

// Cuts a picture along its length only, by narrowing its horizontal texture range and moving its
// centre to match; the thickness stays whole. Unrotated, with a native width of 64, a normal
// rectangle from 0 to 64 and a visible one from 16 to 64, u runs from 0.25 to 1, the centre moves
// 8 to the right and the width becomes 48.
void BorderRenderer::applyVisibleRectToImage(lumen::display::Image& image, const DrawBorderElementData& piece,
                                             const Rectangle& v) {
  const Rectangle& n = piece.normalDrawRect;
  const float r = piece.rotation, c = std::cos(r), s = std::sin(r);
  const float w = piece.cfg && piece.cfg->nativeWidth() > 0 ? piece.cfg->nativeWidth() : 1;
  const float dx = n.x - v.x, dy = n.y - v.y, dw = n.width - v.width, dh = n.height - v.height;
  const float q = (c * dw + s * dh) / w;
  const float p = (c * dx + s * dy) / w;
  // q is negative when the picture runs against the board's axis, and the cut then falls on the
  // other end. The same cut at a half turn has q = -0.25 and p = 0.25, so u runs from 0 to 0.75.
  const float u0 = (q - std::fabs(q)) * -0.5f - p;
  const float u1 = 1 - std::fabs(q) + u0;
  image.setTexCoordsTo(0, u0, 0);
  image.setTexCoordsTo(1, u1, 0);
  image.setTexCoordsTo(2, u0, 1);
  image.setTexCoordsTo(3, u1, 1);
  image.applyUVChanges();
  // Width and height below are measured along the picture's own axes, so they are set while it is
  // unrotated and the turn is put back last.
  image.rotation(0);
  image.x(piece.x - (dx + dw / 2) * std::fabs(c));
  image.y(piece.y - (dy + dh / 2) * std::fabs(s));
  image.width(std::fabs(c * v.width + s * v.height));
  image.height(std::fabs(c * n.height + s * n.width));
  image.rotation(r);
}

// The cell must not be null. dx and dy carry the corner from the cell's own edge to the edge of
// the view, and the answer tells the caller how much to shorten the line that meets it.
float BorderRenderer::drawOuterBorderCorner(gfx::Cell* cell, float dx, float dy, const Direction* direction) {
  const char* key = cell->borderType == 1 ? FieldBorder::OUT_SECOND : FieldBorder::OUT;
  BorderElementConfig* cfg = _border->getImage(key);
  if (!cfg || !cfg->image) {
    _border->reportMissing(key);
    return 0;
  }
  lumen::display::Image& image = *cfg->image;
  image.x(cell->x() + static_cast<float>(direction->x()) * cfg->padding + dx);
  image.y(cell->y() + static_cast<float>(direction->y()) * cfg->padding + dy);
  image.rotation(rotationOf(direction));
  _topBatch->addImage(image);
  return cfg->linePadding;
}

// Draws one cell's stretch of the outline, centred on (fx, fy) and cut to visibleRect.
// cornersWidth is what the corners take off the 64 pixel length, and cornerPadding slides the
// centre along the line's own direction. The piece is scratch: its position, rotation and
// rectangle are overwritten.
void BorderRenderer::drawOuterBorderClippedLine(const Rectangle& visibleRect, DrawBorderElementData& piece, float fx,
                                                float fy, const Direction* direction, float cornersWidth,
                                                float cornerPadding) {
  BorderElementConfig* cfg = piece.cfg;
  if (!cfg || !cfg->imageClipped) return;
  const float theta = static_cast<float>(direction->rotation() + std::numbers::pi);
  const float c = std::cos(theta), s = std::sin(theta);
  const float h = cfg->nativeHeight();
  piece.rotation = theta;
  piece.x = fx + c * cornerPadding;
  piece.y = fy + s * cornerPadding;
  const float length = 64 - cornersWidth;
  // The box around the turned line: a length of 54 and a thickness of 12 give 54 by 12 when it
  // lies flat and 12 by 54 when it stands upright.
  const float w = std::fabs(length * c + h * s), ht = std::fabs(length * s + h * c);
  piece.normalDrawRect.setTo(piece.x - w / 2, piece.y - ht / 2, w, ht);
  const Rectangle* visible = intersection(visibleRect, piece.normalDrawRect);
  if (!visible) return;
  applyVisibleRectToImage(*cfg->imageClipped, piece, *visible);
  _topBatch->addImage(*cfg->imageClipped);
}

void BorderRenderer::drawOutlineBorder() {
  // dX and dY reach from the first visible cell's edge to the view's edge, b and a from the last
  // cell's edge back to it. With _fieldX at -100, dX is 36 and b is 28; when the view is aligned
  // to the cells both are 0, thanks to the outer fmod.
  const float dY = std::fabs(std::fmod(-_fieldY, 64.0f)), a = std::fmod(64 - dY, 64.0f);
  const float dX = std::fabs(std::fmod(-_fieldX, 64.0f)), b = std::fmod(64 - dX, 64.0f);
  BorderElementConfig* outCfg = _border->getImage(FieldBorder::OUT);
  // The view's own corners shorten the column pass's lines; none without "--".
  const float outPadding = outCfg ? outCfg->linePadding : 0;
  auto line = [&](const Rectangle& rect, gfx::Cell* cell, const Direction* d, float offX, float offY, float width,
                  float shift) {
    BorderElementConfig* cfg = _border->getConfigForCellAndDirection(cell, d, true);
    if (!cfg) return;
    if (!cfg->imageClipped) {
      _border->reportMissing(cfg->imgName + " (clipped picture)");
      return;
    }
    _tempDrawData->cfg = cfg;
    drawOuterBorderClippedLine(rect, *_tempDrawData, cell->x() + static_cast<float>(d->x()) * cfg->padding + offX,
                               cell->y() + static_cast<float>(d->y()) * cfg->padding + offY, d, width, shift);
  };
  if (drawOutlineTop || drawOutlineBottom) {
    // Starting as drawn keeps the first column from getting a second left corner besides the one
    // for the view's edge.
    bool topDrawn = true, bottomDrawn = true;
    for (int x = _startX; x <= _endX; ++x) {
      gfx::Cell* top = view(x, _startY);
      if (drawOutlineTop && top && !_border->getNeedCheckNeighbour(top)) {
        // width sums the room taken by corners and shift is how far the line's centre moves right.
        // With a padding of 10, a left corner alone gives a line of 54 moved by 5; corners at both
        // ends give 44 with no shift.
        float width = 0, shift = 0, l = 0;
        if (x == _startX) {
          l = drawOuterBorderCorner(top, dX, dY, Direction::TOP_LEFT);
          width += l;
          shift += l / 2;
        }
        // The previous column broke the run, so this cell opens a new one with its own left
        // corner.
        if (!topDrawn) {
          l = drawOuterBorderCorner(top, 0, dY, Direction::TOP_LEFT);
          width += l;
          shift += l / 2;
        }
        // Cleared because l is added below even when no right corner is drawn; the left corner
        // would otherwise count twice.
        l = 0;
        if (x == _endX)
          l = drawOuterBorderCorner(top, -b, dY, Direction::TOP_RIGHT);
        else if (_border->getNeedCheckNeighbour(view(x + 1, _startY)))
          l = drawOuterBorderCorner(top, 0, dY, Direction::TOP_RIGHT);
        width += l;
        shift -= l / 2;
        line(_viewRectV, top, Direction::TOP, 0, dY, width, shift);
        topDrawn = true;
      } else {
        topDrawn = false;
      }
      gfx::Cell* bottom = view(x, _endY);
      if (drawOutlineBottom && bottom && !_border->getNeedCheckNeighbour(bottom)) {
        float width = 0, shift = 0, l = 0;
        if (x == _startX) {
          l = drawOuterBorderCorner(bottom, dX, -a, Direction::BOTTOM_LEFT);
          width += l;
          shift += l / 2;
        }
        if (!bottomDrawn) {
          l = drawOuterBorderCorner(bottom, 0, -a, Direction::BOTTOM_LEFT);
          width += l;
          shift += l / 2;
        }
        l = 0;
        if (x == _endX)
          l = drawOuterBorderCorner(bottom, -b, -a, Direction::BOTTOM_RIGHT);
        else if (_border->getNeedCheckNeighbour(view(x + 1, _endY)))
          l = drawOuterBorderCorner(bottom, 0, -a, Direction::BOTTOM_RIGHT);
        width += l;
        shift -= l / 2;
        // shift is positive to the right, but the bottom line's own direction is opposite to the
        // top one's, hence the changed sign.
        line(_viewRectV, bottom, Direction::BOTTOM, 0, -a, width, -shift);
        bottomDrawn = true;
      } else {
        bottomDrawn = false;
      }
    }
  }
  if (drawOutlineLeft || drawOutlineRight) {
    bool leftDrawn = true, rightDrawn = true;
    for (int y = _startY; y <= _endY; ++y) {
      gfx::Cell* left = view(_startX, y);
      if (drawOutlineLeft && left && !_border->getNeedCheckNeighbour(left)) {
        float width = 0, shift = 0, l = 0;
        if (y == _startY) {
          // Corner pieces at the view's own corners belong to the row pass; here only the room for
          // one is kept.
          width += outPadding;
          shift += outPadding / 2;
        }
        if (!leftDrawn) {
          l = drawOuterBorderCorner(left, dX, 0, Direction::TOP_LEFT);
          width += l;
          shift += l / 2;
        }
        // The view's end is tested first, so the cell beyond the last row is not looked up.
        if (y == _endY) {
          width += outPadding;
          shift -= outPadding / 2;
        } else if (_border->getNeedCheckNeighbour(view(_startX, y + 1))) {
          l = drawOuterBorderCorner(left, dX, 0, Direction::BOTTOM_LEFT);
          width += l;
          shift -= l / 2;
        }
        // In this pass a positive shift means down. The left line's own direction runs upwards, so
        // its sign is changed, while the right line takes the shift as it is.
        line(_viewRectH, left, Direction::LEFT, dX, 0, width, -shift);
        leftDrawn = true;
      } else {
        leftDrawn = false;
      }
      gfx::Cell* right = view(_endX, y);
      if (drawOutlineRight && right && !_border->getNeedCheckNeighbour(right)) {
        float width = 0, shift = 0, l = 0;
        if (y == _startY) {
          width += outPadding;
          shift += outPadding / 2;
        }
        if (!rightDrawn) {
          l = drawOuterBorderCorner(right, -b, 0, Direction::TOP_RIGHT);
          width += l;
          shift += l / 2;
        }
        if (y == _endY) {
          width += outPadding;
          shift -= outPadding / 2;
        } else if (_border->getNeedCheckNeighbour(view(_endX, y + 1))) {
          l = drawOuterBorderCorner(right, -b, 0, Direction::BOTTOM_RIGHT);
          width += l;
          shift -= l / 2;
        }
        line(_viewRectH, right, Direction::RIGHT, -b, 0, width, shift);
        rightDrawn = true;
      } else {
        // Remembered for the next row, where a cell that can be drawn then starts with a top
        // corner.
        rightDrawn = false;
      }
    }
  }
}

}  // namespace vantrel::graphics::layers::border
