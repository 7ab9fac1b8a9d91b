// The level description records: preview bookkeeping, ghost targets, start
// boosters and the orders of the balance lists.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/Value.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceRunesDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/DropStoneItem.h"
#include "vantrel/dataSourcesObjs/DropStonesDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicItemDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/StartBoosterData.h"

using foundation::Value;
using namespace vantrel::dataSourcesObjs;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

// Entries keep the order they were added in, so `getAllItems()` can be indexed by insertion. The
// lookup takes the first entry at a camera and move that has not been shown, and the watched mark
// covers all entries at that camera and move.
TEST(PreviewMechanics, firstUnshownItemAtCameraAndMoveUntilWatched) {
  PreviewMechanicsDataSource preview;
  // The arguments run camera, mechanic, move. This entry is mechanic 0 at move 7 and the next is
  // mechanic 7 at move 0. Swapping the last two would still give id 7 below, so it is the
  // `wasShown` checks that tell the two readings apart.
  preview.addItem(0, 0, 7);
  preview.addItem(0, 7, 0);
  preview.addItem(0, 9, 0);
  // `addItem` hands back the stored entry itself, so a flag set through the pointer counts in the
  // preview.
  auto atCameraTwo = preview.addItem(2, 4, 3);
  atCameraTwo->wasShown = true;

  EXPECT_EQ(preview.getPreviewMechanicId(0, 0), 7);
  // The lookup returned only mechanic 7, but mechanic 9 shares camera 0 and move 0 and is marked
  // with it.
  preview.setMechanicAsWatched(0, 0);
  EXPECT_TRUE(preview.getAllItems()[1]->wasShown);
  EXPECT_TRUE(preview.getAllItems()[2]->wasShown);
  EXPECT_FALSE(preview.getAllItems()[0]->wasShown);  // camera 0, move 7
  // An id of 0 is the answer when nothing unshown is left at that camera and move.
  EXPECT_EQ(preview.getPreviewMechanicId(0, 0), 0);

  // The lookup by camera still returns an entry already shown, and a camera without entries gives
  // null.
  EXPECT_EQ(preview.getPreviewMechanicItemByCamera(2), atCameraTwo);
  EXPECT_EQ(preview.getPreviewMechanicItemByCamera(5), nullptr);
}

