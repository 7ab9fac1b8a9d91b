/*
 * Loads texts, bytes and textures from built-in resources by path, and holds the shared manager
 * instance. Textures are built on the byte lookup, and the placeholder texture on the texture
 * lookup. A lookup that finds nothing gives an empty string, nullopt or null. The instance and the
 * cached placeholder sit in function-local statics, outside any one manager object.
 */
#include "vantrel/EmbedManager.h"

#include <span>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "host/engine/Texture.h"
#include "host/system/BuiltinResources.h"
#include "host/system/EmbeddedTexts.h"

namespace vantrel {

namespace {
struct Missing {
  std::shared_ptr<lumen::textures::LumenTexture> texture;
  // Counts attempts, failed ones included.
  int loads = 0;
};
Missing& missing() {
  static Missing m;
  return m;
}
std::shared_ptr<EmbedManager>& slot() {
  static std::shared_ptr<EmbedManager> instance;
  return instance;
}
}  // namespace

EmbedManager* EmbedManager::getInstance() { return slot().get(); }

// Replacing the instance drops this slot's ownership, so pointers from getInstance() do not keep
// the old one alive.
void EmbedManager::setInstance(std::shared_ptr<EmbedManager> instance) { slot() = std::move(instance); }

std::string EmbedManager::getText(const std::string& path) {
  // A slash selects the resource table, where a miss is logged; a bare name goes to the embedded
  // texts, where a miss is silent.
  if (path.find('/') != std::string::npos) {
    auto text = host::system::BuiltinResources::read(path);
    if (!text) Cc::errorch("EmbedManager", "No resource " + path);
    return text ? *text : std::string();
  }
  auto text = host::system::EmbeddedTexts::getText(path);
  return text ? *text : std::string();
}

std::optional<std::vector<std::uint8_t>> EmbedManager::getBytes(const std::string& path) {
  auto bytes = host::system::BuiltinResources::read(path);
  if (!bytes) return std::nullopt;
  return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::shared_ptr<lumen::textures::LumenTexture> EmbedManager::getTexture(const std::string& path) {
  const auto bytes = getBytes(path);
  if (!bytes) return nullptr;
  auto main = host::engine::Texture::fromPng(*bytes);
  // A text of the same name (a font's description beside its page) comes
  // first in the resource lookup: the picture is then the ".png".
  if (!main)
    if (const auto picture = getBytes(path + ".png")) main = host::engine::Texture::fromPng(*picture);
  if (!main) return nullptr;
  std::shared_ptr<host::engine::Texture> alpha;
  // The optional alpha picture is named after the bare path even when the colours came from
  // ".png": "ui/a" pairs with "ui/a_a".
  if (const auto alphaBytes = getBytes(path + "_a")) alpha = host::engine::Texture::fromPng(*alphaBytes);
  return lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(main, alpha));
}

std::shared_ptr<lumen::textures::LumenTexture> EmbedManager::getMissingTexture() {
  // Only a successful load is cached; after a failure the next call tries again.
  if (!missing().texture) {
    ++missing().loads;
    missing().texture = getTexture(MISSING_TEXTURE);
  }
  return missing().texture;
}

int EmbedManager::missingTextureLoads() { return missing().loads; }

}  // namespace vantrel
