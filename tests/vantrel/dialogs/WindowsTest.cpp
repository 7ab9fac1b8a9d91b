/*
 * Drives dialog windows through a simulated stage and checks what they show at chosen moments. A
 * test asks the manager to create a window by name, picks up the one in front with current(),
 * moves time on with run() or scene.frame(), and reads the window again. Names come from the
 * built-in lists or from small JSON templates, which have to be registered before createWindow can
 * use them. Checks placed right after a call see the start of an animation and those after run() a
 * later stage of it, so the order of these lines carries the meaning. The windows of a test share
 * one dimming layer and one wait screen.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "vantrel/ApplicationConfig.h"
#include "display/display/Quad.h"
#include "display/text/TextField.h"
#include "display/tween/RepeatTimeline.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "vantrel/windows/gamePauseDialog/GamePauseDialog.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/base/DialogWindowClickAreaClose.h"
#include "vantrel/windows/base/DialogWindowWithBilling.h"
#include "vantrel/windows/base/DialogWindowWithTopList.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/WaitLoader.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerAlpha.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"
#include "host/system/SimulatedBilling.h"

using pollek::windows::PollekTemplateDialog;
using vantrel::windows::base::DialogWindowLumen;
using vantrel::windows::dialogManager::CommonDialogList;
using vantrel::windows::dialogManager::DialogList;

namespace {

// A window over a template of the test's own library.
class InlineDialog : public DialogWindowLumen {
 public:
  // build() takes no argument, so the template has to be in the member before the call; the two
  // lines can't be swapped.
  explicit InlineDialog(std::shared_ptr<vantrel::ui::constructor::TemplateData> data) {
    _templateUnversal = std::move(data);
    build();
  }
};

// The template has a canvas but no tweenParams, so a window made from it brings no opening or
// closing of its own. Lookups leave the suffix out: "PopupCanvas_CC" is found as "PopupCanvas".
const char* const NO_ANIMATION = R"({"width":1280,"height":720,"layers":[
  {"type":"sprite","instanceName":"PopupCanvas_CC","layers":[
    {"type":"button","instanceName":"ButtonClose","layers":[{"type":"shape","instanceName":"up","width":40,"height":40}]}]}]})";
// No layer here is called PopupCanvas, which makes canvas() fall back to the window itself.
const char* const NO_CANVAS = R"({"width":1280,"height":720,"layers":[
  {"type":"sprite","instanceName":"Inner","layers":[]}]})";

struct WindowsTest : dialogtest::WindowTest {
  // Registers a window of an inline template under the name.
  void inlineDialog(const std::string& name, const std::string& json) {
    // Library and template paths both derive from the name, so two names never share a library:
    // "NoCanvas" gives lumenLibs/NoCanvas.zip with NoCanvas.json inside.
    const std::string lib = "lumenLibs/" + name + ".zip";
    library({{name + ".json", json}}, lib);
    auto templateData = vantrel::ui::UITemplateManager::getInstance()->getTemplateData(lib, name + ".json");
    // The factory keeps the template data by value. Each call builds a new window, and all windows
    // of that name share the one template.
    manager->helper().registerDialog(name, [templateData] {
      return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<InlineDialog>(templateData));
    });
  }
  static std::shared_ptr<vantrel::windows::dialogManager::dialogWindowParams::LevelStartWindowParams> levelStart() {
    return std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::LevelStartWindowParams>(
        nullptr, 12, nullptr, vantrel::windows::dialogManager::dialogWindowParams::Requirements{}, "");
  }
  // Null when no blocker is visible, so a window has to be open before a test reads through the
  // result. The layer keeps ownership.
  vantrel::windows::dialogManager::blocker::BlockerLayerAlpha* dim() const {
    return layers->clickBlocker->currentVisibleBlocker();
  }
};

TEST_F(WindowsTest, DemoDialogsOpenWithTheirTemplateAnimationsAndCloseToTheNextRequest) {
  manager->createWindow(DialogList::GAME_PAUSE,
                        std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::GamePauseWindowParams>(nullptr, nullptr));
  // This second request has to wait: the pause window stays current until it closes.
  manager->createWindow(DialogList::GAME_START, levelStart());
  auto* pause = current<vantrel::windows::gamePauseDialog::GamePauseDialog>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->getName(), "GamePauseTemplate");
  EXPECT_EQ(pause->currentTemplate()->name(), "pauseDialog_landscape.json");
  // The template's own "open" drives the opening, not the default zoom.
  EXPECT_EQ(pause->tweenOpenClose(), nullptr);
  // 0.6 belongs to the template's opening. The default zoom starts at 0.7, as the alert test
  // checks, so the value also tells the two apart.
  EXPECT_FLOAT_EQ(pause->canvas()->scaleX(), 0.6f);
  ASSERT_NE(dim(), nullptr);
  // The count is of windows using the dim. The open one makes 1; the waiting start dialog adds
  // nothing yet.
  EXPECT_EQ(dim()->useCount(), 1);
  run(0.45);
  EXPECT_TRUE(pause->opened());
  EXPECT_FLOAT_EQ(pause->canvas()->scaleX(), 1);
  EXPECT_NEAR(dim()->background()->alpha(), 0.7f, 1e-3);

  tap(pause->getElement("PopupCanvas.ButtonClose"));
  // closed() turns true when the closing begins, not when its animation ends, which leaves time to
  // press another button on a window that is still on stage.
  EXPECT_TRUE(pause->closed());
  // Presses after the close began are ignored.
  journal.clear();
  tap(pause->getElement("PopupCanvas.ButtonExit"));
  EXPECT_FALSE(pause->exitLocked());
  EXPECT_EQ(journalText(), "");
  // Once the pause window has finished closing, the manager takes up the waiting request by
  // itself, with no further createWindow call.
  run(0.3);
  auto* start = current();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->getName(), "GameStartTemplate");
  // The same dimming blocker, never faded out between the two.
  EXPECT_EQ(dim()->useCount(), 1);
  EXPECT_NEAR(dim()->background()->alpha(), 0.7f, 1e-3);
  // Opened, the start dialog's star runs its idle animation again and again.
  run(0.4);
  ASSERT_TRUE(start->opened());
  auto* star = start->getElement("PopupCanvas.Star_2");
  ASSERT_NE(star, nullptr);
  float largest = 0;
  // The first 76 frames don't count towards the maximum, so an early swing of the star can't pass
  // the check by itself. Frames 76 to 149 remain, 74 in all, and the star has to grow past 1.02
  // within them.
  for (int i = 0; i < 150; ++i) {
    scene.frame();
    if (i > 75) largest = std::max(largest, star->scaleX());
  }
  EXPECT_GT(largest, 1.02f);
}

TEST_F(WindowsTest, DemoDialogsPickTheirVariantByScreenShapeInBothBuilds) {
  struct Case {
    const char* runType;
    int width, height;
    const char* variant;
  };
  const Case cases[] = {{"desktop", 1280, 720, "levelStartDialog_landscape.json"},
                        {"desktop", 720, 1280, "levelStartDialog_portrait.json"},
                        {"mobile", 1280, 720, "levelStartDialog_landscape.json"},
                        {"mobile", 720, 1280, "levelStartDialog_portrait.json"}};
  // In these cases the variant follows from the stage's shape and not from the run type: 1280x720
  // gives landscape and 720x1280 portrait for desktop and mobile alike.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.runType) + " " + c.variant);
    // Run type and stage size are set before createWindow, because the window has already picked
    // its variant when the call returns.
    vantrel::ApplicationConfig::getInstance()->applicationType(c.runType);
    stage(c.width, c.height);
    manager->createWindow(DialogList::GAME_START, levelStart());
    auto* window = current();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentTemplate()->name(), c.variant);
    // closeAll() starts the closing and the half second lets it end, so the next case's window
    // opens at once instead of queueing behind this one.
    manager->closeAll();
    run(0.5);
  }
}

TEST_F(WindowsTest, WithoutTemplateAnimationsTheDefaultZoomRunsAndAResizeEndsItAtOnce) {
  manager->createWindow(CommonDialogList::ALERT_DIALOG);
  auto* alert = current();
  ASSERT_NE(alert, nullptr);
  // A length of 0 means that the template has nothing to play. The window then uses its own zoom,
  // held in tweenOpenClose(), and has no time line.
  EXPECT_EQ(alert->playOpenTween(), 0);
  EXPECT_EQ(alert->currentTimeLine(), nullptr);
  ASSERT_NE(alert->tweenOpenClose(), nullptr);
  EXPECT_FLOAT_EQ(alert->canvas()->scaleX(), 0.7f);
  EXPECT_FLOAT_EQ(alert->canvas()->alpha(), 0.2f);
  EXPECT_FALSE(alert->opened());
  // No time is run between creation and resize, so it is the resize and not the clock that brings
  // the zoom to its end state.
  resize(1000, 700);
  EXPECT_TRUE(alert->opened());
  EXPECT_EQ(alert->tweenOpenClose(), nullptr);
  EXPECT_FLOAT_EQ(alert->canvas()->alpha(), 1);

  // Closing twice: one animation, one sound, two log lines.
  const auto mark = logMark();
  journal.clear();
  alert->close();
  alert->close();
  EXPECT_EQ(journalText(), "sound window_close");
  size_t closes = 0;
  // Counting starts at the mark to leave out lines from earlier in the run. Both close() calls
  // write a line, though the second starts neither a sound nor an animation.
  for (size_t i = mark; i < foundation::MemoryLog::instance().lines().size(); ++i)
    if (foundation::MemoryLog::instance().lines()[i].find("Close: AlertDialog") != std::string::npos) ++closes;
  EXPECT_EQ(closes, 2u);
  run(0.4);
  EXPECT_EQ(manager->currentWindow(), nullptr);
  // The window is gone after the first 0.4 s. The dim is checked after another 0.3 s, when it is
  // no longer visible and has also left its layer.
  run(0.3);
  EXPECT_EQ(dim(), nullptr);
  EXPECT_EQ(layers->clickBlocker->numChildren(), 0);
}

TEST_F(WindowsTest, BadTemplatesAreRefusedWithALogAndTheQueueGoesOn) {
  // The unknown layer type makes the build fail. The manager drops that window and goes on to the
  // next request, so "NoCanvas" opens instead of waiting behind a window that never came.
  inlineDialog("BadDialog", R"({"width":1280,"height":720,"layers":[{"type":"nothing"}]})");
  inlineDialog("NoCanvas", NO_CANVAS);
  // The mark is taken after registration, yet both messages are found behind it: a bad layer is
  // reported when the window is built, not when its template is registered.
  const auto mark = logMark();
  manager->createWindow("BadDialog");
  manager->createWindow("NoCanvas");
  EXPECT_TRUE(logged(mark, "Bad template layer type: nothing"));
  EXPECT_TRUE(logged(mark, "Window BadDialog failed to build"));
  auto* window = current();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getName(), "NoCanvas");
  // Without a "PopupCanvas" the window itself zooms and the wait screen
  // still shows; a layer path the template lacks animates nothing.
  EXPECT_EQ(window->canvas(), window);
  window->hideWhileLoadData();
  EXPECT_TRUE(manager->isWaitViewVisible());
  window->showComleteLoadData();
  EXPECT_FALSE(manager->isWaitViewVisible());
  EXPECT_EQ(window->playOpenForLayer("Nope.Missing"), 0);
  EXPECT_EQ(window->playCloseForLayer("Nope"), 0);
  // The refused window gave its share of the dim back.
  EXPECT_EQ(dim()->useCount(), 1);
}

TEST_F(WindowsTest, AWindowOutlivingItsManagerStillClosesOnItsOwn) {
  manager->createWindow(CommonDialogList::ALERT_DIALOG);
  // current() gives a raw pointer. Taking a shared one keeps the window alive after the manager is
  // gone.
  auto window = std::dynamic_pointer_cast<DialogWindowLumen>(current()->sharedFromThis<DialogWindowLumen>());
  ASSERT_NE(window, nullptr);
  // The repository and the fixture both refer to the manager, so both have to let go of it before
  // the window is truly on its own.
  repository->dialogManager(nullptr);
  manager.reset();
  window->close();
  // No time is run here: without a manager, close() disposes of the window within the call itself.
  EXPECT_TRUE(window->disposed());
  // Fills the fixture's member again, so that code running after the test body doesn't meet a null
  // manager.
  manager = std::make_shared<pollek::windows::PollekDialogManager>();
}

TEST_F(WindowsTest, SingleLayerClosingKeepsTheLayerOutOfWholeTemplateAnimations) {
  inlineDialog("Layers", R"({"width":1280,"height":720,"layers":[
    {"type":"sprite","instanceName":"PopupCanvas_CC","layers":[
      {"type":"sprite","instanceName":"Panel","tweenParams":{"open":[{"duration":0.1,"alpha":0.5}],
        "close":[{"duration":0.1,"alpha":0}]}}]}]})");
  // Later lookups use the path "PopupCanvas.Panel": instance names joined by dots, without the _CC
  // suffix.
  manager->createWindow("Layers");
  auto* window = current();
  ASSERT_NE(window, nullptr);
  auto* panel = window->getElement("PopupCanvas.Panel");
  ASSERT_NE(panel, nullptr);
  run(0.5);
  // The result is the length of the layer's animation in seconds, here the single close step of
  // 0.1.
  EXPECT_NEAR(window->playCloseForLayer("PopupCanvas.Panel"), 0.1f, 1e-4);
  // Running past the 0.1 s lets the time line end. That hides the panel and takes the time line
  // off the window's count.
  run(0.2);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(window->singleLayerTimeLines(), 0u);
  // Panel is the one layer with tweens. While it is closed on its own it is left out, nothing
  // remains to play and the length is 0. After playOpenForLayer() brings it back, the same call
  // gives more than 0.
  EXPECT_EQ(window->playOpenTween(), 0);
  // Opening makes the panel visible at once, before any time is run.
  EXPECT_NEAR(window->playOpenForLayer("PopupCanvas.Panel"), 0.1f, 1e-4);
  EXPECT_TRUE(panel->visible());
  run(0.2);
  EXPECT_GT(window->playOpenTween(), 0);
}

// A shop-like window that waits for billing.
class BillingDialog : public vantrel::windows::base::DialogWindowWithBilling {
 public:
  explicit BillingDialog(std::shared_ptr<vantrel::ui::constructor::TemplateData> data) {
    _templateUnversal = std::move(data);
    build();
  }
  // Counts its calls instead of filling anything, so the test can tell that the content is filled
  // once and not before billing is ready.
  void initialize() override { ++filled; }
  int filled = 0;
};

TEST_F(WindowsTest, BillingWindowsWaitForBillingBehindTheWaitScreen) {
  // waitsFirst describes the moment after creation, while opens, connectOffers and alert describe
  // what follows the store's answer. A null alert means that no message window is looked for.
  struct Case {
    const char* what;
    bool supported;
    bool hold;
    std::optional<std::string> error;
    bool waitsFirst;
    bool opens;
    size_t connectOffers;
    const char* alert;
  };
  // The two failures part ways after closing the shop: "timeout" adds one connection offer and
  // expects no alert, while "store down" adds no offer and shows its own text in an alert.
  const Case cases[] = {
      {"a network without billing opens at once", false, false, std::nullopt, false, true, 0, nullptr},
      {"billing that becomes ready later", true, true, std::nullopt, true, true, 0, nullptr},
      {"a billing time-out closes the window and offers the connection", true, true, "timeout", true, false, 1,
       nullptr},
      {"another billing failure closes it and tells why", true, true, "store down", true, false, 0, "store down"},
  };
  library({{"billing.json", NO_ANIMATION}});
  auto templateData = data("billing.json");
  manager->helper().registerDialog("Shop", [templateData] {
    return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<BillingDialog>(templateData));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store, the billing flags and the list of offers are shared statics that outlast a case,
    // so they are set anew before each window is created.
    auto& store = host::system::SimulatedBilling::instance();
    store.reset();
    store.hold(c.hold);
    store.failWith(c.error);
    // These accessors return references, so the assignment changes the shared flag itself.
    vantrel::services::SocialApi::billingSupported() = c.supported;
    vantrel::services::SocialApi::billingReady() = false;
    vantrel::services::ConnectDialog::offers().clear();
    manager->createWindow("Shop");
    auto* shop = current<BillingDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(manager->isWaitViewVisible(), c.waitsFirst);
    // While the window waits, its canvas is hidden and its content not yet filled.
    EXPECT_EQ(shop->getElement("PopupCanvas")->visible(), !c.waitsFirst);
    EXPECT_EQ(shop->filled, c.waitsFirst ? 0 : 1);
    // Releases the held answer. In the first case nothing was waiting, and the checks below find
    // the window unchanged.
    store.answer();
    EXPECT_FALSE(manager->isWaitViewVisible());
    // shop is a raw pointer, so it is read before time moves on; after that a closed window may be
    // destroyed.
    EXPECT_EQ(shop->filled, c.opens ? 1 : 0);
    EXPECT_EQ(shop->closed(), !c.opens);
    EXPECT_EQ(vantrel::services::ConnectDialog::offers().size(), c.connectOffers);
    // Gives a refused shop time to finish closing, so that the alert behind it becomes the current
    // window.
    run(0.5);
    if (c.alert) {
      auto* alert = current<PollekTemplateDialog>();
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->getName(), "AlertDialog");
      EXPECT_EQ(alert->getTextField("PopupCanvas.tfMessage")->text(), c.alert);
    }
    manager->closeAll();
    run(0.5);
  }
  vantrel::services::SocialApi::billingSupported() = false;
  host::system::SimulatedBilling::instance().reset();
}

TEST_F(WindowsTest, TheGoalPreviewClosesOnTheFirstTouchAfterItOpened) {
  manager->createWindow(DialogList::GAME_GOAL,
                        std::make_shared<vantrel::windows::dialogManager::dialogWindowParams::GameGoalWindowParams>(
                            nullptr, vantrel::windows::dialogManager::dialogWindowParams::Requirements{}));
  auto* goal = current<vantrel::windows::base::DialogWindowClickAreaClose>();
  ASSERT_NE(goal, nullptr);
  // A full press and release while the window is still opening must not close it. The frame after
  // each event lets the engine handle press and release apart.
  scene.engine.pointerDown(10, 10);
  scene.frame();
  scene.engine.pointerUp(10, 10);
  scene.frame();
  EXPECT_FALSE(goal->closed());
  run(0.5);
  ASSERT_TRUE(goal->opened());
  // The press alone closes the window, without waiting for the release.
  scene.engine.pointerDown(10, 10);
  scene.frame();
  EXPECT_TRUE(goal->closed());
  scene.engine.pointerUp(10, 10);
  scene.frame();
}

// A window with a friends panel whose resting place is x = 300, the position to which the slide
// returns. The panel is kept in a member as well as in the display tree, so that a test can read
// it.
class TopListDialog : public vantrel::windows::base::DialogWindowWithTopList {
 public:
  explicit TopListDialog(std::shared_ptr<vantrel::ui::constructor::TemplateData> data) {
    _templateUnversal = std::move(data);
    build();
    panel = std::make_shared<vantrel::windows::FriendsTopPanel>();
    panel->x(300);
    addChild(panel);
    setTopList(panel);
  }
  std::shared_ptr<vantrel::windows::FriendsTopPanel> panel;
};

TEST_F(WindowsTest, TheFriendsTopSlidesInAfterFillingAndOutBeforeTheWindowCloses) {
  library({{"top.json", NO_ANIMATION}});
  auto templateData = data("top.json");
  manager->helper().registerDialog("Top", [templateData] {
    return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<TopListDialog>(templateData));
  });
  manager->createWindow("Top");
  auto* window = current<TopListDialog>();
  ASSERT_NE(window, nullptr);
  // Copying the shared pointer keeps the panel readable after the window has closed, which the
  // last checks rely on.
  auto panel = window->panel;
  EXPECT_EQ(panel->dialog(), window);
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
  window->animateOpenFriendsPanel();
  // The slide starts at x = 40, left of the resting place, and half a second later it has reached
  // 300 with full alpha.
  EXPECT_FLOAT_EQ(panel->x(), 40);
  run(0.5);
  EXPECT_FLOAT_EQ(panel->x(), 300);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);
  EXPECT_EQ(panel->openAnimationsCompleted, 1);

  // A relayout during the slide-in ends it at once.
  window->animateOpenFriendsPanel();
  run(0.1);
  resize(1100, 700);
  EXPECT_FLOAT_EQ(panel->x(), 300);
  EXPECT_FLOAT_EQ(panel->alpha(), 1);

  window->animateCloseFriendsPanel();
  // Touches are shut off as soon as the slide-out begins, before the window counts as closed.
  EXPECT_FALSE(window->touchable);
  run(0.1);
  EXPECT_FALSE(window->closed());
  // The window waits for its panel: after 0.1 s it is still open, after 0.1 + 0.15 = 0.25 s it is
  // closed.
  run(0.15);
  EXPECT_TRUE(window->closed());
  run(0.2);
  EXPECT_NEAR(panel->x(), 40, 0.5);
  EXPECT_NEAR(panel->alpha(), 0, 1e-3);
}

}  // namespace
