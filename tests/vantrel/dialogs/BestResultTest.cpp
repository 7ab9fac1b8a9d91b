/*
 * Drives the best-result window against a simulated social network and checks what comes out of
 * it: the column texts and animations, the analytics, the stored posting mark and how often the
 * level is finished. The fixture prepares a temporary data folder, the COMMON graphics and one
 * friend, and open() then creates the window with a level that counts its finishes. Opening and
 * closing take time, so the tests run 0.6 seconds before they expect the columns to play or a
 * closed window to be gone. The simulator's answer to a post is chosen before the window is
 * opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "SocialFixture.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "host/system/PreferencesStore.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/windows/BestResultDialog.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using dialogtest::SocialNetworkSimulator;
using vantrel::windows::BestResultDialog;
using vantrel::windows::dialogManager::DialogList;
using vantrel::windows::dialogManager::dialogWindowParams::BestResultWindowParams;
using Answer = SocialNetworkSimulator::Answer;

// A won level that only counts how often it is finished.
class WonLevel : public vantrel::state::LevelState {
 public:
  explicit WonLevel(int level) : LevelState(level, nullptr) {}
  // The base is not called, so finishing does nothing beyond the count, which the tests compare
  // with exactly 0 or 1.
  void finishState() override { ++finished; }
  int finished = 0;
};

// Reads the text a rig bone carries, from the first child of its slot. A null clip, a missing
// slot, an empty slot or a first child that is not a text field gives "-", so a check fails with a
// readable value instead of a crash.
std::string slotText(vantrel::loader::RigAnimationClip* clip, const char* bone) {
  auto* slot = clip ? clip->getBoneSlot(bone) : nullptr;
  auto* field = slot && slot->numChildren() ? dynamic_cast<lumen::text::TextField*>(slot->getChildAt(0)) : nullptr;
  return field ? field->text() : std::string("-");
}

struct BestResultTest : dialogtest::SocialTest {
  std::shared_ptr<WonLevel> level = std::make_shared<WonLevel>(12);
  std::shared_ptr<vantrel::social::SocialUser> beaten;
  std::string folder;

  void SetUp() override {
    SocialTest::SetUp();
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/m3-best-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    // The path is set first, so the reload and the local data after it start with this test's
    // folder in place.
    host::system::DataFolder::setInternalPath(folder);
    host::system::PreferencesStore::reload();
    vantrel::domain::LocalData::init("best");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder common;
    common.decode(foundation::Value(dialogtest::packFile("lumenLibs/common.zip")), "COMMON");
    // The library may need some frames to become ready. The loop stops at the first check that
    // finds it so, and after 20 frames it gives up without failing the test here.
    for (int i = 0; i < 20 && !ready("COMMON"); ++i) scene.frame();
    SocialNetworkSimulator::instance().setFriends({pal("a")});
    beaten = social->getFriendInfo("a");
    vantrel::resources::T::setText("bestResultDialog_txtTitle", "New record!");
  }
  void TearDown() override {
    // The base is torn down while the folder still exists, and the path is reset only after the
    // tree is removed.
    SocialTest::TearDown();
    host::system::PreferencesStore::reload();
    host::system::FileLayer::removeTree(folder);
    host::system::DataFolder::setInternalPath("");
  }
  static bool ready(const char* name) {
    auto library = vantrel::loader::AssetManager::getByName(name);
    return library && library->isReady();
  }
  // Without params the friend has 900 and the player 1000, the scores the column test looks for.
  // The cast below is static, so even a record meant to be refused must derive from
  // DialogWindowParams.
  BestResultDialog* open(std::shared_ptr<foundation::Object> params = nullptr) {
    if (!params) params = std::make_shared<BestResultWindowParams>(level, beaten, 900, 1000);
    manager->createWindow(DialogList::BEST_RESULT_DIALOG,
                          std::static_pointer_cast<vantrel::windows::dialogManager::DialogWindowParams>(params));
    return current<BestResultDialog>();
  }
};

TEST_F(BestResultTest, TheColumnsShowBothPlayersAndStartOnlyOnceTheWindowHasOpened) {
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getAnalyticsKey(), "BestResultDialog");
  EXPECT_EQ(dialog->_tfTitle->text(), "New record!");
  EXPECT_TRUE(analytics.has("Viral:BeatFriendWallPost:Proposed"));
  EXPECT_EQ(analytics.designs.back().area, vantrel::analytics::M3Analytics::areaLevel(12));
  EXPECT_NE(journalText().find("sound 18_Rate_up"), std::string::npos);
  ASSERT_NE(dialog->winnerAnimation(), nullptr);
  ASSERT_NE(dialog->loserAnimation(), nullptr);
  EXPECT_EQ(slotText(dialog->winnerAnimation(), "TextScore"), "1000");
  EXPECT_EQ(slotText(dialog->winnerAnimation(), "TextName"), "Mia");
  EXPECT_EQ(slotText(dialog->loserAnimation(), "TextScore"), "900");
  EXPECT_EQ(slotText(dialog->loserAnimation(), "TextName"), "pal a");
  // The avatar (a fallback here) is in before the window has opened.
  EXPECT_FALSE(dialog->columnsPlaying());
  run(0.6);
  ASSERT_TRUE(dialog->opened());
  EXPECT_TRUE(dialog->columnsPlaying());
  EXPECT_EQ(dialog->winnerAnimation()->lastAnimationPlayed(), "AnimColumnWin");
  EXPECT_EQ(dialog->loserAnimation()->lastAnimationPlayed(), "AnimColumnLoss");
}

TEST_F(BestResultTest, EveryWayOutReportsItsButtonAndFinishesTheLevelExactlyOnce) {
  enum class Way { Close, Back, Share };
  struct Case {
    const char* name;
    Way way;
    Answer post;
    const char* button;
    bool stored;
  } cases[] = {
      {"close", Way::Close, Answer::Accept, "btnClose", false},
      {"back key", Way::Back, Answer::Accept, "btnClose", false},
      {"shared", Way::Share, Answer::Accept, "btnShare", true},
      {"post cancelled", Way::Share, Answer::Refuse, "btnShare", false},
      {"post answered after the window went", Way::Share, Answer::Hold, "btnShare", true},
  };
  const std::string key = "data_of_last_posting_a";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new level starts its count at 0. Deleting the key matters as well: the mark stored by
    // "shared" would otherwise still be there for "post cancelled", which expects none.
    level = std::make_shared<WonLevel>(12);
    vantrel::domain::LocalData::getInstance()->deleteKey(key);
    SocialNetworkSimulator::instance().answerPosts(c.post);
    analytics.designs.clear();
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    run(0.6);
    if (c.way == Way::Close) tap(dialog->_buttonClose.get());
    if (c.way == Way::Back) { EXPECT_TRUE(manager->onEscapeButtonClicked()); }
    if (c.way == Way::Share) tap(dialog->_buttonShare.get());
    EXPECT_TRUE(dialog->closed());
    // Presses the close button of a window that is already closed but has not yet been run to its
    // end. The finish count below shows that this adds no second finish.
    tap(dialog->_buttonClose.get());
    run(0.6);
    EXPECT_EQ(manager->currentWindow(), nullptr);
    // Here the window is gone while the level is still unfinished. The acceptance delivered now
    // has to finish the level and store the mark without the window.
    if (c.post == Answer::Hold) {
      EXPECT_EQ(level->finished, 0) << "the level waits for the post";
      EXPECT_TRUE(SocialNetworkSimulator::instance().answerHeld(true));
    }
    EXPECT_EQ(level->finished, 1);
    EXPECT_TRUE(analytics.has(std::string("Interface: BestResultDialog:") + c.button));
    // Agree goes with the press on the share button, Success with the accepted post. The cancelled
    // row therefore has the first without the second, yet its level is finished too.
    EXPECT_EQ(analytics.has("Viral:BeatFriendWallPost:Agree"), c.way == Way::Share);
    EXPECT_EQ(analytics.has("Viral:BeatFriendWallPost:Success"), c.stored);
    EXPECT_EQ(vantrel::domain::LocalData::getInstance()->has(key), c.stored);
    if (c.way == Way::Share) {
      EXPECT_EQ(SocialNetworkSimulator::instance().posts().back().text, "myResultBetter");
      EXPECT_FALSE(manager->isWaitViewVisible()) << "the wait screen goes with the post's answer";
    }
  }
}

TEST_F(BestResultTest, AnotherRecordOrOneWithoutALevelIsLoggedAndTheWindowCloses) {
  // One record of another type, and one of the right type whose level is null.
  const std::shared_ptr<foundation::Object> records[] = {
      std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::AlertDialogParams>(),
      std::make_shared<BestResultWindowParams>(nullptr, beaten, 900, 1000),
  };
  for (const auto& record : records) {
    const auto mark = logMark();
    auto* dialog = open(record);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->refused());
    EXPECT_TRUE(dialog->closed());
    EXPECT_TRUE(logged(mark, "not shown"));
    run(0.6);
    EXPECT_EQ(manager->currentWindow(), nullptr);
  }
  // The designs are not cleared between the records, so this one check covers both.
  EXPECT_FALSE(analytics.has("Viral:BeatFriendWallPost:Proposed"));
}

}  // namespace
