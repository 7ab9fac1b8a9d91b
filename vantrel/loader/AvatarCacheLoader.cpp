#include "vantrel/loader/AvatarCacheLoader.h"

#include <algorithm>

#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "foundation/Cc.h"
#include "host/net/HttpClient.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/loader/LoadedPicture.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"

namespace vantrel::loader {

std::shared_ptr<AvatarCacheLoader> AvatarCacheLoader::_instance;

AvatarCacheLoader* AvatarCacheLoader::getInstance() {
  if (!_instance) {
    _instance = std::make_shared<AvatarCacheLoader>();
    domain::SingletonManager::getInstance()->addSingleton(_instance);
  }
  return _instance.get();
}

AvatarCacheLoader::AvatarCacheLoader() {
  if (CoreLoader* catalogue = CoreLoader::getInstance()) _loader = catalogue->loader();
}

AvatarCacheLoader::~AvatarCacheLoader() = default;

void AvatarCacheLoader::destroy() {
  unloadAll();
  if (_instance.get() == this) _instance.reset();
}

void AvatarCacheLoader::unloadAll() {
  auto cache = std::move(_cache);
  _cache.clear();
  for (auto& [url, texture] : cache)
    if (texture) texture->dispose();
}

AvatarCacheLoader::TexturePtr AvatarCacheLoader::getCached(const std::string& url) const {
  for (const auto& [cachedUrl, texture] : _cache)
    if (cachedUrl == url) return texture;
  return nullptr;
}

std::vector<AvatarCacheLoader::TexturePtr> AvatarCacheLoader::getAvatars(std::size_t maxCount, bool skipPlayer) const {
  std::vector<TexturePtr> result;
  // Asked for none, none is given (the count is checked after each append).
  if (maxCount == 0) return result;
  std::string defaultAvatar;
  std::string playerPhoto;
  if (skipPlayer) {
    if (social::ISocialApi* api = social::SocialApi::getInstance()) defaultAvatar = api->defaultAvatar();
    if (app::Repository* repository = app::Repository::getInstance())
      if (social::SocialUser* user = repository->socialUser()) playerPhoto = user->photo;
  }
  for (const auto& [url, texture] : _cache) {
    if (skipPlayer && (url == defaultAvatar || url == playerPhoto)) continue;
    result.push_back(texture);
    if (result.size() >= maxCount) break;
  }
  return result;
}

void AvatarCacheLoader::loadImage(const std::string& url, DecoderPtr decoder, bool autoRemoveFromLoader) {
  if (url.empty()) return;
  if (TexturePtr texture = getCached(url)) {
    if (decoder) decoder->decode(foundation::Value(texture), url);
    return;
  }
  auto pending = _decoders.find(url);
  if (pending != _decoders.end()) {
    pending->second.push_back(std::move(decoder));
    return;
  }
  // The addresses come from the social network: anything but a web address
  // (a file, another scheme, a path into the game's own resources) is not
  // fetched.
  if (!host::net::HttpClient::isWebAddress(url)) {
    Cc::warnch("avatar:", "Not a web address, not loaded: ", url);
    if (decoder) decoder->failed(url);
    return;
  }
  // The loader taken at construction may have gone with its catalogue.
  if (!_loader || CoreResourceLoader::getLoader(CoreLoaderBase::CORE_LOADER) != _loader) {
    CoreLoader* catalogue = CoreLoader::getInstance();
    _loader = catalogue ? catalogue->loader() : nullptr;
  }
  if (!_loader) {
    Cc::errorch("avatar:", "No resource catalogue to load ", url);
    if (decoder) decoder->failed(url);
    return;
  }
  _decoders[url].push_back(std::move(decoder));
  Cc::debugch("avatar:", url);
  _loader->addPhoto(url, url, sharedFromThis<AvatarCacheLoader>(), autoRemoveFromLoader);
}

void AvatarCacheLoader::unloadFromCache(const std::string& url) {
  auto it = std::find_if(_cache.begin(), _cache.end(), [&](const auto& entry) { return entry.first == url; });
  if (it == _cache.end()) return;
  TexturePtr texture = std::move(it->second);
  _cache.erase(it);
  if (texture) texture->dispose();
}

void AvatarCacheLoader::failed(const std::string& url) {
  auto pending = _decoders.find(url);
  if (pending == _decoders.end()) return;
  auto waiting = std::move(pending->second);
  _decoders.erase(pending);
  for (const DecoderPtr& decoder : waiting)
    if (decoder) decoder->failed(url);
}

void AvatarCacheLoader::decode(const foundation::Value& item, const std::string& url) {
  TexturePtr texture;
  if (auto native = LoadedPicture::nativeTexture(item))
    texture = lumen::textures::LumenTexture::fromBitmapData(native, false, false, 1);
  if (!texture) {
    Cc::error("AvatarCacheLoader texture is null " + url + " data:" + LoadedPicture::describe(item));
    failed(url);
    return;
  }
  if (TexturePtr old = getCached(url)) {
    // A second arrival of the same address keeps the first texture, which
    // views may already show.
    texture->dispose();
    texture = old;
  } else {
    _cache.emplace_back(url, texture);
  }
  auto pending = _decoders.find(url);
  if (pending == _decoders.end()) return;
  auto waiting = std::move(pending->second);
  _decoders.erase(pending);
  for (const DecoderPtr& decoder : waiting)
    if (decoder) decoder->decode(foundation::Value(texture), url);
}

}  // namespace vantrel::loader
