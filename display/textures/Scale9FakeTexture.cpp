/*
 * Points one reusable sub-texture at a new rectangle of a given texture, turning upright
 * coordinates into root pixels and refreshing the UVs at once.
 */
#include "display/textures/Scale9FakeTexture.h"

namespace lumen::textures {

void Scale9FakeTexture::updateFakeTexture(const std::shared_ptr<LumenTexture>& texture,
                                          const foundation::geom::Rectangle& region,
                                          const foundation::geom::Rectangle* frame) {
  float x = region.x, y = region.y, w = region.width, h = region.height;
  // A texture without an atlas region is its own region at (0, 0).
  const foundation::geom::Rectangle* r = texture->region();
  const float rx = r ? r->x : 0, ry = r ? r->y : 0;
  const auto* sub = dynamic_cast<const SubTexture*>(texture.get());
  mRotated = sub != nullptr && sub->rotated();
  if (mRotated) {
    const float rw = r ? r->width : texture->height();
    // For a rotated texture with region (100, 50, 40, 80), the piece (0, 0, 10, 12) gives x = 40 -
    // 12 - 0 = 28 and y = 0, stored as (128, 50, 12, 10) and reported as 10 wide and 12 high.
    const float nx = rw - h - y, ny = x;
    x = nx;
    y = ny;
    std::swap(w, h);
  }
  mRegion.setTo(x + rx, y + ry, w, h);
  mParent = texture;
  mOwnsParent = false;
  if (frame)
    mFrame = *frame;
  else
    mFrame.reset();
  mWidth = mRotated ? mRegion.height : mRegion.width;
  mHeight = mRotated ? mRegion.width : mRegion.height;
  // Must come last, as it reads the parent, region and rotation set above. It is called directly
  // because getUVs computes only when no UVs exist yet.
  updateUV();
}

}  // namespace lumen::textures
