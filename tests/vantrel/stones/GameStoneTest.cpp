#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LandingFlag.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneSnapshot.h"
#include "vantrel/game/StoneType.h"

using vantrel::game::Direction;
using vantrel::game::GameStone;
using vantrel::game::LandingFlag;
using vantrel::game::StoneEffect;
using vantrel::game::StoneSnapshot;
using vantrel::game::StoneType;

namespace {
std::shared_ptr<GameStone> stone(const StoneType* type = StoneType::RED, const StoneEffect* effect = nullptr) {
  return std::make_shared<GameStone>(type, 1, 2, effect);
}
}  // namespace

TEST(GameStone, HitsPeelLayersInFixedOrder) {
  // amber, ink element, net, sand, then the stone's own level.
  auto s = stone();
  s->amberLevel = 1;
  s->inkElementLevel = 1;
  s->netLevel = 2;
  s->sandLevel = 1;
  struct Step { int amber, ink, net, sand, level; bool lastStepMove; } steps[] = {
      {0, 1, 2, 1, 1, true}, {0, 0, 2, 1, 1, true}, {0, 0, 1, 1, 1, false},
      {0, 0, 0, 1, 1, false}, {0, 0, 0, 0, 1, true}, {0, 0, 0, 0, 0, false}, {0, 0, 0, 0, 0, false},
  };
  int i = 0;
  for (const auto& st : steps) {
    s->lastStepMove = false;
    s->applyExplode();
    EXPECT_EQ(s->amberLevel, st.amber) << i;
    EXPECT_EQ(s->inkElementLevel, st.ink) << i;
    EXPECT_EQ(s->netLevel, st.net) << i;
    EXPECT_EQ(s->sandLevel, st.sand) << i;
    EXPECT_EQ(s->level(), st.level) << i;
    EXPECT_EQ(s->lastStepMove, st.lastStepMove) << i;
    ++i;
  }
}

TEST(GameStone, StoneThatRefusesExplosionIsUntouched) {
  auto s = stone(StoneType::SWIPE);
  s->applyExplode();
  EXPECT_EQ(s->level(), 1);
  s->netLevel = 1;  // the net makes it hittable; the net takes the level
  s->applyExplode();
  EXPECT_EQ(s->netLevel, 0);
  EXPECT_EQ(s->level(), 1);
}

TEST(GameStone, MatchingWithBlockers) {
  struct Case { int amber, sand, ink; bool canMatch; } cases[] = {
      {0, 0, 0, true}, {0, 0, 1, true}, {0, 0, 2, false}, {1, 0, 0, false}, {0, 1, 0, false},
  };
  for (const auto& c : cases) {
    auto s = stone();
    s->amberLevel = c.amber;
    s->sandLevel = c.sand;
    s->inkElementLevel = c.ink;
    EXPECT_EQ(s->canMatch(), c.canMatch) << c.amber << c.sand << c.ink;
  }
  EXPECT_FALSE(stone(StoneType::LOCK)->canMatch());
}

TEST(GameStone, KindSetterKeepsLevelEffectSetterLetsRulesSetIt) {
  auto s = stone();
  s->effect(StoneEffect::BOMB);
  EXPECT_EQ(s->level(), 2);
  s->stoneType(StoneType::BLUE);
  EXPECT_EQ(s->getStoneType(), StoneType::BLUE);
  EXPECT_EQ(s->level(), 2);
  s->effect(StoneEffect::HORIZONTAL);
  EXPECT_EQ(s->level(), 1);

  auto lock = stone(StoneType::LOCK);
  lock->setLevel(3);
  lock->stoneType(StoneType::RED);
  EXPECT_EQ(lock->level(), 3);
}

TEST(GameStone, SetPositionRemembersWayBack) {
  auto s = stone();  // at (1, 2)
  s->setPosition(1, 3);
  EXPECT_EQ(s->lastMove, Direction::TOP);
  s->setPosition(0, 3);
  EXPECT_EQ(s->lastMove, Direction::RIGHT);
  s->setPosition(1, 4);
  EXPECT_EQ(s->lastMove, nullptr);
  EXPECT_EQ(s->posX(), 1);
  EXPECT_EQ(s->posY(), 4);
}

