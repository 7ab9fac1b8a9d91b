#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/ISingleton.h"
#include "vantrel/net/Method.h"
#include "vantrel/net/Methods.h"
#include "vantrel/net/RequestFactory.h"

namespace vantrel::net {

class ApiConnectorHelper;
class ConnectionAppearController;

// The single gateway to the game server: queues calls, sends one request at
// a time, answers calls locally on mobile builds and parks them for the next
// batch, switches between online and offline, and processes the replies.
class ApiConnector : public foundation::Object, public domain::ISingleton, public lumen::animation::IAnimatable {
 public:
  using Callback = ResponseCallback;

  static constexpr const char* DEFAULT_ID = "ApiConnection";
  static constexpr double FLUSH_INTERVAL = 4;
  static constexpr double BAD_CONNECTION_LOCK_TIME = 6;
  static constexpr const char* NOT_INITED = "NOT_INITED";
  static constexpr const char* ONLINE = "ONLINE";
  static constexpr const char* OFFLINE = "OFFLINE";
  static constexpr const char* OFFLINE_SERVER_ERROR = "OFFLINE_SERVER_ERROR";
  static constexpr const char* OFFLINE_NETWORK_ERROR = "OFFLINE_NETWORK_ERROR";

  static ApiConnector* getInstance();
  static std::shared_ptr<ApiConnector> getSharedInstance();

  explicit ApiConnector(std::string id = DEFAULT_ID);
  ~ApiConnector() override;

  void configure(const std::optional<std::string>& token, const std::optional<std::string>& apiUrl, bool supportTurbo,
                 std::optional<bool> jsonRequest = std::nullopt, std::optional<std::string> networkPrefix = std::nullopt);
  void setup();
  void updateToken(const std::optional<std::string>& token);
  bool hasToken() const { return _requestFactory->hasToken(); }
  virtual void call(std::shared_ptr<Method> method, Callback callback);
  NodePtr addQueuedCommand(std::shared_ptr<Method> method, Callback callback);
  NodePtr addUrgentCommand(std::shared_ptr<Method> method, Callback callback);
  NodePtr callEditor(std::shared_ptr<Method> method, Callback callback, Callback errorCallback);
  void callImmediately(std::shared_ptr<ImmediatelyMethod> call);
  void flush();
  void lockModeChange(double seconds);
  void clear();
  void destroy() override;

  bool online() const { return _mode == ONLINE; }
  const std::string& mode() const { return _mode; }
  bool configured() const { return _configured; }
  bool isWaiting() const { return _waiting; }
  const NodePtr& currentNode() const { return _currentNode; }
  RequestFactory* requestFactory() const { return _requestFactory.get(); }
  const std::string& id() const { return _id; }
  ApiConnectorHelper* helper() const { return _apiConnectHelper.get(); }
  const std::vector<NodePtr>& queue() const { return _queue; }
  const std::vector<NodePtr>& parked() const { return _queueDelayed; }
  bool hasDelayed() const { return _hasDelayed; }

  // Replies to the oldest queued call without sending it; false when none
  // waits. For callers that answer calls themselves (tests, tools).
  virtual bool answer(const foundation::Value& reply);
  struct Queued {
    std::shared_ptr<Method> method;
    Callback callback;
  };
  std::vector<Queued> queued() const;

  // Frame step.
  void advanceTime(float time) override;
  void checkAndSendCommand();
  void send(const NodePtr& node);
  bool tryEmulateServerResponse(const NodePtr& node);
  const ServerResponse& makeNoInternetResponse();
  void updateMode(const std::string& mode);
  void onConnectionAppear();
  void onConnectionLost(const std::string& mode);
  void processCommandOnLostConnection(const NodePtr& node);
  void onResponseComplete(const std::string& requestId, const std::string& text);
  void onResponseBinaryComplete(const std::string& requestId, const foundation::Value& content);
  ServerResponse parseResponse(const std::string& requestId, const std::string& text);
  void responseCompletedProcess(const ServerResponse& reply, bool raw);
  bool processCommandResponse(const NodePtr& node, const ServerResponse& data, bool raw);
  bool checkResponseForSoftUpdate(const ServerResponse& data);
  void applyCallback(const NodePtr& node, const ServerResponse& reply);
  void onNetworkError(const std::string& requestId, const std::string& error);
  void openError(const std::string& message);
  bool openSoftUpdate(const std::string& type);
  void logResponse(const std::string& requestId, const std::string& text);
  static ServerResponse makeErrorResponse(const std::string& message);
  // The logged form of a reply: its first 1000 characters, tokens marked.
  static std::string logText(const std::string& text);

  // Stand in for the connect dialog of the dialog queue.
  static std::function<bool()>& connectDialogOpen();
  static std::function<void()>& openConnectDialog();
  // The social network of the player ("FB_INSTANT" has no update popups).
  static std::string& socialNetwork();

 private:
  void markParked();
  static std::shared_ptr<ApiConnector> _instance;

  std::unique_ptr<RequestFactory> _requestFactory;
  std::unique_ptr<ApiConnectorHelper> _apiConnectHelper;
  std::shared_ptr<ConnectionAppearController> _connectionAppearController;
  std::string _id;
  bool _configured = false;
  std::vector<NodePtr> _queue;
  std::vector<NodePtr> _queueDelayed;
  bool _waiting = false;
  bool _hasDelayed = false;
  NodePtr _currentNode;
  bool _supportTurbo = true;
  double _flushTimer = 0;
  double _modeChangeLockTimer = 0;
  bool _jsonRequest = false;
  std::string _networkPrefix;
  bool _isInJuggler = false;
  std::string _mode = NOT_INITED;
  bool _internetAvaliable = false;
  ServerResponse _noInternetResponse;
  // The persisted needs-sync flag was raised by parking (not by offline play).
  bool _parkMarked = false;
};

}  // namespace vantrel::net
