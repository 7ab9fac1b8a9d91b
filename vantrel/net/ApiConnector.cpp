/*
 * Queues calls and sends them to the server one request at a time, driven by advanceTime. Each
 * tick takes at most one call from _queue, which is then answered locally and parked in
 * _queueDelayed for a later batch, parked unanswered, or sent as _currentNode. While a request is
 * open, _waiting holds the queue; a reply, a lost connection or clear() releases it. Losing the
 * connection settles the open and parked calls with local answers or a no-internet reply.
 * configure() with a non-empty URL must come before the first send, and setup() starts the ticks.
 */
#include "vantrel/net/ApiConnector.h"

#include <exception>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "display/animation/Juggler.h"
#include "foundation/Cc.h"
#include "foundation/misc/JsonCodec.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/net/ApiConnectorHelper.h"
#include "vantrel/net/ConnectionAppearController.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/net/MethodCommands.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::net {

namespace {
constexpr const char* CHANNEL = "ApiConnector";
// The number of characters of a reply that logText looks at; the rest stays out of the log.
constexpr std::size_t LOG_LIMIT = 1000;

// Asked for anew at each use and may be null, so the callers test it first.
ILocalUserStore* store() { return ILocalUserStore::current(); }

// Puts the code before the text: code 5 with message "busy" gives "5: busy". A missing message
// counts as empty, so code 5 alone gives "5: ".
std::string errorMessage(const foundation::Value& error) {
  std::string message = error["message"].isNone() ? std::string() : error["message"].toString();
  if (error.has("code")) message = error["code"].toString() + ": " + message;
  return message;
}
}  // namespace

std::shared_ptr<ApiConnector> ApiConnector::_instance;

ApiConnector* ApiConnector::getInstance() { return getSharedInstance().get(); }

// Builds the shared connector on first use and registers it with SingletonManager. Once destroy()
// has dropped it, the next call builds a new one.
std::shared_ptr<ApiConnector> ApiConnector::getSharedInstance() {
  if (!_instance) {
    _instance = std::make_shared<ApiConnector>();
    domain::SingletonManager::getInstance()->addSingleton(_instance);
  }
  return _instance;
}

// One hook for all connectors, empty until set. send() takes an empty hook to mean that no connect
// dialog is open.
std::function<bool()>& ApiConnector::connectDialogOpen() {
  static std::function<bool()> hook;
  return hook;
}
// While this hook is empty, send() opens "ConnectDialog" through the repository's dialog manager
// instead.
std::function<void()>& ApiConnector::openConnectDialog() {
  static std::function<void()> hook;
  return hook;
}
std::string& ApiConnector::socialNetwork() {
  static std::string value;
  return value;
}

// Members are built in the order the class declares them, not the order written here. The helper
// uses _requestFactory and id, so it has to be declared after the factory and before _id, which
// moves id away.
ApiConnector::ApiConnector(std::string id)
    : _requestFactory(std::make_unique<RequestFactory>()),
      _apiConnectHelper(std::make_unique<ApiConnectorHelper>(this, _requestFactory.get(), id)),
      _id(std::move(id)) {}

// The Juggler was given a raw pointer to this object, so it has to be taken out before the object
// goes.
ApiConnector::~ApiConnector() {
  if (_isInJuggler && lumen::animation::Juggler::current()) lumen::animation::Juggler::current()->remove(this);
}

// A missing or empty URL leaves _configured as it was, and send() refuses calls until it is true.
// Leaving out jsonRequest or networkPrefix on a later call sets them back to false and empty.
void ApiConnector::configure(const std::optional<std::string>& token, const std::optional<std::string>& apiUrl,
                             bool supportTurbo, std::optional<bool> jsonRequest, std::optional<std::string> networkPrefix) {
  _supportTurbo = supportTurbo;
  _jsonRequest = jsonRequest.value_or(false);
  _networkPrefix = networkPrefix.value_or("");
  Cc::logch(CHANNEL, "url:", apiUrl.value_or("null"));
  updateToken(token);
  if (apiUrl) {
    _requestFactory->setApiUrl(*apiUrl);
    if (!apiUrl->empty()) _configured = true;
  }
}

