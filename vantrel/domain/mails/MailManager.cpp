/*
 * Fetches the player's letters and announces their arrival to listeners. checkMail sends the
 * request, and its reply comes back later through onMailChecked, which stores the list and then
 * dispatches the event. The shared instance is made on first use and lives until destroy or a
 * replacement.
 */
#include "vantrel/domain/mails/MailManager.h"

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"

namespace vantrel::domain::mails {

std::shared_ptr<MailManager> MailManager::_instance;

std::shared_ptr<MailManager> MailManager::getSharedInstance() {
  if (!_instance) {
    _instance = std::make_shared<M3MailManager>();
    SingletonManager::getInstance()->addSingleton(_instance);
  }
  return _instance;
}

void MailManager::destroy() {
  // A manager that has already been replaced must not drop its successor.
  if (_instance.get() == this) _instance.reset();
}

void MailManager::checkMail(bool delayed, bool isDisableVersionCheck) {
  std::shared_ptr<net::Method> call = net::Methods::makeMailCheck(delayed);
  if (isDisableVersionCheck) call->disableVersionCheck();
  call->setOnNetworkErrorHandlers(call->getOnRetryAction(), &net::Method::dummyNetworkErrorCallback);
  // A weak pointer keeps a waiting call from holding the manager alive; a reply that arrives after
  // its end is ignored. The manager must be owned by a shared_ptr for this to work.
  std::weak_ptr<MailManager> self = sharedFromThis<MailManager>();
  net::ApiConnector::getInstance()->call(call, [self](const net::ServerResponse& reply) {
    if (std::shared_ptr<MailManager> alive = self.lock()) alive->onMailChecked(reply);
  });
}

void MailManager::onMailChecked(const foundation::Value& reply) {
  if (reply.has("error")) {
    // The earlier list and loaded flag stay, and no event is sent.
    Cc::warnch("MailManager", "mail.check failed");
    return;
  }
  // Anything but a list of letters reads as an empty mailbox.
  const foundation::Value& letters = reply["response"];
  _list = letters.isArray() ? letters : foundation::Value::array();
  // Set before the event goes out, so listeners already see the new letters.
  _loaded = true;
  foundation::events::Event complete(MAIL_LOAD_COMPLETE);
  dispatchEvent(complete);
}

INJECT_CLASS(MailManager, "com.tramlo.vantrel.domain.mails.MailManager", nullptr, nullptr);
INJECT_CLASS(M3MailManager, "com.tramlo.vantrel.domain.mails.M3MailManager",
             "com.tramlo.vantrel.domain.mails.MailManager", nullptr)
    .ctor<>();

}  // namespace vantrel::domain::mails
