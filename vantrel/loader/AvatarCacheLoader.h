#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/ISingleton.h"
#include "vantrel/loader/resourceDecoders/IResourceDecoder.h"

namespace lumen::textures {
class LumenTexture;
}

namespace vantrel::loader {

class CoreResourceLoader;

// Players' and friends' photos by address: each downloaded once, kept as a
// texture, and handed to every requester. The cache is itself the decoder
// of the photos it loads.
class AvatarCacheLoader : public foundation::events::EventDispatcher,
                          public domain::ISingleton,
                          public resourceDecoders::IResourceDecoder {
 public:
  using TexturePtr = std::shared_ptr<lumen::textures::LumenTexture>;
  using DecoderPtr = std::shared_ptr<resourceDecoders::IResourceDecoder>;

  // Made on first use; the catalogue should exist by then, as its main
  // loader carries the photos.
  static AvatarCacheLoader* getInstance();

  AvatarCacheLoader();
  ~AvatarCacheLoader() override;

  // Empties the cache and forgets the singleton.
  void destroy() override;
  // Disposes every cached texture; pending requests stay.
  virtual void unloadAll();
  // Up to maxCount cached photos in cache order; with skipPlayer the
  // network's default avatar and the player's own photo are left out.
  virtual std::vector<TexturePtr> getAvatars(std::size_t maxCount, bool skipPlayer) const;
  // Delivers the photo at url to decoder (decode(texture, url) or
  // failed(url)): at once when cached, else when it has loaded. One load per
  // address however many ask. Only http and https addresses are fetched;
  // any other is answered as failed. Does not start the main loader.
  virtual void loadImage(const std::string& url, DecoderPtr decoder, bool autoRemoveFromLoader = true);
  virtual void unloadFromCache(const std::string& url);
  void failed(const std::string& url) override;
  void decode(const foundation::Value& item, const std::string& url) override;
  virtual std::size_t countInCache() const { return _cache.size(); }
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

  // A photo load is waiting for its answer.
  bool isPending(const std::string& url) const { return _decoders.count(url) != 0; }
  TexturePtr getCached(const std::string& url) const;

 private:
  static std::shared_ptr<AvatarCacheLoader> _instance;

  // In the order the photos arrived.
  std::vector<std::pair<std::string, TexturePtr>> _cache;
  std::unordered_map<std::string, std::vector<DecoderPtr>> _decoders;
  CoreResourceLoader* _loader = nullptr;
};

}  // namespace vantrel::loader
