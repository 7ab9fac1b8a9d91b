/*
 * Holds the shared base behaviour of textures and the factories that build sub-textures.
 * Construction enters a texture in core::Lumen::ALL_TEXTURES and destruction takes it out.
 * fromAtfData uploads compressed data, wraps the native texture and hands on to fromBitmapData,
 * which puts a concrete texture under a sub-texture. fromTexture instead cuts a rectangle out of a
 * texture that already exists.
 */
#include "display/textures/LumenTexture.h"

#include <algorithm>
#include <span>

#include "host/engine/Texture.h"

#include "display/core/Lumen.h"
#include "display/textures/AtfReader.h"
#include "display/textures/ConcreteTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"

namespace lumen::textures {

using host::engine::Vector2;
using host::engine::Vector3;

const LumenTexture::MaterialPtr LumenTexture::sNoMaterial;

LumenTexture::LumenTexture() { core::Lumen::ALL_TEXTURES.push_back(this); }

LumenTexture::~LumenTexture() {
  auto& all = core::Lumen::ALL_TEXTURES;
  auto it = std::find(all.begin(), all.end(), this);
  // An entry left behind would point at a destroyed texture. A texture that is no longer listed is
  // accepted.
  if (it != all.end()) all.erase(it);
}

const LumenTexture::MaterialPtr& LumenTexture::getSharedMaterial(std::string_view) { return sNoMaterial; }
const LumenTexture::MaterialPtr& LumenTexture::getSharedMaterialForMaskID(std::string_view, int) { return sNoMaterial; }

const LumenTexture::UVs& LumenTexture::getUVs() {
  static const UVs full{Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}};
  return full;
}

const LumenTexture::Corners& LumenTexture::originVerticles() {
  if (!mOriginVerticles) {
    const float w = width(), h = height();
    mOriginVerticles = std::make_unique<Corners>(Corners{Vector3{0, 0, 0}, Vector3{w, 0, 0}, Vector3{0, h, 0}, Vector3{w, h, 0}});
  }
  return *mOriginVerticles;
}

// The unnamed arguments have no effect. The sub-texture owns the concrete one, so its dispose
// reaches it.
std::shared_ptr<SubTexture> LumenTexture::fromBitmapData(const std::shared_ptr<NativeTextureWrapper>& texture, bool,
                                                         bool, float) {
  auto concrete = std::make_shared<ConcreteTexture>(texture);
  const foundation::geom::Rectangle region(0, 0, concrete->width(), concrete->height());
  return std::make_shared<SubTexture>(concrete, &region, true, nullptr, false);
}

std::shared_ptr<SubTexture> LumenTexture::fromAtfData(const std::shared_ptr<std::vector<std::uint8_t>>& data,
                                                      const std::shared_ptr<std::vector<std::uint8_t>>&, float, bool,
                                                      bool) {
  AtfReader atf(data, 0);
  atf.readHeader();
  const std::optional<AtfOffsetData> block = atf.getDxtOffset();
  if (!block) return nullptr;
  // Leave the file whole whenever the upload cannot happen, so that the
  // caller can still decode it in software.
  const std::size_t needed = static_cast<std::size_t>((atf.width + 3) / 4) * static_cast<std::size_t>((atf.height + 3) / 4) * 16;
  // DXT5 takes 16 bytes for each 4x4 block, and partial blocks count whole: a 5x4 image needs 2 *
  // 1 * 16 = 32 bytes. The test must stay ahead of getDxtBytes, which rewrites data.
  if (!host::engine::Texture::supportsDxt5() || static_cast<std::size_t>(block->length) < needed) return nullptr;
  atf.getDxtBytes(true);
  auto native = host::engine::Texture::fromDxt5(
      atf.width, atf.height, std::span<const std::uint8_t>(data->data(), static_cast<std::size_t>(block->length)));
  if (!native) return nullptr;
  auto wrapper = NativeTextureWrapper::getTextureWrapper(native);
  wrapper->flipY = true;
  return fromBitmapData(wrapper);
}

std::shared_ptr<SubTexture> LumenTexture::fromTexture(const std::shared_ptr<LumenTexture>& texture,
                                                      foundation::geom::Rectangle* region,
                                                      const foundation::geom::Rectangle* frame) {
  bool rotated = false;
  auto* parentSub = dynamic_cast<SubTexture*>(texture.get());
  if (region != nullptr && parentSub != nullptr) {
    if (parentSub->rotated()) {
      const foundation::geom::Rectangle& pr = *parentSub->region();
      const float oldX = region->x, oldY = region->y;
      // The parent is stored turned clockwise, so upright y runs leftwards from its right edge and
      // upright x runs downwards. With a stored parent region of (100, 50, 40, 80), the request
      // (10, 5, 20, 8) becomes (40 - 8 - 5, 10, 8, 20) = (27, 10, 8, 20), and the offsets below
      // make it (127, 60, 8, 20).
      region->setTo(pr.width - region->height - oldY, oldX, region->height, region->width);
      rotated = true;
    }
    // The parent's region is already in root pixels, so one addition is enough at any nesting
    // depth.
    region->x += parentSub->region()->x;
    region->y += parentSub->region()->y;
  }
  return std::make_shared<SubTexture>(texture, region, false, frame, rotated);
}

}  // namespace lumen::textures
