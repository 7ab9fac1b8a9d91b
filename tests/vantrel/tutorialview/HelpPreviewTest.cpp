/*
 * Checks the catalogue of help entries and the helper that opens a help dialog when a move ends.
 * The catalogue tests look entries up by id, with and without extra entries registered at run
 * time. In the preview tests a moveEnd event makes the helper compare the camera's index and move
 * count with the level's records; when one is due it locks the board through the timeline and
 * opens the dialog, whose callback unlocks the board. The camera, timeline and dialog manager are
 * small subclasses that supply or record these values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/tutorial/HelpObject.h"
#include "vantrel/tutorial/MechanicsPreviewHelper.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using vantrel::tutorial::HelpObject;

// Entries are compared by address, so a lookup has to return the shared catalogue object and not
// an equal copy. The ids without an entry here give NONE rather than null, which is why found can
// be read without a check.
TEST(HelpObjects, TheCatalogueAnswersEachIdWithItsEntryAndNoneOtherwise) {
  struct Case {
    int id;
    const HelpObject* entry;
    int fieldSize;
    const char* gfxArmature;
    const char* commonArmature;  // null: none
  } cases[] = {
      {15, HelpObject::BOOSTER_PETARD, 3, "_boosterPetard", "_boosterPetard"},
      {2, HelpObject::MATCH_4, 5, "_4InLine", nullptr},
      {1, HelpObject::MATCH_3, 3, "_match3", nullptr},
      {55, HelpObject::PORTAL, 5, "_teleporAndCloud", nullptr},
      {45, HelpObject::BOOSTER_LOLLIPOP, 5, "_boosterLollipop", "_boosterLollipop"},
      {43, HelpObject::FLOWER_REGULAR, 3, "_flowerOrangeAndPurpleColor", nullptr},
      {0, HelpObject::NONE, 3, "_none", nullptr},
      {7, HelpObject::NONE, 3, "_none", nullptr},
      {8, HelpObject::NONE, 3, "_none", nullptr},
      {10, HelpObject::NONE, 3, "_none", nullptr},
      {35, HelpObject::NONE, 3, "_none", nullptr},
      {99, HelpObject::NONE, 3, "_none", nullptr},
      {-1, HelpObject::NONE, 3, "_none", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const HelpObject* found = HelpObject::getStartingHelpObjectById(c.id);
    EXPECT_EQ(found, c.entry);
    EXPECT_EQ(found->fieldSize, c.fieldSize);
    EXPECT_EQ(found->gfxAramature, c.gfxArmature);
    EXPECT_EQ(found->commonArmature.has_value(), c.commonArmature != nullptr);
    if (c.commonArmature) { EXPECT_EQ(*found->commonArmature, c.commonArmature); }
  }
  // A repeated id would collapse in the set and lower the count. The armature's name is tied to
  // the animation's by a leading underscore: animation "match3" goes with armature "_match3".
  std::set<int> ids;
  for (const HelpObject* entry : HelpObject::ALL) {
    ids.insert(entry->id);
    EXPECT_EQ(entry->gfxAramature, "_" + entry->gfxAnimation);
    EXPECT_TRUE(entry->fieldSize == HelpObject::SIZE_3 || entry->fieldSize == HelpObject::SIZE_5);
  }
  EXPECT_EQ(ids.size(), 52u) << "unique ids";
  EXPECT_EQ(HelpObject::ALL.front(), HelpObject::NONE);
  EXPECT_EQ(HelpObject::ALL.back(), HelpObject::FLOWER_REGULAR);
}

// Id 7 is free, so the extra entry answers for it; id 15 is taken, so the catalogue's entry still
// wins although the registration is accepted without an error.
TEST(HelpObjects, ExtraPreviewsFillFreeIdsButNeverReplaceTheCatalogue) {
  HelpObject::addStartingHelpObject(std::make_shared<HelpObject>(7, HelpObject::SIZE_3, "demo", "previewSwap"));
  HelpObject::addStartingHelpObject(std::make_shared<HelpObject>(15, HelpObject::SIZE_5, "demo", "previewSwap"));
  EXPECT_EQ(HelpObject::getStartingHelpObjectById(7)->gfxAnimation, "previewSwap");
  EXPECT_EQ(HelpObject::getStartingHelpObjectById(15), HelpObject::BOOSTER_PETARD);
  // The extra entries are held statically and would outlive this test; left in place, id 7 would
  // no longer answer NONE in the catalogue test.
  HelpObject::clearStartingHelpObjects();
  EXPECT_EQ(HelpObject::getStartingHelpObjectById(7), HelpObject::NONE);
}

// --- the preview after a move ---

namespace view = vantrel::game::timeline::actions::view;
using Params = vantrel::windows::dialogManager::dialogWindowParams::HelpDialogParams;

// The test sets both numbers directly, so a case can jump to a given camera and move without
// playing the moves before it.
struct Camera : vantrel::game::camera::CameraController {
  int index = 0;
  int moves = 0;
  int getCurrentCameraIndex() const override { return index; }
  int getMovesCountSinceCurrentCameraWasSet() const override { return moves; }
};
// Turns lock and unlock actions into text so that their order, flag and delay can be compared in
// one go; other actions are ignored. std::to_string prints six decimals, hence "0.000000" in the
// expectations.
struct Timeline : vantrel::game::timeline::GameTimeline {
  std::vector<std::string> added;
  void addAction(ActionPtr action, float delay) override {
    if (auto* off = dynamic_cast<view::DeactivateFieldAction*>(action.get()))
      added.push_back("lock " + off->lockFlag() + " after " + std::to_string(delay));
    else if (auto* on = dynamic_cast<view::ActivateFieldAction*>(action.get()))
      added.push_back("unlock " + on->unlockFlag() + " after " + std::to_string(delay));
  }
};
// Records the request and opens nothing. The cast yields null when the parameters are of another
// type, so a test checks the pointer before reading it.
struct Dialogs : vantrel::windows::dialogManager::DialogManager {
  std::vector<std::pair<std::string, std::shared_ptr<Params>>> opened;
  void createWindow(const std::string& name, std::shared_ptr<foundation::Object> params = nullptr,
                    bool /*top*/ = false) override {
    opened.emplace_back(name, std::dynamic_pointer_cast<Params>(params));
  }
};

