#include "vantrel/net/Method.h"

#include <algorithm>
#include <cctype>

#include "foundation/misc/JsonCodec.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/SignatureUtil.h"

namespace vantrel::net {

std::int32_t Method::MULTI_TRIES = 5;
bool Method::__debug_versionMakeOld = false;
bool Method::__debug_staticVersionMakeOld = false;

MethodQueueNode::MethodQueueNode(std::shared_ptr<Method> method, ResponseCallback callback)
    : ApiNode(method ? method->method() : std::string()), _method(std::move(method)), _callback(std::move(callback)) {}

void MethodQueueNode::clearNetworkErrorHandlers() {
  ApiNode::clearNetworkErrorHandlers();
  if (_method) _method->clearOnNetworkErrorHandlers();
}

Method::Method(std::string name) : _method(std::move(name)) { initDefaultNetworkErrorHandlers(); }
Method::~Method() = default;

void Method::addParamsIntoURLVariables(foundation::Value& map) {
  addCommonParams(map);
  addVersionParamsIntoDictionary(map);
  addParamsIntoDictionary(map);
}

std::string Method::getParamsAsJSONString() {
  foundation::Value map = foundation::Value::map();
  addParamsIntoURLVariables(map);
  return misc::JsonCodec::jsonEncode(map).value_or("{}");
}

double serverTimeNow() {
  app::Repository* repository = app::Repository::getInstance();
  if (repository && repository->timeUtil()) return repository->timeUtil()->serverTimeMs();
  return domain::TimeUtil::localTime();
}

void Method::addCommonParams(foundation::Value& map) { map.set("time", serverTimeNow()); }

void Method::addParamsIntoDictionary(foundation::Value&) {}

void Method::addVersionParamsIntoDictionary(foundation::Value& map) {
  if (ApplicationConfig::isMobile() || _disableVersionCheck) return;
  app::Repository* repository = app::Repository::getInstance();
  if (repository && !repository->isSoftUpdateWindowAllowedToShowNow()) return;
  ApplicationConfig* config = ApplicationConfig::getInstance();
  const foundation::Value version = config && config->version() ? foundation::Value(*config->version()) : foundation::Value();
  const foundation::Value staticVersion =
      config && config->staticVersion() ? foundation::Value(*config->staticVersion()) : foundation::Value();
  if (__debug_versionMakeOld) {
    map.set("fl_ver", 1);
    map.set("st_ver", staticVersion);
  } else if (__debug_staticVersionMakeOld) {
    map.set("fl_ver", version);
    map.set("st_ver", 1);
  } else {
    map.set("fl_ver", version);
    map.set("st_ver", staticVersion);
  }
}

void Method::addSignaruteToDictionary(foundation::Value& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map.asMap()) keys.push_back(entry.first);
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
  std::vector<foundation::Value> values;
  values.reserve(keys.size());
  for (const auto& key : keys) values.push_back(map[key]);
  map.set("sig", SignatureUtil::make(values));
}

Method* Method::disableVersionCheck() {
  _disableVersionCheck = true;
  return this;
}

ServerResponse Method::makeResponse(const foundation::Value& data) {
  ServerResponse reply = foundation::Value::map();
  reply.set("expiration", 0);
  reply.set("response", data);
  return reply;
}

bool Method::isOnline() { return ApiConnector::getInstance()->online(); }

void Method::initDefaultNetworkErrorHandlers() {
  _onRetry = [this](const NodePtr& node) { onNetworkErrorRetryDefaultCallback(node); };
  _onReject = nullptr;
}

void Method::onNetworkErrorRetryDefaultCallback(const NodePtr& node) {
  if (node) ApiConnector::getInstance()->call(node->method(), node->callback());
}

void Method::setOnNetworkErrorHandlers(NodeHandler retry, NodeHandler reject) {
  _onRetry = std::move(retry);
  _onReject = std::move(reject);
}

void Method::clearOnNetworkErrorHandlers() {
  _onRetry = nullptr;
  _onReject = nullptr;
  for (const auto& child : childCommands)
    if (child && child->method()) child->method()->clearOnNetworkErrorHandlers();
}

void Method::dummyNetworkErrorCallback(const NodePtr& node) {
  if (node && node->method()) node->method()->clearOnNetworkErrorHandlers();
}

std::string Method::getTokenQuery(const std::optional<std::string>& token) {
  return token ? "?token=" + *token : std::string();
}

std::string Method::toString() {
  __isExecutionToString = true;
  std::string text;
  try {
    text = _httpMethod + " '" + _method + "' (" + getParamsAsJSONString() + ")";
  } catch (...) {
    __isExecutionToString = false;
    throw;
  }
  __isExecutionToString = false;
  return text;
}

foundation::Value Method::hidden(const foundation::Value& secret) const {
  if (__isExecutionToString && !(secret.isString() && secret.asString().empty()) && !secret.isNone()) return "(...)";
  return secret;
}

void ImmediatelyMethod::clearOnNetworkErrorHandlers() {
  Method::clearOnNetworkErrorHandlers();
  onImmediatelySent();
}

ServerResponse MethodFlush::emulateServerResponse() {
  if (!isOnline()) skipRequest();
  return {};
}

void MethodWithParams::addParamsIntoDictionary(foundation::Value& map) {
  if (!own.isMap()) return;
  for (const auto& entry : own.asMap()) map.set(entry.first, entry.second);
}

}  // namespace vantrel::net
