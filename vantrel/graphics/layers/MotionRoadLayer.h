#pragma once
#include <map>
#include <memory>

#include "foundation/matrix/Table.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/BaseCellLayer.h"

namespace lumen::display {
class Image;
}
namespace lumen::textures {
class LumenTexture;
class TextureAtlas;
}  // namespace lumen::textures

namespace vantrel::graphics::layers {

// The motion lines' roads: one piece per road cell, by the cell's road type,
// turned with the cell; made, replaced or removed as the cell is redrawn.
class MotionRoadLayer : public BaseCellLayer {
 public:
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;
  using ImagePtr = std::shared_ptr<lumen::display::Image>;
  static constexpr int ROAD_TYPES = 11;

  MotionRoadLayer();
  ~MotionRoadLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  // Road pieces turn with a rotating platform.
  bool getRotate() override { return true; }

  virtual void initialize();
  // "road" and the type: the atlas region shrunk by 1 unit per side; null
  // when the atlas lacks it.
  virtual TexturePtr getSubTexture(int type);

  // The texture of a road type, or null.
  lumen::textures::LumenTexture* textureOf(int type) const;

 private:
  INJECT_DECLARE();

  std::unique_ptr<vantrel::matrix::Table<ImagePtr>> _items;
  std::map<int, TexturePtr> _subTextures;
  lumen::textures::TextureAtlas* _atlas = nullptr;
};

}  // namespace vantrel::graphics::layers
