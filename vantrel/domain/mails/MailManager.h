#pragma once
#include <memory>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/domain/ISingleton.h"

namespace vantrel::domain::mails {

// The player's mail: asks the server for the letters and tells listeners
// when they have arrived. One per application; a restart makes a new one.
class MailManager : public foundation::events::EventDispatcher, public ISingleton {
 public:
  static constexpr const char* MAIL_LOAD_COMPLETE = "mailLoadComplete";
  static constexpr const char* MAIL_UPDATE_STATUS = "mailUpdateStatus";

  // The one instance (an `M3MailManager`), made and registered on first use.
  static MailManager* getInstance() { return getSharedInstance().get(); }
  static std::shared_ptr<MailManager> getSharedInstance();
  // Puts another manager in place (a title's, or a test's); none drops it.
  static void setInstance(std::shared_ptr<MailManager> value) { _instance = std::move(value); }

  void destroy() override;
  // "mail.check"; a dropped connection only forgets the call, nobody waits for mail.
  virtual void checkMail(bool delayed = false, bool isDisableVersionCheck = false);

  const foundation::Value& list() const { return _list; }
  // A title whose letters carry a read mark answers for the unread ones.
  virtual bool hasNewMail() const { return _list.isArray() && _list.size() > 0; }
  bool loaded() const { return _loaded; }

 protected:
  virtual void onMailChecked(const foundation::Value& reply);

  foundation::Value _list = foundation::Value::array();
  bool _loaded = false;

 private:
  static std::shared_ptr<MailManager> _instance;
  INJECT_DECLARE();
};

// The match-3 title's mail manager.
class M3MailManager : public MailManager {
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::domain::mails
