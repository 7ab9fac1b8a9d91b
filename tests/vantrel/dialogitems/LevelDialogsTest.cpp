// The goal, help and life-lost dialogs through the title's dialog manager
// over the demo pack: goal items and the boss image, closing by touch or by
// time with the callback once, the help preview's clips and events, the
// hand-over to the lost-level dialog, and records or templates that do not
// fit.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "pollek/windows/PollekGameGoalDialog.h"
#include "support/RecordingAnalytics.h"
#include "vantrel/analytics/AmplitudeTracker.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/resources/T.h"
#include "vantrel/tutorial/HelpObject.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/elements/UIButton.h"
#include "vantrel/windows/GameGoalDialog.h"
#include "vantrel/windows/HelpDialog.h"
#include "vantrel/windows/LooseLifeDialog.h"
#include "vantrel/windows/dialogItems/RequirementCount.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace itemstest {
namespace {

namespace P = vantrel::windows::dialogManager::dialogWindowParams;
using foundation::Value;
using vantrel::game::requirements::LevelRequirement;
using vantrel::resources::T;
using vantrel::tutorial::HelpObject;
using vantrel::windows::dialogManager::DialogList;

// Without a stone argument the goal keeps the stone it was constructed with, which suits kinds
// such as ice or moves that have no colour.
std::shared_ptr<LevelRequirement> goal(const char* type, int count, const char* stone = nullptr) {
  auto g = std::make_shared<LevelRequirement>();
  g->type = type;
  g->count = count;
  if (stone) g->stone = stone;
  return g;
}

// Adds to the item fixture what the level dialogs need: the preview clips and a readable record of
// the tracker's events.
struct LevelDialogsTest : ItemsTest {
  std::vector<std::string> amplitude;
  testsupport::RecordingAnalytics analytics;

