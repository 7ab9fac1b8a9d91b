// Runes standing on their exits become rune combinations.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vantrel/game/Combination.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/RuneController.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/mechanics/MechanicsLevel.h"

namespace {

using namespace mechanicstest;

TEST(RunesTest, RunesOnExitsLeaveAndAreCounted) {
  // Runes at (0,2) and (2,2) on exits; one at (1,2) under a net; one at (3,1)
  // off the exit row.
  MechanicsLevel level({"????", ".?..", "...?"},
                       {{0, 2, Value::map({{"rune_claw", 1}, {"runeEscape", 1}})},
                        {1, 2, Value::map({{"rune_ball", 1}, {"runeEscape", 1}, {"netLevel", 1}})},
                        {2, 2, Value::map({{"rune_eye", 1}, {"runeEscape", 1}})},
                        {0, 1, Value::map({{"red", 1}})},
                        {2, 1, Value::map({{"green", 1}})},
                        {3, 1, Value::map({{"rune_paw", 1}})}});
  auto& runes = *level.get<controllers::RuneController>();
  level.counter->setCounterValue(LevelCounter::MOVE_COUNT, 7);
  level.counter->setCounterValue(LevelCounter::RUNE_COUNT_ON_FIELD, 4);

  std::vector<std::shared_ptr<Combination>> found;
  runes.haveCompletedRunes(found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->stone()->posX(), 0);
  EXPECT_EQ(found[1]->stone()->posX(), 2);
  for (const auto& combination : found) {
    EXPECT_EQ(combination->effect(), ExplosionEffect::RUNE);
    EXPECT_EQ(combination->horizontalSize(), 0);
    EXPECT_EQ(combination->verticalSize(), 0);
    EXPECT_EQ(combination->direction(), nullptr);
    EXPECT_NE(combination->stone()->getEscaped(), nullptr);
  }
  EXPECT_EQ(level.counter->getValue(LevelCounter::RUNE_ESCAPE_MOVE), 7);
  EXPECT_EQ(level.counter->getValue(LevelCounter::RUNE_COUNT_ON_FIELD), 2);

  // The netted rune waits for its net; a call that finds none changes nothing.
  level.stone(0, 2)->stoneType(StoneType::RED);
  level.stone(2, 2)->stoneType(StoneType::BLUE);
  level.counter->setCounterValue(LevelCounter::MOVE_COUNT, 9);
  found.clear();
  runes.haveCompletedRunes(found);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(level.counter->getValue(LevelCounter::RUNE_ESCAPE_MOVE), 7);
  EXPECT_EQ(level.counter->getValue(LevelCounter::RUNE_COUNT_ON_FIELD), 2);
  level.stone(1, 2)->netLevel = 0;
  runes.haveCompletedRunes(found);
  EXPECT_EQ(found.size(), 1u);
}

TEST(RunesTest, AnEscapedRuneOutlivesTheBoardUntilItsCombinationExplodes) {
  MechanicsLevel level({"??", "??"}, {{0, 1, Value::map({{"rune_claw", 1}, {"runeEscape", 1}})}});
  auto& runes = *level.get<controllers::RuneController>();
  std::vector<std::shared_ptr<Combination>> found;
  runes.haveCompletedRunes(found);
  ASSERT_EQ(found.size(), 1u);
  // The rune leaves the board before its combination explodes, and the next
  // frame's search finds no rune.
  level.field->getCell(0, 1)->putStone(nullptr);
  std::vector<std::shared_ptr<Combination>> next;
  runes.haveCompletedRunes(next);
  EXPECT_TRUE(next.empty());
  EXPECT_EQ(found[0]->stone()->posX(), 0);
  EXPECT_NE(found[0]->stone()->getEscaped(), nullptr);
}

TEST(RunesTest, ARuneTakenForItsCombinationIsNotTakenAgain) {
  // The clean-up looks again while the rune's combination waits to explode:
  // one rune, one combination and one rune fewer on the board.
  MechanicsLevel level({"???", "???"}, {{0, 1, Value::map({{"rune_claw", 1}, {"runeEscape", 1}})},
                                        {2, 1, Value::map({{"rune_eye", 1}, {"runeEscape", 1}})}});
  auto& runes = *level.get<controllers::RuneController>();
  level.counter->setCounterValue(LevelCounter::RUNE_COUNT_ON_FIELD, 2);
  std::vector<std::shared_ptr<Combination>> found;
  runes.haveCompletedRunes(found);
  ASSERT_EQ(found.size(), 2u);
  level.timeline->addAction(std::make_shared<timeline::actions::ExplodeCombinationsAction>(found, true), 0.3f);
  std::vector<std::shared_ptr<Combination>> again;
  runes.haveCompletedRunes(again);
  EXPECT_TRUE(again.empty());
  // The end of a fall unlocks the stones it landed, a waiting rune among them.
  level.stone(2, 1)->lockCombination = false;
  runes.haveCompletedRunes(again);
  EXPECT_TRUE(again.empty());
  EXPECT_EQ(level.counter->getValue(LevelCounter::RUNE_COUNT_ON_FIELD), 0);
}

TEST(RunesTest, ARuneExitThatAppearsLaterIsFoundAtOnce) {
  // No exit anywhere: the rune stays; an exit carried under it (as a
  // platform brings one) makes it leave on the next look.
  MechanicsLevel level({"??", "??"}, {{1, 0, Value::map({{"rune_eye", 1}})}});
  auto& runes = *level.get<controllers::RuneController>();
  std::vector<std::shared_ptr<Combination>> found;
  runes.haveCompletedRunes(found);
  EXPECT_TRUE(found.empty());
  level.field->getCell(1, 0)->isRuneEscape = true;
  runes.haveCompletedRunes(found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->stone()->posX(), 1);
}

}  // namespace