TEST(GameStone, CounterEffectCapturedOnceAtLastLevel) {
  auto line = stone(StoneType::RED, StoneEffect::VERTICAL);
  line->netLevel = 1;
  line->saveCounterEffect();
  EXPECT_EQ(line->counterEffect, nullptr);
  line->netLevel = 0;
  line->saveCounterEffect();
  EXPECT_EQ(line->counterEffect, StoneEffect::VERTICAL);
  line->effect(StoneEffect::HORIZONTAL);
  line->saveCounterEffect();
  EXPECT_EQ(line->counterEffect, StoneEffect::VERTICAL);
  line->clearCounterEffect();
  EXPECT_EQ(line->counterEffect, nullptr);

  auto bomb = stone();
  bomb->effect(StoneEffect::BOMB);  // level 2
  bomb->saveCounterEffect();
  EXPECT_EQ(bomb->counterEffect, StoneEffect::BOMB);

  auto superBomb = stone(StoneType::RED, StoneEffect::SUPER_BOMB);
  superBomb->saveCounterEffect();
  EXPECT_EQ(superBomb->counterEffect, StoneEffect::SUPER);

  auto plain = stone(StoneType::RED, StoneEffect::NONE);
  plain->saveCounterEffect();
  EXPECT_EQ(plain->counterEffect, nullptr);
}

TEST(GameStone, WaitForExplosionNeedsKindFlag) {
  // The title tunes these flags at start; restore them for the other tests.
  struct FlagGuard {
    ~FlagGuard() { StoneType::FLOWER->waitForExplosion = StoneType::HORN->waitForExplosion = false; }
  } guard;
  auto flower = stone(StoneType::FLOWER, StoneEffect::FLOWER_2);
  auto horn = stone(StoneType::HORN);
  EXPECT_FALSE(flower->waitForExplosion());
  StoneType::FLOWER->waitForExplosion = true;
  StoneType::HORN->waitForExplosion = true;
  EXPECT_TRUE(flower->waitForExplosion());
  EXPECT_FALSE(horn->waitForExplosion());
  horn->setLevel(0);
  EXPECT_TRUE(horn->waitForExplosion());
}

TEST(GameStone, RuledAndStoredValues) {
  auto s = stone(StoneType::RED, StoneEffect::SUPER);
  EXPECT_EQ(s->stoneType(), StoneType::SUPER);
  EXPECT_EQ(s->getStoneType(), StoneType::RED);
  auto empty = stone(StoneType::EMPTY);
  EXPECT_EQ(empty->getLevel(), 0);
  EXPECT_EQ(empty->level(), 1);
  EXPECT_EQ(stone(StoneType::RED, nullptr)->effect(), StoneEffect::NONE);

  auto blocked = stone();
  blocked->sandLevel = 1;
  blocked->netLevel = 2;
  EXPECT_EQ(blocked->getTotalLevel(), 4);
  EXPECT_FALSE(blocked->isMovable());
  EXPECT_FALSE(blocked->notBlocked());

  auto locked = stone();
  EXPECT_TRUE(locked->canFall());
  locked->lockFall = true;
  EXPECT_FALSE(locked->canFall());
  locked->lockExplode = true;
  EXPECT_TRUE(locked->isIndestructible());
  locked->allowedMove = false;
  EXPECT_FALSE(locked->isMovable());
}

TEST(GameStone, DebugText) {
  auto s = stone();
  s->effect(StoneEffect::BOMB);
  EXPECT_EQ(s->debugInfoString(), "red|effect_bomb(1,2)");
  s->setLevel(1);
  s->duplicate = true;
  EXPECT_EQ(s->debugInfoString(), "red|effect_bomb(1,2),duplicate");
  s->duplicate = false;
  EXPECT_EQ(s->debugInfoString(), "red|effect_bomb(1,2),DELAYED");
  auto gone = stone();
  gone->setLevel(0);
  EXPECT_EQ(gone->debugInfoString(), "red|effect_none(1,2),DESTROYED");
}

TEST(StoneSnapshot, RestoresSavedStateOverEffectRules) {
  auto flower = stone(StoneType::FLOWER);
  flower->effect(StoneEffect::FLOWER_3);
  flower->applyExplode();
  flower->applyExplode();
  flower->netLevel = 2;
  flower->mark = true;
  StoneSnapshot snapshot(flower.get(), "cathand");
  EXPECT_EQ(snapshot.level(), 1);

  auto other = stone(StoneType::BLUE);
  other->amberLevel = 1;
  snapshot.applyToStone(other.get());
  EXPECT_EQ(other->getStoneType(), StoneType::FLOWER);
  EXPECT_EQ(other->effect(), StoneEffect::FLOWER_3);
  EXPECT_EQ(other->level(), 1);  // not the 3 the flower rules set
  EXPECT_EQ(other->netLevel, 2);
  EXPECT_EQ(other->amberLevel, 0);
  EXPECT_TRUE(other->mark);
  snapshot.applyToStone(nullptr);
}

