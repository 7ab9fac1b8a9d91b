/*
 * Checks how the processor chooses what a bonus hits, from the selector lists for squares and
 * start boosters to the explosion tree and the cells a rune drops through. getSelectors answers
 * with an ordered list that depends on the goals, the cell colour and the camera. explodeProcess
 * makes child explosions for the targets, hangs them into the given explosion and returns them, or
 * returns null when there are none. Stones already in the tree are left out, flowers aside. Where
 * chance is involved, a twin generator with the same seed tells how many draws were made.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <functional>

#include "vantrel/game/CellColor.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/selector/MOVABLE_NO_RUNES.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/selector/COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/COLUMN_WORK_STONE.h"
#include "vantrel/game/selector/KEY_STONES.h"
#include "vantrel/game/selector/MOVABLE_NO_RUNES_NO_BONUS.h"
#include "vantrel/game/selector/BONUS_NO_SWIPE.h"
#include "vantrel/game/selector/NO_COLORS_FOR_SQUARE.h"
#include "vantrel/game/selector/TARGET_UNDER_RUNE.h"
#include "vantrel/game/selector/combinated/SelectorParams.h"
#include "vantrel/game/selector/combinated/StartBoostersSelectors.h"
#include "vantrel/game/selector/runeSelector/RuneDropCell.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/targets/TargetsFixture.h"

namespace targetstest {
namespace {

using selector::combinated::SelectorParams;
using selector::combinated::SquareSelectors;

// Counts the entries that are a T or derive from it, so a subclass counts for its base too.
template <class T>
int countOf(const SquareSelectors::Selectors& list) {
  int n = 0;
  for (const auto& s : list) n += dynamic_cast<T*>(s.get()) != nullptr;
  return n;
}

TEST(SquareTargetLists, EntriesFollowTheGoalsAndTheCamera) {
  Board b;
  b.draw({"RGB"});
  SquareSelectors* lists = b.processor->squareSelectors();
  const SelectorParams plain(b.stone(0, 0));

  // The list without goals is the measure for the rest: one column entry, no key entry and the
  // plain movable selector at the end.
  auto base = lists->getSelectors(&plain);
  EXPECT_EQ(countOf<selector::KEY_STONES>(base), 0) << "nothing needs a key";
  EXPECT_EQ(countOf<selector::COLUMN_WORK_STONE>(base), 1);
  EXPECT_NE(dynamic_cast<selector::MOVABLE_NO_RUNES*>(base.back().get()), nullptr);
  EXPECT_EQ(countOf<selector::BONUS_NO_SWIPE>(base), 1);

  // The column goal adds a second column entry to the standing one. The key goal brings in the key
  // selector although nothing on this board needs a key.
  b.goals->goals = {"column", "bonus/key"};
  auto withGoals = lists->getSelectors(&plain);
  EXPECT_EQ(countOf<selector::COLUMN_WORK_STONE>(withGoals), 2);
  EXPECT_EQ(countOf<selector::KEY_STONES>(withGoals), 1);

  b.goals->goals = {"cell_color"};
  const SelectorParams coloured(b.stone(0, 0), nullptr, CellColor::DARKNESS);
  auto colours = lists->getSelectors(&coloured);
  EXPECT_NE(dynamic_cast<selector::NO_COLORS_FOR_SQUARE*>(colours[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<selector::COLORS_FOR_SQUARE*>(colours[1].get()), nullptr);

  b.goals->goals = {};
  // Only the camera differs from the first list now. While it moves, the closing selector is
  // exchanged and the BONUS_NO_SWIPE entry drops out.
  b.camera->changing = true;
  auto moving = lists->getSelectors(&plain);
  EXPECT_NE(dynamic_cast<selector::MOVABLE_NO_RUNES_NO_BONUS*>(moving.back().get()), nullptr);
  EXPECT_EQ(countOf<selector::BONUS_NO_SWIPE>(moving), 0);
}

TEST(SquareTargetLists, AKeyIsWantedForALockAFilledPortalOrASecondLevelGhost) {
  struct Case {
    const char* what;
    std::function<void(Board&)> put;
    bool wanted;
  };
  const auto portal = [](int keys) {
    // The number is captured by value because the inner lambda runs after portal has returned; a
    // reference would dangle.
    return [keys](Board& b) {
      auto motion = std::make_shared<stonesComponents::MotionData>();
      motion->motionType = stonesComponents::MotionData::TYPE_PORTAL_IN;
      motion->keyCount = keys;
      b.cell(2, 1)->motionData = motion;
    };
  };
  const auto ghost = [](int level) {
    return [level](Board& b) {
      b.stone(1, 1)->stoneType(StoneType::GHOST);
      b.stone(1, 1)->setLevel(level);
    };
  };
  const Case cases[] = {
      {"nothing", [](Board&) {}, false},
      {"lock", [](Board& b) { b.stone(2, 0)->stoneType(StoneType::LOCK); }, true},
      {"portal with a key", portal(1), true},
      {"empty portal", portal(0), false},
      {"second-level ghost", ghost(2), true},
      {"first-level ghost", ghost(1), false},
  };
  for (const Case& c : cases) {
    Board b;
    b.draw({"RGB", "GBR"});
    c.put(b);
    EXPECT_EQ(b.processor->squareSelectors()->needKeyDestroy(), c.wanted) << c.what;
  }
}

TEST(SquareTargetLists, RuneTargetsDrawOnceAndOnlyAcceptForSquares) {
  Board b;
  b.draw({"RGB", "YOP", "KRG"});
  auto twin = std::make_shared<generators::RandomGenerator>();
  twin->initSeed(7);
  selector::combinated::StartBoostersSelectors boosters;
  // The injector wants a shared pointer, but boosters lives on the stack. The empty deleter keeps
  // the pointer from freeing it, which holds only while nobody uses the pointer after this test
  // has ended.
  b.level.injector->injectInto(std::static_pointer_cast<foundation::Object>(
      std::shared_ptr<selector::combinated::StartBoostersSelectors>(&boosters, [](auto*) {})));
  boosters.getSelectors(nullptr);
  twin->nextDouble();
  // Both streams started from seed 7 and the twin has skipped one value, so equal next values show
  // that getSelectors took one draw.
  EXPECT_EQ(b.random()->nextDouble(), twin->nextDouble()) << "one draw per start-booster list";

  // A rune at the top; a flower right below it, then a plain stone.
  b.stone(1, 0)->stoneType(StoneType::RUNE_CLAW);
  b.stone(1, 1)->stoneType(StoneType::FLOWER);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) b.cell(x, y)->setDirection(Direction::BOTTOM);
  selector::TARGET_UNDER_RUNE forSquare(&b.field(), 0, true);
  EXPECT_FALSE(forSquare.check(b.cell(1, 1), nullptr)) << "a flower is passed over";
  EXPECT_TRUE(forSquare.check(b.cell(1, 2), nullptr));
  // The cell accepted above is refused when the last argument is false.
  selector::TARGET_UNDER_RUNE forBoosters(&b.field(), 0, false);
  EXPECT_FALSE(forBoosters.check(b.cell(1, 2), nullptr));

  // Held back from gaps with a null cell below: only the slide directions count.
  b.draw({"RGB", "Y#P", "KRG"});
  b.stone(1, 0)->stoneType(StoneType::RUNE_CLAW);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) b.cell(x, y)->setDirection(Direction::BOTTOM);
  b.cell(1, 0)->blockEmptyFall = true;
  selector::TARGET_UNDER_RUNE slides(&b.field(), 0, true);
  // The cell straight below the rune is a null cell, so the search goes to its diagonal
  // neighbours. Both 0,1 and 2,1 lie there, but one rune marks one stone, and 0,1 comes first.
  EXPECT_TRUE(slides.check(b.cell(0, 1), nullptr));
  EXPECT_FALSE(slides.check(b.cell(2, 1), nullptr)) << "only the first usable stone is marked";
}

TEST(ExplosionAreas, BonusTargetsBecomeChildExplosions) {
  Board b;
  b.draw({"RGB", "YOP", "KRG"});
  auto line = b.bonus(0, 1, StoneEffect::HORIZONTAL);
  auto explosion = std::make_shared<Explosion>(line);
  auto children = b.processor->explodeProcess(explosion);
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(explosion->effect(), ExplosionEffect::HORIZONTAL);
  // The line stands at 0,1 in a row of three, which leaves 1,1 and 2,1 as targets. The link from a
  // child back to its parent is weak, so the caller has to keep the parent alive.
  ASSERT_EQ(children->size(), 2u);
  EXPECT_EQ((*children)[0]->parentExplosion.lock(), explosion);
  EXPECT_EQ(explosion->explosions().size(), 2u);

  line->netLevel = 1;
  EXPECT_EQ(b.processor->explodeProcess(std::make_shared<Explosion>(line)), nullptr) << "a net takes the hit";
  line->netLevel = 0;

  auto milk = b.bonus(2, 2, StoneEffect::MILK_2);
  auto milkExplosion = std::make_shared<Explosion>(milk);
  // Null means no children, not that nothing happened: the explosion's effect is set all the same.
  EXPECT_EQ(b.processor->explodeProcess(milkExplosion), nullptr);
  EXPECT_EQ(milkExplosion->effect(), ExplosionEffect::MILK);
}

TEST(ExplosionAreas, TargetsAlreadyInTheTreeAreSkippedButFlowersStay) {
  // The tree the line's stone belongs to takes its stones out of the line:
  // the parent's tree, or the line's own children at a root, on a board the
  // places are marked on and on one too wide for that.
  struct Case {
    const char* name;
    bool root;
    int width;
  };
  for (const Case& c : {Case{"parent's tree", false, 5}, Case{"own children", true, 5},
                        Case{"wide board", false, 18}}) {
    SCOPED_TRACE(c.name);
    Board b;
    std::string row;
    for (int x = 0; x < c.width; ++x) row += "RGBYO"[x % 5];
    b.draw({row});
    const int last = c.width - 1;
    b.stone(3, 0)->stoneType(StoneType::FLOWER);
    auto line = b.bonus(1, 0, StoneEffect::HORIZONTAL);
    std::shared_ptr<Explosion> hit;
    std::shared_ptr<Explosion> tree;
    if (c.root) {
      hit = std::make_shared<Explosion>(line);
      tree = hit;
    } else {
      tree = std::make_shared<Explosion>(b.stone(0, 0));
      // The line hangs below stone 0,0, so that stone counts as part of the tree. The local tree
      // keeps the parent alive, as the child's link does not.
      hit = tree->addExplosion(line);
      hit->parentExplosion = tree;
    }
    // Deeper in the tree too; the flower stays a target.
    auto inner = tree->addExplosion(b.stone(2, 0));
    inner->addExplosion(b.stone(last, 0));
    tree->addExplosion(b.stone(3, 0));
    // Taken after the tree is built: at a root the line's explosion already has two direct
    // children, and only the growth is compared.
    const std::size_t before = hit->explosions().size();
    auto children = b.processor->explodeProcess(hit);
    ASSERT_NE(children, nullptr);
    std::vector<GameStone*> targets;
    for (const auto& child : *children) targets.push_back(child->stone().get());
    std::vector<GameStone*> expected;
    // A parent's own stone is part of its tree.
    if (c.root) expected.push_back(b.stone(0, 0).get());
    expected.push_back(b.stone(3, 0).get());
    // At width 5 last is 4 and the loop adds nothing; at width 18 it adds columns 4 to 16.
    for (int x = 4; x < last; ++x) expected.push_back(b.stone(x, 0).get());
    std::sort(targets.begin(), targets.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(targets, expected);
    EXPECT_EQ(hit->explosions().size(), before + children->size());
  }
}

TEST(ExplosionAreas, ASquareLocksTheStoneItFliesTo) {
  Board b;
  b.draw({"RG"});
  auto square = b.bonus(0, 0, StoneEffect::SQUARE);
  auto children = b.processor->explodeProcess(std::make_shared<Explosion>(square));
  ASSERT_NE(children, nullptr);
  ASSERT_EQ(children->size(), 1u);
  GameStone& target = *b.stone(1, 0);
  EXPECT_EQ((*children)[0]->stone().get(), &target);
  EXPECT_TRUE(target.destroyFromSquare && target.lockCombination && target.lockExplode);
  EXPECT_EQ((*children)[0]->startEffect, StartEffect::SQUARE_CHILD);
}

TEST(ExplosionAreas, ASquareSkipsItsOwnTreesStonesOnly) {
  // One set of skipped stones serves every square: what one square's tree
  // skipped must not be skipped by the next.
  Board b;
  b.draw({"RG"});
  auto square = b.bonus(0, 0, StoneEffect::SQUARE);
  GameStone& target = *b.stone(1, 0);
  // With two stones on the board and the target in the parent's tree, the square finds nothing.
  // The second round shows that the first left no lock behind.
  for (int round = 0; round < 2; ++round) {
    auto parent = std::make_shared<Explosion>(b.stone(1, 0));
    parent->addExplosion(b.stone(1, 0));
    auto inTree = parent->addExplosion(square);
    inTree->parentExplosion = parent;
    EXPECT_EQ(b.processor->explodeProcess(inTree), nullptr) << "round " << round << ": the parent's target is skipped";
    EXPECT_FALSE(target.lockExplode);
  }
  // Without a parent tree the target is free again. A skip set left over from the rounds would
  // give null here.
  auto alone = b.processor->explodeProcess(std::make_shared<Explosion>(square));
  ASSERT_NE(alone, nullptr);
  ASSERT_EQ(alone->size(), 1u);
  EXPECT_EQ((*alone)[0]->stone().get(), &target);
  // The processor's own answer for a tree is the same set.
  auto parent = std::make_shared<Explosion>(b.stone(1, 0));
  parent->addExplosion(b.stone(1, 0));
  auto inTree = parent->addExplosion(square);
  inTree->parentExplosion = parent;
  const BonusProcessor::StoneSet skip = b.processor->squareSkip(square, nullptr, inTree.get());
  EXPECT_EQ(skip, (BonusProcessor::StoneSet{square.get(), &target}));
}

TEST(RuneDropCells, FarthestUpAStraightColumnFirst) {
  Board b;
  b.draw({"RG", "YO", "KR", "GB"});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) b.cell(x, y)->setDirection(Direction::BOTTOM);
  b.cell(0, 3)->isRuneEscape = true;
  selector::runeSelector::RuneDropCell drops(&b.field(), b.random().get());
  drops.getPath(b.cell(0, 3));
  // The path runs from the escape upwards and does not contain the escape itself: 0,2, then 0,1,
  // then 0,0.
  ASSERT_EQ(drops.path().size(), 3u);
  EXPECT_EQ(drops.path()[0], b.cell(0, 2));
  EXPECT_EQ(drops.path()[2], b.cell(0, 0));

  BonusProcessor::StoneList high;
  // The stone at 0,1 is listed before the one at 0,0, so the result shows a choice by distance,
  // not by list order. The chosen stone is moved from regular to high; 1,1 lies in the other
  // column.
  BonusProcessor::StoneList regular{b.stone(0, 1), b.stone(0, 0), b.stone(1, 1)};
  BonusProcessor::StoneList bonus;
  drops.selectHightPriority(high, regular, bonus, 1);
  EXPECT_EQ(cells(high), "0,0");
  EXPECT_EQ(cells(regular), "0,1 1,1");
}

TEST(RuneDropCells, DropArrowsComeFirstAndMayFillTheCount) {
  Board b;
  b.draw({"RG", "YO"});
  b.cell(1, 1)->dropData = std::make_shared<stonesComponents::DropData>(CellDropArrowType::REGULAR, nullptr);
  selector::runeSelector::RuneDropCell drops(&b.field(), b.random().get());
  BonusProcessor::StoneList high;
  // The plain stone comes first in the list, but the one with the drop arrow at 1,1 takes the
  // single place.
  BonusProcessor::StoneList regular{b.stone(0, 0), b.stone(1, 1)};
  BonusProcessor::StoneList bonus;
  drops.selectHightPriority(high, regular, bonus, 1);
  EXPECT_EQ(cells(high), "1,1");
  EXPECT_EQ(regular.size(), 2u) << "drop-arrow stones stay in their list";
}

}  // namespace
}  // namespace targetstest