// The fixture owns the collaborators and the helper gets raw pointers to them, so they must
// outlive its use of them.
struct PreviewTest : ::testing::Test {
  std::shared_ptr<foundation::events::EventDispatcher> bus = std::make_shared<foundation::events::EventDispatcher>();
  std::shared_ptr<vantrel::DataSources> level = std::make_shared<vantrel::DataSources>();
  std::shared_ptr<Camera> camera = std::make_shared<Camera>();
  std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
  std::shared_ptr<Dialogs> dialogs = std::make_shared<Dialogs>();
  std::shared_ptr<vantrel::tutorial::MechanicsPreviewHelper> helper =
      std::make_shared<vantrel::tutorial::MechanicsPreviewHelper>();

  // The records are pasted in before the closing brace and so must bring their own leading comma;
  // an empty string leaves the level without a "tutorials" key. The pointers are set before
  // initialize, so the helper has its collaborators when it starts.
  void load(const std::string& records) {
    level->parseData(R"({"schema":{"width":1,"height":1,"cells":[{"x":0,"y":0,"cfg":{}}]},)"
                     R"("balance":{},"requirements":[])" +
                     records + "}");
    helper->_ed = bus.get();
    helper->_dataSources = level.get();
    helper->_dialogManager = dialogs.get();
    helper->_cameraController = camera.get();
    helper->_gameTimeline = timeline.get();
    helper->initialize();
  }
  // The camera is set before the event goes out, because the helper reads its index and move count
  // while handling moveEnd.
  void moveEnd(int cameraIndex, int moves) {
    camera->index = cameraIndex;
    camera->moves = moves;
    foundation::events::Event event("moveEnd");
    bus->dispatchEvent(event);
  }
};

TEST_F(PreviewTest, ALevelWithoutRecordsNeverOpensTheDialog) {
  load("");
  for (int move = 0; move < 4; ++move) moveEnd(0, move);
  EXPECT_TRUE(dialogs->opened.empty());
  EXPECT_TRUE(timeline->added.empty());
}