TEST(StoneSnapshot, SavesKindAsRulesReportIt) {
  auto s = stone(StoneType::RED, StoneEffect::SUPER);
  StoneSnapshot snapshot(s.get(), "r");
  EXPECT_EQ(snapshot.stoneType(), StoneType::SUPER);
  EXPECT_EQ(snapshot.reasonName(), "r");
  EXPECT_THROW(StoneSnapshot(nullptr, "r"), std::exception);
}

// A dropped placeholder lets go of what it holds when it is dropped, and the
// next one, made from it, is a new stone: whatever was done to the old one.
TEST(GameStone, DroppedPlaceholderReleasesAtOnceAndComesBackNew) {
  struct Case {
    const char* name;
    const StoneType* kind;  // set on the placeholder before it is dropped; null: none
    bool holdRules;         // someone else keeps the placeholder's rules
    bool substitute;        // it stands for a stone (a rare member: the drop goes the whole way)
  } cases[] = {{"kept rules", nullptr, false, true},
               {"kind changed", StoneType::RANDOM, false, true},
               {"rules held", nullptr, true, true},
               {"common drop", nullptr, false, false},
               {"common drop, kind changed", StoneType::RANDOM, false, false},
               {"common drop, rules held", nullptr, true, false}};
  for (const Case& c : cases) {
    const long flagsBefore = LandingFlag::setCount();
    const long inkBefore = vantrel::game::inkElementTally.held;
    auto place = GameStone::emptyPlace(3, 4);
    GameStone* dropped = place.get();
    std::weak_ptr<GameStone> old = place;
    auto held = c.holdRules ? place->infoPtr() : nullptr;
    if (c.kind) place->stoneType(c.kind);
    std::weak_ptr<GameStone> duplicate;
    if (c.substitute) duplicate = place->duplicateStone = stone();
    place->lastStepMove = true;
    place->inkElementLevel = 2;
    place->mark = true;
    place->lockFall = true;
    place->afterRemove = true;
    place->setLevel(3);
    place->setGeneratorPositon(1, 1);
    place->setPosition(7, 7);
    place.reset();
    EXPECT_EQ(LandingFlag::setCount(), flagsBefore) << c.name;
    EXPECT_EQ(vantrel::game::inkElementTally.held, inkBefore) << c.name;
    EXPECT_TRUE(duplicate.expired()) << c.name;

    auto next = GameStone::emptyPlace(5, 6);
    ASSERT_EQ(next.get(), dropped) << c.name;
    EXPECT_TRUE(old.expired()) << c.name;
    EXPECT_EQ(next->sharedFromThis<GameStone>(), next) << c.name;
    EXPECT_TRUE(next->hasEmptyRules()) << c.name;
    EXPECT_EQ(next->getInfo()->getStone(), next.get()) << c.name;
    EXPECT_NE(next->getInfo(), held.get()) << c.name;
    EXPECT_EQ(next->stoneType(), StoneType::EMPTY) << c.name;
    EXPECT_EQ(next->effect(), StoneEffect::NONE) << c.name;
    EXPECT_EQ(next->posX(), 5) << c.name;
    EXPECT_EQ(next->posY(), 6) << c.name;
    EXPECT_EQ(next->lastMove, nullptr) << c.name;
    EXPECT_EQ(next->level(), 1) << c.name;
    EXPECT_EQ(next->generatorPosX(), -1) << c.name;
    EXPECT_FALSE(next->lastStepMove || next->mark || next->lockFall || next->afterRemove) << c.name;
    EXPECT_EQ(next->inkElementLevel, 0) << c.name;
    EXPECT_EQ(next->duplicateStone, nullptr) << c.name;
  }
}

