/*
 * Draws road pieces on the board, one image per road cell, and keeps them in a grid by position.
 * initialize sizes the grid and prepares a trimmed texture for each road type, which
 * updateCellGraphics then uses to add, turn, replace or remove the image of a single cell. A cell
 * update before initialize does nothing.
 */
#include "vantrel/graphics/layers/MotionRoadLayer.h"

#include <string>

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "foundation/geom/Rectangle.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/GraphicsFactory.h"

namespace vantrel::graphics::layers {

MotionRoadLayer::MotionRoadLayer() : BaseCellLayer("layer_motion_road") {}
MotionRoadLayer::~MotionRoadLayer() = default;

void MotionRoadLayer::initialize() {
  _items = std::make_unique<vantrel::matrix::Table<ImagePtr>>(_table ? _table->width() : 0,
                                                               _table ? _table->height() : 0);
  _subTextures.clear();
  // The atlas has to be fetched before the loop, because getSubTexture returns null without it and
  // no road would then be drawn.
  _atlas = GraphicsFactory::getTextureAtlas();
  for (int type = 1; type <= ROAD_TYPES; ++type) _subTextures[type] = getSubTexture(type);
}

// Trims one unit off each side of the region, so a 66 by 66 region yields 64 by 64. A region of 2
// units or less either way would have nothing left and is returned whole.
MotionRoadLayer::TexturePtr MotionRoadLayer::getSubTexture(int type) {
  if (!_atlas) return nullptr;
  TexturePtr region = GraphicsFactory::getTextureByName("road" + std::to_string(type));
  if (!region || region->width() <= 2 || region->height() <= 2) return region;
  foundation::geom::Rectangle inner(1, 1, region->width() - 2, region->height() - 2);
  return lumen::textures::LumenTexture::fromTexture(region, &inner);
}

lumen::textures::LumenTexture* MotionRoadLayer::textureOf(int type) const {
  auto found = _subTextures.find(type);
  return found == _subTextures.end() ? nullptr : found->second.get();
}

// Brings one cell's image in line with its road type. A null cell or a type below 1 is no road, so
// an image already there is removed.
void MotionRoadLayer::updateCellGraphics(game::GameCell* cell) {
  if (!cell || !_items || !_items->isInRange(cell->posX(), cell->posY())) return;
  const int type = cell->roadType;
  const bool road = !cell->isNull && type >= 1;
  lumen::textures::LumenTexture* texture = road ? textureOf(type) : nullptr;
  if (const ImagePtr& shown = _items->getItem(cell->posX(), cell->posY())) {
    if (road && shown->texture() == texture) {
      // The same piece; a turn of the cell turns it.
      shown->rotation(static_cast<float>(cell->platformRotation));
      return;
    }
    // putItem hands back the image it replaces, and old keeps it alive until it has left the
    // layer.
    ImagePtr old = _items->putItem(cell->posX(), cell->posY(), nullptr);
    removeChild(old.get(), true);
  }
  // A road type without a texture ends here too, with its former image already gone and the slot
  // empty.
  if (!road || !texture) return;
  auto image = std::make_shared<lumen::display::Image>(_subTextures[type]);
  // The 1-unit inset is stretched back over the edges.
  image->width(texture->width() + 2);
  image->height(texture->height() + 2);
  // The centred pivot lets a rotation turn the piece on the spot. It also means the position is
  // the cell's middle: column 3 gives 3 * 64 + 32 = 224.
  image->alignPivot("center", "center");
  image->x(static_cast<float>(cell->posX() * 64 + 32));
  image->y(static_cast<float>(cell->posY() * 64 + 32));
  image->rotation(static_cast<float>(cell->platformRotation));
  addChild(image);
  _items->putItem(cell->posX(), cell->posY(), image);
}

lumen::display::DisplayObject* MotionRoadLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

INJECT_CLASS(MotionRoadLayer, "com.tramlo.vantrel.graphics.layers.MotionRoadLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("initialize", &MotionRoadLayer::initialize);

}  // namespace vantrel::graphics::layers
