/*
 * Checks the comparators for board, shop, leaderboard, storyline and chest records by direct
 * compare calls, by sorting a short vector through ArrayUtils::sortArray, or by both. A result of
 * -1 puts the left argument first, 1 puts it after the right one, and 0 is a tie. Sorters that
 * involve chance take a ScriptedRandom, so a test fixes the fractions and can count the draws. The
 * template sorters at the end run on small local structs instead of game classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScriptedRandom.h"
#include "foundation/misc/ArrayUtils.h"
#include "foundation/misc/sort/PriorityRandomSorter.h"
#include "foundation/misc/sort/StringSorter.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/selector/runeSelector/PriorityCell.h"
#include "vantrel/leaderboard/FriendTopData.h"
#include "vantrel/misc/sort/ActiveFlowerCountSorter.h"
#include "vantrel/misc/sort/BillingItemIdSorter.h"
#include "vantrel/misc/sort/BlockerDataSorter.h"
#include "vantrel/misc/sort/BossFightDataSorter.h"
#include "vantrel/misc/sort/ChestDataSorter.h"
#include "vantrel/misc/sort/ConveyorSorter.h"
#include "vantrel/misc/sort/CountSorter.h"
#include "vantrel/misc/sort/FriendPanelHelperSorter.h"
#include "vantrel/misc/sort/FriendPanelTopSorter.h"
#include "vantrel/misc/sort/GhostDataTargetsSorter.h"
#include "vantrel/misc/sort/LevelRequirementQueueSorter.h"
#include "vantrel/misc/sort/PostersBySizeSorter.h"
#include "vantrel/misc/sort/PriorityCellSorter.h"
#include "vantrel/misc/sort/SpeakDataSorter.h"
#include "vantrel/misc/sort/StoneEffectSorter.h"
#include "vantrel/misc/sort/StoneTypeSorter.h"
#include "vantrel/misc/sort/StorylineLevelSorter.h"
#include "vantrel/misc/sort/SwapblockSorter.h"
#include "vantrel/misc/sort/TypeCombinationCheckerWeightSorter.h"
#include "vantrel/shop/BillingItem.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/tutorial/blockerData/CircleBlockerData.h"

using sorttest::ScriptedRandom;
using vantrel::misc::ArrayUtils;
using namespace vantrel::misc::sort;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;

TEST(RecordSorters, PriorityRandomWeighsByPriority) {
  PrioritySortItem heavy("heavy", 3);
  PrioritySortItem light("light", 1);
  // The priorities 3 and 1 add up to 4, so a fraction r is scaled to 4r and held against the left
  // priority. 0.75 gives 3.00, which still counts as within 3, while 0.76 gives 3.04 and puts the
  // light item first. The two fractions thus sit on either side of the limit.
  ScriptedRandom random{0.75, 0.76};
  PriorityRandomSorter sorter(&random);
  EXPECT_EQ(sorter.compare(heavy, light), -1) << "4r <= 3 keeps the heavy one first";
  EXPECT_EQ(sorter.compare(heavy, light), 1);
  // Equal priorities answer 0 without touching the random source, which is why the count below
  // stays at 2.
  EXPECT_EQ(sorter.compare(heavy, PrioritySortItem("other", 3)), 0);
  EXPECT_EQ(random.draws, 2);
}

TEST(RecordSorters, PriorityCellsHighestFirstWithRandomTies) {
  using vantrel::game::selector::runeSelector::PriorityCell;
  auto high = std::make_shared<PriorityCell>(nullptr, 5);
  auto low = std::make_shared<PriorityCell>(nullptr, 1);
  // A second cell with the same priority, needed because a tie between two cells and a cell met
  // with itself are handled differently.
  auto lowToo = std::make_shared<PriorityCell>(nullptr, 1);
  ScriptedRandom random{0.3};
  PriorityCellSorter sorter(&random);
  EXPECT_EQ(sorter.compare(low, high), 1);
  // The same object on both sides answers 0 before chance comes in; otherwise a pivot compared
  // with itself would get a random answer and use up a draw.
  EXPECT_EQ(sorter.compare(low, low), 0);
  EXPECT_EQ(random.draws, 0);
  // Here two different cells tie, so the scripted 0.3 is drawn and gives -1.
  EXPECT_EQ(sorter.compare(low, lowToo), -1);
  EXPECT_EQ(random.draws, 1);
}

TEST(RecordSorters, ChestDataGroupsOtherValuesEffectsThenKinds) {
  using Item = ChestDataSorter::Item;
  ChestDataSorter sorter;
  // Between kinds the name plays no part: an effect goes before a stone type, and swapping the
  // arguments flips the sign. In the sort below SUPER still lands ahead of BLUE for that reason.
  EXPECT_EQ(sorter.compare(Item(StoneType::RED), Item(StoneEffect::BOMB)), 1);
  EXPECT_EQ(sorter.compare(Item(StoneEffect::BOMB), Item(StoneType::RED)), -1);
  EXPECT_EQ(sorter.compare(Item(StoneType::RED), Item(StoneType::RED)), -1) << "equal names never give 0";
  // Within one kind the names decide, so RED comes after BLUE.
  EXPECT_EQ(sorter.compare(Item(StoneType::RED), Item(StoneType::BLUE)), 1);

  // Groups come out in order; within a group the order is not reliable,
  // since an element compared with itself (the pivot) answers -1.
  std::vector<Item> items{Item(StoneType::RED), Item(foundation::Value("zebra")), Item(StoneEffect::SUPER),
                          Item(StoneType::BLUE), Item(StoneEffect::BOMB), Item(foundation::Value("apple"))};
  ArrayUtils::sortArray(items, sorter);
  std::vector<std::size_t> groups;
  // index() tells which alternative an Item holds: 0 a stone type, 1 a stone effect, 2 a plain
  // value. Reducing the sorted items to these numbers checks the grouping and leaves the order
  // inside a group open.
  for (const Item& item : items) groups.push_back(item.index());
  EXPECT_EQ(groups, (std::vector<std::size_t>{2, 2, 1, 1, 0, 0}));
}

TEST(RecordSorters, ByName) {
  // The vectors hold pointers to shared constants, so the checks compare identity while the sorter
  // compares names.
  std::vector<const StoneType*> types{StoneType::YELLOW, StoneType::BLUE, StoneType::RED};
  StoneTypeSorter typeSorter;
  ArrayUtils::sortArray(types, typeSorter);
  EXPECT_EQ(types, (std::vector<const StoneType*>{StoneType::BLUE, StoneType::RED, StoneType::YELLOW}));

  std::vector<const StoneEffect*> effects{StoneEffect::SUPER, StoneEffect::BOMB};
  StoneEffectSorter effectSorter;
  ArrayUtils::sortArray(effects, effectSorter);
  EXPECT_EQ(effects.front(), StoneEffect::BOMB);
  EXPECT_EQ(effectSorter.compare(StoneEffect::BOMB, StoneEffect::BOMB), 0);

  // Text is compared character by character: 10 comes before 9 because the character 1 is below 9,
  // and B comes before b because upper-case letters have lower codes. A numeric order would put 9
  // first.
  std::vector<foundation::Value> values{"b", 10, "B", 9};
  StringSorter strings;
  ArrayUtils::sortArray(values, strings);
  EXPECT_EQ(values[0].toString(), "10") << "numbers compare by their text";
  EXPECT_EQ(values[1].toString(), "9");
  EXPECT_EQ(values[2].toString(), "B");
  EXPECT_EQ(values[3].toString(), "b");
}

TEST(RecordSorters, ShopAndTopLists) {
  using vantrel::shop::BillingItem;
  // Ids and counts run in opposite directions, 1 and 2 against 50 and 10, so a sorter that read
  // the wrong field would answer with the wrong sign.
  auto one = std::make_shared<BillingItem>(1, 50);
  auto two = std::make_shared<BillingItem>(2, 10);
  std::vector<std::shared_ptr<BillingItem>> items{one, two};
  BillingItemIdSorter descending(false);
  ArrayUtils::sortArray(items, descending);
  EXPECT_EQ(items.front(), two);
  EXPECT_EQ(BillingItemIdSorter().compare(one, two), -1);
  EXPECT_EQ(CountSorter().compare(one, two), 1);
  EXPECT_EQ(CountSorter(false).compare(one, two), -1);
  // A null on either side makes the pair a tie instead of being read for its count.
  EXPECT_EQ(CountSorter().compare(one, nullptr), 0);
  EXPECT_EQ(CountSorter().compare(nullptr, two), 0);

  using vantrel::leaderboard::FriendTopData;
  auto me = std::make_shared<FriendTopData>("me", 100);
  auto friendSame = std::make_shared<FriendTopData>("f1", 100);
  auto best = std::make_shared<FriendTopData>("f2", 300);
  // The friend with the same score starts ahead of the own entry, so the tie rule has to move
  // something for the test to pass.
  std::vector<std::shared_ptr<FriendTopData>> top{friendSame, me, best};
  // Scores run from high to low, and the id given here wins a tie: 300 leads, then me with 100,
  // then f1 with 100.
  FriendPanelHelperSorter helper("me");
  ArrayUtils::sortArray(top, helper);
  EXPECT_EQ(top, (std::vector<std::shared_ptr<FriendTopData>>{best, me, friendSame}));

  using vantrel::social::SocialUser;
  // The higher value leads here, so 3 goes after 7.
  EXPECT_EQ(FriendPanelTopSorter().compare(std::make_shared<SocialUser>(3), std::make_shared<SocialUser>(7)), 1);
}

TEST(RecordSorters, StorylinePutsCompletionPagesAfter) {
  using vantrel::domain::StorylineItem;
  auto complete = std::make_shared<StorylineItem>(4, "level_complete");
  auto start = std::make_shared<StorylineItem>(4, "level_start");
  auto later = std::make_shared<StorylineItem>(9, "level_start");
  // Level is the first key and the trigger the second: both pages of level 4 precede level 9, and
  // inside level 4 the start page precedes the completion page.
  std::vector<std::shared_ptr<StorylineItem>> pages{complete, later, start};
  StorylineLevelSorter ascending;
  ArrayUtils::sortArray(pages, ascending);
  EXPECT_EQ(pages, (std::vector<std::shared_ptr<StorylineItem>>{start, complete, later}));
  // The flag turns round the level order only. Level 9 now leads level 4, but the completion page
  // still follows the start page of its own level.
  StorylineLevelSorter descending(false);
  EXPECT_EQ(descending.compare(later, start), -1);
  EXPECT_EQ(descending.compare(complete, start), 1);
  // checkTrigger holds the second key by itself; equal triggers give 0 even when they are neither
  // of the two level triggers.
  EXPECT_EQ(StorylineLevelSorter::checkTrigger("x", "x"), 0);
  EXPECT_EQ(StorylineLevelSorter::checkTrigger("level_start", "level_complete"), -1);

  using vantrel::domain::SpeakData;
  EXPECT_EQ(SpeakDataSorter().compare(std::make_shared<SpeakData>(2), std::make_shared<SpeakData>(1)), 1);
}

TEST(RecordSorters, BoardRecords) {
  using vantrel::game::GhostTargetConfig;
  // The targets are dereferenced below, so the ids 26, 3 and 18 must all exist in the
  // configuration.
  std::vector<const GhostTargetConfig*> targets{GhostTargetConfig::getByID(26), GhostTargetConfig::getByID(3),
                                                GhostTargetConfig::getByID(18)};
  GhostDataTargetsSorter ghosts;
  ArrayUtils::sortArray(targets, ghosts);
  EXPECT_EQ(targets[0]->id(), 3);
  EXPECT_EQ(targets[2]->id(), 26);

  using vantrel::game::GameCell;
  using vantrel::game::data::Poster;
  // The posters take the addresses of these cells. Being declared first, the cells are destroyed
  // after the posters.
  GameCell c00(0, 0), c01(0, 1), c12(1, 2), c23(2, 3), c45(4, 5);
  auto small = std::make_shared<Poster>(&c00, &c01);   // 1 x 2
  auto middle = std::make_shared<Poster>(&c00, &c12);  // 2 x 3
  auto odd = std::make_shared<Poster>(&c23, &c45);     // 3 x 3
  // The 3 x 3 poster goes last although it covers the most cells, nine against six and two. The
  // other two run from larger to smaller.
  std::vector<std::shared_ptr<Poster>> posters{small, odd, middle};
  PostersBySizeSorter bySize;
  ArrayUtils::sortArray(posters, bySize);
  EXPECT_EQ(posters, (std::vector<std::shared_ptr<Poster>>{middle, small, odd}));

  using vantrel::tutorial::blockerData::CircleBlockerData;
  auto left = std::make_shared<CircleBlockerData>(foundation::geom::Point(10, 50));
  auto rightTop = std::make_shared<CircleBlockerData>(foundation::geom::Point(80, 5));
  auto rightBottom = std::make_shared<CircleBlockerData>(foundation::geom::Point(80, 60));
  // The larger x leads, and on equal x the larger y: (80, 60), then (80, 5), then (10, 50). The
  // input is in exactly the reverse order.
  std::vector<std::shared_ptr<CircleBlockerData>> circles{left, rightTop, rightBottom};
  BlockerDataSorter blockers;
  ArrayUtils::sortArray(circles, blockers);
  EXPECT_EQ(circles, (std::vector<std::shared_ptr<CircleBlockerData>>{rightBottom, rightTop, left}));
}

namespace {
// Stand-ins with the members the generic sorters read.
struct Flowers {
  int count;
};
// Offers its key through a method, whereas Goal below has a plain field of the same name; each
// must match the way its sorter template reads it, or the test does not compile.
struct Task {
  int q;
  int queue() const { return q; }
};
struct Goal {
  int queue;
};
struct Data {
  int id = 0;
  bool movable = false;
};
// Returns the same record under two accessor names, so that one type can serve both the conveyor
// and the swap block sorter.
struct Belt {
  std::shared_ptr<Data> d;
  std::shared_ptr<Data> data() const { return d; }
  std::shared_ptr<Data> getData() const { return d; }
};
struct Checker {
  int weight;
  int queueSelect;
};
}  // namespace

TEST(RecordSorters, GenericSortersReadTheirKeys) {
  // Flower counts run from high to low, so 1 goes after 4; the task queue numbers in the next
  // check run upwards.
  EXPECT_EQ(ActiveFlowerCountSorter<Flowers>().compare(std::make_shared<Flowers>(Flowers{1}),
                                                       std::make_shared<Flowers>(Flowers{4})),
            1);
  EXPECT_EQ(BossFightDataSorter<Task>().compare(std::make_shared<Task>(Task{1}), std::make_shared<Task>(Task{4})), -1);
  EXPECT_EQ(LevelRequirementQueueSorter<Goal>().compare(std::make_shared<Goal>(Goal{2}), std::make_shared<Goal>(Goal{2})),
            0);
  auto fixed = std::make_shared<Belt>(Belt{std::make_shared<Data>(Data{7, false})});
  auto moving = std::make_shared<Belt>(Belt{std::make_shared<Data>(Data{3, true})});
  // The fixed belt has id 7 and the moving one id 3, so this answer agrees with rising ids. The
  // next check gives 1 for the swapped pair, which rising ids could not do.
  EXPECT_EQ(ConveyorSorter<Belt>().compare(fixed, moving), 1);
  EXPECT_EQ(SwapblockSorter<Belt>().compare(moving, fixed), 1);
  EXPECT_EQ(SwapblockSorter<Belt>().compare(fixed, fixed), 0);
  // The lighter checker leads although its queueSelect is 9 against 0, so a rising order on that
  // field would have given the opposite sign.
  EXPECT_EQ(TypeCombinationCheckerWeightSorter<Checker>().compare(std::make_shared<Checker>(Checker{1, 9}),
                                                                  std::make_shared<Checker>(Checker{2, 0})),
            -1);
}
