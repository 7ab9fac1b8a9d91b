/*
 * Checks how StoneUtils::updateParams merges a boss blocker's params into the stone and cell
 * already standing there. The first test is a table: after() builds a fresh stone and cell from a
 * row's starting layers, runs the update and reads the layers back for the loop to compare. The
 * second test goes on to the stone's effect, a call without a cell and the regular-only flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"
#include "vantrel/game/core/controllers/bossFight/StoneUtils.h"

namespace {

using namespace vantrel::game;
using core::controllers::bossFight::BossBlockerConfig;
using core::controllers::bossFight::BossBlockerDataParams;
using core::controllers::bossFight::StoneUtils;

// One shape serves as start, result and expectation. Layers left out of a braced list are zero, so
// an expected row that names just a kind also demands that no layer appears.
struct Layers {
  const StoneType* kind;
  int sand = 0, amber = 0, inkElement = 0, net = 0, ink = 0, ice = 0;
};

// Sand, amber, ink element and net live on the stone, ink and ice on the cell. The levels are
// copied out before dispose(), so the result doesn't depend on the stone afterwards.
Layers after(const Layers& start, const BossBlockerDataParams& params) {
  auto stone = std::make_shared<GameStone>(start.kind, 0, 0);
  GameCell cell(0, 0);
  stone->sandLevel = start.sand;
  stone->amberLevel = start.amber;
  stone->inkElementLevel = start.inkElement;
  stone->netLevel = start.net;
  cell.inkLevel = start.ink;
  cell.iceLevel = start.ice;
  StoneUtils::updateParams(*stone, &cell, params);
  Layers out{stone->getStoneType(), stone->sandLevel, stone->amberLevel, stone->inkElementLevel, stone->netLevel,
             cell.inkLevel, cell.iceLevel};
  stone->dispose();
  return out;
}

// Returns a copy of the entry's params, so each row of the table holds its own.
BossBlockerDataParams kind(int id) { return *BossBlockerConfig::findDataById(id)->params; }

TEST(StoneUtils, EachKindSettlesTheLayersThatCannotStandTogether) {
  BossBlockerDataParams randomKind(StoneType::RANDOM);
  BossBlockerDataParams randomInkElement(StoneType::RANDOM);
  // This level is the one difference from randomKind. The FISH row uses it and ends as RANDOM with
  // ink element 1.
  randomInkElement.inkElementLevel(1);
  struct Case {
    const char* what;
    Layers start;
    BossBlockerDataParams params;
    Layers expected;
  } cases[] = {
      {"net on red", {StoneType::RED}, kind(1), {StoneType::RED, 0, 0, 0, 1}},
      {"sand takes amber's place", {StoneType::RED, 0, 2}, kind(24), {StoneType::RED, 1, 0, 0}},
      {"sand takes an ink element's place", {StoneType::RED, 0, 0, 1}, kind(25), {StoneType::RED, 2, 0, 0}},
      {"sand on a plate makes a new stone", {StoneType::PLATE, 0, 1}, kind(24), {StoneType::RANDOM, 1, 0, 0}},
      {"water washes sand and the ink element away", {StoneType::RED, 1, 0, 1}, kind(21), {StoneType::WATER, 0, 0, 0}},
      {"an inkwell dries the cell's ink", {StoneType::RED, 0, 0, 0, 0, 2}, kind(27), {StoneType::INKWELL, 0, 0, 0, 0, 0}},
      {"ink soaks a regular stone's cell", {StoneType::RED}, kind(30), {StoneType::RED, 0, 0, 0, 0, 1}},
      {"no ink under water", {StoneType::WATER}, kind(30), {StoneType::WATER, 0, 0, 0, 0, 0}},
      {"amber takes sand's place", {StoneType::RED, 2}, kind(15), {StoneType::RED, 0, 1, 0}},
      {"an ink element takes sand's place", {StoneType::BLUE, 1}, kind(31), {StoneType::BLUE, 0, 0, 1}},
      {"an ink element on a plate makes a new stone", {StoneType::PLATE}, kind(32), {StoneType::RANDOM, 0, 0, 2}},
      {"ice rises to the kind's level", {StoneType::RED, 0, 0, 0, 0, 0, 1}, kind(23), {StoneType::RED, 0, 0, 0, 0, 0, 2}},
      {"ice never falls", {StoneType::RED, 0, 0, 0, 0, 0, 3}, kind(22), {StoneType::RED, 0, 0, 0, 0, 0, 3}},
      {"a regular stone becomes random", {StoneType::GREEN}, randomKind, {StoneType::RANDOM}},
      {"a chest stays", {StoneType::CHEST}, randomKind, {StoneType::CHEST}},
      {"a fish under an ink element becomes random", {StoneType::FISH}, randomInkElement, {StoneType::RANDOM, 0, 0, 1}},
  };
  // Two ice rows show that this layer is raised but not lowered: start 1 with kind 23 ends at 2,
  // start 3 with kind 22 stays at 3.
  for (const Case& c : cases) {
    const Layers got = after(c.start, c.params);
    EXPECT_EQ(got.kind, c.expected.kind) << c.what;
    EXPECT_EQ(got.sand, c.expected.sand) << c.what;
    EXPECT_EQ(got.amber, c.expected.amber) << c.what;
    EXPECT_EQ(got.inkElement, c.expected.inkElement) << c.what;
    EXPECT_EQ(got.net, c.expected.net) << c.what;
    EXPECT_EQ(got.ink, c.expected.ink) << c.what;
    EXPECT_EQ(got.ice, c.expected.ice) << c.what;
  }
}

TEST(StoneUtils, EffectsAndLevelsAreWrittenLast) {
  auto stone = std::make_shared<GameStone>(StoneType::RED, 0, 0);
  GameCell cell(0, 0);
  // One call changes both: RED becomes FLOWER and carries FLOWER_2, so the effect survives the
  // change of kind.
  StoneUtils::updateParams(*stone, &cell, kind(34));
  EXPECT_EQ(stone->getStoneType(), StoneType::FLOWER);
  EXPECT_EQ(stone->effect(), StoneEffect::FLOWER_2);
  stone->dispose();

  auto plain = std::make_shared<GameStone>(StoneType::RED, 0, 0);
  BossBlockerDataParams regularOnly;
  regularOnly.setRegularOnly(true);
  StoneUtils::updateParams(*plain, nullptr, regularOnly);  // no cell: the cell's layers are left out
  EXPECT_EQ(plain->getStoneType(), StoneType::RED);
  auto chest = std::make_shared<GameStone>(StoneType::CHEST, 0, 0);
  // The same params that leave RED alone turn a CHEST into RED, though no kind was set on them
  // here.
  StoneUtils::updateParams(*chest, nullptr, regularOnly);
  EXPECT_EQ(chest->getStoneType(), StoneType::RED);
  plain->dispose();
  chest->dispose();
}

}  // namespace
