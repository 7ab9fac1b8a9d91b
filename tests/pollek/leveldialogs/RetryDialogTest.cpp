#include <gtest/gtest.h>

#include "LevelDialogsFixture.h"
#include "pollek/windows/PollekLevelRetryDialog.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/windows/dialogManager/DialogList.h"

// The retry dialog that sends the level's end itself: the reply comes from
// the game server online and from the device offline, and the press goes on.

namespace leveldialogs {
namespace {

using vantrel::windows::dialogManager::DialogList;

class LostLevel : public PlayedLevel {
 public:
  using PlayedLevel::PlayedLevel;
  void replayState() override { ++replayed; }
  int replayed = 0;
};

class RetryDialog : public LevelDialogs {
 protected:
  void SetUp() override {
    LevelDialogs::SetUp();
    manager->helper().registerDialog(DialogList::SHOP_LIFE, [] {
      return std::static_pointer_cast<lumen::display::DisplayObject>(
          std::make_shared<pollek::windows::PollekTemplateDialog>("alertDialog"));
    });
  }
  // The dialog of a lost level that sends the level's end itself, once open.
  pollek::windows::PollekLevelRetryDialog* openFor(const std::shared_ptr<LostLevel>& level) {
    manager->createWindow(DialogList::RETRY_DIALOG, std::make_shared<P::LevelLoseWindowParams>(level, true, nullptr, nullptr));
    run(0.05);
    return current<pollek::windows::PollekLevelRetryDialog>();
  }
};

TEST_F(RetryDialog, ItsOwnLevelEndIsAnsweredOnlineAndOfflineAndTheLeavingGoesOn) {
  for (bool online : {false, true}) {
    for (bool close : {false, true}) {
      SCOPED_TRACE(std::string(online ? "online" : "offline") + (close ? " close" : " retry"));
      if (connector->online() != online) goOnline(online);
      beginLevel(4);
      const std::size_t heardBefore = levelEnds();
      auto level = std::make_shared<LostLevel>(4);
      auto* dialog = openFor(level);
      ASSERT_NE(dialog, nullptr);
      tap(close ? dialog->_buttonClose.get() : dialog->_buttonRetryCenter->visible() ? dialog->_buttonRetryCenter.get()
                                                                                      : dialog->_buttonRetry.get());
      const bool shopAsked = [&] {
        bool asked = false;
        EXPECT_TRUE(runUntil([&] {
          asked = manager->isWindowOpened(DialogList::SHOP_LIFE);
          return level->finished + level->replayed > 0 || asked;
        })) << "no reply reached the dialog";
        return asked;
      }();
      EXPECT_FALSE(manager->isWaitViewVisible());
      if (close) {
        EXPECT_EQ(level->finished, 1);
      } else {
        const auto* user = vantrel::domain::M3Repository::getInstance()->user();
        const bool hasLife = user && user->lives() && user->lives()->lives() > 0;
        EXPECT_EQ(level->replayed, hasLife ? 1 : 0);
        EXPECT_EQ(shopAsked, !hasLife);
      }
      if (online) {
        connector->flush();
        pump([&] { return idle() && connector->parked().empty(); });
        EXPECT_EQ(levelEnds(), heardBefore + 1);
        EXPECT_TRUE(signedLevelEnd()) << "the server checked the call's signature";
      } else {
        EXPECT_EQ(levelEnds(), heardBefore);
      }
      manager->closeAll();
      run(0.6);
    }
  }
}

// Close sends the level's end and lets the dialog go at once: a reply that
// comes only after the dialog has closed still ends the level.
TEST_F(RetryDialog, ALevelEndAnsweredAfterTheCloseStillLeavesTheLevel) {
  goOnline(true);
  beginLevel(4);
  auto level = std::make_shared<LostLevel>(4);
  auto* dialog = openFor(level);
  ASSERT_NE(dialog, nullptr);
  const std::size_t heardBefore = server->count();
  server->script(testsupport::GameTestServer::Reply{
      testsupport::GameTestServer::Fault::Stall, R"({"response":[{"response":{},"command":"level.end"}]})", 200});
  tap(dialog->_buttonClose.get());
  ASSERT_TRUE(pump([&] { return server->count() > heardBefore; })) << "the level's end was not sent";
  run(1.5);
  EXPECT_EQ(manager->currentWindow(), nullptr) << "the dialog closed while the reply was held";
  EXPECT_EQ(level->finished, 0);
  server->release();
  ASSERT_TRUE(runUntil([&] { return level->finished > 0; })) << "the late reply was dropped";
  EXPECT_EQ(level->finished, 1);
  EXPECT_FALSE(manager->isWaitViewVisible());
}

// A browser build online: the server drops the level's end under Retry; the
// player is offered the call again, which replays the level once answered,
// or gives up, which leaves the dialog as Close does.
TEST_F(RetryDialog, ADroppedLevelEndOffersTheCallAgainOrLeavesAsClose) {
  setMobile(false);
  goOnline(true);
  auto& offers = vantrel::services::ConnectDialog::shown();
  for (bool retry : {true, false}) {
    SCOPED_TRACE(retry ? "retry" : "give up");
    offers.clear();
    beginLevel(4);
    auto level = std::make_shared<LostLevel>(4);
    auto* dialog = openFor(level);
    ASSERT_NE(dialog, nullptr);
    server->script(testsupport::GameTestServer::Reply{testsupport::GameTestServer::Fault::Drop, "", 200});
    const std::size_t heardBefore = levelEnds();
    tap(dialog->_buttonRetryCenter->visible() ? dialog->_buttonRetryCenter.get() : dialog->_buttonRetry.get());
    ASSERT_TRUE(pump([&] { return !offers.empty(); })) << "no offer after the dropped call";
    EXPECT_EQ(level->finished + level->replayed, 0) << "nothing happens before the player answers";
    auto node = offers.back();
    ASSERT_TRUE(node && node->retry && node->reject);
    if (retry) {
      node->retry(*node);
      ASSERT_TRUE(runUntil([&] { return level->finished + level->replayed > 0; })) << "the retried call got no reply";
      EXPECT_EQ(level->replayed, 1);
      EXPECT_GE(levelEnds(), heardBefore + 1) << "the call went to the server again";
    } else {
      // Given up, the dialog leaves as Close does: it sends the level's end
      // once more, without the offer, and goes back to the map.
      node->reject(*node);
      ASSERT_TRUE(runUntil([&] { return level->finished + level->replayed > 0; })) << "the close got no reply";
      EXPECT_EQ(level->finished, 1);
      EXPECT_EQ(level->replayed, 0);
    }
    EXPECT_FALSE(manager->isWaitViewVisible());
    EXPECT_EQ(offers.size(), 1u) << "one offer per failure";
    manager->closeAll();
    run(0.6);
  }
  offers.clear();
}

}  // namespace
}  // namespace leveldialogs
