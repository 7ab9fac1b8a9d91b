// The location container: the fit to the stage, the labels hidden out of
// view, the zoom and the scroll freeze.
#include <gtest/gtest.h>

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/map/MapFixture.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"

namespace maptest {
namespace {

using vantrel::lumen::location::LocationContainer;

struct ContainerTest : MapScene {
  std::shared_ptr<LocationContainer> container;
  std::shared_ptr<pollek::location::PollekLocation> location;

  // A location of 1000 x 3000 (its "back" stretched from a small picture)
  // with labels at the given heights, all at x 470.
  void build(std::vector<float> labelTops) {
    if (!repository->eventDispatcher())
      repository->eventDispatcher(std::make_shared<foundation::events::EventDispatcher>());
    Value layers = Value::array({Value::map({{"type", Value("image")},
                                             {"instanceName", Value("back")},
                                             {"textureName", Value("back")},
                                             {"width", Value(1000)},
                                             {"height", Value(3000)}})});
    for (std::size_t i = 0; i < labelTops.size(); ++i)
      layers.push(sprite("lvl" + std::to_string(i + 1), 470, labelTops[i]));
    const std::string ui = json(Value::map({{"layers", layers}}));
    location = view(load("fit", bundleBytes(&ui, 4, 4)));
    container = std::make_shared<LocationContainer>();
    scene.root->addChild(container);
    container->setLocation(
        std::static_pointer_cast<vantrel::lumen::location::LocationUI>(
            location->locationMc()->sharedFromThis<lumen::display::DisplayObject>()));
  }
  void TearDown() override {
    if (container) {
      container->removeFromParent();
      container->dispose();
    }
    MapScene::TearDown();
  }
  void stage(int w, int h) {
    repository->stageWidth(w);
    repository->stageHeight(h);
    repository->isPortrait(h > w);
    container->resize();
  }
  bool shown(int level) { return location->findLabel(level)->visible(); }
};

TEST_F(ContainerTest, TheLocationCoversTheStageAndScrollsVertically) {
  build({100});
  struct Fit {
    int w, h;
    float scale, viewW, viewH;
  };
  // Portrait first, then the window turned to landscape.
  for (const Fit& f : {Fit{800, 600, 0.8f, 1000, 750}, Fit{600, 900, 0.6f, 1000, 1500},
                       Fit{1280, 720, 1.28f, 1000, 562.5f}}) {
    SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
    stage(f.w, f.h);
    EXPECT_FLOAT_EQ(container->scaleX(), f.scale);
    EXPECT_FLOAT_EQ(container->scaleY(), f.scale);
    const auto& viewport = container->scrollController()->viewPort();
    EXPECT_FLOAT_EQ(viewport.width, f.viewW);
    EXPECT_FLOAT_EQ(viewport.height, f.viewH);
    EXPECT_FALSE(container->scrollController()->hasHorizontalScroll());
    EXPECT_TRUE(container->scrollController()->hasVerticalScroll());
    // The location fills the stage: its background covers it in both directions.
    const auto bounds = container->getLocationBounds();
    EXPECT_LE(bounds.x, 0);
    EXPECT_GE(bounds.x + bounds.width, f.w - 1.0f);
  }
}

TEST_F(ContainerTest, LabelsOutOfViewAreHiddenAndNotDrawn) {
  // The view is 1000 x 750 of the location. A label's top is its stars, 19 px
  // above its place: the third label's top lies 11 px below the view, within
  // the 50 px its bounds reach upwards; the fourth's 61 px.
  build({100, 1500, 780, 830});
  stage(800, 600);
  container->setScrollTo(500, 375, false);
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(2));
  EXPECT_TRUE(shown(3));
  EXPECT_FALSE(shown(4));
  auto renderers = [&] {
    int n = 0;
    for (const auto& draw : scene.draws()) n += draw.rendererCount;
    return n;
  };
  scene.frame();
  const int drawnAtTop = renderers();
  container->setScrollTo(500, 1500, false);
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(shown(2));
  for (int level : {1, 2, 3, 4}) location->findLabel(level)->visible(true);
  scene.frame();
  EXPECT_LT(drawnAtTop, renderers());
}

TEST_F(ContainerTest, ZoomKeepsThePositionInPercent) {
  build({100});
  stage(800, 600);
  container->setScrollTo(500, 1500, false);
  const float percent = container->scrollController()->percentPositionY();
  container->zoom(2);
  EXPECT_FLOAT_EQ(container->zoom(), 1);  // the orientation's factor
  EXPECT_FLOAT_EQ(container->scrollContainer()->scaleX(), 2);
  EXPECT_NEAR(container->scrollController()->percentPositionY(), percent, 1e-4);
}

TEST_F(ContainerTest, FreezeEventsStopAndRestartScrolling) {
  build({100});
  stage(800, 600);
  auto* controller = container->scrollController();
  controller->activate();
  foundation::events::Event freeze(LocationContainer::FREEZE_SCROLL_CONTROLLERS);
  repository->eventDispatcher()->dispatchEvent(freeze);
  EXPECT_FALSE(controller->isActivated());
  foundation::events::Event unfreeze(LocationContainer::UNFREEZE_SCROLL_CONTROLLERS);
  repository->eventDispatcher()->dispatchEvent(unfreeze);
  EXPECT_TRUE(controller->isActivated());
}

TEST_F(MapScene, AnEmptyContainerAnswersAUnitRectangle) {
  auto container = std::make_shared<LocationContainer>();
  const auto mark = scene.logMark();
  const auto bounds = container->getLocationBounds();
  EXPECT_EQ(bounds.width, 1);
  EXPECT_EQ(bounds.height, 1);
  EXPECT_TRUE(scene.logged(mark, "_location:LocationUI is NULL"));
  container->resize();
  container->dispose();
}

}  // namespace
}  // namespace maptest
