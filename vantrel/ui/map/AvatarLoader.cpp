/*
 * Loads a picture by address and falls back step by step until something can stand in for it. load
 * sends a LoaderTaker to the avatar cache, which passes the answer to decode or failed. A texture
 * goes on to show and initImage; a failure leads to the default avatar and then to the atlas icon.
 * The _alive token and the _disposed flag keep late answers from touching a loader that is gone or
 * disposed.
 */
#include "vantrel/ui/map/AvatarLoader.h"

#include <exception>
#include <utility>

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "foundation/Cc.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"

namespace vantrel::ui::map {

namespace {

// The cache holds its requesters until they are answered; this one stands
// for the loader without keeping it alive.
class LoaderTaker : public loader::resourceDecoders::IResourceDecoder {
 public:
  LoaderTaker(AvatarLoader* owner, std::weak_ptr<int> alive) : _owner(owner), _alive(std::move(alive)) {}
  void decode(const foundation::Value& item, const std::string& url) override {
    // The owner is a plain pointer, so the token is checked first; it expires when the loader is
    // disposed or destroyed.
    if (!_alive.expired()) _owner->decode(item, url);
  }
  void failed(const std::string& url) override {
    if (!_alive.expired()) _owner->failed(url);
  }
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

 private:
  AvatarLoader* _owner;
  std::weak_ptr<int> _alive;
};

std::string defaultAvatar() {
  auto* social = social::SocialApi::getInstance();
  return social ? social->defaultAvatar() : std::string();
}

}  // namespace

AvatarLoader::AvatarLoader(std::string url, float width, float height, Complete onComplete)
    : _url(fixAvatarUrl(url)), _maxWidth(width), _maxHeight(height), _loadCompleteCallback(std::move(onComplete)) {
  // An empty address with no default avatar is settled within this call, so the completion can run
  // before the constructor returns.
  load(_url);
}

AvatarLoader::~AvatarLoader() = default;

std::string AvatarLoader::fixAvatarUrl(const std::string& url) {
  if (url.empty()) return defaultAvatar();
  // Other formats pass unchanged. "a.gif" becomes the default avatar, while a ".gif" address
  // containing "yahoo" is kept.
  if (url.find(".gif") == std::string::npos) return url;
  if (url.find("yahoo") != std::string::npos || url.find("mbga") != std::string::npos) return url;
  return defaultAvatar();
}

void AvatarLoader::dispose() {
  _disposed = true;
  _alive.reset();
  _loadCompleteCallback = nullptr;
  Sprite::dispose();
}

void AvatarLoader::load(const std::string& url) {
  // Recorded before anything can fail, because failed compares it with the default avatar to
  // decide whether that was already tried.
  _loading = url;
  if (url.empty()) {
    failed(url);
    return;
  }
  loader::AvatarCacheLoader::getInstance()->loadImage(url, std::make_shared<LoaderTaker>(this, _alive));
}

void AvatarLoader::decode(const foundation::Value& item, const std::string& url) {
  if (_disposed) return;
  auto texture = item.as<lumen::textures::LumenTexture>();
  // An answer that holds no texture counts as a failure and takes the same fallbacks.
  if (!texture) {
    failed(url);
    return;
  }
  show(url, texture);
}

void AvatarLoader::failed(const std::string&) {
  if (_disposed) return;
  // The default avatar is tried once; when it was the address itself, or
  // fails too, the built-in picture stands in.
  const std::string fallback = defaultAvatar();
  // With address A and default D: A fails and D is loaded; when D fails, _loading equals D and the
  // icon follows. Without this comparison a failing default would be requested again and again.
  if (!fallback.empty() && _loading != fallback) {
    load(fallback);
    return;
  }
  showNoConnection();
}

void AvatarLoader::onLoaded(const std::string& url, const TexturePtr& texture) {
  if (texture)
    decode(foundation::Value(texture), url);
  else
    failed(url);
}

void AvatarLoader::onFailed(const std::string& url) { failed(url); }

void AvatarLoader::showNoConnection() {
  TexturePtr texture;
  try {
    if (auto atlases = AtlasManager::getInstance()->getAtlases(loader::CoreLoaderBase::UI_ATLAS))
      texture = atlases->getTexture(ICON_NO_CONNECTION, true);
  } catch (const std::exception& error) {
    Cc::warnch("AvatarLoader", error.what());
  }
  // Reached even when the icon could not be fetched; the texture is then null, no picture is
  // added, and the completion still runs.
  show(ICON_NO_CONNECTION, texture);
}

void AvatarLoader::show(const std::string& what, const TexturePtr& texture) {
  _shown = what;
  initImage(texture);
}

void AvatarLoader::initImage(const TexturePtr& texture) {
  // A loader shows one picture at a time, so the earlier one leaves the display list first.
  if (_picture) {
    _picture->removeFromParent();
    _picture.reset();
  }
  _texture = texture;
  if (texture) {
    // Stretched to the box: the frames' pictures are square whatever arrives.
    _picture = std::make_shared<lumen::display::Image>(texture);
    _picture->width(_maxWidth);
    _picture->height(_maxHeight);
    addChild(_picture);
  }
  // Runs last, so the callback finds the new picture and texture in place.
  if (_loadCompleteCallback) _loadCompleteCallback();
}

}  // namespace vantrel::ui::map
