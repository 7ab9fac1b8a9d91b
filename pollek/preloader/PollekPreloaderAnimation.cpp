/*
 * Plays the preloader's skeleton animation from a library that is either passed in or built from
 * embedded bytes. The steps form a chain: initLibrary requests the texture, its callback parses
 * the skeleton data into a factory, and initAnimation builds the clip and adds it. A failed parse
 * or a missing armature is logged and ends the chain without a clip.
 */
#include "pollek/preloader/PollekPreloaderAnimation.h"

#include <exception>

#include "display/textures/LumenTexture.h"
#include "foundation/Cc.h"
#include "pollek/PollekPreloaderEmbedManager.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/loader/TextureLoadHelper.h"
#include "vantrel/loader/ZipAssetWrapper.h"

namespace pollek::preloader {

namespace {
std::vector<std::uint8_t> bytesOf(const vantrel::loader::IAssetWrapper& lib, const char* name) {
  const std::string text = lib.getBytes(name);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}
}  // namespace

// Leaves _lib null, which tells initLibrary to open the built-in library.
PollekPreloaderAnimation::PollekPreloaderAnimation() { initLibrary(); }

PollekPreloaderAnimation::PollekPreloaderAnimation(std::shared_ptr<vantrel::loader::IAssetWrapper> lib)
    : _lib(std::move(lib)) {
  initLibrary();
}

// Drops the token that a pending texture callback checks.
PollekPreloaderAnimation::~PollekPreloaderAnimation() { _alive.reset(); }

void PollekPreloaderAnimation::initLibrary() {
  if (!_lib) {
    const auto bytes = vantrel::EmbedManager::getBytes(PollekPreloaderEmbedManager::PRELOADER_ANIMATION_LIB);
    if (!bytes) Cc::errorch("Preloader", "No built-in library ", PollekPreloaderEmbedManager::PRELOADER_ANIMATION_LIB);
    // Missing bytes become an empty archive, so _lib is never null when the texture is requested.
    _lib = std::make_shared<vantrel::loader::ZipAssetWrapper>(bytes ? std::string(bytes->begin(), bytes->end())
                                                                    : std::string());
  }
  // The callback holds a bare this pointer; the weak token tells it whether the object is still
  // there and not disposed, without keeping it alive.
  std::weak_ptr<bool> alive = _alive;
  vantrel::loader::TextureLoadHelper::loadTexture(*_lib, "texture",
                                                  [this, alive](std::shared_ptr<lumen::textures::LumenTexture> t) {
                                                    if (!alive.expired()) onTextureLoaded(std::move(t));
                                                  });
}

void PollekPreloaderAnimation::onTextureLoaded(std::shared_ptr<lumen::textures::LumenTexture> texture) {
  if (_isDisposed || !_lib) return;
  _factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
  try {
    _factory->gfxParseFiles(bytesOf(*_lib, "skeleton.amf3"), bytesOf(*_lib, "texture.amf3"), std::move(texture));
  } catch (const std::exception& e) {
    // Without skeleton data the screen still shows its background and bar.
    Cc::errorch("Preloader", "Preloader animation refused: ", e.what());
    return;
  }
  initAnimation();
}

void PollekPreloaderAnimation::initAnimation() {
  auto clip = std::make_shared<vantrel::loader::RigAnimationClip>();
  if (!clip->initialize(_factory, ARMATURE)) {
    Cc::errorch("Preloader", "No armature ", ARMATURE);
    // The clip was never added to the display list, so it has to be disposed of here.
    clip->dispose();
    return;
  }
  _clip = clip;
  _clip->gotoAndPlay(ANIMATION);
  addChild(_clip);
}

void PollekPreloaderAnimation::dispose() {
  if (_isDisposed) return;
  // Set before anything is released, so a repeated call returns at once and onTextureLoaded
  // refuses to start.
  _isDisposed = true;
  _alive.reset();
  if (_lib) {
    _lib->dispose();
    _lib.reset();
  }
  // The clip goes before the data it was built from.
  Sprite::dispose();
  _clip.reset();
  if (_factory) {
    // Comes after Sprite::dispose and the clip's release, because the clip was initialized from
    // this factory.
    _factory->dispose(true);
    _factory.reset();
  }
}

}  // namespace pollek::preloader
