#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/loader/CoreResourceLoaderEvents.h"
#include "vantrel/loader/LoadPolicy.h"
#include "vantrel/loader/nativeLoaders/ResourceLoadParams.h"

namespace vantrel::net {
class RequestData;
}

namespace vantrel::loader {

class VersionsFactory;

namespace nativeLoaders {
class ILoadingItem;
class INativeLoader;
class NativeEmbedLoader;
class NativeLocalLoader;
class NativeNetworkLoader;
}  // namespace nativeLoaders

// The one door for resource files: picks the source of every library from
// its load policy, the connection and the version lists, stores downloads
// in the cache (mobile builds), feeds the decoders and reports one
// "complete" once every source and decoder is done. A failed download falls
// back to any cached or built-in copy; one without a copy waits for the
// player's retry.
class CoreResourceLoader : public foundation::events::EventDispatcher {
 public:
  using Params = nativeLoaders::ResourceLoadParams;
  using ParamsPtr = std::shared_ptr<Params>;
  using DecoderPtr = Params::DecoderPtr;
  using ItemPtr = std::shared_ptr<nativeLoaders::ILoadingItem>;

  static constexpr int MAX_CONNECTIONS = 5;

  // Throws "Loader with name <name> already exits" for a name in use.
  explicit CoreResourceLoader(const std::string& name);
  ~CoreResourceLoader() override;

  static CoreResourceLoader* getLoader(const std::string& name);
  static void killAllLoaders();

  virtual void addListeners();
  virtual void removeListeners();
  virtual ItemPtr addLib(const std::string& url, const std::string& libId, const DecoderPtr& decoder,
                         const std::string& flag = LoadPolicy::AUTO);
  virtual ItemPtr addLibWithParams(const std::string& url, const ParamsPtr& params);
  virtual void loadingItem_completeHandler(foundation::events::Event& event);
  virtual void loadingItem_errorHandler(foundation::events::Event& event);
  virtual void onItemComplete(const ItemPtr& item);
  virtual bool addDecoderToWaitingList(const DecoderPtr& decoder);
  virtual void decoder_completeHandler(foundation::events::Event& event);
  virtual ItemPtr addPhoto(const std::string& url, const std::string& libId, const DecoderPtr& decoder,
                           bool autoRemoveFromLoader = true);
  virtual ItemPtr addImage(const std::string& url, const std::string& libId, const DecoderPtr& decoder);
  virtual void start();
  virtual void removeAll();
  virtual void destroy();
  virtual void removeItem(const ItemPtr& item);
  virtual double getProgress() const;
  virtual bool isFinished() const;
  bool isAllDecodersFinished() const { return _decodersWaitingList.empty(); }
  virtual void onProgress(foundation::events::Event& event);
  virtual void onAllComplete(foundation::events::Event& event);
  virtual void onRetry();
  virtual void onCancel();
  nativeLoaders::INativeLoader* localLoader() const;
  nativeLoaders::INativeLoader* embedLoader() const;
  nativeLoaders::NativeNetworkLoader* networkLoader() const { return _nativeNetworkLoader.get(); }

  const std::string& name() const { return _domainName; }
  std::size_t errorItemCount() const { return _errorItems.size(); }

 private:
  ItemPtr findItem(foundation::Object* target) const;
  void listenItem(nativeLoaders::ILoadingItem& item, bool on);
  // Sends the request to `source` and takes the item from there on.
  ItemPtr queue(nativeLoaders::INativeLoader& source, const std::shared_ptr<net::RequestData>& request,
                const ParamsPtr& params);
  void fallBack(const ItemPtr& item, const std::string& localUrl, const ParamsPtr& params);

  static std::map<std::string, CoreResourceLoader*>& loaders();

  std::shared_ptr<nativeLoaders::NativeEmbedLoader> _nativeEmbedLoader;
  std::shared_ptr<nativeLoaders::NativeLocalLoader> _nativeLocalLoader;
  std::shared_ptr<nativeLoaders::NativeNetworkLoader> _nativeNetworkLoader;
  std::string _domainName;
  VersionsFactory* _versionFactory;
  std::vector<ItemPtr> _errorItems;
  std::vector<DecoderPtr> _decodersWaitingList;
  // Items whose events the loader listens to.
  std::vector<ItemPtr> _watched;
  // Answers to the retry offer that come after the loader is gone do nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vantrel::loader
