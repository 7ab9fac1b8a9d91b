/*
 * Checks that the first load's view works the preloader's own progress bar, and that the plain
 * view only passes control on. The first fixture starts a preloader, keeps it open with a check
 * that gets no answer, and has an injector build the view. The tests then move the bar from both
 * sides and count callbacks.
 */
#include <gtest/gtest.h>

#include "inject/Injector.h"
#include "vantrel/app/GameInitScenario.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/appshell/PreloaderFixture.h"
#include "vantrel/state/loadViews/FirstLoadView.h"
#include "vantrel/state/loadViews/StateLoadView.h"

namespace {

using apptest::signed_;
using vantrel::state::loadViews::FirstLoadView;

struct FirstView : apptest::PreloaderTest {
  std::shared_ptr<FirstLoadView> view;
  void SetUp() override {
    PreloaderTest::SetUp();
    builtIn(signed_(R"({"response":{"appType":"mobile"}})"));
    ping(std::nullopt);  // the check never answers: the preloader stays
    start();
    auto injector = std::make_shared<inject::Injector>();
    // Mapped before the view is instantiated, so that the injector has the scenario to give it.
    injector->map(inject::reflection::classOf<vantrel::app::GameInitScenario>())
        .toValue(foundation::Value(std::make_shared<vantrel::app::GameInitScenario>()));
    view = injector->instantiateUnmapped<FirstLoadView>();
    ASSERT_TRUE(view);
    view->initialize();
  }
};

TEST_F(FirstView, TakesTheBarOverFromHalfWayAndNeverMovesItBack) {
  ASSERT_NE(preloader->progressBar(), nullptr);
  const double before = preloader->currentProgress();
  // 50 leaves the bar alone and 51 moves it, so the view takes over just above half. After that
  // only a higher value counts: 40 after 51 changes nothing, nor does 60 once the preloader itself
  // has reached 70.
  view->updateProgress(50);
  EXPECT_EQ(preloader->currentProgress(), before);
  view->updateProgress(51);
  EXPECT_EQ(preloader->currentProgress(), 51);
  view->updateProgress(40);
  EXPECT_EQ(preloader->currentProgress(), 51);
  preloader->updateProgress(70);
  view->updateProgress(60);
  EXPECT_EQ(preloader->currentProgress(), 70);
}

TEST_F(FirstView, EndingHidesTheBarAndOnlyEndViewCallsBack) {
  int calls = 0;
  view->startView(foundation::Callback<void()>::lambda([&] { ++calls; }));
  view->preStateView(foundation::Callback<void()>::lambda([&] { ++calls; }));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(preloader->progressBar()->visible());
  view->killView();
  EXPECT_FALSE(preloader->progressBar()->visible());
  // Shown again by hand, so that the hiding by endView can be told from that by killView.
  preloader->progressBar()->visible(true);
  view->endView(foundation::Callback<void()>::lambda([&] { ++calls; }));
  EXPECT_FALSE(preloader->progressBar()->visible());
  EXPECT_EQ(calls, 3);
  view->endView(nullptr);  // no callback is fine
  EXPECT_FALSE(view->checkNeedHelp(nullptr));
}

TEST(PlainView, EveryStepIsDoneAtOnce) {
  vantrel::state::loadViews::StateLoadView view;
  int calls = 0;
  auto count = foundation::Callback<void()>::lambda([&] { ++calls; });
  view.startView(count);
  view.preStateView(count);
  view.endView(count);
  view.endView(nullptr);
  view.killView();
  // The three steps with a callback call it once each; the null callback and killView add nothing.
  EXPECT_EQ(calls, 3);
}

}  // namespace