  void SetUp() override {
    ItemsTest::SetUp();
    // The help previews' clips: the common library serves both names.
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    for (const char* name : {"COMMON", "GFX"})
      graphics.decode(foundation::Value(dialogtest::packFile("lumenLibs/common.zip")), name);
    // The libraries become ready over several frames. The wait ends after 20 frames at most, so a
    // library that never loads fails the test's own checks instead of hanging the run.
    for (int i = 0; i < 20 && !(ready("COMMON") && ready("GFX")); ++i) scene.frame();
    // Each event becomes one line with only its level and type, for example "AnimPreviewCompleted
    // Level=3 Type=auto". A key that is missing or neither a string nor a number is left out, so
    // the tests can compare whole lines.
    vantrel::analytics::AmplitudeTracker::setSink([this](const std::string& event, const Value& params) {
      std::string line = event;
      for (const char* key : {"Level", "Type"})
        if (params[key].isString() || params[key].isNumber()) line += " " + std::string(key) + "=" + params[key].toString();
      amplitude.push_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it must be taken off before the fixture goes. The
    // starting help objects are static too and would otherwise reach the next test.
    vantrel::analytics::AmplitudeTracker::setSink(nullptr);
    HelpObject::clearStartingHelpObjects();
    ItemsTest::TearDown();
  }
  static bool ready(const char* name) {
    auto library = vantrel::loader::AssetManager::getByName(name);
    return library && library->isReady();
  }
  // The pack's dialog templates with one replaced.
  void replaceTemplate(const std::string& file, const std::string& json) {
    // The whole pack is read again and loaded under its own name, as the dialogs still need the
    // other templates. A file name the pack does not hold is added instead of replacing one.
    vantrel::loader::ZipAssetWrapper pack(dialogtest::packFile("lumenLibs/allDialogLumen.zip"));
    std::map<std::string, std::string> files;
    for (const auto& name : pack.getFileList()) files[name] = pack.getText(name);
    files[file] = json;
    // The templates already loaded are dropped before the changed set goes in.
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    library(std::move(files), "lumenLibs/allDialogLumen.zip");
  }
};

// --- goal dialog ---

struct GoalDialogTest : LevelDialogsTest {
  // Counts the callbacks of every dialog opened in one test, so a second dialog that closes brings
  // it to 2, not back to 1.
  int closings = 0;
  std::shared_ptr<P::GameGoalWindowParams> record(P::Requirements goals) {
    return std::make_shared<P::GameGoalWindowParams>([this] { ++closings; }, std::move(goals));
  }
  // The tests check the returned pointer before using it, since a refused record leaves no current
  // window.
  pollek::windows::PollekGameGoalDialog* open(P::Requirements goals) {
    manager->createWindow(DialogList::GAME_GOAL, record(std::move(goals)), true);
    return current<pollek::windows::PollekGameGoalDialog>();
  }
};

TEST_F(GoalDialogTest, OneItemPerCountedGoalInARowWithTheTitlesTexts) {
  // Five goals give three items: moves and boss_ai get none, and the others keep their order,
  // which makes the texts x10, x5 and x3.
  auto* dialog = open({goal("stone", 10, "red"), goal("moves", 20), goal("ice", 5), goal("boss_ai", 1), goal("stone", 3, "blue")});
  ASSERT_NE(dialog, nullptr);
  const auto& items = dialog->goalItems();
  ASSERT_EQ(items.size(), 3u) << "no items for moves and the computer opponent";
  const float w = items[0]->width();
  EXPECT_GT(w, 0);
  const char* counts[] = {"x10", "x5", "x3"};
  for (std::size_t k = 0; k < items.size(); ++k) {
    // The items stand 10 apart, edge to edge, with the first one's width used for all: offsets 0,
    // w + 10 and 2 * (w + 10).
    EXPECT_NEAR(items[k]->x() - items[0]->x(), k * (w + 10), 0.01) << k;
    EXPECT_EQ(items[k]->_tfCount->text(), counts[k]);
    EXPECT_NE(items[k]->icon(), nullptr) << "an icon of the board screen's atlas";
    EXPECT_EQ(items[k]->parent(), dialog->_containerGoalsItems.get());
  }
  EXPECT_EQ(items[0]->iconName(), "requirementIconRed");
  EXPECT_FALSE(dialog->_bossIcon->visible());
  EXPECT_EQ(dialog->_tfTitle.get(), dialog->getTextField("PopupCanvas.Ribbon.tfTitle")) << "the title's own path";
  EXPECT_EQ(dialog->_tfTitle->text(), T::domainText("gameGoalDialog", "txtTitle"));
  ASSERT_NE(dialog->_tfDescription, nullptr);
  EXPECT_FALSE(dialog->_tfDescription->text().empty());
  auto* row = dialog->_containerGoalsItems.get();
  // The bounds are taken in the row's own coordinates, so a centred row has its middle at 0
  // however wide the items make it.
  const auto bounds = row->getBounds(row);
  EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 1) << "the row is centred on its container";
}

TEST_F(GoalDialogTest, ABossFightShowsTheBossImageAlone) {
  // The boss stands between two counted goals on purpose: it has to suppress the item of the goal
  // before it as well as the one after it.
  auto* dialog = open({goal("stone", 10, "red"), goal("boss_fight", 1), goal("ice", 5)});
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->_bossIcon->visible());
  EXPECT_TRUE(dialog->goalItems().empty());
  EXPECT_EQ(dialog->_containerGoalsItems->numChildren(), 0);
}

TEST_F(GoalDialogTest, ATouchClosesAtOnceAndTheCallbackRunsOnceWhateverComesFirst) {
  auto* dialog = open({goal("stone", 10, "red")});
  ASSERT_NE(dialog, nullptr);
  // One second of the 2.5 s is used up before the touch, so the timer is already running when the
  // dialog closes by hand.
  run(1);
  // The point is near the stage's corner, not on a button, and the checks run before the pointer
  // goes up: the press alone closes the dialog.
  scene.engine.pointerDown(10, 10);
  scene.frame();
  EXPECT_TRUE(dialog->closed());
  EXPECT_EQ(closings, 1);
  scene.engine.pointerUp(10, 10);
  // With the first second this makes 3 s, past the 2.5 s at which a timer left running would have
  // called back again.
  run(2);
  EXPECT_EQ(closings, 1) << "the 2.5 s close was cancelled";
  EXPECT_EQ(manager->currentWindow(), nullptr);

  auto* timed = open({goal("stone", 10, "red")});
  ASSERT_NE(timed, nullptr);
  // 2.4 s and then 2.6 s in all bracket the 2.5 s close from both sides.
  run(2.4);
  EXPECT_FALSE(timed->closed());
  run(0.2);
  EXPECT_TRUE(timed->closed());
  EXPECT_EQ(closings, 2);
}

TEST_F(GoalDialogTest, AnotherRecordIsRefusedAndAGoalOfAnotherKindSkipped) {
  auto mark = logMark();
  // The help record is a valid one, only of the wrong kind for this dialog, so no window may open
  // at all.
  manager->createWindow(DialogList::GAME_GOAL, std::make_shared<P::HelpDialogParams>(3, 1), true);
  EXPECT_EQ(manager->currentWindow(), nullptr);
  EXPECT_TRUE(logged(mark, "GoalTemplate needs a GameGoalWindowParams record"));

  mark = logMark();
  // A plain object in the list costs only its own item. The ice goal behind it is still shown.
  auto* dialog = open({std::make_shared<foundation::Object>(), goal("ice", 5)});
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->goalItems().size(), 1u);
  EXPECT_TRUE(logged(mark, "a goal of another kind is skipped"));
}

