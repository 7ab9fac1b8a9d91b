/*
 * Drives a dialog manager through scripted steps and compares the events, sounds, wheel switches
 * and visible windows that result. TestManager stores the completion callbacks of the open and
 * close animations instead of playing them, so a window stays opening or closing until a step runs
 * its callback. The manager builds FakeWindow objects through FakeHelper's registrations, and
 * these call back into the manager for tweens, sounds and the end of closing. The tests share one
 * fixture, which wires a fresh stage, bus and journal to the manager before starting it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "DialogFixture.h"
#include "display/display/Sprite.h"
#include "foundation/errors/Error.h"
#include "support/ErrorText.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/windows/dialogManager/DialogManagerHelper.h"
#include "display/display/Quad.h"
#include "vantrel/windows/dialogManager/WaitLoader.h"

using vantrel::windows::dialogManager::DialogManager;
using vantrel::windows::dialogManager::DialogManagerHelper;
using vantrel::windows::dialogManager::DialogQueueNodePtr;
using vantrel::windows::dialogManager::IDialogWindow;

namespace {

// Lets windows, which the manager creates by type, reach the running fixture's journal. SetUp
// points it there, so it is valid only while that fixture lives.
std::vector<std::string>* gJournal = nullptr;

// A window whose open and close animations end when the test says so.
class FakeWindow : public lumen::display::Sprite, public IDialogWindow {
 public:
  bool closed() const override { return _closed; }
  bool opened() const override { return _opened; }
  void updateVisibility(bool value) override { visible(value); }
  // Needs setDialogManager to have run first, since it uses _manager. Node and name are stored
  // before the throw for "Broken", so the half-built window can still be identified, and the throw
  // comes ahead of the tween and the sound, so neither is requested.
  void setNode(const DialogQueueNodePtr& node) override {
    _node = node;
    name(node->windowName);
    if (node->windowName == "Broken") throw foundation::errors::Error("required element tfTitle missing");
    _manager->createOpenTween(*this, foundation::Callback<void()>::lambda([this] { _opened = true; }));
    _manager->playOpenSound();
  }
  std::string getName() const override { return name(); }
  std::string getAnalyticsKey() const override { return name(); }
  // A second call while closing does nothing: no second sound is played and the pending callback
  // is not replaced. The window stays in place until that callback runs.
  void close() override {
    if (_closed) return;
    _closed = true;
    _manager->createCloseTween(*this, foundation::Callback<void()>::lambda([this] {
      // Holds a reference across both calls, so the object is still alive for dispose() even if
      // dialogOnClose lets go of the other references.
      auto keep = sharedFromThis<FakeWindow>();
      _manager->dialogOnClose(this);
      dispose();
    }));
    _manager->playCloseSound();
  }
  void setDialogManager(DialogManager* manager) override { _manager = manager; }
  lumen::display::DisplayObject* getDialogContainer() override { return this; }
  std::string getDialogContainerName() const override { return "default"; }
  double getDialogScale() const override { return 1; }
  void updateAlign() override {}
  // Logs before closing, so the journal tells a window that was really asked from a key press the
  // manager swallowed by itself.
  bool onEscapeButtonClicked() override {
    gJournal->push_back("back " + name());
    close();
    return true;
  }
  float playOpenTween() override { return 0; }
  float playCloseTween() override { return 0; }
  void playIdleTween() override {}
  DialogQueueNodePtr getQueueNode() const override { return _node; }
  void abandon() override { dispose(); }

 private:
  DialogManager* _manager = nullptr;
  DialogQueueNodePtr _node;
  bool _closed = false;
  bool _opened = false;
};

// A window of the top dialog layer (the error and connection dialogs are).
class FakeTopWindow : public FakeWindow {
 public:
  std::string getDialogContainerName() const override { return "top"; }
};

// "Broken" is registered so that it passes the name lookup and fails only in setNode.
// "ConnectDialog" is an ordinary FakeWindow here, so it lands on the dialog layer and appears in
// shown(), while "Error" goes to the top layer and does not.
class FakeHelper : public DialogManagerHelper {
 public:
  using DialogManagerHelper::DialogManagerHelper;
  void registerDialogs() override {
    for (const char* name : {"A", "B", "C", "ConnectDialog", "Broken"}) registerDialog<FakeWindow>(name);
    registerDialog<FakeTopWindow>("Error");
  }
};

// Animations end on the test's word, by window name.
class TestManager : public DialogManager {
 public:
  void initHelper() override { _lumenHelper = std::make_unique<FakeHelper>(this); }
  // Keeps the callback under the window's name and returns no tween. A later window of the same
  // name overwrites an entry that was never run, so a script can only end the newest opening of a
  // name.
  TweenPtr createOpenTween(IDialogWindow& window, foundation::Callback<void()> onComplete) override {
    opens[window.getName()] = onComplete;
    return nullptr;
  }
  TweenPtr createCloseTween(IDialogWindow& window, foundation::Callback<void()> onComplete) override {
    closes[window.getName()] = onComplete;
    return nullptr;
  }
  // Copies the callback and erases its entry before the call, because the call may open further
  // windows, and an entry they store under the same name must survive. A name with nothing pending
  // makes at() throw, so a wrong script fails instead of passing quietly.
  void end(std::map<std::string, foundation::Callback<void()>>& pending, const std::string& name) {
    auto callback = pending.at(name);
    pending.erase(name);
    callback();
  }
  std::map<std::string, foundation::Callback<void()>> opens, closes;
};

struct DialogManagerTest : dialogtest::DialogTest {
  std::shared_ptr<TestManager> manager = std::make_shared<TestManager>();
  // RequestSequences reuses this object for all its cases and SetUp does not reset it, so a script
  // that turns the tutorial on has to turn it off again.
  vantrel::tutorial::ITutorialManager tutorial;

  // DialogTest::SetUp replaces the bus, so wire, which hands over a bare pointer to it, must come
  // afterwards.
  void SetUp() override {
    DialogTest::SetUp();
    gJournal = &journal;
    wire(*manager);
    manager->tutorialManager(&tutorial);
    manager->start();
    manager->initWaitView();
  }
  // The dialog layer's windows in order, each marked shown (+) or hidden (-).
  std::string shown() const {
    std::string out;
    for (int i = 0; i < layers->dialogLayer->numChildren(); ++i) {
      auto* w = layers->dialogLayer->getChildAt(i);
      out += (out.empty() ? "" : " ") + w->name() + (w->visible() ? "+" : "-");
    }
    return out;
  }
  // Runs one "verb name" step. Verbs such as "lock" leave the name empty, and for the switches a
  // name other than "on" means off. An unknown verb fails the test but ends only this step.
  void step(const std::string& s) {
    std::istringstream in(s);
    std::string verb, name;
    in >> verb >> name;
    if (verb == "open") {
      manager->createWindow(name);
    } else if (verb == "top") {
      manager->createWindow(name, nullptr, true);
    } else if (verb == "force") {
      manager->forceCreateWindow(name);
    } else if (verb == "close") {
      manager->closeWindow(name);
    } else if (verb == "end") {
      manager->end(manager->closes, name);
    } else if (verb == "opened") {
      manager->end(manager->opens, name);
    } else if (verb == "lock") {
      manager->lockAddDialogs();
    } else if (verb == "unlock") {
      manager->unlockAddDialogs();
    } else if (verb == "showing") {
      manager->showEnabled(name == "on");
    } else if (verb == "closeAll") {
      manager->closeAll();
    } else if (verb == "back") {
      // The argument is evaluated before the push, so a window's own "back A" line comes ahead of
      // "back taken".
      journal.push_back(std::string("back ") + (manager->onEscapeButtonClicked() ? "taken" : "passed"));
    } else if (verb == "tutorial") {
      tutorial.tutorialStarted = name == "on";
    } else if (verb == "wait") {
      manager->setWaitScreenVisible(name == "on");
    } else {
      FAIL() << "unknown step " << s;
    }
  }
};

TEST_F(DialogManagerTest, RequestSequences) {
  struct Case {
    const char* what;
    std::vector<const char*> steps;
    // Opening onto an empty stack gives scroll_disable, and opening over another window gives no
    // wheel event. When a window has closed, scroll_disable means others remain and scroll_enable
    // that it was the last. The window that fails to build gives neither.
    const char* journal;
    const char* shown;
    int queued;
  };
  // Take the row with two requests for A: the first opens at once, the second waits at the head
  // because the name is in use. B, put in front of it, opens over A, and C queues behind. Ending A
  // frees the name, so the waiting A opens over B, which leaves "B- A+" and one queued request, C.
  const Case cases[] = {
      {"an ordinary request waits until the first window has finished closing",
       {"open A", "open B", "opened A", "close A", "end A"},
       "createDialog A | sound window_open | scroll_disable | openDialog A | createDialog B | sound window_close | "
       "scroll_enable | closeDialog A | sound window_open | scroll_disable | openDialog B",
       "B+", 0},
      {"a top request opens over the open window, which shows again once it has gone",
       {"open A", "top B", "close B", "end B"},
       "createDialog A | sound window_open | scroll_disable | openDialog A | createDialog B | sound window_open | "
       "openDialog B | sound window_close | scroll_disable | closeDialog B",
       "A+", 0},
      {"a window stays the current one while it closes: nothing opens behind it before the end",
       {"open A", "close A", "open B"},
       "createDialog A | sound window_open | scroll_disable | openDialog A | sound window_close | createDialog B",
       "A+", 1},
      {"a top request for a name that is open waits at the head and holds the requests behind it",
       {"open A", "top A", "top B", "open C", "close A", "end A"},
       "createDialog A | sound window_open | scroll_disable | openDialog A | createDialog A | createDialog B | "
       "sound window_open | openDialog B | createDialog C | sound window_close | scroll_disable | closeDialog A | "
       "sound window_open | openDialog A",
       "B- A+", 1},
      {"an unregistered name is logged and dropped without an event", {"open X", "top X"}, "", "", 0},
      {"locked adding drops requests after their create event",
       {"lock", "open A", "unlock", "open B"},
       "createDialog A | createDialog B | sound window_open | scroll_disable | openDialog B", "B+", 0},
      {"with showing off requests pile up, top ones in front; the connection dialog still opens; on opens the head",
       {"showing off", "open A", "top B", "top ConnectDialog", "showing on"},
       "createDialog A | createDialog B | createDialog ConnectDialog | sound window_open | scroll_disable | "
       "openDialog ConnectDialog | sound window_open | openDialog B",
       "ConnectDialog- B+", 1},
      {"a forced request opens while showing is off; a second one waits until showing is on",
       {"showing off", "force A", "force A", "close A", "end A", "showing on"},
       "createDialog A | sound window_open | scroll_disable | openDialog A | createDialog A | sound window_close | "
       "scroll_enable | closeDialog A | sound window_open | scroll_disable | openDialog A",
       "A+", 0},
      {"closing everything drops the queue: nothing opens afterwards",
       {"open A", "top B", "open C", "open C", "open C", "closeAll", "end A", "end B"},
       "createDialog A | sound window_open | scroll_disable | openDialog A | createDialog B | sound window_open | "
       "openDialog B | createDialog C | createDialog C | createDialog C | sound window_close | sound window_close | "
       "scroll_disable | closeDialog A | scroll_enable | closeDialog B",
       "", 0},
      {"the back key: passed without a window, taken and ignored while opening, then closes the open dialog",
       {"back", "open A", "back", "opened A", "back", "back", "end A"},
       "back passed | createDialog A | sound window_open | scroll_disable | openDialog A | back taken | back A | "
       "sound window_close | back taken | back taken | scroll_enable | closeDialog A",
       "", 0},
      {"the back key is swallowed during a tutorial and under the wait screen",
       {"open A", "opened A", "tutorial on", "back", "tutorial off", "wait on", "back", "wait off", "back"},
       "createDialog A | sound window_open | scroll_disable | openDialog A | back taken | back taken | back A | "
       "sound window_close | back taken",
       "A+", 0},
      {"a window that fails to build is taken down and the next request opens",
       {"open Broken", "open B"},
       "createDialog Broken | closeDialog Broken | createDialog B | sound window_open | scroll_disable | openDialog B",
       "B+", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp once, so each case undoes the previous set-up first, and
    // the framework's own TearDown matches the last one. The new manager must exist before SetUp,
    // which wires and starts it; a fresh one carries over no queue, lock or open window.
    TearDown();
    journal.clear();
    manager = std::make_shared<TestManager>();
    SetUp();
    for (const char* s : c.steps) step(s);
    EXPECT_EQ(journalText(), c.journal);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(manager->queueWindowsCount(), c.queued);
  }
}

TEST_F(DialogManagerTest, WindowsAreLookedUpByNameAndOnlyRegisteredNamesAreKnown) {
  EXPECT_TRUE(manager->hasWindow("A"));
  EXPECT_FALSE(manager->isDialogRegisted("X"));
  EXPECT_EQ(manager->currentWindow(), nullptr);
  step("open A");
  step("top B");
  ASSERT_NE(manager->getWindow("A"), nullptr);
  EXPECT_EQ(manager->currentWindow(), manager->getWindow("B"));
  // True although B covers A and A's open animation was never ended: what counts is being on the
  // stack and not closing.
  EXPECT_TRUE(manager->isWindowOpened("A"));
  step("close A");
  // Closing: still on the stack, no longer open.
  EXPECT_FALSE(manager->isWindowOpened("A"));
  EXPECT_NE(manager->getWindow("A"), nullptr);
  step("end A");
  EXPECT_EQ(manager->getWindow("A"), nullptr);
  EXPECT_EQ(manager->windowsCount(), 1u);
}

TEST_F(DialogManagerTest, WindowsGoOnTheirLayerAndLeaveItWhenClosed) {
  step("open A");
  step("top Error");
  EXPECT_EQ(layers->dialogLayer->numChildren(), 1);
  ASSERT_EQ(layers->dialogLayerTop->numChildren(), 2);  // the wait screen, then the window
  EXPECT_EQ(layers->dialogLayerTop->getChildAt(1)->name(), "Error");
  step("close Error");
  step("end Error");
  EXPECT_EQ(layers->dialogLayerTop->numChildren(), 1);
}

TEST_F(DialogManagerTest, RegistrationIsCheckedAndTheEngineManagerIsAbstract) {
  EXPECT_EQ(testsupport::errorText([&] { manager->helper().registerDialog<FakeWindow>("A"); }),
            "Dialog A is already registered");
  EXPECT_EQ(testsupport::errorText([&] { manager->helper().registerDialog("D", nullptr); }), "Dialog D has no window class");
  DialogManager engine;
  EXPECT_EQ(testsupport::errorText([&] { engine.createWindow("A"); }), "Override me");
}

TEST_F(DialogManagerTest, TheWaitScreenShowsOnTopAndIsTrackedOnlyOnceItExists) {
  TestManager late;
  const auto mark = logMark();
  late.setWaitScreenVisible(true);
  EXPECT_TRUE(logged(mark, "set wait visible: true"));
  EXPECT_FALSE(late.isWaitViewVisible());
  // One wait screen for the run: a second set-up hides it instead of making another.
  auto* screen = manager->helper().waitLoader();
  ASSERT_NE(screen, nullptr);
  manager->setWaitScreenVisible(true, true, false);
  EXPECT_TRUE(manager->isWaitViewVisible());
  manager->initWaitView();
  EXPECT_EQ(manager->helper().waitLoader(), screen);
  EXPECT_FALSE(screen->background()->visible());
  auto other = std::make_shared<lumen::display::Sprite>();
  layers->dialogLayerTop->addChild(other);
  // The added sprite now lies after the wait screen in the layer, so showing the screen again has
  // to move it to the last index to cover it.
  manager->setWaitScreenVisible(true);
  EXPECT_EQ(layers->dialogLayerTop->getChildAt(layers->dialogLayerTop->numChildren() - 1),
            static_cast<lumen::display::DisplayObject*>(screen));
}

}  // namespace