// The target text is a comma-separated list of ids. Its order does not matter, since the result is
// sorted by id.
TEST(GhostTargets, idsAscendingAndUnknownPiecesLeftOut) {
  auto ids = [](std::optional<std::string_view> text) {
    std::vector<int> out;
    for (const auto* target : GhostDataSource::deserializeTargets(text)) out.push_back(target->id());
    return out;
  };
  EXPECT_EQ(ids("3,1,2"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ids(""), std::vector<int>{});
  EXPECT_EQ(ids(std::nullopt), std::vector<int>{});  // reads "null": no target
  // `x` is no number and 9999 matches no target; each is dropped on its own and the 2 survives.
  EXPECT_EQ(ids("2,x,9999"), std::vector<int>{2});
  // The constructor takes the same target text as its fourth argument and turns it into targets
  // itself.
  EXPECT_EQ(GhostDataSource(1, 2, 3, "2,1").targets.size(), 2u);
}

// Entries are keyed by type. The second `makeSuper` replaces the first as a whole instead of being
// merged into it, and the bare 7 at the end of the list is skipped because it is no map.
TEST(StartBoosters, laterEntryOfATypeWinsAndAvailabilityComesFromParseOnly) {
  StartBoosterDataSource boosters(Value::map(
      {{"firstMove", 2},
       {"startBoosters", Value::array({Value::map({{"type", "makeSuper"}, {"available", true}, {"count", 1}}),
                                       Value::map({{"type", "makeSuper"}, {"count", 4}}), Value(7)})}}));
  EXPECT_EQ(boosters.firstMove, 2);
  ASSERT_EQ(boosters.startBoosters.size(), 1u);
  EXPECT_EQ(boosters.getData("makeSuper")->count, 4);
  // The replacing entry carries no `available`, and the `true` of the entry it replaced is not
  // inherited.
  EXPECT_FALSE(boosters.isAvailable("makeSuper"));
  // The level-wide flag is separate from the entries: it stays true after parsing although the one
  // entry left is unavailable.
  EXPECT_TRUE(boosters.isAvailableOnLevel());
  EXPECT_EQ(boosters.getData("wand"), nullptr);

  StartBoosterDataSource empty;
  auto wand = std::make_shared<vantrel::game::stonesComponents::StartBoosterData>(
      Value::map({{"type", "wand"}, {"available", true}}));
  // Adding an entry by hand makes that booster available but leaves the level-wide flag as it was.
  empty.addData(wand);
  EXPECT_TRUE(empty.isAvailable("wand"));
  EXPECT_FALSE(empty.isAvailableOnLevel());
}

namespace {

// Without an effect the field must stay null, so `setEffectById` is called only when an id is
// given; an unknown id would set `StoneEffect::NONE`, which is a different value from null.
std::shared_ptr<ParsedStoneDataSource> stone(const StoneType* type, double percent, const char* effect = nullptr) {
  auto entry = std::make_shared<ParsedStoneDataSource>();
  entry->type = type;
  entry->percent = percent;
  if (effect) entry->setEffectById(effect);
  return entry;
}

}  // namespace

// Higher percent comes first, ties go by stone type, and within one type entries with an effect
// precede those without. The input is shuffled so that each of the three rules has to move
// something.
TEST(BalanceOrder, stonesByPercentThenTypeThenEffectFirst) {
  BalanceStonesDataSource group;
  group.children = {stone(StoneType::RED, 10), stone(StoneType::RED, 50), stone(StoneType::BLUE, 50),
                    stone(StoneType::RED, 50, "effect_vertical"), stone(StoneType::RED, 50, "effect_bomb")};
  group.sortChildren();
  const auto& c = group.children;
  EXPECT_EQ(c[0]->type, StoneType::BLUE);
  EXPECT_EQ(c[1]->effect, StoneEffect::BOMB);
  EXPECT_EQ(c[2]->effect, StoneEffect::VERTICAL);
  EXPECT_EQ(c[3]->effect, nullptr);
  // The red stone with 10 was first in the input and ends last, since percent outranks type and
  // effect.
  EXPECT_EQ(c[4]->percent, 10);

  BalanceRunesDataSource runes;
  // Percent 9 puts the eye first. Paw and claw tie at 5, and the claw overtakes the paw although
  // it was added later.
  runes.children = {stone(StoneType::RUNE_PAW, 5), stone(StoneType::RUNE_CLAW, 5), stone(StoneType::RUNE_EYE, 9)};
  runes.sortChildren();
  EXPECT_EQ(runes.children[0]->type, StoneType::RUNE_EYE);
  EXPECT_EQ(runes.children[1]->type, StoneType::RUNE_CLAW);
}

// Lower `order` comes first, then the type, then the item without an effect. That last rule is the
// reverse of the one for balance stones, so the two comparisons cannot be shared.
TEST(BalanceOrder, dropItemsByOrderTypeThenNoEffectFirst) {
  DropStonesDataSource cell(1, 0);
  auto item = [](const char* type, int order, std::optional<std::string> effect) {
    auto made = std::make_shared<DropStoneItem>(type, order);
    made->effect = std::move(effect);
    return made;
  };
  cell.list = {item("red", 1, "effect_bomb"), item("red", 1, std::nullopt), item("blue", 2, std::nullopt),
               item("green", 1, "effect_bomb"), item("red", 0, "effect_vertical")};
  cell.sortList();
  std::vector<std::string> order;
  // Each item is flattened to `type:effect`, with a dash for no effect, so one comparison covers
  // the whole order.
  for (const auto& i : cell.list) order.push_back(i->type + ":" + i->effect.value_or("-"));
  EXPECT_EQ(order, (std::vector<std::string>{"red:effect_vertical", "green:effect_bomb", "red:-", "red:effect_bomb",
                                             "blue:-"}));
}

// Effects are compared by pointer here: two `mark` entries share the name but not the object.
TEST(StoneEntry, markGetsAnEffectOfItsOwnUnknownIdsGiveNone) {
  ParsedStoneDataSource one, two;
  one.setEffectById("mark");
  two.setEffectById("mark");
  ASSERT_NE(one.effect, nullptr);
  EXPECT_EQ(one.effect->name(), "mark");
  EXPECT_NE(one.effect, two.effect);
  EXPECT_NE(one.effect, StoneEffect::NONE);
  // An unknown id overwrites the earlier effect with `NONE` rather than keeping it or leaving
  // null.
  one.setEffectById("sparkle");
  EXPECT_EQ(one.effect, StoneEffect::NONE);
}

// A new balance already owns its stones, runes and drop stones, while the per-camera groups stay
// null until there are some.
TEST(BalanceRecords, specialArrowRemovalAndMinMaxCompare) {
  BalanceDataSource balance;
  EXPECT_TRUE(balance.stones && balance.runes && balance.dropStones);
  EXPECT_EQ(balance.stonesOnCameras, nullptr);
  balance.specialArrows["arrow_1_2"] = std::make_shared<BalanceDataSource>();
  balance.specialArrows["arrow_3_0"] = std::make_shared<BalanceDataSource>();
  // Deleting a key that is not in the map changes nothing.
  balance.deleteSpecialArrowByKey("arrow_9_9");
  balance.deleteSpecialArrowByKey("arrow_1_2");
  EXPECT_EQ(balance.specialArrows.size(), 1u);
  balance.deleteAllSpecialArrows();
  EXPECT_TRUE(balance.specialArrows.empty());

  // The comparison goes by field values, so two separate records with equal fields match until one
  // camera position differs.
  ParsedMinMaxOnCameraDataSource a, b;
  a.minimum = b.minimum = 2;
  EXPECT_TRUE(ParsedMinMaxOnCameraDataSource::compare(a, b));
  b.cameraPosY = 1;
  EXPECT_FALSE(ParsedMinMaxOnCameraDataSource::compare(a, b));
}
