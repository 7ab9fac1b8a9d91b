/*
 * Follows a mail check from MailManager through the connector and back to the mailbox, online and
 * offline. A small listener notes the size of the mailbox whenever it reports itself loaded, which
 * separates an empty mailbox from one that never loaded. A mobile build offline is expected to
 * report an empty box, a web build to report nothing and open the connect dialog.
 */
#include "ConnectorFixture.h"
#include "foundation/events/Event.h"
#include "vantrel/domain/mails/MailManager.h"

namespace connectortest {
namespace {

using vantrel::domain::mails::MailManager;

using MailCallsTest = ConnectorTest;

// How often "mailLoadComplete" came and what the mailbox held then.
struct MailLoads {
  // The listener has to be attached before checkMail(), or an early event would be missed. It
  // reads the size during the event, so later changes to the list do not alter what was noted.
  explicit MailLoads(MailManager* mail) : mail(mail) {
    listener = foundation::events::EventListener::lambda([this](foundation::events::Event&) {
      sizes.push_back(this->mail->list().size());
    });
    mail->addEventListener(MailManager::MAIL_LOAD_COMPLETE, listener);
  }
  // The mail manager is a singleton that outlives this object, so a listener left behind would
  // write into a dead `sizes`.
  ~MailLoads() { mail->removeEventListener(MailManager::MAIL_LOAD_COMPLETE, listener); }
  MailManager* mail;
  foundation::events::EventListener listener;
  std::vector<std::size_t> sizes;
};

TEST_F(MailCallsTest, CheckMailLoadsTheLettersOnlineDelayedAndAnEmptyBoxOffline) {
  // Made before start(), which then keeps this server and its rules.
  server = std::make_unique<testsupport::GameTestServer>();
  server->rules = [](const std::string& call, const Value&) {
    if (call == "mail.check") return json(R"({"response":[{"id":1,"gift":"Life"},{"id":2,"gift":"coins"}]})");
    return Value();
  };
  ApiConnector* connector = start(true);
  MailManager* mail = MailManager::getInstance();
  MailLoads loads(mail);
  mail->checkMail(true, true);
  // Two frames cover only 0.04 s, far less than the wait for a batch, so the call must still be
  // parked.
  frames(2);
  EXPECT_TRUE(loads.sizes.empty()) << "a delayed check waits for the next batch";
  EXPECT_EQ(connector->parked().size(), 1u);
  // Half-second steps carry the connector past the batch wait in a few rounds.
  ASSERT_TRUE(pump([&] { return !loads.sizes.empty() && idle(); }, 0.5f));
  EXPECT_EQ(loads.sizes, std::vector<std::size_t>{2});
  EXPECT_TRUE(mail->hasNewMail());
  const auto got = server->received();
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].commands.size(), 1u);
  EXPECT_EQ(got[0].commands[0]["command"].toString(), "mail.check");
  EXPECT_FALSE(got[0].commands[0].has("fl_ver")) << "sent without the version check";
  EXPECT_TRUE(store->updates.empty()) << "the mail reply is not applied to the local data";

  // Offline: the mailbox reads as empty at once and nothing is sent later.
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  // The connector notices the lost connection during a frame, so one has to pass before its mode
  // can be checked.
  frames(1);
  ASSERT_EQ(connector->mode(), ApiConnector::OFFLINE);
  mail->checkMail(true, true);
  frames(2);
  // The entry 2 comes from the online check and 0 from this one: the offline answer raises the
  // event too, with an empty list.
  EXPECT_EQ(loads.sizes, (std::vector<std::size_t>{2, 0}));
  EXPECT_FALSE(mail->hasNewMail());
  EXPECT_TRUE(connector->parked().empty());
  EXPECT_EQ(dialogsOpened, 0);
  // Still the one request from the online part.
  EXPECT_EQ(server->count(), 1u);
}

TEST_F(MailCallsTest, AWebBuildOfflineGetsNoMailboxAndTheCheckCanOnlyBeDropped) {
  vantrel::services::NativeAppHelper::internetAvailable() = false;
  start(false);
  MailManager* mail = MailManager::getInstance();
  MailLoads loads(mail);
  mail->checkMail();
  frames(2);
  EXPECT_TRUE(loads.sizes.empty()) << "a no-internet reply is not a loaded mailbox";
  EXPECT_FALSE(mail->loaded());
  EXPECT_EQ(dialogsOpened, 1);

  // The call is also built directly, to pin the settings a plain check carries: up to five tries,
  // no change to the local data and no delay.
  auto call = vantrel::net::Methods::makeMailCheck(false);
  EXPECT_EQ(call->maxTries(), 5);
  EXPECT_FALSE(call->updateLocalData());
  EXPECT_FALSE(call->delayed());
}

}  // namespace
}  // namespace connectortest
