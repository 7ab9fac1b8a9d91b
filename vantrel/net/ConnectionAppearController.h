#pragma once
#include "vantrel/net/Method.h"

namespace vantrel::net {

class ApiConnector;

// What runs each time the connection comes back: billing start, the
// upload of local progress (or first a login) and an old crash log.
class ConnectionAppearController : public foundation::Object {
 public:
  static constexpr double SYNC_DELAY = 2;

  explicit ConnectionAppearController(ApiConnector* connector) : _apiConnector(connector) {}
  ~ConnectionAppearController() override;

  virtual void onConnectionAppear();
  virtual void syncUser();
  virtual void onMobileLogin(const ServerResponse& reply);
  virtual void onUserSyncCompeted(const ServerResponse& reply);
  virtual void checkOldLog();

 private:
  ApiConnector* _apiConnector;
  std::shared_ptr<bool> _pendingSync;
};

}  // namespace vantrel::net