// Can be called again: the mode is chosen only while it is NOT_INITED, and the connector joins the
// Juggler once. updateMode also sets _internetAvaliable, so the first tick does not take the
// starting state for a change.
void ApiConnector::setup() {
  if (_mode == NOT_INITED) updateMode(services::NativeAppHelper::isInternetAvailable() ? ONLINE : OFFLINE);
  if (!_isInJuggler && lumen::animation::Juggler::current()) {
    lumen::animation::Juggler::current()->add(this);
    _isInJuggler = true;
  }
}

void ApiConnector::updateToken(const std::optional<std::string>& token) {
  _requestFactory->setToken(token);
  Cc::logch(CHANNEL, "token:", token && !token->empty() ? "(present)" : "(none)");
}

void ApiConnector::call(std::shared_ptr<Method> method, Callback callback) {
  addQueuedCommand(std::move(method), std::move(callback));
}

// Only queues; sending waits for a tick. A call that cannot travel in a batch first queues a
// flush, so that the calls parked by now reach the server ahead of it. Returns null for a null
// method.
NodePtr ApiConnector::addQueuedCommand(std::shared_ptr<Method> method, Callback callback) {
  if (!method) return nullptr;
  if (!method->wrapInCommand()) flush();
  auto node = std::make_shared<MethodQueueNode>(std::move(method), std::move(callback));
  _queue.push_back(node);
  return node;
}

// Goes to the front of the queue and does not flush, so parked calls may reach the server after
// it.
NodePtr ApiConnector::addUrgentCommand(std::shared_ptr<Method> method, Callback callback) {
  if (!method) return nullptr;
  auto node = std::make_shared<MethodQueueNode>(std::move(method), std::move(callback));
  _queue.insert(_queue.begin(), node);
  return node;
}

// The error callback can be attached after queueing because nothing is sent before a later tick.
NodePtr ApiConnector::callEditor(std::shared_ptr<Method> method, Callback callback, Callback errorCallback) {
  NodePtr node = addQueuedCommand(std::move(method), std::move(callback));
  if (node) node->errorCallback(std::move(errorCallback));
  return node;
}

void ApiConnector::callImmediately(std::shared_ptr<ImmediatelyMethod> call) {
  if (call) _apiConnectHelper->sendImmediately(call);
}

// Queues a MethodFlush, which makes send() put the parked calls into one batch. MethodFlush must
// report wrapInCommand() as true: otherwise addQueuedCommand would call flush() again with
// _queueDelayed still filled, without end.
void ApiConnector::flush() {
  _flushTimer = 0;
  if (_queueDelayed.empty()) return;
  Cc::logch(CHANNEL, "Flush " + std::to_string(_queueDelayed.size()) + " commands");
  addQueuedCommand(std::make_shared<MethodFlush>(), nullptr);
}

// Replaces the time left on an earlier lock instead of adding to it.
void ApiConnector::lockModeChange(double seconds) {
  Cc::logch(CHANNEL, "Lock mode change for: " + foundation::Value(seconds).toString());
  _modeChangeLockTimer = seconds;
}

// Drops the calls without running their callbacks. With _currentNode null, a reply that still
// arrives is ignored by the response handlers.
void ApiConnector::clear() {
  _queue.clear();
  _queueDelayed.clear();
  _waiting = false;
  _hasDelayed = false;
  _currentNode = nullptr;
}

void ApiConnector::destroy() {
  _apiConnectHelper->dispose();
  if (_isInJuggler && lumen::animation::Juggler::current()) lumen::animation::Juggler::current()->remove(this);
  _isInJuggler = false;
  // Comes last, as it may release the last reference to this object; no member may be touched
  // after it.
  if (_instance.get() == this) _instance.reset();
}

bool ApiConnector::answer(const foundation::Value& reply) {
  if (_queue.empty()) return false;
  NodePtr first = _queue.front();
  // The call leaves the queue before its callback runs, so the callback may queue new calls; first
  // keeps the node alive meanwhile.
  _queue.erase(_queue.begin());
  if (first->callback()) first->callback()(reply);
  return true;
}

std::vector<ApiConnector::Queued> ApiConnector::queued() const {
  std::vector<Queued> list;
  for (const auto& node : _queue) list.push_back({node->method(), node->callback()});
  return list;
}

