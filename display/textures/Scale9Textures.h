#pragma once
#include <memory>

#include "foundation/geom/Rectangle.h"

namespace lumen::textures {

class LumenTexture;
class Scale9FakeTexture;

// A texture cut into nine regions by a grid (the centre piece in the
// texture's frame coordinates). Every region getter writes into one shared
// fake texture: a result stays valid until the next region is asked for.
class Scale9Textures {
 public:
  using Grid = std::shared_ptr<foundation::geom::Rectangle>;

  // Throws ArgumentError (id "Scale9Textures") for a grid that does not fit.
  Scale9Textures(std::shared_ptr<LumenTexture> texture, Grid scale9Grid);

  const std::shared_ptr<LumenTexture>& texture() const { return _texture; }
  const Grid& scale9Grid() const { return _scale9Grid; }

  Scale9FakeTexture* topLeft() { return getRegion("TL"); }
  Scale9FakeTexture* topCenter() { return getRegion("TC"); }
  Scale9FakeTexture* topRight() { return getRegion("TR"); }
  Scale9FakeTexture* middleLeft() { return getRegion("ML"); }
  Scale9FakeTexture* middleCenter() { return getRegion("MC"); }
  Scale9FakeTexture* middleRight() { return getRegion("MR"); }
  Scale9FakeTexture* bottomLeft() { return getRegion("BL"); }
  Scale9FakeTexture* bottomCenter() { return getRegion("BC"); }
  Scale9FakeTexture* bottomRight() { return getRegion("BR"); }

  Scale9FakeTexture* getRegion(const char* code);
  static const std::shared_ptr<Scale9FakeTexture>& fakeTexture();
  // The frame of a texture, or (0, 0, width, height) without one.
  static foundation::geom::Rectangle frameOf(const LumenTexture& texture);

 private:
  std::shared_ptr<LumenTexture> _texture;
  Grid _scale9Grid;
};

}  // namespace lumen::textures
