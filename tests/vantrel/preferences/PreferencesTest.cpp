/*
 * Checks settings written through LocalData and Cookie against the PreferencesStore both share,
 * where a key is the section name plus the setting's name. The fixture starts each test with a
 * LocalData on section "app". Sets change what is read at once but reach the file later, on a
 * step() or a manualFlush(), so the later tests count file replacements. Those that ask what is
 * really on disk call reload() first.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/system/FileLayer.h"
#include "host/system/PreferencesStore.h"
#include "support/DataFolderFixture.h"
#include "vantrel/domain/Cookie.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/SingletonManager.h"

using host::system::FileLayer;
using host::system::PreferencesStore;
using vantrel::domain::Cookie;
using vantrel::domain::LocalData;

namespace {

class Preferences : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    LocalData::init("app");
    data = LocalData::getInstance();
  }
  void TearDown() override {
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    DataFolderTest::TearDown();
  }
  // Only differences of this count are compared, so a test takes its own starting value first.
  std::uint64_t writes() const { return FileLayer::replaceCount(PreferencesStore::filePath()); }

  LocalData* data = nullptr;
};

}  // namespace

TEST_F(Preferences, AbsentKeysReadAsDefaults) {
  EXPECT_FALSE(data->has("never"));
  EXPECT_EQ(data->getInt("never"), 0);
  EXPECT_EQ(data->getFloat("never"), 0.0);
  EXPECT_EQ(data->getString("never"), "");
}

TEST_F(Preferences, StoreKeysAreTheSectionFollowedByTheKey) {
  Cookie("sync").setInt("localChanged", 1);
  EXPECT_EQ(PreferencesStore::getInt("synclocalChanged"), 1);
  data->setString("language", "de");
  EXPECT_EQ(PreferencesStore::getString("applanguage"), "de");

  // Without an argument the section is "configurator". This replaces the current instance, while
  // the pointer held in data still works on "app".
  LocalData::init();
  LocalData::getInstance()->setString("language", "fr");
  EXPECT_EQ(PreferencesStore::getString("configuratorlanguage"), "fr");
  EXPECT_EQ(data->getString("language"), "de");  // the replaced instance keeps its own section
}

TEST_F(Preferences, DoublesAreWrittenAsTextAndReadBack) {
  data->setFloat("half", 1.5);
  EXPECT_EQ(data->getFloat("half"), 1.5);
  EXPECT_EQ(data->getString("half"), "1.5");
  // A month in milliseconds, beyond a 32-bit integer, with a fraction.
  data->setFloat("month", 2678400000.25);
  // 2678400000 exceeds 2147483647, and .25 is exact in binary, so an exact comparison holds.
  EXPECT_EQ(data->getFloat("month"), 2678400000.25);
  // Not a number as text: the store's float slot.
  Cookie("app").setFloat("slot", 2.5f);
  // With no text under the key, the read falls back to the float slot; "abc" below is text that
  // gives no number and finds no slot, hence 0.
  EXPECT_EQ(data->getFloat("slot"), 2.5);
  data->setString("word", "abc");
  EXPECT_EQ(data->getFloat("word"), 0.0);
}

TEST_F(Preferences, NoTextClearsAValue) {
  data->setString("item", "{\"a\":1}");
  data->setString("item", std::nullopt);
  EXPECT_TRUE(data->has("item"));
  EXPECT_EQ(data->getString("item"), "");
}

TEST_F(Preferences, ClearRemovesEverySection) {
  data->setInt("session_num", 3);
  for (const char* section : {"sync", "amplitude_cookie", "firebase", "GAME_ANALYTICS_SDK"})
    Cookie(section).setInt("k", 1);
  // Called on the "app" instance, yet it empties the sections written through Cookie too.
  data->clear();
  EXPECT_FALSE(data->has("session_num"));
  for (const char* section : {"sync", "amplitude_cookie", "firebase", "GAME_ANALYTICS_SDK"})
    EXPECT_FALSE(Cookie(section).has("k")) << section;
}

TEST_F(Preferences, ABurstOfWritesCostsOneWriteOfTheFile) {
  const std::uint64_t before = writes();
  data->setInt("a", 1);
  data->setFloat("b", 2.0);
  data->setString("c", "3");
  EXPECT_EQ(writes(), before);
  EXPECT_TRUE(data->flushPending());
  step();
  EXPECT_EQ(writes(), before + 1);
  EXPECT_FALSE(data->flushPending());
  step();
  EXPECT_EQ(writes(), before + 1);

  data->setInt("a", 2);
  data->deleteKey("b");  // schedules nothing of its own
  // Writes at once and drops the pending flush, so the step below adds no third write.
  data->manualFlush();
  EXPECT_EQ(writes(), before + 2);
  EXPECT_FALSE(data->flushPending());
  step();
  EXPECT_EQ(writes(), before + 2);
}

TEST_F(Preferences, AnotherProcessReadsWhatOneWrote) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LocalData::getInstance()->setInt("sound_toggle", 1);
    LocalData::getInstance()->setFloat("timeDiff", -2678400000.0);
    // The child never reaches a step() and leaves through _exit, so it must flush by hand.
    LocalData::getInstance()->manualFlush();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The fork gave the child its own copy of memory; the parent sees the child's values only by
  // reading the file again.
  PreferencesStore::reload();
  EXPECT_EQ(data->getInt("sound_toggle"), 1);
  EXPECT_EQ(data->getFloat("timeDiff"), -2678400000.0);
}

TEST_F(Preferences, ASaveStoppedAtAnyStepKeepsTheLastSavedSettings) {
  data->setInt("sync", 1);
  data->setString("odd key\twith\nbreaks", "value\\with\ttabs\n");
  data->manualFlush();
  for (FileLayer::Step stopAt : {FileLayer::Step::TempWritten, FileLayer::Step::Replaced}) {
    data->setInt("sync", 2);
    FileLayer::setFaultHook([stopAt](FileLayer::Step s) {
      if (s == stopAt) throw testsupport::Interrupted();
    });
    EXPECT_THROW(data->manualFlush(), testsupport::Interrupted);
    FileLayer::setFaultHook(nullptr);
    PreferencesStore::reload();
    // Stopped at TempWritten, the file still holds 1; stopped at Replaced, the new file is already
    // in place and holds 2.
    const int expected = stopAt == FileLayer::Step::TempWritten ? 1 : 2;
    EXPECT_EQ(data->getInt("sync"), expected);
    EXPECT_EQ(data->getString("odd key\twith\nbreaks"), "value\\with\ttabs\n");
    // Puts 1 back on disk, the value the next round expects to find if its save is cut short.
    data->setInt("sync", 1);
    data->manualFlush();
  }
}
