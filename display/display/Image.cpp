/*
 * Puts a texture's UVs, material and size onto the quad's mesh and renderer. A custom region is
 * set in two steps: setTexCoordsTo fills a table, then applyUVChanges turns it into UVs for this
 * image.
 */
#include "display/display/Image.h"

#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "foundation/errors/Error.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"

namespace lumen::display {

using host::engine::Vector2;

// Shared by all images, so a caller must fill it and call applyUVChanges before another image's
// coordinates are written.
std::array<std::array<float, 2>, 4> Image::sTexCoords{};

namespace {
Image::UVs sReadBack{};
// The material getters return references, so the case without a texture needs a lasting null
// pointer to refer to.
const Quad::MaterialPtr sNone;
}  // namespace

Image::Image(TexturePtr texture) : Quad(0, 0, 0xffffff) {
  name("Image");
  initImage(std::move(texture));
}

Image::Image() : Quad(0, 0, 0xffffff) { name("Image"); }

Image::~Image() = default;

void Image::initImage(TexturePtr texture) {
  mTexture = std::move(texture);
  if (!mTexture) return;
  // A new texture discards custom UVs; applyUVChanges must run again to restore a partial region.
  mOwnUVs.reset();
  if (!mDisposed) {
    mMesh->setUVs(mTexture->getUVs());
    mRenderer->setSharedMaterial(mTexture->getSharedMaterial(mBlendMode));
    // An image already clipped or used as a mask keeps drawing that way.
    if (mDrawMode != DRAW_MODE_REGULAR) updateDrawMode();
  }
  readjustSize();
}

void Image::texture(TexturePtr value) {
  if (!value) throw foundation::errors::Error("Texture can't be null", "Image");
  if (value == mTexture) return;
  // Any texture is taken as it stands: a concrete one shows as its own full region.
  initImage(std::move(value));
}

void Image::forceUpdateTexture(TexturePtr value) {
  // Dropped first so that the equality check in texture() cannot skip setting the same texture
  // again.
  mTexture.reset();
  texture(std::move(value));
}

void Image::readjustSize() {
  setSize(&mTexture->originVerticles());
}

const Quad::MaterialPtr& Image::getNormalMaterial() {
  return mTexture ? mTexture->getSharedMaterial(mBlendMode) : sNone;
}

const Quad::MaterialPtr& Image::getClippedMaterial(int maskId) {
  return mTexture ? mTexture->getSharedMaterialForMaskID(mBlendMode, maskId) : sNone;
}

void Image::setTexCoordsTo(int vertex, float u, float v) {
  if (vertex < 0 || vertex > 3) return;
  sTexCoords[vertex] = {u, v};
}

const Image::UVs& Image::uv() {
  const auto& uvs = mMesh->uvs();
  for (std::size_t i = 0; i < 4; ++i) sReadBack[i] = i < uvs.size() ? uvs[i] : Vector2{};
  return sReadBack;
}

// V grows upwards while the table counts from the top, hence 1 - sB. For a region from (0,0) to
// (1,1) and table corners (0,0) and (0.5,0.5), left is 0, right 0.5, bottom 0.5 and top 1: the
// top-left quarter.
void Image::computeUVs(const UVs& t, UVs& out) {
  const float sL = sTexCoords[0][0], sT = sTexCoords[0][1];
  const float sR = sTexCoords[3][0], sB = sTexCoords[3][1];
  const float U0 = t[0].x, V0 = t[0].y, U3 = t[3].x, V3 = t[3].y;
  const float left = U0 + (U3 - U0) * sL;
  const float bottom = V0 + (V3 - V0) * (1 - sB);
  const float right = left + (U3 - U0) * (sR - sL);
  const float top = bottom + (V3 - V0) * (sB - sT);
  out = UVs{Vector2{left, bottom}, Vector2{right, bottom}, Vector2{left, top}, Vector2{right, top}};
}

void Image::applyUVChanges() {
  if (!mTexture || mDisposed) return;
  if (!mOwnUVs) mOwnUVs = std::make_unique<UVs>();
  computeUVs(mTexture->getUVs(), *mOwnUVs);
  mMesh->setUVs(*mOwnUVs);
}

}  // namespace lumen::display
