/*
 * Checks the rules object a GameStone holds: which rules class a kind and effect select, when a
 * change keeps or replaces it, what it answers, and what cloneTo() carries over to a stone of a
 * board copy. The tests mostly drive the stone, whose answers come from its rules, and cast
 * getInfo() to a concrete class where they need state that lives in the rules themselves. A
 * pointer from getInfo() is not owning, so a test that changes kind or effect and still wants the
 * old rules holds them through infoPtr(). The delayed flags are counted across stones, so that
 * count is compared with a value read beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/ICellLookup.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/GameStoneShuffleData.h"
#include "vantrel/game/selector/DELAYED_EXPLOSION.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stones/ChestStoneInfo.h"
#include "vantrel/game/stones/CraftStoneInfo.h"
#include "vantrel/game/stones/EmptyColumnStoneInfo.h"
#include "vantrel/game/stones/EmptyStoneInfo.h"
#include "vantrel/game/stones/FlowerStoneInfo.h"
#include "vantrel/game/stones/IceCreamStoneInfo.h"
#include "vantrel/game/stones/LockStoneInfo.h"
#include "vantrel/game/stones/MilkStoneInfo.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stones/RandomStoneInfo.h"
#include "vantrel/game/stones/RegularStoneInfo.h"
#include "vantrel/game/stones/RuneStoneInfo.h"
#include "vantrel/game/stones/StoneInfoConstructor.h"
#include "vantrel/game/stones/SuperStoneInfo.h"
#include "vantrel/game/stones/SwipeStoneInfo.h"
#include "vantrel/game/stones/TrigerStoneInfo.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/ChestDataItem.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"

using namespace vantrel::game;
using namespace vantrel::game::stones;

namespace {

// A null effect is not the same as NONE: effect() reports NONE for both, but realEffect() of the
// rules stays null for a stone made without one.
std::shared_ptr<GameStone> stone(const StoneType* type, const StoneEffect* effect = nullptr) {
  return std::make_shared<GameStone>(type, 0, 0, effect);
}

// A stone whose effect is set after construction, as the game does for bonuses.
std::shared_ptr<GameStone> withEffect(const StoneType* type, const StoneEffect* effect) {
  auto s = stone(type);
  // The setter lets the rules of the new effect set the level: a BOMB set here leaves the stone at
  // level 2.
  s->effect(effect);
  return s;
}

// A board copy of the given size with a cell on every position.
class Board : public ICellLookup {
 public:
  Board(int width, int height) : _width(width), _height(height) {
    // Cells go in row by row, which is the order getCell() counts on: on a board 2 wide, (1, 1) is
    // index 1 + 1 * 2 = 3.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) _cells.push_back(std::make_shared<GameCell>(x, y));
  }
  // Returns null outside the board. Both axes need their own check: on a 2 by 2 board (2, 0) would
  // give index 2, which is the cell (0, 1), and (3, 1) would give 5, past the four cells. The
  // board owns the cells, so the pointer lasts as long as the board.
  GameCell* getCell(int x, int y) const override {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return nullptr;
    return _cells[x + y * _width].get();
  }

 private:
  int _width;
  int _height;
  std::vector<std::shared_ptr<GameCell>> _cells;
};

}  // namespace

TEST(StoneInfoConstructor, EffectWinsOverKind) {
  // "relative" is the kind the stone reports by stoneType(); the rules' getStoneType() keeps the
  // kind it was made with. For RED with SUPER these are SUPER and RED.
  struct Case { const StoneType* type; const StoneEffect* effect; const std::type_info& rules; const StoneType* relative; };
  // The effect is asked first, and the kind decides when the effect brings no rules for it: LOCK
  // with BOMB gets regular rules, LOCK with BIG_BOMB keeps the lock's, and RANDOM with
  // SQUARE_SQUARE keeps the random ones.
  const Case cases[] = {
      {StoneType::RED, nullptr, typeid(RegularStoneInfo), StoneType::RED},
      {StoneType::LOCK, StoneEffect::BOMB, typeid(RegularStoneInfo), StoneType::LOCK},
      {StoneType::LOCK, StoneEffect::BIG_BOMB, typeid(LockStoneInfo), StoneType::LOCK},
      {StoneType::RUNE_PAW, StoneEffect::VERTICAL, typeid(RegularStoneInfo), StoneType::RUNE_PAW},
      {StoneType::RED, StoneEffect::SUPER, typeid(SuperStoneInfo), StoneType::SUPER},
      {StoneType::BLUE, StoneEffect::SWIPE, typeid(SwipeStoneInfo), StoneType::SWIPE},
      {StoneType::GREEN, StoneEffect::ICE_CREAM, typeid(IceCreamStoneInfo), StoneType::ICE_CREAM},
      {StoneType::RED, StoneEffect::MILK_2, typeid(MilkStoneInfo), StoneType::RED},
      {StoneType::RANDOM, StoneEffect::FLOWER_1, typeid(FlowerStoneInfo), StoneType::RANDOM},
      {StoneType::RANDOM, StoneEffect::SQUARE_SQUARE, typeid(RandomStoneInfo), StoneType::RANDOM},
      {StoneType::CRAFT_DESTROYED, StoneEffect::NONE, typeid(CraftStoneInfo), StoneType::CRAFT_DESTROYED},
      {StoneType::BLOCKER_MOVED, nullptr, typeid(CraftStoneInfo), StoneType::BLOCKER_MOVED},
      {StoneType::PLATFORM_LEVER, nullptr, typeid(TrigerStoneInfo), StoneType::PLATFORM_LEVER},
      {StoneType::RUNE_ANY, nullptr, typeid(RuneStoneInfo), StoneType::RUNE_ANY},
      {StoneType::EMPTY_COLUMN, nullptr, typeid(EmptyColumnStoneInfo), StoneType::EMPTY_COLUMN},
      {StoneType::MOTION, StoneEffect::MOTION_2, typeid(MotionStoneInfo), StoneType::MOTION},
  };
  for (const auto& c : cases) {
    auto s = stone(c.type, c.effect);
    // typeid gives the class of the actual rules only when applied to a reference to the object;
    // on the pointer it would name the pointer type.
    const StoneInfo& info = *s->getInfo();
    EXPECT_EQ(typeid(info), c.rules) << c.type->name();
    EXPECT_EQ(s->stoneType(), c.relative) << c.type->name();
    EXPECT_EQ(info.getStoneType(), c.type);
    // The rules point back at their stone, which is where they read levels and blockers from.
    EXPECT_EQ(info.getStone(), s.get());
  }
}

TEST(StoneInfoConstructor, EveryKindButAnyColourHasRules) {
  for (const StoneType* type : StoneType::values()) {
    // REGULAR_ANY is the one listed kind without rules, so making a stone of it throws. Any other
    // kind in values() that the constructor cannot serve fails this test.
    if (type == StoneType::REGULAR_ANY) {
      EXPECT_THROW(stone(type), std::exception);
    } else {
      EXPECT_NO_THROW(stone(type)) << type->name();
    }
  }
  EXPECT_THROW(stone(nullptr), std::exception);
}

TEST(StoneInfoConstructor, KeepsRulesWhileKindAndRawEffectStay) {
  auto s = withEffect(StoneType::RED, StoneEffect::BOMB);
  StoneInfo* rules = s->getInfo();
  // Clearing the flag first makes reuse visible: rules built anew for BOMB would have it set
  // again, so finding it still false below shows that setting the same effect did nothing to them.
  s->getInfo()->resetDelayed();
  s->effect(StoneEffect::BOMB);
  EXPECT_EQ(s->getInfo(), rules);
  EXPECT_FALSE(static_cast<RegularStoneInfo*>(rules)->delayed());
  s->stoneType(StoneType::RED);
  EXPECT_EQ(s->getInfo(), rules);

  // No effect and NONE differ.
  auto plain = stone(StoneType::RED);
  StoneInfoPtr first = plain->infoPtr();  // keeps the dropped rules alive for the checks
  plain->effect(StoneEffect::NONE);
  // Going from null to NONE replaces the rules although effect() reads the same before and after,
  // because the comparison is on the raw effect.
  EXPECT_NE(plain->getInfo(), first.get());
  EXPECT_EQ(plain->getInfo()->realEffect(), StoneEffect::NONE);
  EXPECT_EQ(first->getEffect(), StoneEffect::NONE);
  EXPECT_EQ(first->realEffect(), nullptr);
}

// A kind or effect change, compared with a stone made with the outcome: the
// rules and the kind and effect the stone keeps from them.
TEST(StoneInfoConstructor, ChangedRulesAnswerAsNewOnes) {
  struct Case {
    const char* name;
    const StoneType* type;
    const StoneEffect* effect;
    // Runs on the finished stone; the outcome is then compared with a stone constructed directly
    // from madeType and madeEffect.
    std::function<void(GameStone&)> change;
    const StoneType* madeType;
    const StoneEffect* madeEffect;
  };
  const Case cases[] = {
      {"a reset bomb's colour", StoneType::RED, StoneEffect::BOMB,
       [](GameStone& s) {
         // The flag is cleared before the colour changes, so the changed stone matches a new blue
         // bomb only if the change sets the flag again.
         s.resetDelayed();
         s.stoneType(StoneType::BLUE);
       },
       StoneType::BLUE, StoneEffect::BOMB},
      {"plain to colour bomb", StoneType::RED, nullptr, [](GameStone& s) { s.effect(StoneEffect::SUPER); },
       StoneType::RED, StoneEffect::SUPER},
      {"colour bomb to plain", StoneType::RED, StoneEffect::SUPER, [](GameStone& s) { s.effect(StoneEffect::NONE); },
       StoneType::RED, StoneEffect::NONE},
      {"line to bomb", StoneType::RED, StoneEffect::HORIZONTAL, [](GameStone& s) { s.effect(StoneEffect::BOMB); },
       StoneType::RED, StoneEffect::BOMB},
      {"colour to lock", StoneType::RED, StoneEffect::HORIZONTAL, [](GameStone& s) { s.stoneType(StoneType::LOCK); },
       StoneType::LOCK, StoneEffect::HORIZONTAL},
      {"lock to colour", StoneType::LOCK, nullptr, [](GameStone& s) { s.stoneType(StoneType::YELLOW); },
       StoneType::YELLOW, nullptr},
  };
  for (const Case& c : cases) {
    auto changed = stone(c.type, c.effect);
    c.change(*changed);
    auto made = stone(c.madeType, c.madeEffect);
    const StoneInfo& rules = *changed->getInfo();
    const StoneInfo& fresh = *made->getInfo();
    EXPECT_EQ(typeid(rules), typeid(fresh)) << c.name;
    EXPECT_EQ(rules.getStone(), changed.get()) << c.name;
    EXPECT_EQ(rules.getStoneType(), fresh.getStoneType()) << c.name;
    EXPECT_EQ(rules.realEffect(), fresh.realEffect()) << c.name;
    EXPECT_EQ(changed->stoneType(), made->stoneType()) << c.name;
    // The stone keeps its own kind and effect beside the rules, so a change that updated just one
    // side would show here.
    EXPECT_EQ(changed->stoneType(), rules.relativeStoneType()) << c.name;
    EXPECT_EQ(changed->effect(), made->effect()) << c.name;
    EXPECT_EQ(changed->effect(), rules.getEffect()) << c.name;
    // The cast gives null for rules of another class, such as those of a SUPER stone, which have
    // no delayed flag to compare.
    if (const auto* regular = dynamic_cast<const RegularStoneInfo*>(&rules)) {
      EXPECT_EQ(regular->delayed(), static_cast<const RegularStoneInfo&>(fresh).delayed()) << c.name;
    }
  }

  // Rules another holder keeps are left as they were.
  auto s = stone(StoneType::RED, StoneEffect::BOMB);
  // A second owner of the rules. The colour change must then give the stone a new object, since
  // altering the shared one would change what this holder sees: it has to stay RED with its flag
  // cleared while the stone's own rules are GREEN and delayed.
  StoneInfoPtr held = s->infoPtr();
  s->resetDelayed();
  s->stoneType(StoneType::GREEN);
  EXPECT_NE(s->getInfo(), held.get());
  EXPECT_EQ(held->getStoneType(), StoneType::RED);
  EXPECT_FALSE(static_cast<RegularStoneInfo&>(*held).delayed());
  EXPECT_TRUE(static_cast<RegularStoneInfo*>(s->getInfo())->delayed());
}

TEST(RegularStoneInfo, BombWaitsAtLastLevel) {
  auto bomb = withEffect(StoneType::RED, StoneEffect::BOMB);
  EXPECT_EQ(bomb->level(), 2);
  // The flag is set from the moment the effect is, but the bomb waits only at its last level: not
  // at 2, then yes once one hit has brought it to 1.
  EXPECT_FALSE(bomb->isDelayedExplosion());
  EXPECT_TRUE(bomb->canMatch());
  bomb->applyExplode();
  EXPECT_TRUE(bomb->isDelayedExplosion());
  // A waiting bomb takes no part in matches, although it could be matched at level 2.
  EXPECT_FALSE(bomb->canMatch());
  // Being a duplicate hides the waiting without clearing the flag; resetDelayed() below clears the
  // flag itself, so the bomb stays at level 1 and no longer waits.
  bomb->duplicate = true;
  EXPECT_FALSE(bomb->isDelayedExplosion());
  bomb->duplicate = false;
  bomb->resetDelayed();
  EXPECT_FALSE(bomb->isDelayedExplosion());

  auto big = withEffect(StoneType::RED, StoneEffect::BIG_BOMB);
  EXPECT_EQ(big->level(), 2);
  big->setLevel(1);
  EXPECT_TRUE(big->isDelayedExplosion());
  // A lock with BIG_BOMB keeps lock rules, so level 1 does not make it wait as it does the blue or
  // red stone.
  auto bigLock = withEffect(StoneType::LOCK, StoneEffect::BIG_BOMB);
  bigLock->setLevel(1);
  EXPECT_FALSE(bigLock->isDelayedExplosion());

  // A line on a regular colour returns to level 1; on a rune the level stays.
  auto rune = stone(StoneType::RUNE_EYE);
  rune->setLevel(3);
  rune->effect(StoneEffect::VERTICAL);
  EXPECT_EQ(rune->level(), 3);
}

TEST(RegularStoneInfo, DelayedFlagsAreCounted) {
  vantrel::game::selector::DELAYED_EXPLOSION waiting;
  // The count covers all regular rules alive in the process, so the checks use differences from
  // this starting value and not absolute numbers.
  const long before = RegularStoneInfo::delayedCount();
  auto bomb = withEffect(StoneType::RED, StoneEffect::BOMB);
  auto big = withEffect(StoneType::BLUE, StoneEffect::BIG_BOMB);
  EXPECT_EQ(RegularStoneInfo::delayedCount(), before + 2);
  EXPECT_FALSE(waiting.acceptsNothingNow());
  bomb->resetDelayed();
  // The second reset finds the flag already cleared and must not lower the count again: two flags
  // less one is before + 1, not before.
  bomb->resetDelayed();
  EXPECT_EQ(RegularStoneInfo::delayedCount(), before + 1);
  // New rules for another effect, and a stone gone, take their flags along.
  big->effect(StoneEffect::VERTICAL);
  EXPECT_EQ(RegularStoneInfo::delayedCount(), before);
  auto again = withEffect(StoneType::RED, StoneEffect::BOMB);
  EXPECT_EQ(RegularStoneInfo::delayedCount(), before + 1);
  // This pointer is the stone's sole owner, so the reset destroys stone and rules, and the flag
  // must leave the count with them.
  again.reset();
  EXPECT_EQ(RegularStoneInfo::delayedCount(), before);
  // The selector can rule out every stone at once exactly when no flag is set anywhere. Comparing
  // with before == 0 keeps the check right even if flags were already counted when the test began.
  EXPECT_EQ(waiting.acceptsNothingNow(), before == 0);
}

TEST(RegularStoneInfo, ShuffleAcceptance) {
  data::GameStoneShuffleData regular(StoneType::BLUE, StoneEffect::NONE, false, 1);
  data::GameStoneShuffleData other(StoneType::LOCK, StoneEffect::NONE, false, 1);
  auto marked = stone(StoneType::RED);
  marked->mark = true;
  // A mark bars a plain stone from taking a non-regular kind but not a regular one. Without the
  // mark it takes the lock too, unless it carries an effect such as SQUARE. A lock refuses even a
  // regular kind.
  EXPECT_FALSE(marked->availableShuffle(other));
  EXPECT_TRUE(marked->availableShuffle(regular));
  EXPECT_TRUE(stone(StoneType::RED)->availableShuffle(other));
  EXPECT_FALSE(withEffect(StoneType::RED, StoneEffect::SQUARE)->availableShuffle(other));
  EXPECT_FALSE(stone(StoneType::LOCK)->availableShuffle(regular));
}

TEST(StoneInfo, SuperStones) {
  auto super = stone(StoneType::RED, StoneEffect::SUPER);
  EXPECT_EQ(super->getInfo()->counterEffect(), StoneEffect::SUPER);
  auto superBomb = stone(StoneType::RED, StoneEffect::SUPER_BOMB);
  EXPECT_EQ(superBomb->stoneType(), StoneType::SUPER);
  // SUPER_BOMB counts as SUPER for the counter, while effect() goes on reporting SUPER_BOMB.
  EXPECT_EQ(superBomb->getInfo()->counterEffect(), StoneEffect::SUPER);
  EXPECT_EQ(superBomb->effect(), StoneEffect::SUPER_BOMB);
  EXPECT_FALSE(super->canMatch());
}

TEST(StoneInfo, EffectLevels) {
  auto flower = stone(StoneType::FLOWER);
  flower->effect(StoneEffect::FLOWER_2);
  EXPECT_EQ(flower->level(), 2);
  flower->effect(StoneEffect::NONE);
  // NONE carries no level of its own, so taking the effect away leaves the flower at the 2 that
  // FLOWER_2 set.
  EXPECT_EQ(flower->level(), 2);
  flower->effect(StoneEffect::FLOWER_3);
  EXPECT_EQ(flower->level(), 3);
  EXPECT_FALSE(flower->isMovable());

  auto milk = stone(StoneType::MILK);
  milk->effect(StoneEffect::MILK_3);
  EXPECT_EQ(milk->level(), 3);
  // The effect sets the level outright, so it can also lower it, here from 3 to 2.
  milk->effect(StoneEffect::MILK_2);
  EXPECT_EQ(milk->level(), 2);
  EXPECT_TRUE(milk->isBarrier());
  EXPECT_FALSE(milk->isMovable());
}

TEST(StoneInfo, EmptyPlaces) {
  auto empty = stone(StoneType::EMPTY);
  empty->setLevel(0);
  // An empty place is never spent: level 0 would mean destroyed for an ordinary stone, but here
  // the rules answer no.
  EXPECT_FALSE(empty->isDestroyed());
  EXPECT_FALSE(empty->isMovable());
  EXPECT_EQ(empty->getLevel(), 0);
  EXPECT_FALSE(empty->availableMarkExplode());

  auto column = stone(StoneType::EMPTY_COLUMN);
  EXPECT_FALSE(column->availableMarkExplode());
  // The column itself cannot be marked for explosion; a net on it gives the hit something to take.
  column->netLevel = 1;
  EXPECT_TRUE(column->availableMarkExplode());
  column->setLevel(0);
  EXPECT_FALSE(column->isDestroyed());
  EXPECT_EQ(column->getLevel(), 0);

  EXPECT_FALSE(stone(StoneType::EMPTY_NET)->isMovable());
  EXPECT_TRUE(stone(StoneType::EMPTY_NET)->isBarrier());
  EXPECT_TRUE(stone(StoneType::GLASS)->availableMarkExplode());
}

TEST(StoneInfo, ChestAndTriggerWaitForTheirData) {
  auto chest = stone(StoneType::CHEST);
  // A chest is destroyed only when both hold: its level is 0 and its data says destroyed. The
  // steps below add one condition at a time, then raise the level to 1 to show that the data alone
  // is not enough.
  chest->setLevel(0);
  EXPECT_FALSE(chest->isDestroyed());  // no chest data: never spent, no crash
  chest->chestData = std::make_shared<stonesComponents::ChestData>();
  EXPECT_FALSE(chest->isDestroyed());
  chest->chestData->destroyed = true;
  EXPECT_TRUE(chest->isDestroyed());
  chest->setLevel(1);
  EXPECT_FALSE(chest->isDestroyed());
  EXPECT_FALSE(chest->isMovable());

  auto button = stone(StoneType::PLATFORM_BTN);
  button->setLevel(0);
  EXPECT_FALSE(button->isDestroyed());
  // The trigger follows the same pattern with its own data: fresh data has destroyed unset, so
  // level 0 is still not enough.
  button->platformTrigger = std::make_shared<stonesComponents::PlatformTriggerData>();
  EXPECT_FALSE(button->isDestroyed());
  button->platformTrigger->destroyed = true;
  EXPECT_TRUE(button->isDestroyed());
  EXPECT_FALSE(button->isMovable());
}

TEST(StoneInfo, Indestructibility) {
  auto lock = stone(StoneType::LOCK);
  EXPECT_TRUE(lock->isIndestructible());
  // A layer on top makes an indestructible stone hittable, since the hit takes the layer first;
  // the rune and the swipe below behave the same way with a net.
  lock->amberLevel = 1;
  EXPECT_FALSE(lock->isIndestructible());
  lock->amberLevel = 0;
  lock->setLevel(0);
  // At level 0 the lock stops being indestructible and counts as destroyed, so the two answers
  // never hold together here.
  EXPECT_FALSE(lock->isIndestructible());
  EXPECT_TRUE(lock->isDestroyed());

  auto ghost = stone(StoneType::GHOST);
  // The ghost resists at level 2 and gives way at level 1, so its level decides and not a layer or
  // flag.
  ghost->setLevel(2);
  EXPECT_TRUE(ghost->isIndestructible());
  ghost->setLevel(1);
  EXPECT_FALSE(ghost->isIndestructible());

  auto rune = stone(StoneType::RUNE_CLAW);
  EXPECT_TRUE(rune->isIndestructible());
  rune->netLevel = 1;
  EXPECT_FALSE(rune->isIndestructible());
  rune->netLevel = 0;
  // An escape direction frees the rune for destruction with no layer on it. RUNE_ANY needs
  // neither.
  rune->setEscaped(Direction::BOTTOM);
  EXPECT_FALSE(rune->isIndestructible());
  EXPECT_FALSE(stone(StoneType::RUNE_ANY)->isIndestructible());

  auto swipe = stone(StoneType::SWIPE);
  EXPECT_TRUE(swipe->isIndestructible());
  swipe->netLevel = 1;
  EXPECT_FALSE(swipe->isIndestructible());
  swipe->netLevel = 0;
  swipe->destructibleSwipe = true;
  EXPECT_FALSE(swipe->isIndestructible());

  auto motion = stone(StoneType::MOTION);
  EXPECT_TRUE(motion->isIndestructible());
  // The flag lives in the motion rules and not on the stone, hence the cast.
  static_cast<MotionStoneInfo*>(motion->getInfo())->finished = true;
  EXPECT_FALSE(motion->isIndestructible());
}

TEST(StoneInfo, CloneToCopiesPerKindState) {
  auto lock = stone(StoneType::LOCK);
  auto lockCopy = stone(StoneType::LOCK);
  static_cast<LockStoneInfo*>(lock->getInfo())->escapedRune = Direction::LEFT;
  // The second argument looks up cells on the target board. Lock and trigger state refers to no
  // cells, so null will do here; the motion road further down needs a real board.
  lock->getInfo()->cloneTo(lockCopy->getInfo(), nullptr);
  EXPECT_EQ(static_cast<LockStoneInfo*>(lockCopy->getInfo())->escapedRune, Direction::LEFT);
  // Rules of different classes cannot be cloned into each other, and the mismatch throws. The
  // temporary stone lives until the end of the full expression, so its rules are still there
  // during the call.
  EXPECT_THROW(lock->getInfo()->cloneTo(stone(StoneType::RED)->getInfo(), nullptr), std::exception);

  auto trigger = stone(StoneType::PLATFORM_LEVER);
  trigger->platformTrigger = std::make_shared<stonesComponents::PlatformTriggerData>();
  trigger->platformTrigger->id = 4;
  trigger->platformTrigger->activated = true;
  trigger->platformTrigger->cycles = 9;
  auto triggerCopy = stone(StoneType::PLATFORM_LEVER);
  // The trigger data sits on the stone, so the rules reach through to the copy's stone and create
  // it there, as the copy has none yet.
  trigger->getInfo()->cloneTo(triggerCopy->getInfo(), nullptr);
  ASSERT_NE(triggerCopy->platformTrigger, nullptr);
  EXPECT_EQ(triggerCopy->platformTrigger->id, 4);
  EXPECT_TRUE(triggerCopy->platformTrigger->activated);
  // The cycle count is deliberately different from the default: id and activated are copied, but
  // the 9 is not, and the copy starts at 0.
  EXPECT_EQ(triggerCopy->platformTrigger->cycles, 0);
}

TEST(ChestStoneInfo, CloneItemsReusesOrRebuilds) {
  using stonesComponents::ChestDataItem;
  auto chest = stone(StoneType::CHEST);
  chest->chestData = std::make_shared<stonesComponents::ChestData>();
  chest->chestData->cycle = 2;
  chest->chestData->minSpawn = 5;
  for (int i = 0; i < 2; ++i) {
    auto item = std::make_shared<ChestDataItem>();
    item->key = i == 0 ? "red" : "effect_bomb";
    // Both branches are wrapped in Data because a conditional needs one common type, and pointers
    // to a kind and to an effect have none.
    item->data = i == 0 ? ChestDataItem::Data(StoneType::RED) : ChestDataItem::Data(StoneEffect::BOMB);
    item->spawnedCount = 3 + i;
    chest->chestData->items.push_back(item);
  }

  auto copy = stone(StoneType::CHEST);
  chest->getInfo()->cloneTo(copy->getInfo(), nullptr);
  ASSERT_NE(copy->chestData, nullptr);
  EXPECT_EQ(copy->chestData->cycle, 2);
  // The copy opens as the real chest does: with its prepared drop and its
  // minimum spawn.
  EXPECT_EQ(copy->chestData->minSpawn, 5);
  ASSERT_EQ(copy->chestData->items.size(), 2u);
  // The items are copied and not shared, so what a trial board does to its chest leaves the real
  // chest's counts alone.
  EXPECT_NE(copy->chestData->items[0], chest->chestData->items[0]);
  EXPECT_EQ(copy->chestData->items[1]->key, "effect_bomb");
  EXPECT_EQ(std::get<const StoneEffect*>(copy->chestData->items[1]->data), StoneEffect::BOMB);

  // Same count: the copy's items are reused and updated in place.
  ChestDataItem* reused = copy->chestData->items[1].get();
  chest->chestData->items[1]->spawnedCount = 7;
  chest->getInfo()->cloneTo(copy->getInfo(), nullptr);
  EXPECT_EQ(copy->chestData->items[1].get(), reused);
  EXPECT_EQ(reused->spawnedCount, 7);

  // Another count: the copy is rebuilt.
  chest->chestData->items.pop_back();
  // The chest now has one item and the copy still two, so updating in place would leave a stale
  // "effect_bomb" behind.
  chest->getInfo()->cloneTo(copy->getInfo(), nullptr);
  ASSERT_EQ(copy->chestData->items.size(), 1u);
  EXPECT_EQ(copy->chestData->items[0]->key, "red");
}

TEST(MotionStoneInfo, RoadMapsOntoSmallerBoard) {
  Board real(4, 4);
  Board small(2, 2);
  auto motion = stone(StoneType::MOTION);
  auto* rules = static_cast<MotionStoneInfo*>(motion->getInfo());
  // Seen from the 2 by 2 board, (0, 0) and (1, 1) exist, (3, 1) is too far right and (1, 3) too
  // far down.
  rules->roadCells = {real.getCell(0, 0), real.getCell(1, 1), real.getCell(3, 1), real.getCell(1, 3)};
  rules->id = 2;
  rules->swapIndex = 1;
  rules->finished = true;

  auto copy = stone(StoneType::MOTION);
  auto* copyRules = static_cast<MotionStoneInfo*>(copy->getInfo());
  // Leftovers in the target; the source has no swaps, so none of these three may survive the
  // clone.
  copyRules->swaps.resize(3);
  rules->cloneTo(copyRules, &small);
  // Cells missing from the smaller board become null entries and are not dropped, so an index into
  // the road means the same step on both boards.
  ASSERT_EQ(copyRules->roadCells.size(), 4u);
  EXPECT_EQ(copyRules->roadCells[0], small.getCell(0, 0));
  EXPECT_EQ(copyRules->roadCells[1], small.getCell(1, 1));
  EXPECT_EQ(copyRules->roadCells[2], nullptr);
  EXPECT_EQ(copyRules->roadCells[3], nullptr);
  EXPECT_EQ(copyRules->id, 2);
  EXPECT_EQ(copyRules->swapIndex, 1);
  EXPECT_TRUE(copyRules->finished);
  EXPECT_TRUE(copyRules->swaps.empty());
}

// The walks' answers without the rules' calls: for every kind and effect,
// and for every state the rules read, they are the rules' own.
TEST(StoneInfo, BaseRulesAnswerAsTheRules) {
  // Null comes first as a case of its own, because rules made without an effect differ from those
  // made with NONE.
  std::vector<const StoneEffect*> effects{nullptr};
  // Relies on effect ids running from 1 without a gap, as the loop ends at the first id that
  // byId() does not know.
  for (int id = 1; StoneEffect::byId(id) != nullptr; ++id) effects.push_back(StoneEffect::byId(id));
  struct State { bool allowedMove; int net; int amber; int sand; int ink; int level; };
  // The first row is an unblocked stone at level 1, and most others change one field of it. The
  // amber row at level 0 tests a layer over a spent stone, and the last one a level below zero.
  const State states[] = {
      {true, 0, 0, 0, 0, 1}, {false, 0, 0, 0, 0, 1}, {true, 1, 0, 0, 0, 1}, {true, 0, 1, 0, 0, 1},
      {true, 0, 0, 1, 0, 1}, {true, 0, 0, 0, 1, 1}, {true, 0, 0, 0, 0, 0}, {true, 0, 0, 0, 0, 2},
      {true, 0, 1, 0, 0, 0}, {true, 0, 0, 0, 0, -1},
  };
  int checked = 0;
  for (const StoneType* type : StoneType::values()) {
    if (type == StoneType::REGULAR_ANY) continue;
    for (const StoneEffect* effect : effects) {
      std::shared_ptr<GameStone> s;
      try {
        s = withEffect(type, effect);
      } catch (const std::exception&) {
        // Pairs for which no stone can be made are passed over; the count at the end keeps the
        // test from passing if nearly all of them were.
        continue;
      }
      for (const State& st : states) {
        // One stone serves all the states of a pair, so each round has to set all six fields or
        // values from the last row would leak into the next.
        s->allowedMove = st.allowedMove;
        s->netLevel = st.net;
        s->amberLevel = st.amber;
        s->sandLevel = st.sand;
        s->inkElementLevel = st.ink;
        s->setLevel(st.level);
        const StoneInfo& rules = *s->getInfo();
        // Stops at the first difference and names the kind and the rules class, since one wrong
        // answer would tend to repeat over many effects and states.
        ASSERT_EQ(movable(*s), rules.isMovable()) << type->name() << " " << typeid(rules).name();
        ASSERT_EQ(destroyed(*s), rules.isDestroyed()) << type->name() << " " << typeid(rules).name();
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100);
}
