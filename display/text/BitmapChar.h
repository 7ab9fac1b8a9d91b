#pragma once
#include <memory>

namespace lumen::textures {
class LumenTexture;
}
namespace lumen::display {
class Image;
}

namespace lumen::text {

// One glyph of a bitmap font: its region of the font texture and its metrics
// in font units.
class BitmapChar {
 public:
  using TexturePtr = std::shared_ptr<textures::LumenTexture>;

  BitmapChar(int id, TexturePtr texture, float xOffset, float yOffset, float xAdvance);

  int charID() const { return mCharID; }
  const TexturePtr& texture() const { return mTexture; }
  float xOffset() const { return mXOffset; }
  float yOffset() const { return mYOffset; }
  float xAdvance() const { return mXAdvance; }
  float width() const { return mWidth; }
  float height() const { return mHeight; }
  // The font keeps no kerning pairs.
  void addKerning(int, float) {}
  float getKerning(int) const { return 0; }
  std::shared_ptr<display::Image> createImage() const;

 private:
  int mCharID;
  TexturePtr mTexture;
  float mXOffset, mYOffset, mXAdvance;
  float mWidth, mHeight;
};

}  // namespace lumen::text
