#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/net/ApiNode.h"

namespace vantrel::net {

class Method;
class RequestData;

// A reply map of the server or of a local answer.
using ServerResponse = foundation::Value;
using ResponseCallback = std::function<void(const ServerResponse&)>;

struct URLRequestMethod {
  static constexpr const char* POST = "POST";
  static constexpr const char* GET = "GET";
  static constexpr const char* PUT = "PUT";
  static constexpr const char* DELETE = "DELETE";
  static constexpr const char* HEAD = "HEAD";
  static constexpr const char* OPTIONS = "OPTIONS";
};

// The arguments a call keeps until its parameters are built; each call
// fills only what it sends.
class MethodParams : public foundation::Object {
 public:
  std::optional<std::string> lang, socialId, env, dbShard, type, commands, network, userId;
  std::int32_t testAB = 0;
  bool enable = false, sound = false, music = false, show = false;
  double time = 0;
  foundation::Value params_list;
};

// One queued call with the caller's reply callback.
class MethodQueueNode : public ApiNode {
 public:
  MethodQueueNode(std::shared_ptr<Method> method, ResponseCallback callback);

  const std::shared_ptr<Method>& method() const { return _method; }
  const ResponseCallback& callback() const { return _callback; }
  const ResponseCallback& errorCallback() const { return _errorCallback; }
  void errorCallback(ResponseCallback value) { _errorCallback = std::move(value); }
  // Drops the handlers of the call (and of the calls of a batch).
  void clearNetworkErrorHandlers() override;

  std::string requestId;

 private:
  std::shared_ptr<Method> _method;
  ResponseCallback _callback;
  ResponseCallback _errorCallback;
};

using NodePtr = std::shared_ptr<MethodQueueNode>;
using NodeHandler = std::function<void(const NodePtr&)>;

// One request to the game server: its name, parameters, flags, local
// answer, reply check and network-error handlers.
class Method : public foundation::Object {
 public:
  static std::int32_t MULTI_TRIES;
  static bool __debug_versionMakeOld;
  static bool __debug_staticVersionMakeOld;

  explicit Method(std::string name);
  ~Method() override;

  virtual void setParams(std::shared_ptr<MethodParams> params) { _params = std::move(params); }
  virtual void addParamsIntoURLVariables(foundation::Value& map);
  virtual std::string getParamsAsJSONString();
  virtual void addCommonParams(foundation::Value& map);
  virtual void addParamsIntoDictionary(foundation::Value& map);
  virtual void addVersionParamsIntoDictionary(foundation::Value& map);
  virtual void addSignaruteToDictionary(foundation::Value& map);
  virtual Method* disableVersionCheck();
  static ServerResponse makeResponse(const foundation::Value& data);
  // The local answer, or none when the call cannot be answered here.
  virtual ServerResponse emulateServerResponse() { return {}; }
  virtual void checkServerResponse(const ServerResponse&) {}
  virtual void correctEditorRequestData(RequestData&) {}
  virtual NodeHandler getOnRetryAction() { return _onRetry; }
  virtual NodeHandler getOnRejectAction() { return _onReject; }
  virtual bool isOnline();
  virtual void skipRequest() { _skipped = true; }
  virtual void markAsTurbo() { _turbo = true; }
  virtual void onNetworkErrorRetryDefaultCallback(const NodePtr& node);
  virtual void setOnNetworkErrorHandlers(NodeHandler retry, NodeHandler reject);
  virtual void clearOnNetworkErrorHandlers();
  static void dummyNetworkErrorCallback(const NodePtr& node);

  virtual bool delayed() const { return _delayed; }
  virtual bool wrapInCommand() const { return true; }
  virtual bool updateLocalData() const { return true; }
  virtual std::string apiDomain() const { return "api"; }
  bool turbo() const { return _turbo; }
  bool skipped() const { return _skipped; }
  const std::string& method() const { return _method; }
  const std::shared_ptr<MethodParams>& params() const { return _params; }
  const std::string& httpMethod() const { return _httpMethod; }
  bool isAdmin() const { return _isAdmin; }
  std::int32_t maxTries() const { return _maxTries; }
  const std::optional<std::string>& host() const { return _host; }
  virtual std::string getTokenQuery(const std::optional<std::string>& token);
  // "POST 'name' ({...})" with every secret shown as "(...)".
  virtual std::string toString();

  bool __isExecutionToString = false;
  std::vector<NodePtr> childCommands;
  bool isMultiCommand = false;
  std::string dataType;

 protected:
  void initDefaultNetworkErrorHandlers();
  // "(...)" while the call is turned into text, else the value.
  foundation::Value hidden(const foundation::Value& secret) const;

  std::string _method;
  std::shared_ptr<MethodParams> _params;
  std::string _httpMethod = URLRequestMethod::POST;
  bool _isAdmin = false;
  std::int32_t _maxTries = 1;
  bool _delayed = false;
  bool _skipped = false;
  bool _turbo = false;
  bool _disableVersionCheck = false;
  std::optional<std::string> _host;
  NodeHandler _onRetry;
  NodeHandler _onReject;
};

using MethodPtr = std::shared_ptr<Method>;

// A call sent at once, outside the queue and the modes.
class ImmediatelyMethod : public Method {
 public:
  using Method::Method;
  virtual void onImmediatelySent() {}
  void clearOnNetworkErrorHandlers() override;
};

// Makes the parked calls leave as one batch; its own name never reaches
// the server.
class MethodFlush : public Method {
 public:
  MethodFlush() : Method("flush") {}
  ServerResponse emulateServerResponse() override;
};

// A call whose own parameters are a fixed map.
class MethodWithParams : public Method {
 public:
  MethodWithParams(std::string name, foundation::Value own) : Method(std::move(name)), own(std::move(own)) {}
  void addParamsIntoDictionary(foundation::Value& map) override;
  const foundation::Value own;
};

}  // namespace vantrel::net
