/*
 * Runs a queue of loading items under a limit on parallel loads. addLoadItem() queues an item and
 * listens to it; loadNext() starts waiting items while slots are free, which needs start() first
 * because the limit begins at 0. When an item ends, its event frees the slot, starts the next
 * item, reports progress and, once every item counts as loaded, leads to COMPLETE.
 */
#include "vantrel/loader/nativeLoaders/NativeLoaderBase.h"

#include <algorithm>
#include <climits>

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "vantrel/loader/nativeLoaders/ILoadingItem.h"
#include "vantrel/net/RequestData.h"

namespace vantrel::loader::nativeLoaders {

using foundation::events::Event;
using foundation::events::EventListener;

NativeLoaderBase::NativeLoaderBase(std::string name)
    : _name(std::move(name)), _progressEvent(std::make_shared<Event>("progress")) {}

NativeLoaderBase::~NativeLoaderBase() {
  // The delayed call and the listeners point to this object, and the shared items may outlive it,
  // so both are undone here.
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &NativeLoaderBase::onLoadedItemAgain));
  for (const auto& item : _items) listen(*item, false);
}

void NativeLoaderBase::listen(ILoadingItem& item, bool on) {
  const EventListener complete(this, &NativeLoaderBase::onItemComplete);
  const EventListener error(this, &NativeLoaderBase::onItemError);
  const EventListener progress(this, &NativeLoaderBase::onItemProgress);
  if (on) {
    // INT_MIN is the lowest priority, so that other COMPLETE listeners can handle the item before
    // the queue moves on.
    item.addEventListener(Event::COMPLETE, complete, false, INT_MIN);
    item.addEventListener("error", error, false, 0);
    item.addEventListener("progress", progress, false, 0);
  } else {
    item.removeEventListener(Event::COMPLETE, complete);
    item.removeEventListener("error", error);
    item.removeEventListener("progress", progress);
  }
}

std::shared_ptr<ILoadingItem> NativeLoaderBase::addLoadItem(const std::shared_ptr<net::RequestData>& request) {
  std::shared_ptr<ILoadingItem> item = findOrCreateLoadingItem(request);
  // Lets onAllFinished() send COMPLETE again for the enlarged queue.
  _isFinished = false;
  if (item->isLoaded()) {
    game::Delayed::call0(0.01f, game::Delayed::Callback0(this, &NativeLoaderBase::onLoadedItemAgain));
  } else {
    // Removed first so that a reused item carries only one set of these listeners.
    listen(*item, false);
    listen(*item, true);
  }
  loadNext();
  return item;
}

std::shared_ptr<ILoadingItem> NativeLoaderBase::findOrCreateLoadingItem(const std::shared_ptr<net::RequestData>& request) {
  // Only requests with libData reuse an item of the same URL; others get a new item each time.
  if (request->libData) {
    for (const auto& item : _items)
      if (item->requestData() && item->requestData()->url == request->url) {
        Cc::logch("CoreResourceLoader", "Already has item " + addressForLog(request->url));
        return item;
      }
  }
  std::shared_ptr<ILoadingItem> item = createLoadingItem(request);
  _items.push_back(item);
  return item;
}

std::shared_ptr<ILoadingItem> NativeLoaderBase::createLoadingItem(const std::shared_ptr<net::RequestData>&) {
  throw foundation::errors::Error("Implement me");
}

bool NativeLoaderBase::hasLib(const std::string&) { throw foundation::errors::Error("Implement me"); }

std::string NativeLoaderBase::getLibVersion(const std::string&) { return {}; }

bool NativeLoaderBase::isAllFinished() const {
  return std::all_of(_items.begin(), _items.end(), [](const auto& item) { return item->isLoaded(); });
}

void NativeLoaderBase::removeAll() {
  game::Delayed::killCallsTo(game::Delayed::Callback0(this, &NativeLoaderBase::onLoadedItemAgain));
  while (!_items.empty()) {
    const std::shared_ptr<ILoadingItem> item = _items.front();
    removeItem(item);
  }
}

void NativeLoaderBase::removeItem(const std::shared_ptr<ILoadingItem>& item) {
  const auto it = std::find(_items.begin(), _items.end(), item);
  if (it == _items.end()) return;
  // The argument may refer to the very element of _items that is erased below, so this copy keeps
  // the item alive for the calls after it.
  const std::shared_ptr<ILoadingItem> keep = item;
  dropActive(keep.get());
  _items.erase(it);
  listen(*keep, false);
  loadNext();
  if (isAllFinished()) onAllFinished();
}

void NativeLoaderBase::dropActive(const foundation::Object* target) {
  std::erase_if(_activeConnections, [target](const auto& item) { return item.get() == target; });
}

void NativeLoaderBase::onAllFinished() {
  if (_isFinished) return;
  // Set before the event, so that a listener that queues more items can reset it and the reset
  // lasts.
  _isFinished = true;
  Event complete(Event::COMPLETE);
  dispatchEvent(complete);
}

void NativeLoaderBase::onItemComplete(Event& event) {
  // The slot must be free before loadNext() runs, or with a limit of 1 the next item would not
  // start.
  dropActive(event.target());
  loadNext();
  dispatchEvent(_progressEvent);
  if (isAllFinished()) onAllFinished();
}

void NativeLoaderBase::onLoadedItemAgain() {
  loadNext();
  dispatchEvent(_progressEvent);
  if (isAllFinished()) onAllFinished();
}

void NativeLoaderBase::onItemError(Event& event) {
  dropActive(event.target());
  loadNext();
  dispatchEvent(_progressEvent);
  if (isAllFinished()) onAllFinished();
}

void NativeLoaderBase::onItemProgress(Event&) { dispatchEvent(_progressEvent); }

void NativeLoaderBase::start(int withConnections) {
  // -1 lifts the limit. A call after the first only changes the limit, which the next loadNext()
  // applies.
  _maxConnections = withConnections == -1 ? INT_MAX : withConnections;
  if (_started) return;
  _started = true;
  loadNext();
}

void NativeLoaderBase::loadNow(const std::string& id) {
  // Iterates over a copy because load() may send events whose handlers change _items. The
  // connection limit is not checked here.
  const auto items = _items;
  for (const auto& item : items)
    if (item->id() == id) loadItem(item);
}

void NativeLoaderBase::loadItem(const std::shared_ptr<ILoadingItem>& item) {
  _activeConnections.push_back(item);
  item->load();
}

void NativeLoaderBase::loadNext() {
  // Walks by index and reads the size afresh, since handlers run by load() may change the list.
  // With a limit of 2 and five waiting items, two start now and the third when one of them ends.
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (static_cast<long long>(_activeConnections.size()) >= _maxConnections) break;
    const std::shared_ptr<ILoadingItem> item = _items[i];
    if (!item->isLoaded() && !item->isLoading()) loadItem(item);
  }
}

double NativeLoaderBase::getProgress() const {
  if (_items.empty()) return 1;
  double sum = 0;
  for (const auto& item : _items) sum += item->percentLoaded();
  // The plain mean over the queue: items at 1, 0.5 and 0 give 0.5.
  return sum / static_cast<double>(_items.size());
}

}  // namespace vantrel::loader::nativeLoaders
