/*
 * Checks two small services against a data folder and a log of the test's own. The session count
 * is driven through stored data and read back from both the counter and the log. The friends' list
 * is driven through its cache, with a listener counting the completions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/Cc.h"
#include "foundation/MemoryLog.h"
#include "foundation/events/Event.h"
#include "support/DataFolderFixture.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/leaderboard/GameTopHelper.h"
#include "vantrel/services/SessionsCounter.h"
#include "vantrel/social/SocialUser.h"

namespace {

using vantrel::services::SessionsCounter;

class MapServices : public testsupport::DataFolderTest {
 protected:
  // The base prepares the folder first, then LocalData opens on it. The counter's mark for the
  // current run is static, so it is cleared here and again in TearDown.
  void SetUp() override {
    DataFolderTest::SetUp();
    Cc::setLogSink(&log);
    vantrel::domain::LocalData::init("app");
    SessionsCounter::resetRun();
  }
  // The sink goes back to the shared log before the member `log` is destroyed, otherwise later
  // writes would reach a dead object.
  void TearDown() override {
    SessionsCounter::resetRun();
    vantrel::leaderboard::GameTopHelper::getInstance()->setFriendsTopCache(std::nullopt);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    Cc::setLogSink(&foundation::MemoryLog::instance());
    DataFolderTest::TearDown();
  }
  foundation::MemoryLog log;
};

TEST_F(MapServices, TheSessionsCounterCountsEachRunOnce) {
  // From a stored 4 the first start gives 5 and the second start of the same run adds nothing.
  vantrel::domain::LocalData::getInstance()->setInt(SessionsCounter::KEY, 4);
  SessionsCounter::appStarted();
  SessionsCounter::appStarted();
  EXPECT_EQ(SessionsCounter::count(), 5);
  EXPECT_THAT(log.content(), ::testing::HasSubstr("SessionsCounter :  5"));
  // The next run counts again.
  SessionsCounter::resetRun();
  SessionsCounter::appStarted();
  EXPECT_EQ(SessionsCounter::count(), 6);
}

TEST_F(MapServices, TheFriendsTopCompletesAtOnceWithWhatIsCached) {
  auto* top = vantrel::leaderboard::GameTopHelper::getInstance();
  int completes = 0;
  const auto listener =
      foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++completes; });
  top->addEventListener(foundation::events::Event::COMPLETE, listener);
  EXPECT_FALSE(top->friendsTopCache().has_value());
  top->friendsTop();
  EXPECT_EQ(completes, 1);
  top->setFriendsTopCache(std::vector{std::make_shared<vantrel::social::SocialUser>(12)}, 2);
  top->friendsTop();
  EXPECT_EQ(completes, 2);
  ASSERT_EQ(top->friendsTopCache()->size(), 1u);
  EXPECT_EQ(top->friendsTopCache()->front()->level, 12);
  EXPECT_EQ(top->positionChanges(), 2);
  // The listener captures a local counter by reference, so it must leave the helper before the
  // test returns.
  top->removeEventListener(foundation::events::Event::COMPLETE, listener);
}

}  // namespace
