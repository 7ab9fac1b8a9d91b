// The view actions that make or show one stone's view: a bonus's view is
// made once and never for a destroyed stone; shown and hidden views; a
// stone without a view is skipped.
#include <gtest/gtest.h>

#include <memory>

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/CombineStoneAction.h"
#include "vantrel/game/timeline/actions/view/CreateStoneWrapper.h"
#include "vantrel/game/timeline/actions/view/PlayOnceAnimationAction.h"
#include "vantrel/game/timeline/actions/view/SetVisibleStoneAction.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"

namespace viewactionstest {
namespace {

using namespace vantrel::game::timeline::actions::view;

class StoneViewActions : public stonelayertest::StoneLayerTest {
 protected:
  void run(vantrel::game::timeline::BaseAction& action) {
    level.stonesLayer = layer.get();
    action.factory = &level;
    action.execute();
  }
  vantrel::game::timeline::ActionsFactory level;
};

TEST_F(StoneViewActions, ABonusGetsOneViewAndADestroyedStoneNone) {
  board({"RB"});
  CreateStoneWrapper create(stone(0, 0));
  run(create);
  auto* view = layer->getStoneWrapper(stone(0, 0).get());
  ASSERT_NE(view, nullptr);
  run(create);
  EXPECT_EQ(layer->getStoneWrapper(stone(0, 0).get()), view);
  EXPECT_EQ(layer->wrappers().size(), 1u);

  stone(1, 0)->setLevel(0);
  CreateStoneWrapper gone(stone(1, 0));
  run(gone);
  EXPECT_EQ(layer->getStoneWrapper(stone(1, 0).get()), nullptr);
}

TEST_F(StoneViewActions, VisibilityFollowsTheActionAndAStoneWithoutAViewIsSkipped) {
  board({"RB"});
  layer->addStone(stone(0, 0));
  auto* view = layer->getStoneWrapper(stone(0, 0).get());
  SetVisibleStoneAction hide(stone(0, 0), false), show(stone(0, 0), true);
  run(hide);
  EXPECT_FALSE(view->visible());
  run(show);
  EXPECT_TRUE(view->visible());

  SetVisibleStoneAction other(stone(1, 0), false);
  PlayOnceAnimationAction once({stone(1, 0)});
  run(other);
  run(once);
  EXPECT_EQ(layer->getStoneWrapper(stone(1, 0).get()), nullptr) << "no view is made for them";
}

// What lets a bonus leave its views out: a board whose stone layer makes no
// views (or has none) gets nothing from them.
TEST_F(StoneViewActions, ABonusViewDrawsNothingOnlyWhereNoStoneViewIsMade) {
  vantrel::game::timeline::ActionsFactory bare;
  EXPECT_TRUE(CreateStoneWrapper::drawsNothing(bare)) << "no stone layer";
  EXPECT_TRUE(CombineStoneAction::drawsNothing(bare)) << "no effects layer";
  board({"RB"});
  level.stonesLayer = layer.get();
  EXPECT_FALSE(CreateStoneWrapper::drawsNothing(level)) << "a layer that makes views";
}

}  // namespace
}  // namespace viewactionstest