// A generated stone dropped with its regular rules comes back from madeAgain
// as a new stone of the kind and effect asked for, the rules' own state
// included; a kind of other rules gets rules of its own.
TEST(GameStone, DroppedRegularStoneIsMadeAgainAsNew) {
  auto stone = GameStone::madeAgain(StoneType::RED, 0, 0, StoneEffect::BOMB);
  GameStone* dropped = stone.get();
  const vantrel::game::stones::StoneInfo* rules = stone->getInfo();
  const GameStone fresh(StoneType::BLUE, 2, 3, StoneEffect::BOMB);
  // The second round takes the answer kept for the kind and effect.
  for (int round = 0; round < 2; ++round) {
    stone->resetDelayed();
    stone->mark = true;
    stone->setLevel(0);
    stone->setPosition(4, 4);
    stone.reset();
    stone = GameStone::madeAgain(StoneType::BLUE, 2, 3, StoneEffect::BOMB);
    ASSERT_EQ(stone.get(), dropped) << round;
    EXPECT_EQ(stone->getInfo(), rules) << round;
    EXPECT_EQ(stone->stoneType(), fresh.stoneType()) << round;
    EXPECT_EQ(stone->effect(), fresh.effect()) << round;
    EXPECT_EQ(stone->isDelayedExplosion(), fresh.isDelayedExplosion()) << round;
    EXPECT_EQ(stone->level(), fresh.level()) << round;
    EXPECT_EQ(stone->mark, fresh.mark) << round;
    EXPECT_EQ(stone->posX(), 2) << round;
    EXPECT_EQ(stone->lastMove, nullptr) << round;
  }
  stone.reset();

  auto other = GameStone::madeAgain(StoneType::RANDOM, 1, 1, nullptr);
  ASSERT_EQ(other.get(), dropped);
  EXPECT_FALSE(other->hasRegularRules());
  EXPECT_EQ(other->getInfo()->getStoneType(), StoneType::RANDOM);
  EXPECT_EQ(other->getInfo()->getStone(), other.get());
}

// Bonuses are made from regular stones and dropped with other rules, so one
// kept list fills while the other runs dry: a stone asked of an empty list is
// taken from the other one and comes back as a new stone of what is asked.
TEST(GameStone, AnEmptyKeptListTakesAStoneOfTheOther) {
  // Held so that both lists are empty (each keeps at most a few hundred).
  std::vector<std::shared_ptr<GameStone>> held;
  for (int i = 0; i < 600; ++i) {
    held.push_back(GameStone::madeAgain(StoneType::RED, 0, 0, nullptr));
    held.push_back(GameStone::emptyPlace(0, 0));
  }
  auto place = GameStone::emptyPlace(3, 4);
  GameStone* dropped = place.get();
  place->setLevel(3);
  place.reset();

  const GameStone fresh(StoneType::BLUE, 2, 3, StoneEffect::BOMB);
  auto made = GameStone::madeAgain(StoneType::BLUE, 2, 3, StoneEffect::BOMB);
  ASSERT_EQ(made.get(), dropped);
  EXPECT_TRUE(made->hasRegularRules());
  EXPECT_EQ(made->getInfo()->getStone(), made.get());
  EXPECT_EQ(made->stoneType(), fresh.stoneType());
  EXPECT_EQ(made->effect(), fresh.effect());
  EXPECT_EQ(made->isDelayedExplosion(), fresh.isDelayedExplosion());
  EXPECT_EQ(made->level(), fresh.level());
  EXPECT_EQ(made->posX(), 2);
  EXPECT_EQ(made->posY(), 3);
  EXPECT_EQ(made->sharedFromThis<GameStone>(), made);
  made.reset();

  auto again = GameStone::emptyPlace(5, 6);
  ASSERT_EQ(again.get(), dropped);
  EXPECT_TRUE(again->hasEmptyRules());
  EXPECT_EQ(again->getInfo()->getStone(), again.get());
  EXPECT_EQ(again->stoneType(), StoneType::EMPTY);
  EXPECT_EQ(again->effect(), StoneEffect::NONE);
  EXPECT_EQ(again->posX(), 5);
  EXPECT_EQ(again->posY(), 6);
}

// The view moves a stone's prepare groups off and plays them: a group given
// back comes, emptied, to the next push; a short copy is let go instead of
// going round to be outgrown.
TEST(GameStone, APlayedPrepareGroupComesBackEmptyToTheNextPush) {
  using Data = vantrel::game::PrepareEffectData;
  auto data = std::make_shared<Data>(nullptr, 1);
  std::vector<std::shared_ptr<Data>> played;
  played.reserve(8);
  played.push_back(data);
  const std::shared_ptr<Data>* room = played.data();
  GameStone::keepPrepareList(played);
  EXPECT_EQ(data.use_count(), 1) << "given back emptied";

  auto s = stone();
  s->pushListPrepareEffects({data, data});
  ASSERT_EQ(s->listPrepareEffects.size(), 1u);
  EXPECT_EQ(s->listPrepareEffects[0].data(), room);
  EXPECT_EQ(s->listPrepareEffects[0].size(), 2u);
  s->clearHitRecords();  // the room is a spare again

  std::vector<std::shared_ptr<Data>> shortCopy{data};
  GameStone::keepPrepareList(shortCopy);
  auto other = stone();
  other->pushListPrepareEffects({data});
  EXPECT_EQ(other->listPrepareEffects[0].data(), room) << "the short copy was not kept";
}