// Checks the connection first, so that the flush and the send below work with the current mode.
// While the lock timer runs, the connection is not checked at all. The store is flushed in every
// mode, parked calls only when online.
void ApiConnector::advanceTime(float time) {
  if (_modeChangeLockTimer > 0) {
    _modeChangeLockTimer -= time;
  } else {
    const bool available = services::NativeAppHelper::isInternetAvailable();
    if (available != _internetAvaliable) {
      if (available) onConnectionAppear();
      else onConnectionLost(OFFLINE);
      _internetAvaliable = available;
    }
  }
  if (_supportTurbo) {
    _flushTimer += time;
    if (_flushTimer >= FLUSH_INTERVAL) {
      if (store()) store()->flush();
      if (_mode == ONLINE) flush();
      _flushTimer = 0;
    }
  }
  checkAndSendCommand();
}

void ApiConnector::checkAndSendCommand() {
  // Nothing leaves while a request is open, since _currentNode can hold only one request to match
  // a reply with.
  if (_queue.empty() || _waiting) return;
  NodePtr node = _queue.front();
  _queue.erase(_queue.begin());
  send(node);
}

void ApiConnector::markParked() {
  // A call answered here reaches the server only with the next batch: until
  // its reply arrives the local progress waits for upload, also across a kill.
  ILocalUserStore* local = store();
  if (!local || _parkMarked) return;
  // When the store already needs a sync, the mark was not set here. _parkMarked stays false, so
  // that a batch reply does not clear it.
  if (local->needSync()) return;
  local->setLocalChanged(true);
  _parkMarked = true;
}

// Tries the ways to settle a call in a fixed order: local answer, skipped, offline, parked, batch,
// single request. The paths that return early after _waiting is set must reset it, or the queue
// would stand still; the last two leave it set until the reply.
void ApiConnector::send(const NodePtr& node) {
  Method& call = *node->method();
  Cc::logch(CHANNEL, "call:", call.toString());
  if (!_configured) {
    Cc::errorch(CHANNEL, ">> call: connector not configured");
    if (node->callback()) {
      ServerResponse reply = foundation::Value::map();
      reply.set("error", "client_internal");
      reply.set("message", "ApiConnector is not configured");
      node->callback()(reply);
    }
    return;
  }
  _waiting = true;
  // While a delayed call is parked, later calls get no local answer. A locally answered call is
  // parked only when online and marked turbo; offline, its progress is left to the store's
  // local-changed mark.
  if (_supportTurbo && !_hasDelayed && tryEmulateServerResponse(node)) {
    if (!call.skipped() && _mode == ONLINE && call.turbo()) _queueDelayed.push_back(node);
    _waiting = false;
    return;
  }
  if (call.skipped()) {
    _waiting = false;
    return;
  }
  // Offline with no local answer: the caller gets the no-internet reply, and the connect dialog is
  // opened unless the hook says it is already open.
  if (_mode != ONLINE) {
    _waiting = false;
    if (node->callback()) node->callback()(makeNoInternetResponse());
    const bool open = connectDialogOpen() ? connectDialogOpen()() : false;
    if (!open) {
      if (openConnectDialog()) {
        openConnectDialog()();
      } else if (app::Repository* repository = app::Repository::getInstance()) {
        if (repository->dialogManager()) repository->dialogManager()->forceCreateWindow("ConnectDialog");
      }
    }
    return;
  }
  // Parked without an answer; its callback runs when the batch reply arrives or the connection is
  // lost.
  if (call.delayed()) {
    _queueDelayed.push_back(node);
    _waiting = false;
    _hasDelayed = true;
    return;
  }
  if (call.wrapInCommand()) {
    // The flush only triggers the batch and is not part of it; another call joins at the end,
    // after the calls parked before it.
    if (!dynamic_cast<MethodFlush*>(&call)) _queueDelayed.push_back(node);
    auto batch = Methods::multiCommand(_queueDelayed);
    _currentNode = std::make_shared<MethodQueueNode>(batch, nullptr);
    // Cleared only after the batch has been built from the list. From here the calls are reached
    // through _currentNode.
    _queueDelayed.clear();
    _hasDelayed = false;
  } else {
    _currentNode = node;
  }
  _apiConnectHelper->send(_currentNode, _jsonRequest, _networkPrefix);
}

