#pragma once
#include <memory>

#include "foundation/Object.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace lumen::display {
class BaseLayer;
class Image;
class QuadBatch;
}  // namespace lumen::display
namespace vantrel::game {
class FieldTable;
class GameCell;
class GameField;
}  // namespace vantrel::game
namespace vantrel::graphics {
class FieldWrapper;
}

namespace vantrel::graphics::layers {

class BackgroundLayer;
class CellsLayer;

// The background picture rebuilt from tiles of its texture: a back tile
// under every cell of the active area, a front tile over every hole (so
// whatever passes under a hole is covered). The masks' frame has the active
// area's top-left cell at (0, 0).
class MaskLayer : private DisplayBackEnd, public foundation::Object {
 public:
  static constexpr float DISTANCE = 4;
  static constexpr float PIXEL_ERROR = 1;

  MaskLayer();
  ~MaskLayer() override;

  virtual void initialize();
  virtual void updateTexture(BackgroundLayer* backLayer);
  virtual void updateRectFront(int x, int y);
  virtual void updateRectBack(int x, int y);
  virtual void checkBorder(int x, int y);
  virtual bool checkNeighbour(const game::GameCell* cell) const;
  virtual void addImage(lumen::display::Image& image, bool front);
  virtual void dispose();
  virtual void changeVisible(bool value);
  virtual bool getMaskVisible() const { return _maskVisible; }

  std::shared_ptr<lumen::display::BaseLayer> layerBack;
  std::shared_ptr<lumen::display::BaseLayer> layerFront;
  lumen::display::QuadBatch* batchBack() const { return _batchBack.get(); }
  lumen::display::QuadBatch* batchFront() const { return _batchFront.get(); }
  const foundation::geom::Rectangle& helpRect() const { return _helpRect; }

  // Injected.
  game::GameField* _field = nullptr;
  game::FieldTable* _fieldTable = nullptr;
  CellsLayer* _cellsLayer = nullptr;
  FieldWrapper* _wrapper = nullptr;

 private:
  INJECT_DECLARE();

  bool isHole(int x, int y) const;

  std::shared_ptr<lumen::display::QuadBatch> _batchBack;
  std::shared_ptr<lumen::display::QuadBatch> _batchFront;
  std::shared_ptr<lumen::display::Image> _image;
  bool _maskVisible = false;
  foundation::geom::Rectangle _helpRect{0, 0, 0, 0};
};

}  // namespace vantrel::graphics::layers
