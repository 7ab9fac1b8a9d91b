#pragma once
#include <map>
#include <memory>

#include "foundation/geom/Rectangle.h"

namespace lumen::display {
class Image;
class QuadBatch;
}  // namespace lumen::display
namespace vantrel::game {
class Direction;
}
namespace vantrel::graphics::gfx {
class Cell;
}
namespace vantrel::graphics::layers {
class CellsLayer;
class FieldBorder;
}  // namespace vantrel::graphics::layers

namespace vantrel::graphics::layers::border {

class DrawBorderElementData;

// Draws the border's pieces into its two quad batches, cut to the part of
// the board the camera shows, and closes the frame along the view's edges
// where the board goes on beyond them. Every render starts both batches
// afresh; one picture per configuration serves every piece of its kind and
// the rectangles are kept between renders, so a render makes no objects.
class BorderRenderer {
 public:
  explicit BorderRenderer(FieldBorder* border);
  virtual ~BorderRenderer();

  virtual void setBatches(lumen::display::QuadBatch* topBatch, lumen::display::QuadBatch* backBatch);
  virtual void render();
  virtual void updateViewport();
  virtual void drawInnerBorder();
  virtual void drawOutlineBorder();
  // Places the outline's corner and answers its line padding (0, nothing
  // drawn, when the corner has no configuration).
  virtual float drawOuterBorderCorner(gfx::Cell* view, float dx, float dy, const game::Direction* direction);
  virtual void drawOuterBorderClippedLine(const foundation::geom::Rectangle& visibleRect, DrawBorderElementData& piece,
                                          float fx, float fy, const game::Direction* direction, float cornersWidth,
                                          float cornerPadding);
  virtual void applyVisibleRectToImage(lumen::display::Image& image, const DrawBorderElementData& piece,
                                       const foundation::geom::Rectangle& visibleRect);
  // The overlap, kept in a scratch rectangle until the next call; null when
  // it has no area.
  virtual const foundation::geom::Rectangle* intersection(const foundation::geom::Rectangle& rect1,
                                                          const foundation::geom::Rectangle& rect2);

  bool drawIn = false;
  bool drawOut = false;
  bool drawOutlineTop = false;
  bool drawOutlineBottom = false;
  bool drawOutlineLeft = false;
  bool drawOutlineRight = false;

  const foundation::geom::Rectangle& viewRect() const { return _viewRect; }
  int startX() const { return _startX; }
  int startY() const { return _startY; }
  int endX() const { return _endX; }
  int endY() const { return _endY; }

 protected:
  // The view at (x, y) of the cells layer, or null.
  gfx::Cell* view(int x, int y) const;
  float rotationOf(const game::Direction* direction) const;

  FieldBorder* _border;
  lumen::display::QuadBatch* _topBatch = nullptr;
  lumen::display::QuadBatch* _backBatch = nullptr;
  CellsLayer* _cells = nullptr;
  foundation::geom::Rectangle _viewRect;
  foundation::geom::Rectangle _viewRectH;
  foundation::geom::Rectangle _viewRectV;
  float _fieldX = 0, _fieldY = 0;
  float _fieldWidth = 0, _fieldHeight = 0;
  int _startX = 0, _startY = 0, _endX = -1, _endY = -1;
  std::map<const game::Direction*, float> _rotations;
  foundation::geom::Rectangle _tempIntersection;
  foundation::geom::Rectangle _tempDrawRect;
  std::unique_ptr<DrawBorderElementData> _tempDrawData;
};

}  // namespace vantrel::graphics::layers::border