// Returns true when the call is settled here, which includes a local answer that threw, and false
// when emulateServerResponse gives none. The callback runs at most once.
bool ApiConnector::tryEmulateServerResponse(const NodePtr& node) {
  Method& call = *node->method();
  ServerResponse answer;
  try {
    answer = call.emulateServerResponse();
  } catch (const std::exception& error) {
    // One failing local answer must not silence the connector: the call
    // gets an error reply and the queue goes on.
    Cc::errorch(CHANNEL, call.method() + " local answer failed: " + error.what());
    if (node->callback()) node->callback()(makeErrorResponse(call.method() + " => " + error.what()));
    return true;
  }
  if (answer.isNone()) return false;
  // Offline progress is not in a batch, so _parkMarked is cleared: a later batch reply must not
  // remove this mark from the store.
  if (_mode != ONLINE && store()) {
    store()->setLocalChanged(true);
    _parkMarked = false;
  }
  // The turbo mark tells the reply and lost-connection paths that the callback has already run;
  // without it the caller would be answered twice.
  if (!call.skipped()) call.markAsTurbo();
  // The mark is stored before the player sees the answer: a kill right after
  // must still find the progress waiting for upload.
  if (!call.skipped() && _mode == ONLINE) markParked();
  if (node->callback()) node->callback()(answer);
  return true;
}

// Built once and then shared. Its "error" is a map with a code and a message, unlike the plain
// string makeErrorResponse sets.
const ServerResponse& ApiConnector::makeNoInternetResponse() {
  if (_noInternetResponse.isNone()) {
    _noInternetResponse = foundation::Value::map();
    _noInternetResponse.set("error", foundation::Value::map({{"code", 1}, {"message", "no_internet"}}));
  }
  return _noInternetResponse;
}

// Keeps _internetAvaliable in step with the mode, so every mode other than ONLINE counts as no
// connection when advanceTime compares.
void ApiConnector::updateMode(const std::string& mode) {
  if (mode == _mode) return;
  _mode = mode;
  _internetAvaliable = mode == ONLINE;
  Cc::warnch(CHANNEL, "mode changed to " + mode);
}

void ApiConnector::onConnectionAppear() {
  // The mode is set before the flush, because send() builds batches only when ONLINE.
  updateMode(ONLINE);
  if (!_connectionAppearController) _connectionAppearController = std::make_shared<ConnectionAppearController>(this);
  _connectionAppearController->onConnectionAppear();
  if (!_queueDelayed.empty()) flush();
}

// Settles the open request first and the parked calls after it, which keeps the order in which
// they were made. The mode changes first, so that local answers given here count as offline
// progress.
void ApiConnector::onConnectionLost(const std::string& mode) {
  updateMode(mode);
  Cc::logch(CHANNEL, "processing commands localy:");
  bool handled = false;
  if (_currentNode) {
    NodePtr current = _currentNode;
    // Cleared before the callbacks run, so that a late reply to this request finds no open call
    // and is ignored.
    _currentNode = nullptr;
    if (current->method()->isMultiCommand) {
      for (const auto& child : current->method()->childCommands) processCommandOnLostConnection(child);
      handled = handled || !current->method()->childCommands.empty();
    } else {
      processCommandOnLostConnection(current);
      handled = true;
    }
  }
  std::vector<NodePtr> parkedNodes;
  parkedNodes.swap(_queueDelayed);
  // The delayed call went with the list; keeping the flag would keep every
  // later call off its local answer while offline.
  _hasDelayed = false;
  for (const auto& node : parkedNodes) processCommandOnLostConnection(node);
  if (!parkedNodes.empty()) handled = true;
  if (handled && store()) {
    store()->setLocalChanged(true);
    _parkMarked = false;
  }
  _waiting = false;
}

// A turbo call already had its answer. The others get a local answer if there is one, else the
// no-internet reply.
void ApiConnector::processCommandOnLostConnection(const NodePtr& node) {
  const std::string& name = node->method()->method();
  Cc::logch(CHANNEL, name);
  if (node->method()->turbo()) {
    Cc::logch(CHANNEL, name + " was already procesed, skipping");
    return;
  }
  if (tryEmulateServerResponse(node)) {
    Cc::logch(CHANNEL, name + " successfully proccessed");
  } else {
    Cc::logch(CHANNEL, name + " can't be processed localy, return NoInternet response");
    if (node->callback()) node->callback()(makeNoInternetResponse());
  }
}