// Each record shows once a run, after the n-th move since its camera became
// current; the board stays locked until the dialog closes.
TEST_F(PreviewTest, ADuePreviewShowsOnceWithTheBoardFrozenUntilTheDialogCloses) {
  auto* repository = vantrel::domain::M3Repository::getInstance();
  ASSERT_NE(repository, nullptr);
  // The repository is a singleton, so the level number is remembered here and put back at the end
  // of the test.
  const int before = repository->currentLevel();
  repository->currentLevel(12);
  load(R"(,"tutorials":[{"camera":0,"mechanic":1,"move":0},{"camera":0,"mechanic":2,"move":2},)"
       R"({"camera":0,"mechanic":3,"move":2},{"camera":1,"mechanic":15,"move":1},{"camera":1,"mechanic":4,"move":3}])");
  moveEnd(0, 1);
  EXPECT_TRUE(dialogs->opened.empty()) << "not yet due";
  // Mechanics 2 and 3 are both due after this move, but just one dialog opens, for the record that
  // comes first.
  moveEnd(0, 2);
  ASSERT_EQ(dialogs->opened.size(), 1u);
  EXPECT_EQ(dialogs->opened[0].first, vantrel::windows::dialogManager::DialogList::GAME_HELP);
  ASSERT_NE(dialogs->opened[0].second, nullptr);
  EXPECT_EQ(dialogs->opened[0].second->tutorialId, 2) << "the first unwatched record";
  EXPECT_EQ(dialogs->opened[0].second->level, 12);
  EXPECT_EQ(timeline->added, std::vector<std::string>{"lock DEFAULT after 0.000000"});
  ASSERT_TRUE(dialogs->opened[0].second->callback);
  dialogs->opened[0].second->callback();
  EXPECT_EQ(timeline->added.back(), "unlock FORCE_ALL after 0.000000");

  // The same move again opens nothing: showing mechanic 2 used up mechanic 3 as well, so two
  // records on one move never open one after the other.
  moveEnd(0, 2);
  EXPECT_EQ(dialogs->opened.size(), 1u) << "both records of that move are watched";
  moveEnd(1, 1);
  ASSERT_EQ(dialogs->opened.size(), 2u);
  EXPECT_EQ(dialogs->opened[1].second->tutorialId, 15);
  moveEnd(1, 1);
  EXPECT_EQ(dialogs->opened.size(), 2u) << "once a run";

  helper->destroy();
  // Mechanic 4 is due on this move and has not been shown, so the silence comes from destroy and
  // not from a lack of records.
  moveEnd(1, 3);
  EXPECT_EQ(dialogs->opened.size(), 2u) << "not listening once destroyed";
  EXPECT_EQ(level->mechanicsPreview()->getPreviewMechanicId(0, 0), 1) << "the start's record is the level state's";
  repository->currentLevel(before);
}

// The dialog may close after the level's context has gone.
TEST_F(PreviewTest, AClosingAfterTheHelperIsGoneDoesNothing) {
  load(R"(,"tutorials":[{"camera":0,"mechanic":2,"move":1}])");
  moveEnd(0, 1);
  ASSERT_EQ(dialogs->opened.size(), 1u);
  // This copy keeps the parameters and their callback usable after the helper is gone. The
  // callback must notice that by itself, since nothing tells the dialog.
  auto params = dialogs->opened[0].second;
  helper->destroy();
  helper.reset();
  // Opening the dialog left a lock entry; it is cleared so that the final check sees just what the
  // callback adds.
  timeline->added.clear();
  params->callback();
  EXPECT_TRUE(timeline->added.empty());
}

// Nothing could unlock the board again: nothing is locked, and the record waits.
TEST_F(PreviewTest, WithoutADialogManagerTheBoardIsNeverLocked) {
  load(R"(,"tutorials":[{"camera":0,"mechanic":2,"move":1}])");
  // This must follow load, which sets the pointer.
  helper->_dialogManager = nullptr;
  moveEnd(0, 1);
  EXPECT_TRUE(timeline->added.empty());
  // The record still answers with its mechanic, so it was not marked as watched and can be shown
  // later.
  EXPECT_EQ(level->mechanicsPreview()->getPreviewMechanicId(0, 1), 2);
}

}  // namespace
