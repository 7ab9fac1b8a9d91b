/*
 * Declares a mask layer that holds one batch, one image and one texture through shared pointers
 * and publishes the active area as a rectangle. The field table, cells layer and wrapper are plain
 * pointers set from outside, not owned here.
 */
#pragma once
#include <memory>

#include "display/display/BaseLayer.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace lumen::display {
class Image;
class QuadBatch;
}  // namespace lumen::display
namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::game {
class FieldTable;
}
namespace vantrel::graphics {
class FieldWrapper;
}

namespace vantrel::graphics::layers {

class BackgroundLayer;
class CellsLayer;

// Four strips of the background picture around the active area, covering
// whatever strays outside the board.
class ClipMaskLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  // DisplayBackEnd is the first base, so its constructor has finished, and a back-end is present,
  // before BaseLayer is built.
  ClipMaskLayer();
  ~ClipMaskLayer() override;

  void dispose() override;

  virtual void initialize();
  virtual void updateTexture(BackgroundLayer* backLayer);
  virtual void addImage(float x, float y, float w, float h);
  // The active area in the batch's frame.
  virtual const foundation::geom::Rectangle& fieldClipRect() const { return _clipRect; }

  // Borrowed: null while no batch is held, and valid only as long as the layer keeps it.
  lumen::display::QuadBatch* batch() const { return _batch.get(); }
  // Injected.
  game::FieldTable* _fieldTable = nullptr;
  CellsLayer* _cellsLayer = nullptr;
  FieldWrapper* _wrapper = nullptr;

 private:
  INJECT_DECLARE();

  std::shared_ptr<lumen::display::QuadBatch> _batch;
  std::shared_ptr<lumen::display::Image> _image;
  std::shared_ptr<lumen::textures::LumenTexture> _texture;
  float _scale = 1;
  foundation::geom::Rectangle _clipRect{0, 0, 0, 0};
};

}  // namespace vantrel::graphics::layers
