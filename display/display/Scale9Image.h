#pragma once
#include <cstdint>
#include <memory>

#include "display/display/QuadBatch.h"
#include "foundation/geom/Rectangle.h"

namespace lumen::textures {
class Scale9Textures;
}

namespace lumen::display {

class Image;

// An image cut into nine pieces by a grid: stretched to any size, its corners
// keep their size and its edges stretch one way only. All pieces are one
// batch built in the shared scratch lists of Helpers.
class Scale9Image : public QuadBatch {
 public:
  using TexturesPtr = std::shared_ptr<textures::Scale9Textures>;

  explicit Scale9Image(TexturesPtr textures, float textureScale = 1);
  ~Scale9Image() override;

  float width() override { return _width; }
  void width(float value) override;
  float height() override { return _height; }
  void height(float value) override;
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;
  void redraw() override;

  const TexturesPtr& textures() const { return _textures; }
  // Throws IllegalOperationError "Scale9Image textures cannot be null." (id "Scale9Image").
  void textures(TexturesPtr value);
  float textureScale() const { return _textureScale; }
  void textureScale(float value);
  std::uint32_t color() const { return _color; }
  void color(std::uint32_t value);
  float frameWidth() const { return _frame.width; }
  float frameHeight() const { return _frame.height; }
  void readjustSize();

 private:
  static Image& pieceImage();
  void addPiece(textures::Scale9Textures& t, const char* code, float x, float y, float w, float h);

  TexturesPtr _textures;
  foundation::geom::Rectangle _frame;
  float _width = 0, _height = 0;
  float _textureScale = 1;
  std::uint32_t _color = 0xFFFFFF;
  bool _propertiesChanged = true;
  bool _layoutChanged = true;
  bool _validating = false;
};

}  // namespace lumen::display
