/*
 * Checks the records behind the parts that move, and those that go with them: motions, conveyors,
 * platforms, triggers, swap blocks and start boosters. Most tests decode a small JSON map, build
 * the record and compare fields; MotionData is also written out and read back. Absent keys get as
 * much attention as given ones, because a record built from a map that lacks a key can differ from
 * one built with no map: a conveyor's speed is 0 in the first case and 1 in the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/misc/GlobalRandom.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/data/StoneTypeCount.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/PortalPosition.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"

using namespace vantrel::game;
using namespace vantrel::game::stonesComponents;
using foundation::Value;

namespace {

Value json(const char* text) { return vantrel::misc::JsonCodec::jsonDecode(text); }

// Runs the points together in list order, so one comparison covers order, length and repeats; an
// empty list gives an empty string.
std::string positions(const std::vector<std::shared_ptr<data::Position>>& list) {
  std::string out;
  for (const auto& p : list) out += p->toString();
  return out;
}

}  // namespace

TEST(MotionData, LockedForFinishAndPortals) {
  // Motion types 2 to 4 lock; 1 and 5 check both edges of that range.
  const struct { int type; bool locked; } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}, {5, false}};
  for (const auto& c : cases) {
    MotionData motion(Value::map({{"motionType", c.type}}));
    EXPECT_EQ(motion.locked, c.locked) << c.type;
  }
  MotionData none;
  EXPECT_FALSE(none.locked);
  EXPECT_EQ(none.subType, 1);
}

// The pick among several subtypes is made at set-up from the level's seed;
// parsing draws nothing, so two parses agree.
TEST(MotionData, SubTypeIsTheFirstListedUntilSetUp) {
  MotionData motion(json(R"({"motionType": 1, "subTypes": [2, 5.7]})"));
  // Fractions are cut off, not rounded: 5.7 becomes 5.
  EXPECT_EQ(motion.subTypes, (std::vector<int>{2, 5}));
  EXPECT_EQ(motion.subType, 2);
  // With an empty list there is no first entry to take, and the subtype stays at 1.
  EXPECT_EQ(MotionData(json(R"({"subTypes": []})")).subType, 1);
}

TEST(MotionData, GetDataRoundTrips) {
  MotionData motion(json(R"({"motionType": 3, "id": 7, "keyCount": 2, "portalPivot": "LEFT", "neighbour": true,
                             "road": [{"x": 1, "y": 2}, {"x": 1, "y": 3}], "subTypes": [4]})"));
  EXPECT_EQ(motion.portalPivot, Direction::LEFT);
  EXPECT_EQ(positions(motion.road), "[1,2][1,3]");
  const Value data = motion.getData();
  // The direction is written as its name, which the constructor can look up again.
  EXPECT_EQ(data["portalPivot"].toString(), "LEFT");
  EXPECT_EQ(data["road"][1]["y"].toInt(), 3);

  // Goes through real JSON text, so a field that getData left out or wrote in an unreadable form
  // would come back as its default.
  MotionData copy(vantrel::misc::JsonCodec::jsonDecode(motion.toJSON()));
  EXPECT_EQ(copy.motionType, 3);
  EXPECT_EQ(copy.id, 7);
  EXPECT_EQ(copy.keyCount, 2);
  EXPECT_TRUE(copy.neighbour);
  EXPECT_EQ(copy.portalPivot, Direction::LEFT);
  EXPECT_EQ(positions(copy.road), "[1,2][1,3]");
  // The default is 1, so a 4 shows that the subtypes were written too.
  EXPECT_EQ(copy.subType, 4);

  // An unknown pivot name reads as null, and getData then omits the key, so nothing is written
  // that a later parse would have to reject.
  MotionData plain(json(R"({"motionType": 1, "portalPivot": "SIDEWAYS"})"));
  EXPECT_EQ(plain.portalPivot, nullptr);
  EXPECT_FALSE(plain.getData().has("portalPivot"));
}

TEST(MotionSwap, HoldsItsStep) {
  // A step can be made without cells; getNextCell then returns null.
  MotionSwap swap(nullptr, nullptr, MotionSwap::PORTAL_IN);
  EXPECT_EQ(swap.getMotionType(), "portal_in");
  EXPECT_EQ(swap.getNextCell(), nullptr);
}

TEST(ConveyorData, AbsentSpeedIsZeroAbsentPeriodKeepsOne) {
  ConveyorData conveyor(json(R"({"id": 2, "typeActivation": 3, "moveClinch": true,
                                 "path": [{"x": 0, "y": 0}, {"x": 1, "y": 0}],
                                 "portals": [{"x": 1, "y": 0, "direction": "RIGHT"}, {"x": 0, "y": 0, "direction": "UP"}]})"));
  // The two absent keys differ: speed drops to 0 although a fresh record has 1, while period stays
  // at 1.
  EXPECT_EQ(conveyor.speed, 0);
  EXPECT_EQ(conveyor.period, 1);
  EXPECT_EQ(conveyor.typeActivation, 3);
  EXPECT_TRUE(conveyor.moveClinch);
  EXPECT_FALSE(conveyor.moveDrop);
  EXPECT_EQ(positions(conveyor.path), "[0,0][1,0]");
  ASSERT_EQ(conveyor.portals.size(), 2u);
  EXPECT_EQ(conveyor.portals[0]->getDirrection(), Direction::RIGHT);
  // "UP" is not a direction name. The portal is kept with its raw text, but getDirrection gives
  // null, which callers have to expect.
  EXPECT_EQ(conveyor.portals[1]->getDirrection(), nullptr);
  EXPECT_EQ(conveyor.portals[1]->direction, "UP");

  ConveyorData fresh;
  EXPECT_EQ(fresh.speed, 1);
  EXPECT_EQ(fresh.typeActivation, 1);
}

TEST(PlatformData, PeriodsFromNumberOrList) {
  // Zero is treated differently in the two fields: a period of 0 is kept as the list {0}, but a
  // backwardPeriod of 0 or below gives an empty list, the same as an absent key.
  const struct { const char* map; std::vector<int> period; std::vector<int> backward; } cases[] = {
      {R"({})", {1}, {}},
      {R"({"period": 3})", {3}, {}},
      {R"({"period": [2, 4]})", {2, 4}, {}},
      {R"({"period": 0})", {0}, {}},
      {R"({"backwardPeriod": 2})", {1}, {2}},
      {R"({"backwardPeriod": 0})", {1}, {}},
      {R"({"backwardPeriod": -1})", {1}, {}},
      {R"({"backwardPeriod": [5, 6]})", {1}, {5, 6}},
  };
  for (const auto& c : cases) {
    PlatformData platform(json(c.map));
    EXPECT_EQ(platform.period, c.period) << c.map;
    EXPECT_EQ(platform.backwardPeriod, c.backward) << c.map;
  }
}

TEST(PlatformData, OptionalFieldsAndClones) {
  PlatformData platform(json(R"({"id": 1, "typeMove": 4, "ignoreArea": true, "speedTime": 30,
                                 "path": [{"x": 2, "y": 2}], "union": [{"x": 3, "y": 2}]})"));
  EXPECT_TRUE(platform.ignoreArea);
  EXPECT_FALSE(platform.collision);
  // Absent speed and typeActivation read as 0.
  EXPECT_EQ(platform.speed, 0);
  EXPECT_EQ(platform.typeActivation, 0);
  EXPECT_EQ(platform.speedTime, 30);
  EXPECT_EQ(positions(platform.union_), "[3,2]");
  // moveColumn is on although the map does not name it, unlike collision above, which is off when
  // absent.
  EXPECT_TRUE(platform.moveColumn);
  // None of the six flags set in the next map is on here, so clones have to be saved.
  EXPECT_TRUE(platform.needSaveClones());

  PlatformData all(json(R"({"moveDrop": true, "moveClimbSpawn": true, "moveGhostSpawn": true,
                            "moveRuneOut": true, "moveClimbEnd": true, "moveTeleport": true})"));
  EXPECT_FALSE(all.needSaveClones());
  // moveClinch and moveColumn have no say: changing both leaves the answer as it was.
  all.moveClinch = true;
  all.moveColumn = false;
  EXPECT_FALSE(all.needSaveClones());
  // Switching off one of the six is enough to need the clones again.
  all.moveTeleport = false;
  EXPECT_TRUE(all.needSaveClones());
  EXPECT_EQ(PlatformData().speedTime, 65);
}

TEST(PlatformTriggerData, ReadsKindsAndSumsCounts) {
  PlatformTriggerData trigger(json(R"({"id": 3, "cycles": 2, "stoneTypes": [{"stoneType": "red", "count": 2},
                                                                           {"stoneType": "blue", "count": 3}]})"));
  EXPECT_EQ(trigger.id, 3);
  EXPECT_EQ(trigger.cycles, 2);
  ASSERT_EQ(trigger.stoneTypes.size(), 2u);
  EXPECT_EQ(trigger.stoneTypes[1]->stoneType, StoneType::BLUE);
  // 2 + 3; the 2 cycles do not multiply the sum.
  EXPECT_EQ(trigger.getSumCounts(), 5);
  EXPECT_EQ(PlatformTriggerData().getSumCounts(), 0);
  trigger.setActiveType(trigger.stoneTypes[0]);
  // The active type is the list's own entry, not a copy of it.
  EXPECT_EQ(trigger.activeType, trigger.stoneTypes[0]);
}

TEST(SwapblockData, ReadsBlocksAndClosedSides) {
  SwapblockDataContainer container(json(R"({"swapblocks": [
      {"movable": false, "conformation": ["LEFT", "TOP", "LEFT"], "period": [2], "backwardPeriod": [3]},
      "broken",
      {"movable": true, "typeActivation": 1, "typeMove": 2, "distance": 3, "speedTime": 40,
       "path": [{"x": 4, "y": 5}]}]})"));
  // The "broken" text still fills a slot, so positions in the container match those in the level's
  // list.
  ASSERT_EQ(container.swapblocks.size(), 3u);
  const auto& first = *container.swapblocks[0];
  // The second "LEFT" is dropped and the order of first appearance kept.
  EXPECT_EQ(first.getConformationList(), (std::vector<std::string>{"LEFT", "TOP"}));
  EXPECT_EQ(first.period, std::vector<int>{2});
  EXPECT_EQ(first.backwardPeriod, std::vector<int>{3});
  EXPECT_EQ(container.swapblocks[1]->distance, 1);  // defaults for the broken element
  EXPECT_EQ(container.swapblocks[1]->period, std::vector<int>{1});
  const auto movable = container.target();
  // target is the movable block wherever it stands: the two before it are passed over.
  ASSERT_EQ(movable, container.swapblocks[2]);
  EXPECT_EQ(movable->distance, 3);
  EXPECT_EQ(movable->period, std::vector<int>{1});  // left out by the level: the default
  EXPECT_EQ(positions(movable->path), "[4,5]");
  // The default block at index 1 is not movable either; the first match wins.
  EXPECT_EQ(container.getByMovable(false), container.swapblocks[0]);
  // TOP is closed by the first block alone, so one block is enough to block a side; RIGHT is named
  // by none.
  EXPECT_TRUE(container.swapBlocked(Direction::TOP));
  EXPECT_FALSE(container.swapBlocked(Direction::RIGHT));
}

TEST(SwapblockDataContainer, AddAndRemove) {
  SwapblockDataContainer container;
  EXPECT_FALSE(container.hasSwapblocks());
  EXPECT_EQ(container.target(), nullptr);
  auto a = std::make_shared<SwapblockData>();
  auto b = std::make_shared<SwapblockData>();
  container.add(a);
  EXPECT_EQ(container.target(), nullptr);  // no movable block
  // b is not in the container yet. Removal goes by identity, so a, a block with the same default
  // contents, must stay.
  container.remove(b.get());
  ASSERT_EQ(container.swapblocks.size(), 1u);
  container.add(b);
  container.add(a);
  // The list is a, b, a at this point. One call removes just the first match and leaves b, a; add
  // does not refuse a block that is already there.
  container.remove(a.get());
  ASSERT_EQ(container.swapblocks.size(), 2u);
  EXPECT_EQ(container.swapblocks[0], b);
  EXPECT_EQ(container.swapblocks[1], a);
}

TEST(StartBoosterData, SpawnAreaWithoutRepeats) {
  StartBoosterData booster(json(R"({"type": "wand", "available": true, "count": 2,
                                    "spawnArea": [{"x": 1, "y": 2}, {"x": 3, "y": 4}, {"x": 1, "y": 2}]})"));
  EXPECT_EQ(booster.type, "wand");
  EXPECT_TRUE(booster.available);
  EXPECT_FALSE(booster.test);
  EXPECT_EQ(booster.count, 2);
  // The second (1, 2) is dropped and the others keep their order.
  EXPECT_EQ(positions(booster.spawnArea), "[1,2][3,4]");
  // The argument is a new object, so points are matched by their coordinates, and x and y are not
  // interchangeable: (4, 3) is not (3, 4).
  EXPECT_TRUE(booster.findDuplicates(data::Position(3, 4)));
  EXPECT_FALSE(booster.findDuplicates(data::Position(4, 3)));

  StartBoosterData bare(json(R"({"type": "paw"})"));
  // A map without "count" gives 0, while the record below, built without a map, has 1.
  EXPECT_EQ(bare.count, 0);
  EXPECT_TRUE(bare.spawnArea.empty());
  StartBoosterData unread;
  EXPECT_EQ(unread.count, 1);
  // Without a map the type is absent, which is distinct from an empty text.
  EXPECT_EQ(unread.type, std::nullopt);
}
