/*
 * Holds one character's texture and metrics, and makes images that show it.
 */
#include "display/text/BitmapChar.h"

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"

namespace lumen::text {

BitmapChar::BitmapChar(int id, TexturePtr texture, float xOffset, float yOffset, float xAdvance)
    : mCharID(id),
      mTexture(std::move(texture)),
      mXOffset(xOffset),
      mYOffset(yOffset),
      mXAdvance(xAdvance),
      mWidth(mTexture ? mTexture->width() : 0),
      mHeight(mTexture ? mTexture->height() : 0) {}

std::shared_ptr<display::Image> BitmapChar::createImage() const { return std::make_shared<display::Image>(mTexture); }

}  // namespace lumen::text