void ApiConnector::onResponseComplete(const std::string& requestId, const std::string& text) {
  if (!_currentNode) {
    Cc::logch(CHANNEL, ">> recieve response with no internet:", requestId);
    return;
  }
  // A reply to an earlier request must not settle the one now open.
  if (requestId != _currentNode->requestId) {
    Cc::logch(CHANNEL, ">> response id mismatch : " + requestId + " != " + _currentNode->requestId);
    return;
  }
  Cc::logch(CHANNEL, ">> call:", requestId);
  responseCompletedProcess(parseResponse(requestId, text), false);
}

void ApiConnector::onResponseBinaryComplete(const std::string& requestId, const foundation::Value& content) {
  if (!_currentNode) {
    Cc::logch(CHANNEL, ">> recieve response with no internet:", requestId);
    return;
  }
  Cc::logch(CHANNEL, ">> call:", requestId);
  // Wrapped in a map so that the shared path can look for "error"; raw set to true skips the soft
  // update check for this content.
  responseCompletedProcess(foundation::Value::map({{"response", content}}), true);
}

// Returns a map in every case: the decoded reply, or an error reply when the text is empty, not a
// JSON object or holds an "error".
ServerResponse ApiConnector::parseResponse(const std::string& requestId, const std::string& text) {
  logResponse(requestId, text);
  // The call name: the id without its "#" and the random number after it.
  std::string name = requestId;
  // "shop.buy#4821" gives "shop.buy". Text after the number is kept, so "shop.buy#4821/x" gives
  // "shop.buy/x".
  if (const std::size_t hash = requestId.find('#'); hash != std::string::npos) {
    std::size_t end = hash + 1;
    while (end < requestId.size() &&
           (std::isalnum(static_cast<unsigned char>(requestId[end])) || requestId[end] == '_' || requestId[end] == '.'))
      ++end;
    name = requestId.substr(0, hash) + requestId.substr(end);
  }
  std::string message;
  if (text.empty()) {
    message = "empty response";
  } else {
    foundation::Value reply;
    try {
      reply = misc::JsonCodec::jsonDecode(text);
      // Decoding can fail by flag or by exception; both end as an empty value, which the isMap
      // test below turns into an error reply.
      if (!misc::JsonCodec::lastDecodeSuccessful()) reply = foundation::Value();
    } catch (const std::exception&) {
      reply = foundation::Value();
    }
    if (!reply.isMap()) {
      // Not a JSON object: handled as a failed reply, nothing of it is used.
      message = "response is not a JSON object";
    } else if (!reply.has("error")) {
      checkResponseForSoftUpdate(reply);
      return reply;
    } else {
      const foundation::Value& error = reply["error"];
      message = error.isMap() ? errorMessage(error) : error.toString();
    }
  }
  return makeErrorResponse(name + " => " + message);
}

ServerResponse ApiConnector::makeErrorResponse(const std::string& message) {
  ServerResponse reply = foundation::Value::map();
  reply.set("error", "response_error");
  reply.set("message", message);
  return reply;
}

