/*
 * Supplies the display-list objects that the base factory's build steps ask for: atlases,
 * armatures, slots and the displays shown in them. The armature's display type picks its root
 * display object. Images and mesh displays both take their texture and pivot from regionTexture,
 * so they are centred by the same rule.
 */
#include "animation/factory/DisplayFactory.h"

#include <cmath>

#include "animation/display/DisplayFastSlot.h"
#include "animation/display/DisplayMeshFastSlot.h"
#include "animation/fast/FastArmature.h"
#include "animation/textures/LumenTextureAtlas.h"
#include "animation/textures/NativeTextureContent.h"
#include "display/display/Image.h"
#include "display/display/ImagePool.h"
#include "display/display/MeshDisplay.h"
#include "display/display/MeshSprite.h"
#include "display/display/MeshSpriteGenerator.h"
#include "display/display/Sprite.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "foundation/errors/Error.h"

namespace rig::factory {

namespace {

// The texture of a region and the pivot to show it with.
std::shared_ptr<lumen::textures::LumenTexture> regionTexture(textures::ITextureAtlas* atlas, const std::string& name,
                                                             float& pivotX, float& pivotY) {
  // A null atlas, or one of another kind, gives no texture, and the callers then return no
  // display.
  auto* textureAtlas = dynamic_cast<lumen::textures::TextureAtlas*>(atlas);
  if (textureAtlas == nullptr) return nullptr;
  auto texture = textureAtlas->getTexture(name);
  if (!texture) return nullptr;
  // One missing coordinate replaces both, so a pivot of NaN and 5 does not keep the 5.
  if (std::isnan(pivotX) || std::isnan(pivotY)) {
    // The frame comes first because its size can differ from the texture's: a 40 by 20 frame gives
    // pivot 20, 10 even if the texture is only 30 wide.
    if (const foundation::geom::Rectangle* frame = textureAtlas->getFrame(name)) {
      pivotX = frame->width / 2;
      pivotY = frame->height / 2;
    } else {
      pivotX = texture->width() / 2;
      pivotY = texture->height() / 2;
    }
  }
  return texture;
}

}  // namespace

BaseFactory::AtlasPtr DisplayFactory::generateTextureAtlas(const std::shared_ptr<foundation::Object>& content,
                                                           host::zlib::IDataInput* textureAtlasRawData) {
  // Content that is already a texture is used directly; the mipmap and render settings apply only
  // when one is made from bitmap content here.
  std::shared_ptr<lumen::textures::LumenTexture> texture = std::dynamic_pointer_cast<lumen::textures::LumenTexture>(content);
  if (!texture) {
    if (auto native = std::dynamic_pointer_cast<textures::NativeTextureContent>(content); native && native->wrapper)
      texture = lumen::textures::LumenTexture::fromBitmapData(native->wrapper, generateMipMaps,
                                                              optimizeForRenderToTexture, 1);
  }
  return std::make_shared<textures::LumenTextureAtlas>(texture, textureAtlasRawData, false);
}

BaseFactory::FastArmaturePtr DisplayFactory::generateFastArmature(int displayType) {
  std::shared_ptr<lumen::display::DisplayObject> display;
  // Chooses the root display that the armature will own a share of. Types 0 and 1 also name it;
  // type 2 leaves the name as constructed.
  switch (displayType) {
    case 0: {
      auto sprite = std::make_shared<lumen::display::Sprite>();
      sprite->name("Armature");
      sprite->treeSortingEnabled(false);
      display = sprite;
      break;
    }
    case 1: {
      auto sprite = std::make_shared<lumen::display::MeshSprite>();
      sprite->name("MeshArmature");
      display = sprite;
      break;
    }
    case 2:
      display = std::make_shared<lumen::display::MeshSpriteGenerator>();
      break;
    default:
      // Thrown before an armature exists, so an unknown type leaves nothing half built.
      throw foundation::errors::Error("Wrong display type");
  }
  auto armature = std::make_shared<fast::FastArmature>(std::move(display));
  // Recorded on the armature because the display pointer has been moved away and the type is
  // otherwise known only to this call.
  armature->displayType = displayType;
  return armature;
}

std::shared_ptr<fast::FastSlot> DisplayFactory::generateFastSlot() { return std::make_shared<display::DisplayFastSlot>(); }

std::shared_ptr<fast::FastSlot> DisplayFactory::generateMeshFastSlot() {
  return std::make_shared<display::DisplayMeshFastSlot>();
}

std::shared_ptr<lumen::display::DisplayObject> DisplayFactory::generateDisplay(textures::ITextureAtlas* textureAtlas,
                                                                              const std::string& fullName,
                                                                              float pivotX, float pivotY) {
  // The pivots are by-value parameters that regionTexture may overwrite, so the lines below use
  // the final numbers while the caller's own stay unchanged.
  auto texture = regionTexture(textureAtlas, fullName, pivotX, pivotY);
  if (!texture) return nullptr;
  // The pool is optional: without one, a new image is made.
  auto* pool = lumen::display::ImagePool::instance;
  std::shared_ptr<lumen::display::Image> image =
      pool != nullptr ? pool->fromPool() : std::make_shared<lumen::display::Image>();
  // A pooled image may have served another region, so texture and both pivots are set on each
  // request.
  image->initImage(texture);
  image->pivotX(pivotX);
  image->pivotY(pivotY);
  return image;
}

std::shared_ptr<lumen::display::MeshDisplay> DisplayFactory::generateMeshDisplay(textures::ITextureAtlas* textureAtlas,
                                                                                const std::string& fullName,
                                                                                float pivotX, float pivotY) {
  auto texture = regionTexture(textureAtlas, fullName, pivotX, pivotY);
  if (!texture) return nullptr;
  // Built new on each call, with no pool involved.
  return std::make_shared<lumen::display::MeshDisplay>(texture, pivotX, pivotY);
}

int DisplayFactory::getNearest2N(int value) {
  if (value == 0) return 0;
  if (value < 1) return 1;
  // Subtracting 1 flips the lowest set bit and those below it, so only a power of two gives zero:
  // 8 & 7 is 0, but 6 & 5 is 4.
  if ((value & (value - 1)) == 0) return value;
  // For 5, p runs 1, 2, 4, 8 and the result is 8. The limit stops p at 1073741824, the largest
  // power of two an int holds, so larger values return that number.
  unsigned v = static_cast<unsigned>(value);
  unsigned p = 1;
  while (p < v && p < (1u << 30)) p <<= 1;
  return static_cast<int>(p);
}

}  // namespace rig::factory
