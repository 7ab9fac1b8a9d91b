#pragma once
#include <memory>
#include <vector>

#include "display/display/Sprite.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"

namespace lumen::display {
class Image;
class Quad;
class QuadBatch;
}  // namespace lumen::display

namespace vantrel::tutorial {

// The dimming under the tutorial: quads and images stamped into two batches
// and the holes through which touches pass. It catches a touch only where it
// is drawn, outside every hole and the skip area.
class TutorialViewBlocker : public lumen::display::Sprite {
 public:
  TutorialViewBlocker();

  lumen::display::DisplayObject* hitTest(const foundation::geom::Point& localPoint, bool forTouch = false) override;
  virtual void addTargetedRect(const foundation::geom::Rectangle& rectangle);
  virtual void addSkip(lumen::display::DisplayObject* skip) { _skip = skip; }
  virtual void removeSkip() { _skip = nullptr; }
  virtual void reset();
  virtual void addQuad(lumen::display::Quad& quad);
  virtual void addImage(lumen::display::Image& image);
  // Writes what was stamped since the last frame into the batches' meshes.
  void redraw() override;
  void flush();

  const std::vector<foundation::geom::Rectangle>& targeted() const { return _targeted; }
  lumen::display::DisplayObject* skip() const { return _skip; }
  lumen::display::QuadBatch* quadBatch() const { return _quadBatch.get(); }
  lumen::display::QuadBatch* imageBatch() const { return _imageBatch.get(); }
  // Rectangles and images stamped since the last reset.
  int quadCount() const { return _quads; }
  int imageCount() const { return _images; }

 private:
  std::vector<foundation::geom::Rectangle> _targeted;
  lumen::display::DisplayObject* _skip = nullptr;
  foundation::geom::Point _helperPoint;
  std::shared_ptr<lumen::display::QuadBatch> _quadBatch;
  std::shared_ptr<lumen::display::QuadBatch> _imageBatch;
  int _quads = 0;
  int _images = 0;
  bool _pending = false;
};

}  // namespace vantrel::tutorial
