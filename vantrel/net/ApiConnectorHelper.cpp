#include "vantrel/net/ApiConnectorHelper.h"

#include <optional>
#include <random>

#include "foundation/Cc.h"
#include "foundation/events/ErrorEvent.h"
#include "vantrel/loader/nativeLoaders/ILoadingItem.h"
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"
#include "vantrel/loader/nativeLoaders/NetworkLoadingItem.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/RequestFactory.h"

namespace vantrel::net {

using foundation::events::EventListener;
using loader::nativeLoaders::ILoadingItem;

namespace {
// Runs before the source's own error listener, which then never sees it.
constexpr int ERROR_PRIORITY = 100;
}  // namespace

ApiConnectorHelper::ApiConnectorHelper(ApiConnector* connector, RequestFactory* factory, std::string id)
    : _apiConnector(connector), _requestFactory(factory), _id(std::move(id)) {}

ApiConnectorHelper::~ApiConnectorHelper() {
  // Also run at exit, after the delayed-call clock is gone: only let go of the
  // transfers, without emptying the source through it.
  dropSent();
}

void ApiConnectorHelper::dropSent() {
  for (auto& sent : _sent) {
    listen(*sent.item, static_cast<bool>(sent.immediate), false);
    // Nobody waits for these any more: end their transfers now.
    if (auto network = std::dynamic_pointer_cast<loader::nativeLoaders::NetworkLoadingItem>(sent.item)) network->cancel();
  }
  _sent.clear();
}

std::string ApiConnectorHelper::makeRequestId(const std::string& name) {
  static std::mt19937_64 random{std::random_device{}()};
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  return name + "#" + foundation::Value(unit(random)).toString();
}

void ApiConnectorHelper::listen(ILoadingItem& item, bool immediate, bool on) {
  const EventListener complete = immediate ? EventListener(this, &ApiConnectorHelper::onResponseFromImmediately)
                                           : EventListener(this, &ApiConnectorHelper::onResponse);
  const EventListener error = immediate ? EventListener(this, &ApiConnectorHelper::onImmediatelyError)
                                        : EventListener(this, &ApiConnectorHelper::onResponseError);
  if (on) {
    item.addEventListener(foundation::events::Event::COMPLETE, complete);
    item.addEventListener("error", error, false, ERROR_PRIORITY);
  } else {
    item.removeEventListener(foundation::events::Event::COMPLETE, complete);
    item.removeEventListener("error", error);
  }
}

void ApiConnectorHelper::start(const std::string& id, const std::shared_ptr<RequestData>& request, const Method& call,
                               std::shared_ptr<ImmediatelyMethod> immediate) {
  // Made with the first request: a connector that never sent anything (one
  // left over at exit, after the delayed-call clock) has no source to take down.
  if (!_loader) _loader = std::make_shared<loader::nativeLoaders::NativeNetworkLoader>(_id);
  // The source is never started: only loadNow sends, one request at a time
  // as the connector decides.
  std::shared_ptr<ILoadingItem> item = _loader->addLoadItem(request);
  item->id(id);
  item->maxTries(call.maxTries());
  const bool isImmediate = static_cast<bool>(immediate);
  _sent.push_back({item, loader::nativeLoaders::addressForLog(request->url), std::move(immediate)});
  listen(*item, isImmediate, true);
  _loader->loadNow(id);
}

void ApiConnectorHelper::send(const NodePtr& node, bool json, const std::string& networkPrefix) {
  Method& call = *node->method();
  node->requestId = makeRequestId(call.method());
  Cc::logch("ApiConnector", "<< call:", node->requestId);
  std::shared_ptr<RequestData> request =
      json ? _requestFactory->createJsonRequest(call, networkPrefix) : _requestFactory->createRequest(call);
  if (!call.dataType.empty()) request->dataType = call.dataType;
  call.correctEditorRequestData(*request);
  start(node->requestId, request, call, nullptr);
}

void ApiConnectorHelper::sendImmediately(const std::shared_ptr<ImmediatelyMethod>& call) {
  const std::string id = makeRequestId(call->method());
  Cc::logch("ApiConnector", "<< call immediately:", id);
  std::shared_ptr<RequestData> request = _requestFactory->createRequestWithDefaults(*call);
  if (!call->dataType.empty()) request->dataType = call->dataType;
  call->correctEditorRequestData(*request);
  start(id, request, *call, call);
}

std::optional<ApiConnectorHelper::Sent> ApiConnectorHelper::take(const foundation::events::Event& event) {
  for (auto it = _sent.begin(); it != _sent.end(); ++it) {
    if (it->item.get() != event.target()) continue;
    Sent sent = std::move(*it);
    _sent.erase(it);
    listen(*sent.item, static_cast<bool>(sent.immediate), false);
    return sent;
  }
  return std::nullopt;
}

namespace {
// Drops the item from the source (which disposes it) however the handler ends.
struct RemoveAfter {
  loader::nativeLoaders::NativeNetworkLoader& loader;
  std::shared_ptr<ILoadingItem> item;
  ~RemoveAfter() { loader.removeItem(item); }
};
}  // namespace

void ApiConnectorHelper::onResponse(foundation::events::Event& event) {
  std::optional<Sent> sent = take(event);
  if (!sent) return;
  RemoveAfter remove{*_loader, sent->item};
  const foundation::Value content = sent->item->content();
  if (sent->item->isBinary())
    _apiConnector->onResponseBinaryComplete(sent->item->id(), content);
  else
    _apiConnector->onResponseComplete(sent->item->id(), content.isString() ? content.asString() : content.toString());
}

void ApiConnectorHelper::onResponseError(foundation::events::Event& event) {
  event.stopImmediatePropagation();
  std::optional<Sent> sent = take(event);
  if (!sent) return;
  RemoveAfter remove{*_loader, sent->item};
  const auto* error = dynamic_cast<const foundation::events::TextEvent*>(&event);
  std::string text = error ? error->text : std::string("network error");
  // The text names the address, never its query (the token travels there).
  if (text.find(sent->address) == std::string::npos) text += ": " + sent->address;
  _apiConnector->onNetworkError(sent->item->id(), text);
}

void ApiConnectorHelper::onResponseFromImmediately(foundation::events::Event& event) {
  std::optional<Sent> sent = take(event);
  if (!sent) return;
  RemoveAfter remove{*_loader, sent->item};
  sent->immediate->onImmediatelySent();
}

void ApiConnectorHelper::onImmediatelyError(foundation::events::Event& event) {
  // A failed immediate request is simply not confirmed.
  event.stopImmediatePropagation();
  std::optional<Sent> sent = take(event);
  if (sent) _loader->removeItem(sent->item);
}

void ApiConnectorHelper::dispose() {
  dropSent();
  if (_loader) _loader->clear();
}

}  // namespace vantrel::net
