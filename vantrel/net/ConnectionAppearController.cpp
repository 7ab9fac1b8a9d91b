/*
 * Brings client and server back in step once a connection exists. Without a token it queues a
 * login, whose reply supplies the token and leads to a user sync; with a token it syncs at once if
 * the game has started, or else polls until it has. The sync reply's diff is merged into the local
 * store, and the merged record then goes to the repository.
 */
#include "vantrel/net/ConnectionAppearController.h"

#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/net/methods/LogMethods.h"
#include "vantrel/net/methods/UserMethods.h"
#include "vantrel/services/SupportServices.h"

namespace vantrel::net {

ConnectionAppearController::~ConnectionAppearController() {
  // The delayed lambda holds a raw this and may fire after destruction; the shared flag makes it
  // return before touching the object.
  if (_pendingSync) *_pendingSync = false;
}

void ConnectionAppearController::onConnectionAppear() {
  if (!services::SocialApi::isBillingReady()) services::SocialApi::initBilling();
  syncUser();
  checkOldLog();
}

void ConnectionAppearController::syncUser() {
  // Cancels an earlier wait, so repeated reconnects leave one retry chain instead of several.
  if (_pendingSync) *_pendingSync = false;
  _pendingSync = nullptr;
  app::Repository* repository = app::Repository::getInstance();
  const bool started = repository && repository->gameStarted();
  const bool token = _apiConnector->hasToken();
  if (!token) {
    // Login does not wait for the game to start; only the sync branch depends on that.
    _apiConnector->addUrgentCommand(std::make_shared<methods::MethodMobileLogin>(),
                                    [this](const ServerResponse& reply) { onMobileLogin(reply); });
  } else if (started) {
    _apiConnector->addUrgentCommand(std::make_shared<methods::MethodUserSync>(false),
                                    [this](const ServerResponse& reply) { onUserSyncCompeted(reply); });
  } else {
    // Not before the game has started: try again in a moment.
    auto alive = std::make_shared<bool>(true);
    _pendingSync = alive;
    game::Delayed::call0(static_cast<float>(SYNC_DELAY), game::Delayed::Callback0::lambda([this, alive] {
                           if (*alive) syncUser();
                         }));
  }
}

void ConnectionAppearController::onMobileLogin(const ServerResponse& reply) {
  const foundation::Value& config = reply["response"];
  if (!config.isMap()) return;
  if (ApplicationConfig* app = ApplicationConfig::getInstance()) {
    app->init(config);
    // Must follow init, since the token is read back from the configuration just filled.
    _apiConnector->updateToken(app->token());
  } else if (config["token"].isString()) {
    _apiConnector->updateToken(config["token"].asString());
  }
  // The analytics trackers take their user ids from the configuration once
  // they exist.
  if (_apiConnector->hasToken())
    _apiConnector->addUrgentCommand(std::make_shared<methods::MethodUserSync>(false),
                                    [this](const ServerResponse& reply) { onUserSyncCompeted(reply); });
}

void ConnectionAppearController::onUserSyncCompeted(const ServerResponse& reply) {
  Cc::log("ConnectionAppearController :: onUserSyncCompeted");
  // The diff is accepted either under "response" or at the top level of the reply.
  foundation::Value data = reply;
  if (reply.has("response")) {
    data = reply["response"];
    if (!data.isMap()) return;
  }
  if (!data.isMap() || !data.has("diff")) return;
  Cc::log("ConnectionAppearController :: onUserSyncCompeted :: applying diff...");
  ILocalUserStore* local = ILocalUserStore::current();
  if (!local) return;
  local->applyDiff(data["diff"]);
  local->flush();
  // Read back after the merge, so the repository receives the whole record and not just the diff.
  foundation::Value saved = local->loadFromLocalData();
  if (saved.isMap() && saved["response"].isMap())
    if (app::Repository* repository = app::Repository::getInstance()) repository->setUser(saved["response"]);
}

void ConnectionAppearController::checkOldLog() {
  if (services::NativeAppHelper::hasOldLog())
    _apiConnector->call(std::make_shared<methods::MethodSendDeviceLog>("old", false), nullptr);
}

}  // namespace vantrel::net