TEST_F(GoalDialogTest, ATemplateWithoutTheGoalsContainerOrBossImageStillOpens) {
  replaceTemplate("gameGoalDialog.json",
                  R"({"width":1280,"height":720,"layers":[{"type":"sprite","instanceName":"PopupCanvas_CC","layers":[)"
                  R"({"type":"image","textureName":"dialog_back","instanceName":"back"}]}]})");
  // The two lists take different paths: counted goals look for the goals' container and a boss
  // fight looks for the boss image. The template above has neither, and the checked text is the
  // part both log lines share.
  for (P::Requirements goals : {P::Requirements{goal("stone", 10, "red")}, P::Requirements{goal("boss_fight", 1)}}) {
    const auto mark = logMark();
    auto* dialog = open(goals);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->goalItems().empty());
    EXPECT_TRUE(logged(mark, "GoalTemplate without PopupCanvas."));
    // Three seconds pass the 2.5 s close, which also leaves the manager empty for the next round.
    run(3);
    EXPECT_EQ(manager->currentWindow(), nullptr) << "it still closes by itself";
  }
  EXPECT_EQ(closings, 2);
}

// --- help dialog ---

struct HelpDialogTest : LevelDialogsTest {
  // Runs over all the dialogs of one test, like the goal tests' counter.
  int callbacks = 0;
  vantrel::windows::HelpDialog* open(int level, int id) {
    manager->createWindow(DialogList::GAME_HELP, std::make_shared<P::HelpDialogParams>(level, id, [this] { ++callbacks; }), true);
    return current<vantrel::windows::HelpDialog>();
  }
  void SetUp() override {
    LevelDialogsTest::SetUp();
    // Item 7 has a board clip and a glow clip and uses the size 3 block. Item 8 has the board clip
    // alone and uses the size 5 block. Between them they cover both blocks and both numbers of
    // clips.
    HelpObject::addStartingHelpObject(std::make_shared<HelpObject>(7, HelpObject::SIZE_3, "swap", "previewSwap", "previewGlow"));
    HelpObject::addStartingHelpObject(std::make_shared<HelpObject>(8, HelpObject::SIZE_5, "swap", "previewSwap"));
  }
};

