/*
 * Fetches a picture through one shared loader and turns the answer into a texture and, unless only
 * the texture is wanted, an image. The constructor locks the address and queues the request; the
 * answer arrives in decode or failed, and both end in complete unless this object was disposed of
 * first. ImageLoaderDomain makes the shared loader on demand and ties its end to the singleton
 * registry and to process exit. Freeing follows the address locks: a texture is disposed of only
 * when no lock remains.
 */
#include "vantrel/ui/ImageLoader.h"

#include <cstdlib>
#include <utility>

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/tween/Tween.h"
#include "foundation/Cc.h"
#include "vantrel/domain/ISingleton.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/LoadedPicture.h"
#include "vantrel/loader/resourceDecoders/DecoderRelay.h"

namespace vantrel::ui {

namespace {

using loader::AssetManager;
using loader::LoadedPicture;

// Owns the shared loader of pictures by address until a restart throws the
// services away (or the loaders were all killed: the next picture makes a
// new one).
class ImageLoaderDomain : public domain::ISingleton {
 public:
  // Looks the loader up by name first, so a new one is made only when none is registered. The
  // holder is registered as a singleton once and reused if merely its loader has gone.
  static loader::CoreResourceLoader* get() {
    if (auto* existing = loader::CoreResourceLoader::getLoader(ImageLoader::LOADER_NAME)) return existing;
    if (!holder()) {
      holder() = std::make_shared<ImageLoaderDomain>();
      domain::SingletonManager::getInstance()->addSingleton(holder());
      // The singleton registry outlives every function-local static, but the
      // loader unregisters from two of them (the loaders' registry, the tween
      // lookup) when it goes: made now, they are destroyed after this handler.
      static const bool releasedAtExit = [] {
        tween::Tween::_tweenLookup();
        std::atexit(releaseAtExit);
        return true;
      }();
      (void)releasedAtExit;
    }
    holder()->_loader = std::make_shared<loader::CoreResourceLoader>(ImageLoader::LOADER_NAME);
    return holder()->_loader.get();
  }
  static void releaseAtExit() {
    // The copied pointer keeps the object alive while destroy empties the holder that owns it.
    if (auto h = holder()) h->destroy();
  }
  void destroy() override {
    if (_loader) _loader->destroy();
    _loader.reset();
    // Only its own entry is cleared, so a holder made since then is left alone.
    if (holder().get() == this) holder().reset();
  }

 private:
  static std::shared_ptr<ImageLoaderDomain>& holder() {
    static std::shared_ptr<ImageLoaderDomain> instance;
    return instance;
  }
  std::shared_ptr<loader::CoreResourceLoader> _loader;
};

// A picture that arrives for a loader already gone is freed at once,
// unless another holder still locks its address.
void freeOrphan(const std::string& url, const foundation::Value& item) {
  if (AssetManager::hasLocks(url)) return;
  if (auto native = LoadedPicture::nativeTexture(item)) native->dispose();
}

}  // namespace

loader::CoreResourceLoader* ImageLoader::imageLoader() { return ImageLoaderDomain::get(); }

ImageLoader::ImageLoader(std::string url, float maxWidth, float maxHeight, LoadComplete loadCompleteCallback,
                         TexturePtr fallbackTexture)
    : _url(std::move(url)),
      _maxWidth(maxWidth),
      _maxHeight(maxHeight),
      _loadCompleteCallback(std::move(loadCompleteCallback)),
      _fallbackTexture(std::move(fallbackTexture)) {
  Cc::debugch("Image", _url);
  // The members are already set, but nothing is locked or queued, and dispose skips the unlocking
  // for the same empty address.
  if (_url.empty()) return;
  AssetManager::lockAsset(_url);
  _loader = imageLoader();
  _loader->start();
  // The relay's handler needs its own copy of the address, since it may run when this object no
  // longer exists.
  const std::string url2 = _url;
  _loader->addImage(_url, _url,
                    std::make_shared<loader::resourceDecoders::DecoderRelay>(
                        this, _alive, [url2](const foundation::Value& item) { freeOrphan(url2, item); }));
}

ImageLoader::~ImageLoader() = default;

void ImageLoader::dispose() {
  if (!_disposed && !_url.empty()) {
    // Its own lock must go first, or hasLocks would count it and the texture would stay. With two
    // loaders holding the only locks on one address, the first to go finds the other's lock and
    // leaves the texture; the second finds none and disposes of its own.
    AssetManager::unlockAsset(_url);
    if (_texture && !AssetManager::hasLocks(_url)) _texture->dispose();
  }
  _texture.reset();
  _loadCompleteCallback = nullptr;
  _alive.reset();
  // Makes a second dispose skip the unlocking, which would otherwise give back a lock held by
  // someone else.
  _disposed = true;
  Sprite::dispose();
}

void ImageLoader::decode(const foundation::Value& item, const std::string&) {
  if (_disposed) {
    freeOrphan(_url, item);
    return;
  }
  if (auto native = LoadedPicture::nativeTexture(item)) _texture = lumen::textures::LumenTexture::fromBitmapData(native, false, false, 1);
  if (!_texture) {
    Cc::errorch("ImageLoader", "Fail url:" + _url + " data:" + LoadedPicture::describe(item));
    complete(false);
    return;
  }
  // The flag is read only now, so owners can set it after the constructor as long as the answer
  // has not come in.
  if (!_justLoadTexture) show(_texture);
  complete(true);
}

void ImageLoader::failed(const std::string&) {
  if (_disposed) return;
  Cc::warnch("ImageLoader", "failed to load " + _url + ", fallbackTexture isists = " +
                                (_fallbackTexture ? "true" : "false"));
  // The fallback is displayed but not stored in _texture, so getTexture still gives null after a
  // failure.
  if (_fallbackTexture) show(_fallbackTexture);
  complete(false);
}

void ImageLoader::show(const TexturePtr& texture) {
  if (_image) _image->removeFromParent(true);
  _image = std::make_shared<lumen::display::Image>(texture);
  updateImage();
  addChild(_image);
}

void ImageLoader::complete(bool loaded) {
  // Once per load; the callback may dispose this loader.
  auto callback = std::move(_loadCompleteCallback);
  _loadCompleteCallback = nullptr;
  if (callback) callback(loaded);
}

void ImageLoader::alignImagePivot(const std::string& hAlign, const std::string& vAlign) {
  _hAlign = hAlign;
  _vAlign = vAlign;
  updateImage();
}

void ImageLoader::updateImage() {
  if (!_image) return;
  // Zero leaves that side as it is: limits of 100 and 0 set the width to 100 and do not touch the
  // height. A non-zero limit is a target size, so smaller pictures are enlarged to it.
  if (_maxWidth != 0) _image->width(_maxWidth);
  if (_maxHeight != 0) _image->height(_maxHeight);
  _image->alignPivot(_hAlign.c_str(), _vAlign.c_str());
}

}  // namespace vantrel::ui