// Settles the open request and frees the queue. The node is cleared last, since openError and the
// callbacks' paths still read _currentNode.
void ApiConnector::responseCompletedProcess(const ServerResponse& reply, bool raw) {
  if (reply.has("error")) {
    if (ApplicationConfig::isMobile()) {
      // Answers the open and parked calls and clears _currentNode, so the errorCallback below runs
      // only off mobile. The lock that follows keeps the next tick from going straight back to
      // ONLINE when the device still has a link.
      onConnectionLost(OFFLINE_SERVER_ERROR);
      lockModeChange(BAD_CONNECTION_LOCK_TIME);
    } else {
      openError(reply["message"].toString());
    }
    if (_currentNode && _currentNode->errorCallback()) _currentNode->errorCallback()(reply);
  } else if (_currentNode && _currentNode->method()->isMultiCommand) {
    NodePtr batch = _currentNode;
    const std::vector<NodePtr>& calls = batch->method()->childCommands;
    const foundation::Value& response = reply["response"];
    // The entries are either the response itself or its "commands" list, and are matched to the
    // calls by position. With three calls and two entries, the third call gets an error reply;
    // with five entries, the last two are skipped.
    const foundation::Value& entries = response.isArray() ? response : response["commands"];
    const std::size_t count = entries.isArray() ? entries.size() : 0;
    if (count > calls.size())
      Cc::warnch(CHANNEL, "batch reply has " + std::to_string(count) + " entries for " + std::to_string(calls.size()) +
                              " calls; the extra entries are skipped");
    std::size_t index = 0;
    bool stopped = false;
    for (; index < count && index < calls.size(); ++index) {
      // True means the client has to reload: the rest of the batch is neither processed nor
      // answered.
      if (processCommandResponse(calls[index], entries[index], false)) {
        stopped = true;
        ++index;
        break;
      }
    }
    if (!stopped) {
      // Calls the reply left out still get an answer, so that no caller
      // waits for ever behind a wait screen.
      for (; index < calls.size(); ++index) {
        const NodePtr& node = calls[index];
        // Already answered locally, so a missing entry concerns no waiting caller.
        if (node->method()->turbo()) continue;
        Cc::warnch(CHANNEL, node->method()->method() + " has no entry in the batch reply");
        applyCallback(node, makeErrorResponse(node->method()->method() + " => no entry in the batch reply"));
      }
    }
    // Only a reply that answers every call confirms the upload.
    if (_parkMarked && count >= calls.size() && _queueDelayed.empty() && store()) {
      // _parkMarked shows that markParked set this mark. Marks from offline progress have it false
      // and stay in the store.
      store()->setLocalChanged(false);
      _parkMarked = false;
    }
  } else if (_currentNode) {
    processCommandResponse(_currentNode, reply, raw);
  }
  _currentNode = nullptr;
  _waiting = false;
}

// Returns true only when a client reload must stop the batch; a bad or failed entry returns false,
// so the entries after it are still handled.
bool ApiConnector::processCommandResponse(const NodePtr& node, const ServerResponse& data, bool raw) {
  if (!raw && checkResponseForSoftUpdate(data)) return true;
  if (!data.isMap()) {
    Cc::warnch(CHANNEL, node->method()->method() + " reply is not a map; skipped");
    if (!node->method()->turbo())
      applyCallback(node, makeErrorResponse(node->method()->method() + " => response is not a JSON object"));
    return false;
  }
  // Read before the error test, so a failed entry still updates the time.
  if (data.has("serverTime") && data["serverTime"].isNumber()) {
    if (app::Repository* repository = app::Repository::getInstance()) repository->updateTimeUtil(data["serverTime"].asNumber());
  }
  if (data.has("error")) {
    std::string message = data["error"].isMap() ? errorMessage(data["error"]) : data["error"].toString();
    if (data.has("command")) message = data["command"].toString() + " => " + message;
    openError(message);
    return false;
  }
  Method& call = *node->method();
  call.clearOnNetworkErrorHandlers();
  // Its callback ran with the local answer, so the server's reply neither updates the store nor
  // reaches the caller again.
  if (call.turbo()) return false;
  if (_supportTurbo) {
    // The store is updated before the callback, so a caller that reads it there finds the new
    // data.
    if (call.updateLocalData() && store()) store()->updateFromResponse(data);
    call.checkServerResponse(data);
  }
  applyCallback(node, data);
  return false;
}

// Looks at the reply itself and then at its "response" map. client_reload returns true and stops
// processing; static_reload only opens the update and lets the reply go on to its caller.
bool ApiConnector::checkResponseForSoftUpdate(const ServerResponse& data) {
  if (socialNetwork() == "FB_INSTANT") return false;
  const foundation::Value* items[2] = {&data, nullptr};
  if (data["response"].isMap()) items[1] = &data["response"];
  for (const foundation::Value* item : items) {
    if (!item || !item->isMap()) continue;
    if (item->has("client_reload")) {
      openSoftUpdate("client_reload");
      return true;
    }
    if (item->has("static_reload")) {
      openSoftUpdate("static_reload");
      return false;
    }
  }
  return false;
}

void ApiConnector::applyCallback(const NodePtr& node, const ServerResponse& reply) {
  if (node && node->callback()) node->callback()(reply);
}