TEST_F(HelpDialogTest, APreviewPlaysItsClipsThreeTimesAndClosesByItself) {
  auto* dialog = open(3, 7);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->helpItem()->id, 7);
  // Compared as a whole list, so a second show event or an early completion event would fail here.
  EXPECT_EQ(amplitude, (std::vector<std::string>{"AnimPreview Level=3"}));
  EXPECT_TRUE(dialog->_block3->visible());
  EXPECT_FALSE(dialog->_block5->visible());
  EXPECT_EQ(dialog->_tfText3->text(), T::domainText("gameStartingHelp", "txtMessage_previewSwap"));
  EXPECT_EQ(dialog->_continueLabel3->text(), T::domainText("gameStartingHelp", "btnOk"));
  ASSERT_NE(dialog->boardClip(), nullptr);
  ASSERT_NE(dialog->commonClip(), nullptr);
  EXPECT_EQ(dialog->_container->numChildren(), 2);
  // Index 1 of two children is the upper one, because later children are drawn over earlier ones.
  EXPECT_EQ(dialog->_container->getChildIndex(dialog->commonClip()), 1) << "the glow above the board";
  // Three plays of one second end at 3 s. The checks at 2.9 s and 3.2 s allow neither two plays
  // nor four.
  run(2.9);
  EXPECT_FALSE(dialog->closed()) << "three plays of one second";
  run(0.3);
  EXPECT_TRUE(dialog->closed());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(amplitude.back(), "AnimPreviewCompleted Level=3 Type=auto");
  // Another second shows that the clip's end does not call back twice.
  run(1);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(HelpDialogTest, ContinueClosesWithTheUsersEventAndItsInterfaceEvent) {
  // Level 11 is the first without a show event, so the list stays empty until the dialog is
  // closed.
  auto* dialog = open(11, 8);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(amplitude.empty()) << "no show event past level 10";
  EXPECT_FALSE(dialog->_block3->visible());
  EXPECT_TRUE(dialog->_block5->visible());
  EXPECT_NE(dialog->boardClip(), nullptr);
  EXPECT_EQ(dialog->commonClip(), nullptr);
  EXPECT_EQ(dialog->_container->numChildren(), 1);
  // Half a second is well before the clips end at 3 s, so the close that follows can only come
  // from the tap.
  run(0.5);
  tap(dialog->_continue5.get());
  EXPECT_TRUE(dialog->closed());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(amplitude, (std::vector<std::string>{"AnimPreviewCompleted Level=11 Type=user"}));
  ASSERT_EQ(analytics.designs.size(), 1u);
  EXPECT_EQ(analytics.designs[0].event, "Interface: TutorTemplate:btnOk");
  EXPECT_EQ(analytics.designs[0].area, vantrel::analytics::M3Analytics::areaLevel(11));
  // In all 4.5 s pass, beyond the 3 s at which the plays would have ended.
  run(4);
  EXPECT_EQ(amplitude.size(), 1u) << "the clip's end after the close sends nothing";
  EXPECT_EQ(callbacks, 1);
}

TEST_F(HelpDialogTest, AnUnknownItemOrAMissingContainerLeavesTheButton) {
  auto mark = logMark();
  // Id 99 was never registered, so the dialog falls back to the NONE item. Its clip cannot be
  // created, yet the size 3 block's button still has to close the dialog.
  auto* dialog = open(2, 99);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->helpItem(), HelpObject::NONE);
  EXPECT_EQ(dialog->boardClip(), nullptr);
  EXPECT_TRUE(logged(mark, "Can't create animation _none of GFX"));
  run(0.5);
  tap(dialog->_continue3.get());
  EXPECT_TRUE(dialog->closed());
  run(0.5);

  replaceTemplate("PopupTutorial.json",
                  R"({"width":1280,"height":720,"layers":[{"type":"sprite","instanceName":"PopupCanvas_CC","layers":[)"
                  R"({"type":"image","textureName":"dialog_back","instanceName":"back"}]}]})");
  mark = logMark();
  // Id 7 is a known item with both clips, so the missing container is the only thing wrong this
  // time.
  dialog = open(2, 7);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(logged(mark, "TutorTemplate without PopupCanvas.ContainerTutorial"));
  run(0.5);
  // The replaced template has no continue button either, which leaves the back key as the way out.
  EXPECT_TRUE(manager->onEscapeButtonClicked()) << "the back key continues";
  EXPECT_TRUE(dialog->closed());
  // One callback came from the tap on the first dialog and one from the back key on the second.
  EXPECT_EQ(callbacks, 2);
  run(0.5);
  manager->createWindow(DialogList::GAME_HELP, std::make_shared<P::GameGoalWindowParams>(nullptr, P::Requirements{}), true);
  EXPECT_EQ(manager->currentWindow(), nullptr) << "another record is refused";
}

