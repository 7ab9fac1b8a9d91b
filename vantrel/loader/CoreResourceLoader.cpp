/*
 * Fetches libraries from built-in resources, a local cache or the network and hands their content
 * to decoders. addLibWithParams() picks the source from the load flag and from how stored versions
 * compare with the manifest; a finished item goes through onItemComplete(), a failed one through
 * the error handler and, where another source may help, fallBack(). These steps share one Params
 * object per request and rewrite its flag and save setting as they go. COMPLETE is dispatched once
 * the sources are finished and no decoder is pending; if items failed for good, a dialog offers
 * retry or cancel instead.
 */
#include "vantrel/loader/CoreResourceLoader.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/ErrorEvent.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/VersionsFactory.h"
#include "vantrel/loader/nativeLoaders/EmbedLoadingItem.h"
#include "vantrel/loader/nativeLoaders/LocalLoadingItem.h"
#include "vantrel/loader/nativeLoaders/NativeEmbedLoader.h"
#include "vantrel/loader/nativeLoaders/NativeLocalLoader.h"
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"
#include "vantrel/net/RequestData.h"
#include "vantrel/services/SupportServices.h"

namespace vantrel::loader {

using foundation::events::Event;
using foundation::events::EventListener;
using nativeLoaders::ILoadingItem;
using nativeLoaders::INativeLoader;

namespace {
constexpr const char* CHANNEL = "CoreResourceLoader";
}

// The registry holds plain pointers and owns nothing, so a loader must take itself out before it
// dies; destroy() does that.
std::map<std::string, CoreResourceLoader*>& CoreResourceLoader::loaders() {
  static std::map<std::string, CoreResourceLoader*> registry;
  return registry;
}

// A name can be used again only after its previous loader has been destroyed. Registration comes
// last, so a constructor that throws earlier leaves no dangling entry behind.
CoreResourceLoader::CoreResourceLoader(const std::string& name) : _domainName(name) {
  if (loaders().count(name)) throw foundation::errors::Error("Loader with name " + name + " already exits");
  _versionFactory = &ApplicationConfig::getInstance()->versionsFactory();
  _nativeEmbedLoader = std::make_shared<nativeLoaders::NativeEmbedLoader>(name);
  _nativeLocalLoader = std::make_shared<nativeLoaders::NativeLocalLoader>(name);
  _nativeNetworkLoader = std::make_shared<nativeLoaders::NativeNetworkLoader>(name);
  addListeners();
  loaders()[name] = this;
}

CoreResourceLoader::~CoreResourceLoader() {
  *_alive = false;
  // Does nothing if the loader was already destroyed through killAllLoaders(). The listeners on
  // items and decoders are not covered by destroy(), so they are removed below in either case;
  // those objects are shared and may live on with a pointer to this loader.
  destroy();
  for (const auto& item : _watched) {
    item->removeEventListener(Event::COMPLETE, EventListener(this, &CoreResourceLoader::loadingItem_completeHandler));
    item->removeEventListener("error", EventListener(this, &CoreResourceLoader::loadingItem_errorHandler));
  }
  for (const auto& decoder : _decodersWaitingList)
    if (auto* events = decoder->getEventDispatcher())
      events->removeEventListener(Event::COMPLETE, EventListener(this, &CoreResourceLoader::decoder_completeHandler));
}

CoreResourceLoader* CoreResourceLoader::getLoader(const std::string& name) {
  const auto it = loaders().find(name);
  return it == loaders().end() ? nullptr : it->second;
}

void CoreResourceLoader::killAllLoaders() {
  // Works on a copy because destroy() erases its own entry, which would invalidate an iterator
  // over the registry itself.
  const auto all = loaders();
  for (const auto& [name, loader] : all) loader->destroy();
  loaders().clear();
}

// Each source reports its own completion, so onAllComplete() may run several times for one batch
// and has to check the other sources itself.
void CoreResourceLoader::addListeners() {
  for (INativeLoader* source : {static_cast<INativeLoader*>(_nativeEmbedLoader.get()),
                                static_cast<INativeLoader*>(_nativeLocalLoader.get()),
                                static_cast<INativeLoader*>(_nativeNetworkLoader.get())}) {
    source->addEventListener(Event::COMPLETE, EventListener(this, &CoreResourceLoader::onAllComplete));
    source->addEventListener("progress", EventListener(this, &CoreResourceLoader::onProgress));
  }
}

void CoreResourceLoader::removeListeners() {
  for (INativeLoader* source : {static_cast<INativeLoader*>(_nativeEmbedLoader.get()),
                                static_cast<INativeLoader*>(_nativeLocalLoader.get()),
                                static_cast<INativeLoader*>(_nativeNetworkLoader.get())}) {
    source->removeEventListener(Event::COMPLETE, EventListener(this, &CoreResourceLoader::onAllComplete));
    source->removeEventListener("progress", EventListener(this, &CoreResourceLoader::onProgress));
  }
}

CoreResourceLoader::ItemPtr CoreResourceLoader::addLib(const std::string& url, const std::string& libId,
                                                       const DecoderPtr& decoder, const std::string& flag) {
  auto params = std::make_shared<Params>();
  params->libId = libId;
  params->flag = flag.empty() ? LoadPolicy::AUTO : flag;
  params->addDecoder(decoder);
  return addLibWithParams(url, params);
}

// A photo is never cached, and a failure skips it without trying another source. An address
// containing "http:" or "https:" is used as it stands; any other goes through the configured path.
CoreResourceLoader::ItemPtr CoreResourceLoader::addPhoto(const std::string& url, const std::string& libId,
                                                         const DecoderPtr& decoder, bool autoRemoveFromLoader) {
  auto params = std::make_shared<Params>();
  params->type = "image";
  params->libId = libId;
  params->skipUrlConstruct = url.find("http:") != std::string::npos || url.find("https:") != std::string::npos;
  params->useContext = true;
  params->dontSaveToLocal = true;
  params->ignoreErrors = true;
  params->autoRemoveItemFromLoader = autoRemoveFromLoader;
  params->retries = 1;
  params->addDecoder(decoder);
  return addLibWithParams(url, params);
}

// Unlike addPhoto(), this leaves caching possible, keeps the default number of tries and always
// removes the item once it has been handled.
CoreResourceLoader::ItemPtr CoreResourceLoader::addImage(const std::string& url, const std::string& libId,
                                                         const DecoderPtr& decoder) {
  auto params = std::make_shared<Params>();
  params->type = "image";
  params->libId = libId;
  params->skipUrlConstruct = url.find("http:") != std::string::npos || url.find("https:") != std::string::npos;
  params->useContext = true;
  params->ignoreErrors = true;
  params->autoRemoveItemFromLoader = true;
  params->addDecoder(decoder);
  return addLibWithParams(url, params);
}

// Returns null if the flag is unknown or the chosen source gives no item. The params object is
// changed here and stays attached to the request, so a later fallback or retry starts from the
// changed values.
CoreResourceLoader::ItemPtr CoreResourceLoader::addLibWithParams(const std::string& url, const ParamsPtr& params) {
  ApplicationConfig& config = *ApplicationConfig::getInstance();
  std::string address;
  if (params->skipUrlConstruct)
    address = url;
  else if (url == "static_files.json")
    address = config.getFullPathVersionsJson(url);
  else
    address = config.getFullPath(url, false);
  auto request = std::make_shared<net::RequestData>(address);
  // The relative url, not the full address, is the key for versions, cached copies and fallbacks.
  request->localUrl = url;
  request->libData = params;

  // A flag that insists on the network cannot be met offline; AUTO lets a stored copy stand in,
  // even an outdated one.
  const bool online = app::InternetExtension::isConnectionAvaliable();
  if (!online && (params->flag == LoadPolicy::FORCE_NETWORK || params->flag == LoadPolicy::NETWORK_CHECK_VERSION))
    params->flag = LoadPolicy::AUTO;

  const std::string vM = _versionFactory->getFileVersion(url);
  const std::string vL = _nativeLocalLoader->getLibVersion(url);
  const std::string vE = _nativeEmbedLoader->getLibVersion(url);
  // A cached copy that failed to read is not offered again for this request.
  const bool hasLocal = !params->localCopyFailed && _nativeLocalLoader->hasLib(url);
  const bool hasEmbed = _nativeEmbedLoader->hasLib(url);

  ItemPtr item;
  const std::string& flag = params->flag;
  // A copy with the manifest's version wins, the cache before the built-in one. With manifest 7,
  // cache 6 and built-in 5, an offline device reads the cache and an online one the built-in copy.
  // With no built-in copy, the online device downloads instead.
  if (flag == LoadPolicy::AUTO) {
    INativeLoader* source = nullptr;
    if (hasLocal && vL == vM)
      source = _nativeLocalLoader.get();
    else if (hasEmbed && vE == vM)
      source = _nativeEmbedLoader.get();
    else if (!online && hasLocal)
      source = _nativeLocalLoader.get();
    else if (hasEmbed)
      source = _nativeEmbedLoader.get();
    if (source) {
      // Content read from storage must not be saved again: onItemComplete() throws if a
      // non-network item arrives with saving still on.
      params->dontSaveToLocal = true;
      item = source->addLoadItem(request);
    }
    if (!item) item = _nativeNetworkLoader->addLoadItem(request);
  } else if (flag == LoadPolicy::FORCE_NETWORK) {
    item = _nativeNetworkLoader->addLoadItem(request);
  } else if (flag == LoadPolicy::NETWORK_CHECK_VERSION) {
    // Only an exact version match avoids the download. With manifest 7, built-in 6 and cache 7 the
    // cache is read; with cache 6 the network is used, whereas AUTO would settle for the built-in
    // copy.
    if (hasEmbed && vE == vM) {
      Cc::logch(CHANNEL, "Lib version " + url + " match saved (" + vM + "), load from embed storage");
      params->dontSaveToLocal = true;
      item = _nativeEmbedLoader->addLoadItem(request);
    } else if (!hasLocal || vL != vM) {
      Cc::logch(CHANNEL, "Lib version " + url + " doesn't match saved (" + vL + ") or embed (" + vE + ") != " + vM +
                             ", load from network");
      item = _nativeNetworkLoader->addLoadItem(request);
    } else {
      Cc::logch(CHANNEL, "Lib version " + url + " match saved (" + vM + "), load from local storage");
      params->dontSaveToLocal = true;
      item = _nativeLocalLoader->addLoadItem(request);
    }
  } else if (flag == LoadPolicy::FORCE_EMBED) {
    if (!hasEmbed) {
      Cc::warnch(CHANNEL, "Embed loader doesn't have " + url +
                              " lib, but you are trying to loat it with FORCE_EMBED flag. Try to load with AUTO flag");
      // The second pass runs under AUTO, which never comes back to this branch, so the recursion
      // is one level deep.
      params->flag = LoadPolicy::AUTO;
      return addLibWithParams(url, params);
    }
    params->dontSaveToLocal = true;
    item = _nativeEmbedLoader->addLoadItem(request);
  } else if (flag == LoadPolicy::FORCE_LOCAL) {
    // Only a warning: the local source is still asked and decides what to do with the request.
    if (!hasLocal)
      Cc::warnch(CHANNEL, "Local loader doesn't have " + url + " lib, but you are trying to loat it with FORCE_LOCAL flag");
    params->dontSaveToLocal = true;
    item = _nativeLocalLoader->addLoadItem(request);
  }
  if (!item) {
    Cc::warnch(CHANNEL, "Never suposed to be here");
    return nullptr;
  }

  // Only mobile builds write to the cache, whatever the caller asked for.
  if (!ApplicationConfig::isMobile()) params->dontSaveToLocal = true;
  // Completion takes its decoders from the request the item holds, so the ones from this call must
  // be present there, whichever request the source kept.
  const std::shared_ptr<net::RequestData>& own = item->requestData();
  if (own && own->libData && params->decoders)
    for (const auto& decoder : *params->decoders) own->libData->addDecoder(decoder);
  item->maxTries(params->retries);

  // An item that is already loaded is handled at once, so its decoders can run before this method
  // returns.
  if (item->isLoaded()) {
    onItemComplete(item);
  } else {
    listenItem(*item, true);
  }
  return item;
}

// Removing first means that repeated calls leave one registration and one _watched entry per item.
// The list holds shared pointers, which keeps a pending item alive and lets the destructor reach
// its listeners.
void CoreResourceLoader::listenItem(ILoadingItem& item, bool on) {
  const EventListener complete(this, &CoreResourceLoader::loadingItem_completeHandler);
  const EventListener error(this, &CoreResourceLoader::loadingItem_errorHandler);
  item.removeEventListener(Event::COMPLETE, complete);
  item.removeEventListener("error", error);
  std::erase_if(_watched, [&item](const ItemPtr& watched) { return watched.get() == &item; });
  if (!on) return;
  item.addEventListener(Event::COMPLETE, complete, false, 0);
  // The highest priority puts this handler ahead of listeners with a lower one on the same item.
  item.addEventListener("error", error, false, INT_MAX);
  _watched.push_back(item.sharedFromThis<ILoadingItem>());
}

// Turns the bare event target back into a shared pointer. An item that is no longer watched gives
// null, and the handlers then ignore its event.
CoreResourceLoader::ItemPtr CoreResourceLoader::findItem(foundation::Object* target) const {
  for (const auto& item : _watched)
    if (static_cast<foundation::Object*>(item.get()) == target) return item;
  return nullptr;
}

void CoreResourceLoader::loadingItem_completeHandler(Event& event) {
  if (ItemPtr item = findItem(event.target())) onItemComplete(item);
}

// Runs from the COMPLETE event or directly from addLibWithParams(). Order matters: stop listening,
// store the raw bytes, decode, and only then remove the item.
void CoreResourceLoader::onItemComplete(const ItemPtr& item) {
  listenItem(*item, false);
  const std::shared_ptr<net::RequestData> request = item->requestData();
  if (!request || !request->libData) return;
  const ParamsPtr params = request->libData;
  if (!params->dontSaveToLocal) {
    if (!std::dynamic_pointer_cast<nativeLoaders::NetworkLoadingItem>(item))
      throw foundation::errors::Error("Only NetworkLoadingItem supossed to be here");
    Cc::logch(CHANNEL, "Save " + request->localUrl + " to local storage");
    // Stored with the manifest's current version, which addLibWithParams() later compares to
    // decide whether the copy is still current.
    _nativeLocalLoader->saveLib(request->localUrl, item->rawContent(), _versionFactory->getFileVersion(request->localUrl));
  }
  if (params->decoders) {
    // Iterates over a copy, so a decoder list that changes while decode() runs does not disturb
    // the loop.
    const auto decoders = *params->decoders;
    const foundation::Value content = item->content();
    for (const auto& decoder : decoders) {
      try {
        decoder->decode(content, params->libId);
      } catch (const std::exception& e) {
        // Broken content must not stop the frame or the other decoders.
        Cc::errorch(CHANNEL, "Can't decode " + nativeLoaders::addressForLog(request->localUrl) + ": " + e.what());
        decoder->failed(params->libId);
        continue;
      }
      // A decoder can also refuse content without throwing; a non-empty lastError() is treated
      // just like an exception.
      const std::string refused = decoder->lastError();
      if (!refused.empty()) {
        Cc::errorch(CHANNEL, "Can't decode " + nativeLoaders::addressForLog(request->localUrl) + ": " + refused);
        decoder->failed(params->libId);
        continue;
      }
      // Reached only after a successful decode, so a failed decoder cannot hold back the loader's
      // completion.
      addDecoderToWaitingList(decoder);
    }
  }
  if (params->autoRemoveItemFromLoader) removeItem(item);
}

// Returns false if there is nothing to wait for. A decoder on the list keeps isFinished() false,
// which delays COMPLETE until its work is done.
bool CoreResourceLoader::addDecoderToWaitingList(const DecoderPtr& decoder) {
  if (decoder->isInstantCompletion() || decoder->isCompleted()) return false;
  if (auto* events = decoder->getEventDispatcher())
    events->addEventListener(Event::COMPLETE, EventListener(this, &CoreResourceLoader::decoder_completeHandler));
  _decodersWaitingList.push_back(decoder);
  return true;
}

void CoreResourceLoader::decoder_completeHandler(Event& event) {
  const auto it = std::find_if(_decodersWaitingList.begin(), _decodersWaitingList.end(), [&](const DecoderPtr& d) {
    return dynamic_cast<foundation::Object*>(d->getEventDispatcher()) == event.target();
  });
  if (it == _decodersWaitingList.end()) return;
  // Keeps the decoder alive and reachable, since erasing it invalidates the iterator and may drop
  // the last other reference. The erase removes every entry of this decoder, even if it was queued
  // for several libraries.
  const DecoderPtr decoder = *it;
  if (!decoder->isCompleted()) return;
  if (auto* events = decoder->getEventDispatcher())
    events->removeEventListener(Event::COMPLETE, EventListener(this, &CoreResourceLoader::decoder_completeHandler));
  std::erase(_decodersWaitingList, decoder);
  // The sources may have reported completion while decoders were still busy, so the check is
  // repeated when the last one leaves.
  if (_decodersWaitingList.empty()) onAllComplete(event);
}

// Decoders are told of the failure before any fallback is queued, so a decoder may see failed()
// and later decode() for the same library id.
void CoreResourceLoader::loadingItem_errorHandler(Event& event) {
  const ItemPtr item = findItem(event.target());
  if (!item) return;
  listenItem(*item, false);
  const std::shared_ptr<net::RequestData> request = item->requestData();
  if (!request || !request->libData) return;
  const ParamsPtr params = request->libData;
  const std::string localUrl = request->localUrl;
  if (params->decoders)
    for (const auto& decoder : *params->decoders) decoder->failed(params->libId);

  if (params->ignoreErrors) {
    removeItem(item);
    Cc::warnch(CHANNEL, "Can't load network item " + localUrl + " Item has ignoreErrors flag. Skipping");
    return;
  }
  const std::string text = dynamic_cast<foundation::events::TextEvent*>(&event)
                               ? static_cast<foundation::events::TextEvent&>(event).text
                               : std::string();
  // Built-in content has no further fallback: the error goes to the repository, if there is one,
  // and nothing is queued again.
  if (std::dynamic_pointer_cast<nativeLoaders::EmbedLoadingItem>(item)) {
    Cc::errorch(CHANNEL, "Critical ! Can't load embed item " + localUrl + ". Game resources are damaged or missing");
    if (app::Repository* repository = app::Repository::getInstance()) {
      if (auto* error = dynamic_cast<foundation::events::ErrorEvent*>(&event))
        repository->errorGame(*error, "");
      else
        repository->errorGame(foundation::Value(text), "");
    }
    return;
  }
  if (std::dynamic_pointer_cast<nativeLoaders::LocalLoadingItem>(item)) {
    Cc::errorch(CHANNEL, "Critical ! Can't load local item " + localUrl +
                             " but this item exists.Game resources are damaged or missing.");
    // A cached copy that cannot be read is fetched again like a failed
    // download, instead of being read again every frame.
    params->localCopyFailed = true;
    fallBack(item, localUrl, params);
    return;
  }
  Cc::errorch(CHANNEL, "Can't load item " + localUrl + " from network");
  fallBack(item, localUrl, params);
}

// Tries the cache after a failed download, then the built-in copy, then the network if the failed
// item did not come from it. Suppose a download fails, the cached copy is unreadable and nothing
// is built in: the network is tried once more, and a second failure lands in _errorItems, because
// localCopyFailed rules the cache out. That flag is what ends the cycle.
void CoreResourceLoader::fallBack(const ItemPtr& item, const std::string& localUrl, const ParamsPtr& params) {
  const bool fromNetwork = static_cast<bool>(std::dynamic_pointer_cast<nativeLoaders::NetworkLoadingItem>(item));
  if (fromNetwork && !params->localCopyFailed && _nativeLocalLoader->hasLib(localUrl)) {
    Cc::logch(CHANNEL, "Item " + localUrl + " exists at local storage, load item from one");
    // The version is not compared here; after a failed download an outdated copy is accepted.
    params->flag = LoadPolicy::FORCE_LOCAL;
    addLibWithParams(localUrl, params);
    removeItem(item);
    return;
  }
  if (_nativeEmbedLoader->hasLib(localUrl)) {
    Cc::logch(CHANNEL, "Item " + localUrl + " exists at embed resources, load item from ones");
    params->flag = LoadPolicy::FORCE_EMBED;
    addLibWithParams(localUrl, params);
    removeItem(item);
    return;
  }
  if (!fromNetwork) {
    // Neither copy: the download, stored again on a mobile build.
    params->flag = LoadPolicy::FORCE_NETWORK;
    // The earlier read from storage had switched saving off; without this reset the fresh download
    // would not replace the bad copy.
    params->dontSaveToLocal = false;
    // Queued before the failed item leaves, so that no "complete" comes between.
    addLibWithParams(localUrl, params);
    removeItem(item);
    return;
  }
  // Recorded before removal, so if removing the item lets the sources finish, onAllComplete()
  // already sees the failure and does not report success.
  _errorItems.push_back(item);
  removeItem(item);
}

// The limit applies to each source separately, not to the three together.
void CoreResourceLoader::start() {
  _nativeNetworkLoader->start(MAX_CONNECTIONS);
  _nativeEmbedLoader->start(MAX_CONNECTIONS);
  _nativeLocalLoader->start(MAX_CONNECTIONS);
}

void CoreResourceLoader::removeAll() {
  _nativeNetworkLoader->removeAll();
  _nativeEmbedLoader->removeAll();
  _nativeLocalLoader->removeAll();
}

// The item does not say here which source owns it, so all three are asked.
void CoreResourceLoader::removeItem(const ItemPtr& item) {
  _nativeEmbedLoader->removeItem(item);
  _nativeLocalLoader->removeItem(item);
  _nativeNetworkLoader->removeItem(item);
}

// The registry entry marks a live loader: a second call, or one made after another loader took the
// name, returns at once. Listeners go first, so emptying the sources cannot trigger a COMPLETE or
// the retry dialog.
void CoreResourceLoader::destroy() {
  const auto it = loaders().find(_domainName);
  if (it == loaders().end() || it->second != this) return;
  removeListeners();
  removeAll();
  _nativeNetworkLoader->clear();
  _nativeEmbedLoader->clear();
  _nativeLocalLoader->clear();
  loaders().erase(it);
}

// Averages only the sources that are loading, without weighting by size: built-in at 0.5 and
// network at 0.1 give 0.3. The value can fall when a source finishes and leaves the average, and
// it is 1 when none is loading, even if decoders are still busy.
double CoreResourceLoader::getProgress() const {
  double sum = 0;
  int loading = 0;
  for (const INativeLoader* source : {static_cast<const INativeLoader*>(_nativeEmbedLoader.get()),
                                      static_cast<const INativeLoader*>(_nativeLocalLoader.get()),
                                      static_cast<const INativeLoader*>(_nativeNetworkLoader.get())}) {
    if (!source->isLoading()) continue;
    sum += source->getProgress();
    ++loading;
  }
  return loading == 0 ? 1 : sum / loading;
}

// Failed items do not count here; onAllComplete() looks at them separately.
bool CoreResourceLoader::isFinished() const {
  return _nativeEmbedLoader->isAllFinished() && _nativeLocalLoader->isAllFinished() &&
         _nativeNetworkLoader->isAllFinished() && _decodersWaitingList.empty();
}

void CoreResourceLoader::onProgress(Event& event) { dispatchEvent(event); }

// Called by each source and by the last waiting decoder; calls that come too early return here.
void CoreResourceLoader::onAllComplete(Event&) {
  if (!isFinished()) return;
  Cc::logch(CHANNEL, "All complete");
  if (_errorItems.empty()) {
    Event complete(CoreResourceLoaderEvents::COMPLETE);
    dispatchEvent(complete);
    return;
  }
  // The dialog may outlive this loader. The callbacks use the object only if the flag still exists
  // and is true, which the destructor ends.
  std::weak_ptr<bool> alive = _alive;
  services::ConnectDialog::show(
      [this, alive] {
        if (auto a = alive.lock(); a && *a) onRetry();
      },
      [this, alive] {
        if (auto a = alive.lock(); a && *a) onCancel();
      });
}

void CoreResourceLoader::onRetry() {
  Cc::logch(CHANNEL, "Retry of loading " + std::to_string(_errorItems.size()) + " items");
  // The list is emptied before anything is queued, because an item that fails again during the
  // loop is added to _errorItems and must not be lost or retried in the same pass.
  const auto failed = std::move(_errorItems);
  _errorItems.clear();
  for (const auto& item : failed) {
    const auto& request = item->requestData();
    // The old params are reused, so the flag left by the last attempt and a set localCopyFailed
    // still apply.
    if (request && request->libData) addLibWithParams(request->localUrl, request->libData);
  }
}

// Forgets the failed items for good; listeners get CANCEL and no COMPLETE for this batch.
void CoreResourceLoader::onCancel() {
  Cc::logch(CHANNEL, "Cancel loading");
  _errorItems.clear();
  Event cancel(Event::CANCEL);
  dispatchEvent(cancel);
}

// The pointer stays owned by this loader and must not be kept beyond its lifetime.
INativeLoader* CoreResourceLoader::localLoader() const { return _nativeLocalLoader.get(); }
INativeLoader* CoreResourceLoader::embedLoader() const { return _nativeEmbedLoader.get(); }

}  // namespace vantrel::loader
