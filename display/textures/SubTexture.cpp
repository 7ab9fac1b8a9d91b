/*
 * Describes a rectangle of a parent texture and passes material, native texture and background
 * requests up the parent chain. The constructor fixes the region and the upright size, while the
 * UVs wait for the first getUVs. Code that rewrites the region afterwards must call updateUV
 * itself.
 */
#include "display/textures/SubTexture.h"

#include <utility>

#include "host/engine/Texture.h"

namespace lumen::textures {

using host::engine::Vector2;

SubTexture::SubTexture() = default;

SubTexture::SubTexture(std::shared_ptr<LumenTexture> parentTexture, const foundation::geom::Rectangle* region,
                       bool ownsParent, const foundation::geom::Rectangle* frame, bool rotated)
    : mParent(std::move(parentTexture)), mRotated(rotated), mOwnsParent(ownsParent) {
  // The rectangle is copied, so the caller may reuse its own. Without one the parent must exist,
  // as its size is read.
  if (region != nullptr)
    mRegion = *region;
  else
    mRegion.setTo(0, 0, mParent->width(), mParent->height());
  if (frame != nullptr) mFrame = *frame;
  // The region is measured as stored, width and height as seen upright: a rotated 40x80 region
  // reports 80x40.
  mWidth = rotated ? mRegion.height : mRegion.width;
  mHeight = rotated ? mRegion.width : mRegion.height;
}

SubTexture::~SubTexture() = default;

void SubTexture::dispose() {
  // A parent that is not owned may serve other sub-textures, so it is left alone.
  if (mOwnsParent && mParent) mParent->dispose();
}

void SubTexture::backgroundMode() {
  if (mParent) mParent->backgroundMode();
}

const LumenTexture::MaterialPtr& SubTexture::getSharedMaterial(std::string_view blendMode) {
  return mParent ? mParent->getSharedMaterial(blendMode) : sNoMaterial;
}

const LumenTexture::MaterialPtr& SubTexture::getSharedMaterialForMaskID(std::string_view blendMode, int maskId) {
  return mParent ? mParent->getSharedMaterialForMaskID(blendMode, maskId) : sNoMaterial;
}

LumenTexture* SubTexture::concrateTexture() { return mParent ? mParent->concrateTexture() : nullptr; }

host::engine::Texture* SubTexture::texture() const { return mParent ? mParent->texture() : nullptr; }

const LumenTexture::UVs& SubTexture::getUVs() {
  if (!uvs) updateUV();
  return *uvs;
}

void SubTexture::updateUV() {
  // Reused: a texture rewritten in place recomputes without allocating.
  if (!uvs) uvs = std::make_unique<UVs>();
  host::engine::Texture* native = texture();
  // Without a native texture the region's own size stands in, and a size of zero or less becomes 1
  // to keep the divisions defined.
  const int W = native != nullptr ? native->width() : static_cast<int>(mRegion.width);
  const int H = native != nullptr ? native->height() : static_cast<int>(mRegion.height);
  const float w = static_cast<float>(W > 0 ? W : 1), h = static_cast<float>(H > 0 ? H : 1);
  const float u0 = mRegion.x / w;
  const float u1 = u0 + mRegion.width / w;
  // Region y counts down from the top while v counts up. In a 256x128 texture, region (64, 32, 32,
  // 16) gives u from 0.25 to 0.375 and v from 1 - 0.25 - 0.125 = 0.625 to 0.75.
  const float vB = 1 - mRegion.y / h - mRegion.height / h;
  const float vT = vB + mRegion.height / h;
  // When rotated, the upright top-left corner sits at the stored top-right, (u1, vT), and the
  // others follow round.
  if (!mRotated)
    *uvs = UVs{Vector2{u0, vB}, Vector2{u1, vB}, Vector2{u0, vT}, Vector2{u1, vT}};
  else
    *uvs = UVs{Vector2{u0, vT}, Vector2{u0, vB}, Vector2{u1, vT}, Vector2{u1, vB}};
}

}  // namespace lumen::textures