// --- life-lost dialog ---

struct LooseLifeTest : LevelDialogsTest {
  // The names of the windows asked for, in order, taken from the manager's create events.
  std::vector<std::string> created;
  void SetUp() override {
    LevelDialogsTest::SetUp();
    using vantrel::windows::dialogManager::DialogEvent;
    bus->addEventListener(DialogEvent::CREATE_DIALOG, foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                            created.push_back(static_cast<DialogEvent&>(e).queueNode->windowName);
                          }));
  }
  vantrel::windows::LooseLifeDialog* open() {
    // The record carries the name and the record of the dialog to open next, which the life-lost
    // dialog passes on when it closes.
    manager->createWindow(DialogList::LOOSE_LIFE_DIALOG,
                          std::make_shared<P::LooseLifeWindowParams>("RetryDialog", std::make_shared<P::LevelLoseWindowParams>(nullptr, false, nullptr, nullptr)));
    return current<vantrel::windows::LooseLifeDialog>();
  }
};

TEST_F(LooseLifeTest, AfterAMomentOrAPressItHandsOverToTheLostLevelDialogOnce) {
  for (const bool press : {false, true}) {
    // The list is emptied on each round, so that both rounds can expect exactly the same two
    // names.
    created.clear();
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->_tfLifeCount->text(), "-1");
    EXPECT_EQ(dialog->_tfDescription->text(), T::domainText("looseLifeDialog", "description"));
    if (press) {
      run(0.5);
      tap(dialog->_tfLifeCount.get());
      EXPECT_TRUE(dialog->closed());
      // The second tap lands on a dialog already closed and must not hand over again.
      tap(dialog->_tfLifeCount.get());
    } else {
      // The close has to fall between 1.4 s and 1.6 s.
      run(1.4);
      EXPECT_FALSE(dialog->closed());
      run(0.2);
      EXPECT_TRUE(dialog->closed());
    }
    // In the press round this brings the total to 2.5 s, past the moment of the timed close. A
    // timer left running would add a second RetryDialog to the list.
    run(2);
    EXPECT_EQ(created, (std::vector<std::string>{"LooseLifeTemplate", "RetryDialog"})) << (press ? "press" : "time");
    ASSERT_NE(manager->currentWindow(), nullptr);
    EXPECT_EQ(manager->currentWindow()->getName(), "RetryDialog");
    // The lost-level dialog is still open and must go before the next round opens its own window.
    manager->closeAll();
    run(0.5);
  }
}

TEST_F(LooseLifeTest, AnotherRecordIsRefused) {
  const auto mark = logMark();
  manager->createWindow(DialogList::LOOSE_LIFE_DIALOG, std::make_shared<P::GameGoalWindowParams>(nullptr, P::Requirements{}));
  EXPECT_EQ(manager->currentWindow(), nullptr);
  EXPECT_TRUE(logged(mark, "LooseLifeTemplate needs a LooseLifeWindowParams record"));
  run(2);
  // The create event is sent even for a refused record, so the dialog's own name is expected here.
  // Only the name of a following dialog must be absent.
  EXPECT_EQ(created, (std::vector<std::string>{"LooseLifeTemplate"})) << "nothing is handed over";
}

}  // namespace
}  // namespace itemstest
