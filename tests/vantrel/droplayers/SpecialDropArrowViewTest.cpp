/*
 * Tests the drop arrow view on its own, with no layer around it: how a stone is turned into a
 * picture name, which body and thumbnails a view shows, which arrow moves on a drop, and how
 * pooled holders are taken and returned. Views come from made(), which initializes them, and each
 * test calls destroy() at the end to give the holders back. The name tests need no art and run
 * without the fixture.
 */
#include "animation/core/BaseAnimationState.h"
#include "animation/fast/FastBone.h"
#include "display/display/Image.h"
#include "animation/fast/FastSlot.h"
#include "vantrel/droplayers/DropLayersFixture.h"
#include "foundation/MemoryLog.h"

namespace droptest {
namespace {

// The thumbnail animation shown in a body slot, "" when the slot shows
// something else.
std::string thumbnailIn(const PolySpecialDropArrowView& view, const std::string& slot) {
  auto* bone = view.bodyArmature()->armature()->getBone(slot);
  auto* outer = bone && bone->slot() ? dynamic_cast<lumen::display::DisplayObjectContainer*>(bone->slot()->display()) : nullptr;
  auto* turn = outer && outer->numChildren() ? dynamic_cast<lumen::display::DisplayObjectContainer*>(outer->getChildAt(0)) : nullptr;
  auto* holder = turn && turn->numChildren() ? dynamic_cast<vantrel::graphics::pools::ArmaturePoolObject*>(turn->getChildAt(0)) : nullptr;
  return holder ? holder->armature()->animation()->lastAnimationName() : "";
}

std::shared_ptr<PolySpecialDropArrowView> made(StoneList stones, bool poly,
                                               SpecialDropArrowView::DirectionList directions = {}) {
  // Static because the view is given the cell's address, so the cell must outlive each view made
  // here. Its position (3, 3) is what the neighbour cells in the drop test are measured against.
  static GameCell cell(3, 3);
  auto view = std::make_shared<PolySpecialDropArrowView>(&cell, std::move(stones), poly, std::move(directions), 0);
  view->initialize();
  return view;
}

// The table pins down how kind, effect, mark and level combine. Level 1 of a swirl adds no number
// while level 3 gives "swirlDrop3", and a craft stone writes its level in the middle, as in
// "craftLvl2Drop". A SUPER effect or a mark replaces the colour altogether, whereas a VERTICAL
// effect keeps it as a prefix.
TEST(SpecialDropThumbnailName, EachStoneKindHasItsPicture) {
  struct Case {
    std::shared_ptr<GameStone> stone;
    std::string name;
  };
  const std::vector<Case> cases{
      {stone(StoneType::RED), "redDrop"},
      {stone(StoneType::RED, nullptr, true), "markInChestDrop"},
      {stone(StoneType::RED, StoneEffect::SUPER), "superStoneIdleDrop"},
      {stone(StoneType::BLUE, StoneEffect::VERTICAL), "blue_" + std::string(StoneEffect::VERTICAL->name()) + "Drop"},
      {stone(StoneType::RANDOM, StoneEffect::VIRTUAL_LINE), "universalLineDrop"},
      {stone(StoneType::RANDOM, StoneEffect::BOMB), "universalBombDrop"},
      {stone(StoneType::SWIRL, nullptr, false, 1), "swirlDrop"},
      {stone(StoneType::SWIRL, nullptr, false, 3), "swirlDrop3"},
      {stone(StoneType::CRAFT, nullptr, false, 2), "craftLvl2Drop"},
      {stone(StoneType::GLASS), "glassDrop"},
      {stone(StoneType::RUNE_EYE), std::string(StoneType::RUNE_EYE->name()) + "Drop"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpecialDropArrowView::getAnimationName(*c.stone), c.name) << c.name;
}

TEST(SpecialDropThumbnailName, ARandomStoneOfAnotherEffectIsLoggedAndShownAsALine) {
  // The log is shared by the whole process and may already hold lines, so its size is noted first.
  // The later size check proves a new line was added and also guards the call to back().
  const std::size_t from = foundation::MemoryLog::instance().lines().size();
  EXPECT_EQ(SpecialDropArrowView::getAnimationName(*stone(StoneType::RANDOM, StoneEffect::SQUARE)), "universalLineDrop");
  const auto& lines = foundation::MemoryLog::instance().lines();
  ASSERT_GT(lines.size(), from);
  EXPECT_NE(lines.back().find("[SpecialDropArrowView] cannot generate a behaviour name for stone random_type:"),
            std::string::npos);
}

TEST_F(DropLayersTest, ASingleViewShowsAtMostFiveThumbnailsOnItsSemicircle) {
  StoneList seven;
  for (const StoneType* type : StoneType::regularsTypes()) seven.push_back(stone(type));
  // The list is copied into the view, so seven[4] can still be read below to name the stone
  // expected in the fifth slot.
  auto view = made(seven, false);
  EXPECT_EQ(playing(view->bodyArmature()), "semicircle5");
  EXPECT_EQ(view->bodyArmature()->y(), PolySpecialDropArrowView::SEMICIRCLE_DY);
  EXPECT_EQ(view->stoneArmatures().size(), 5u);
  EXPECT_EQ(thumbnailIn(*view, "conteiner1"), "redDrop");
  EXPECT_EQ(thumbnailIn(*view, "conteiner5"), std::string(seven[4]->stoneType()->name()) + "Drop");
  EXPECT_NE(view->animatedArmature(), nullptr);
  view->destroy();

  // The body animation follows the number of thumbnails: one stone selects "semicircle1", just as
  // the capped list above selects "semicircle5".
  auto one = made({stone(StoneType::GREEN)}, false);
  EXPECT_EQ(playing(one->bodyArmature()), "semicircle1");
  one->destroy();
}

TEST_F(DropLayersTest, APolyViewOfTwoStonesShowsTheFirstAgainInTheThirdSlot) {
  auto view = made({stone(StoneType::RED), stone(StoneType::BLUE)}, true, {Direction::BOTTOM});
  EXPECT_EQ(playing(view->bodyArmature()), "square2");
  EXPECT_EQ(thumbnailIn(*view, "conteiner1"), "redDrop");
  EXPECT_EQ(thumbnailIn(*view, "conteiner2"), "blueDrop");
  EXPECT_EQ(thumbnailIn(*view, "conteiner3"), "redDrop");
  // Three thumbnails for two stones: the repeat in the third slot is a holder of its own, so it
  // has to be given back like the others.
  EXPECT_EQ(view->stoneArmatures().size(), 3u);
  view->destroy();
}

// One stone with two directions shows that arrows are counted by source and not by stone. The
// order of the directions passed in is the order of the arrows, which the index-based checks below
// rely on.
TEST_F(DropLayersTest, APolyViewHasOneArrowPerSourceInOrderAndADropPlaysOnlyItsOwn) {
  auto view = made({stone(StoneType::RED)}, true, {Direction::LEFT, Direction::BOTTOM});
  const auto& arrows = view->animatedArmatures();
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_EQ(arrows[0].first, Direction::LEFT);
  EXPECT_EQ(arrows[1].first, Direction::BOTTOM);
  EXPECT_EQ(arrows[0].second->key, PolySpecialDropArrowView::POOL_ID_ARROW_BIG);
  // Each arrow sits in its direction's slot, wrapped at the drop point's scale.
  for (const auto& [direction, arrow] : arrows) {
    // The direction's name is looked up with at(), so a direction without a slot would throw here
    // instead of testing the wrong bone.
    auto* bone = view->bodyArmature()->armature()->getBone(
        PolySpecialDropArrowView::mapDirectionToSlotName().at(std::string(direction->name())));
    ASSERT_NE(bone, nullptr);
    auto* inner = arrow->parent();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->scaleX(), PolySpecialDropArrowView::DROP_POINT_SCALE);
    EXPECT_EQ(inner->parent(), bone->slot()->display());
  }
  // Around the view's cell (3, 3), (2, 3) is the neighbour to the left and (3, 4) the one below,
  // matching the two arrows; (5, 3) is two columns away.
  GameCell left(2, 3), below(3, 4), far(5, 3);
  view->actionAnimate(&left);
  EXPECT_EQ(playing(arrows[0].second), "drop_big");
  EXPECT_NE(playing(arrows[1].second), "drop_big");
  // Not a neighbour: nothing plays.
  view->actionAnimate(&far);
  // Only the second arrow can tell here, since the first has already played "drop_big" and would
  // still report it.
  EXPECT_NE(playing(arrows[1].second), "drop_big");
  view->actionAnimate(&below);
  EXPECT_EQ(playing(arrows[1].second), "drop_big");
  view->destroy();
}

TEST_F(DropLayersTest, DestroyGivesEveryHolderBackAndTheBodyAsItCame) {
  const std::vector<std::size_t> before = idleCounts();
  auto view = made({stone(StoneType::RED), stone(StoneType::BLUE)}, true, {Direction::TOP, Direction::RIGHT});
  // Holding the body keeps it and its bones reachable after destroy(), when the view has let go of
  // it. The bone is a plain pointer into that armature.
  auto body = view->bodyArmature();
  auto* bone = body->armature()->getBone("conteiner1");
  // Without this check the comparison after destroy() would also hold for a view that never took
  // anything from the pools.
  EXPECT_NE(idleCounts(), before);
  view->destroy();
  EXPECT_FALSE(view->inited());
  EXPECT_EQ(idleCounts(), before);
  EXPECT_EQ(view->numChildren(), 0);
  // The body's slots show their own placeholders again, and what the view put
  // into them has left the body.
  auto* shown = bone->slot()->display();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(dynamic_cast<lumen::display::Image*>(shown) != nullptr, true);
  // Destroying again must do nothing: returning the same holders twice would raise the idle counts
  // and let two views share one holder.
  view->destroy();
  EXPECT_EQ(idleCounts(), before);
}

TEST_F(DropLayersTest, AViewAdvancesItsArmaturesAndACloneStandsInTheSamePhase) {
  auto view = made({stone(StoneType::RED), stone(StoneType::BLUE), stone(StoneType::GREEN)}, false);
  // Seven steps of 0.1 add up to the 0.7 checked next, and bring the body animation away from its
  // start so that the clone has a phase to copy.
  step(0.1f, 7);
  EXPECT_NEAR(view->time(), 0.7f, 1e-4);
  auto copy = std::dynamic_pointer_cast<PolySpecialDropArrowView>(view->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->inited());
  // The clone takes a body of its own, so it must be destroyed separately from the view it was
  // copied from.
  EXPECT_NE(copy->bodyArmature(), view->bodyArmature());
  auto phase = [](const PolySpecialDropArrowView& v) {
    return v.bodyArmature()->armature()->animation()->lastAnimationState()->currentTime();
  };
  EXPECT_NEAR(phase(*copy), phase(*view), 1e-3);
  // Rules out the trivial match in which both animations stand at 0.
  EXPECT_GT(phase(*view), 0.0f);
  copy->destroy();
  view->destroy();
}

}  // namespace
}  // namespace droptest
