/*
 * Checks how GameResizer writes screen size, orientation and scales into the Repository, and how
 * the application layers are stacked and scaled. The fixture connects a test scene's stage to the
 * repository and records the two resize events in the order they arrive. Tests then drive the
 * resizer directly or by text command and read the results from the repository and the layers. The
 * resizer has to be initialised with a base size, 850 by 640 here, before its scales mean
 * anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "display/display/Stage.h"
#include "display/support/LumenScene.h"
#include "foundation/events/Event.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"

using vantrel::app::ApplicationLayers;
using vantrel::app::GameResizer;
using vantrel::app::M3ApplicationLayers;
using vantrel::app::Repository;

namespace {

struct LayersTest : ::testing::Test {
  displaytest::LumenScene scene;
  // Borrowed from the singleton, so it must not be used after TearDown.
  Repository* repository = nullptr;
  std::vector<std::string> events;
  void SetUp() override {
    vantrel::domain::M3Repository::getInstance();
    repository = Repository::getInstance();
    repository->setStage(scene.lumen->stage());
    for (const char* type : {GameResizer::GAME_RESIZE_EVENT, GameResizer::GAME_RESIZE_FINISH_EVENT})
      resizer().addEventListener(type, foundation::events::EventListener(this, &LayersTest::onEvent));
  }
  void onEvent(foundation::events::Event& e) { events.push_back(e.type()); }
  // Runs before the fixture's members are destroyed, so the singletons go while the scene and its
  // stage still exist.
  void TearDown() override { vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons(); }
  GameResizer& resizer() { return *repository->resizer(); }
};

// Names come in child index order, so comparing the lists checks stacking as well as presence.
std::vector<std::string> childNames(const lumen::display::DisplayObjectContainer& c) {
  std::vector<std::string> names;
  for (int i = 0; i < c.numChildren(); ++i) names.push_back(c.getChildAt(i)->name());
  return names;
}

TEST_F(LayersTest, ResizeWritesSizeOrientationAndScalesThenBothEvents) {
  resizer().init(850, 640);
  // Drops what init itself sent, so that the three resizes below account for exactly six events.
  events.clear();
  struct Case {
    int w, h, storedW, storedH;
    bool portrait;
    float panels, dialog;
  };
  // Panels scale by width over 850 and dialogs by height over 640, so 720 gives 1.125. Each side
  // is raised to at least 32: 5x5 is stored as 32x32, with a dialog scale of 32 / 640 = 0.05.
  // Equal sides do not count as portrait.
  for (const Case& c : {Case{1280, 720, 1280, 720, false, 1280.0f / 850, 1.125f},
                        Case{20, 500, 32, 500, true, 32.0f / 850, 500.0f / 640}, Case{5, 5, 32, 32, false, 32.0f / 850, 0.05f}}) {
    resizer().resize(c.w, c.h);
    EXPECT_EQ(repository->stageWidth(), c.storedW);
    EXPECT_EQ(repository->stageHeight(), c.storedH);
    EXPECT_EQ(repository->isPortrait(), c.portrait);
    EXPECT_FLOAT_EQ(repository->scalePanels(), c.panels);
    EXPECT_FLOAT_EQ(repository->scaleDialog(), c.dialog);
  }
  EXPECT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0], "game_resize");
  EXPECT_EQ(events[1], "game_resize_finish");

  // Off: the events still go, the repository keeps its size.
  resizer().allowAutoResize = false;
  events.clear();
  resizer().resize(999, 999);
  // The 32 is left from the 5x5 case; 999 was not stored.
  EXPECT_EQ(repository->stageWidth(), 32);
  EXPECT_EQ(events, (std::vector<std::string>{"game_resize", "game_resize_finish"}));
}

TEST_F(LayersTest, InitSizesToTheCurrentStage) {
  // The stage size must be set before init, which reads it. The dialog scale is then 800 / 640 =
  // 1.25.
  scene.lumen->stage()->stageWidth = 1000;
  scene.lumen->stage()->stageHeight = 800;
  resizer().init(850, 640);
  EXPECT_EQ(repository->stageWidth(), 1000);
  EXPECT_FLOAT_EQ(repository->scaleDialog(), 1.25f);
}

TEST_F(LayersTest, TheMatch3StackKeepsItsOrderAndIsMadeOnce) {
  M3ApplicationLayers* layers = M3ApplicationLayers::getInstance();
  ASSERT_NE(layers, nullptr);
  EXPECT_EQ(M3ApplicationLayers::getInstance(), layers);
  // The base class lookup returns the same object, so code that knows only ApplicationLayers
  // reaches the match-3 stack.
  EXPECT_EQ(ApplicationLayers::getInstance(), layers);
  EXPECT_EQ(layers->name(), "ApplicationLayers");
  const std::vector<std::string> order = {"",           "LayerMap",          "LayerTree",
                                          "LayerUI",    "LayerTutorialView", "LayerDialogOverlay",
                                          "LayerDialogs", "LayerTutorialViewTop", "LayerStateLoader",
                                          "LayerDialogsTop", "LayerAccrualEffects", "LayerHints"};
  EXPECT_EQ(childNames(*layers), order);
  EXPECT_EQ(layers->getChildAt(0), layers->fieldLayer.get());
  // The click blocker is LayerDialogOverlay, directly below LayerDialogs: above the map and UI
  // layers, but under the dialogs.
  EXPECT_EQ(layers->getChildAt(5), layers->clickBlocker.get());
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  // The base lookup does not create a stack, unlike the match-3 one, so it gives null once the
  // singletons are gone.
  EXPECT_EQ(ApplicationLayers::getInstance(), nullptr);
}

TEST_F(LayersTest, APlainStackIsNotAMatch3One) {
  auto plain = ApplicationLayers::create();
  EXPECT_EQ(childNames(*plain), (std::vector<std::string>{"LayerUI", "LayerDialogOverlay", "LayerDialogs", "LayerStateLoader",
                                                           "LayerDialogsTop", "LayerHints"}));
  // With a plain stack in place the match-3 lookup returns null instead of building a second stack
  // or casting to the wrong type.
  EXPECT_EQ(M3ApplicationLayers::getInstance(), nullptr);
}

TEST_F(LayersTest, ImitatedScreenDrawsBarsAndRejectsBadInput) {
  M3ApplicationLayers* layers = M3ApplicationLayers::getInstance();
  resizer().init(850, 640);
  // A fixed size turns automatic resizing off, so later stage changes do not overwrite the
  // imitated screen. The 0.5 scales the layers, not the stored size, which stays 1024.
  resizer().resizeCommand("1024x768", 0.5f, true);
  EXPECT_FALSE(resizer().allowAutoResize);
  EXPECT_EQ(repository->stageWidth(), 1024);
  EXPECT_TRUE(repository->isMobile());
  EXPECT_FLOAT_EQ(layers->scaleX(), 0.5f);
  ASSERT_TRUE(layers->resizedBounds);
  // The bars must be the last child to lie over the other layers.
  EXPECT_EQ(layers->getChildAt(layers->numChildren() - 1), layers->resizedBounds.get());
  ASSERT_EQ(layers->resizedBounds->numChildren(), 2);
  auto* right = layers->resizedBounds->getChildAt(0);
  auto* bottom = layers->resizedBounds->getChildAt(1);
  // The right bar starts where the imitated screen ends, at 1024, and the bottom one at 768.
  EXPECT_FLOAT_EQ(right->x(), 1024);
  EXPECT_FLOAT_EQ(right->width(), 1024);
  EXPECT_FLOAT_EQ(bottom->y(), 768);
  EXPECT_FLOAT_EQ(bottom->height(), 768);

  // In turn: no separator, three parts, a side that is too small, no numbers, and a scale that is
  // too small. Each command is refused as a whole, so the size and the switched-off automatic mode
  // stay as they were.
  for (const auto& bad : {std::pair<std::string, float>{"100", 1}, {"1x2x3", 1}, {"63x500", 1}, {"axb", 1},
                          {"500x500", 0.05f}}) {
    resizer().resizeCommand(bad.first, bad.second, true);
    EXPECT_EQ(repository->stageWidth(), 1024) << bad.first;
    EXPECT_FALSE(resizer().allowAutoResize);
  }

  scene.lumen->stage()->stageWidth = 700;
  scene.lumen->stage()->stageHeight = 900;
  // Auto goes back to the real stage size and ignores the mobile argument: true is passed, yet
  // isMobile() turns false. The bounds container stays but loses its bars.
  resizer().resizeCommand("auto", 1, true);
  EXPECT_TRUE(resizer().allowAutoResize);
  EXPECT_EQ(repository->stageWidth(), 700);
  EXPECT_FALSE(repository->isMobile());
  EXPECT_EQ(layers->resizedBounds->numChildren(), 0);
}

}  // namespace
