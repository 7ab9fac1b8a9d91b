#include "display/textures/LumenTexture.h"

#include <algorithm>

#include "display/core/Lumen.h"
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

std::shared_ptr<SubTexture> LumenTexture::fromBitmapData(const std::shared_ptr<NativeTextureWrapper>& texture, bool,
                                                         bool, float) {
  auto concrete = std::make_shared<ConcreteTexture>(texture);
  const foundation::geom::Rectangle region(0, 0, concrete->width(), concrete->height());
  return std::make_shared<SubTexture>(concrete, &region, true, nullptr, false);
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
      region->setTo(pr.width - region->height - oldY, oldX, region->height, region->width);
      rotated = true;
    }
    region->x += parentSub->region()->x;
    region->y += parentSub->region()->y;
  }
  return std::make_shared<SubTexture>(texture, region, false, frame, rotated);
}

}  // namespace lumen::textures