void ApiConnector::onNetworkError(const std::string& requestId, const std::string& error) {
  if (!ApplicationConfig::isMobile()) {
    // openError looks for the "NetworkError" prefix to offer retry and reject, so the two texts
    // must stay the same.
    responseCompletedProcess(makeErrorResponse("NetworkError: " + requestId + " => " + error), false);
    return;
  }
  onConnectionLost(OFFLINE_NETWORK_ERROR);
  lockModeChange(BAD_CONNECTION_LOCK_TIME);
}

void ApiConnector::openError(const std::string& message) {
  if (_id != DEFAULT_ID) return;
  NodePtr node;
  // rfind from position 0 tests for a prefix only. _currentNode is still set here because
  // responseCompletedProcess clears it after this call.
  if (message.rfind("NetworkError", 0) == 0 && _currentNode) {
    const std::shared_ptr<Method>& call = _currentNode->method();
    NodeHandler retry = call->getOnRetryAction();
    NodeHandler reject = call->getOnRejectAction();
    if (retry || reject) {
      node = _currentNode;
      // The handlers are stored in the node itself; holding it by a shared pointer would form a
      // cycle and the node would never be freed.
      std::weak_ptr<MethodQueueNode> self = node;
      if (retry) node->retry = [retry, self](ApiNode&) {
        if (NodePtr alive = self.lock()) retry(alive);
      };
      if (reject) node->reject = [reject, self](ApiNode&) {
        if (NodePtr alive = self.lock()) reject(alive);
      };
    }
  }
  if (app::Repository* repository = app::Repository::getInstance()) repository->errorGame(foundation::Value(message), "server", node);
}

bool ApiConnector::openSoftUpdate(const std::string& type) {
  if (_id != DEFAULT_ID) return false;
  app::Repository* repository = app::Repository::getInstance();
  return repository ? repository->openSoftUpdate(type) : false;
}

// Shortens the text first and then replaces each value behind a "token" key: {"token":"ab","x":1}
// becomes {"token":"(...)","x":1}.
std::string ApiConnector::logText(const std::string& text) {
  const std::string_view cut = std::string_view(text).substr(0, LOG_LIMIT);
  // Every "token" value shows only that a token is there.
  static constexpr std::string_view key = "\"token\"";
  std::string out;
  out.reserve(cut.size() + 16);
  std::size_t at = 0;
  for (std::size_t found = cut.find(key); found != std::string_view::npos; found = cut.find(key, at)) {
    std::size_t i = found + key.size();
    while (i < cut.size() && (cut[i] == ' ' || cut[i] == '\t' || cut[i] == '\n' || cut[i] == '\r')) ++i;
    // Without a colon the word is not a key, as in "kind":"token", so it is copied unchanged and
    // the search goes on behind it.
    if (i >= cut.size() || cut[i] != ':') {
      out.append(cut.substr(at, i - at));
      at = i;
      continue;
    }
    ++i;
    while (i < cut.size() && (cut[i] == ' ' || cut[i] == '\t' || cut[i] == '\n' || cut[i] == '\r')) ++i;
    out.append(cut.substr(at, i - at));
    if (i < cut.size() && cut[i] == '"') {
      // Steps over a backslash together with the character after it, so an escaped quote does not
      // end the value.
      std::size_t end = i + 1;
      while (end < cut.size() && cut[end] != '"') end += cut[end] == '\\' ? 2 : 1;
      // A value cut off by the limit has no closing quote; all that is left of it is dropped.
      at = end < cut.size() ? end + 1 : cut.size();
    } else {
      // A number, true, false or null has no quotes and ends at the next comma or closing bracket,
      // which stays in the text.
      std::size_t end = i;
      while (end < cut.size() && cut[end] != ',' && cut[end] != '}' && cut[end] != ']') ++end;
      at = end;
    }
    out += "\"(...)\"";
  }
  out.append(cut.substr(std::min(at, cut.size())));
  return out;
}

void ApiConnector::logResponse(const std::string& requestId, const std::string& text) {
  Cc::logch(CHANNEL, requestId, "=>", logText(text));
}

INJECT_EXTERNAL_CLASS(ApiConnector, "com.tramlo.vantrel.net.ApiConnector", nullptr, nullptr).ctor<>();

}  // namespace vantrel::net
