// The effect table: one object per id of the engine's table, lookups by
// family, the title's hook, and the durations the timeline schedules by.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "foundation/MemoryLog.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/effects/EffectStoneExplosion.h"
#include "vantrel/graphics/effects/EmptyEffects.h"
#include "vantrel/graphics/effects/TableEffects.h"

namespace {

using namespace vantrel::game;
using vantrel::graphics::EffectsConfiguration;
namespace fx = vantrel::graphics::effects;

std::shared_ptr<EffectsConfiguration> table() {
  auto t = std::make_shared<EffectsConfiguration>();
  t->initialise();
  return t;
}

std::shared_ptr<GameStone> stone(int x, int y) { return std::make_shared<GameStone>(StoneType::RED, x, y); }

// A child of a parent explosion at (px, py), itself at (x, y).
struct Tree {
  std::shared_ptr<Explosion> parent;
  std::shared_ptr<Explosion> child;
};
Tree tree(const ExplosionEffect* parentEffect, int px, int py, int x, int y, const StartEffect* start = nullptr) {
  Tree t;
  t.parent = std::make_shared<Explosion>(stone(px, py), parentEffect);
  t.child = t.parent->addExplosion(stone(x, y));
  t.child->parentExplosion = t.parent;
  t.child->startEffect = start;
  return t;
}

TEST(EffectsConfiguration, BindsEveryIdOfTheEngineTableToAnObjectOfItsOwnFamily) {
  auto t = table();
  const StartEffect* starts[] = {StartEffect::KEY_CHILD, StartEffect::PAW_CHILD, StartEffect::HORN_CHILD,
                                 StartEffect::CROSS_CHILD};
  const ExplosionEffect* explosions[] = {
      ExplosionEffect::INVISIBLE, ExplosionEffect::COMBINE_TWEEN, ExplosionEffect::NONE,
      ExplosionEffect::DESTROY_BONUSES, ExplosionEffect::BARRIER, ExplosionEffect::BOMB,
      ExplosionEffect::BIG_BOMB, ExplosionEffect::CROSS, ExplosionEffect::CROSS_DIAGONAL,
      ExplosionEffect::BIG_CROSS, ExplosionEffect::HORIZONTAL, ExplosionEffect::DIAGONAL,
      ExplosionEffect::VERTICAL, ExplosionEffect::MILK, ExplosionEffect::PAW,
      ExplosionEffect::RUNE, ExplosionEffect::SPAWN_STONE, ExplosionEffect::SWIPE,
      ExplosionEffect::KEY, ExplosionEffect::ENERGY, ExplosionEffect::GLASS,
      ExplosionEffect::INKWELL};
  const PrepareEffect* prepares[] = {PrepareEffect::NET, PrepareEffect::AMBER, PrepareEffect::INK_ELEMENT,
                                     PrepareEffect::SAND, PrepareEffect::TRIGER};
  const ConcreteEffect* cells[] = {
      ConcreteEffect::ICE, ConcreteEffect::ICE_DESTROYED, ConcreteEffect::PUDDLE,
      ConcreteEffect::PUDDLE_CREATE, ConcreteEffect::RUNE_ARROW, ConcreteEffect::SAND_CREATE,
      ConcreteEffect::COLOR, ConcreteEffect::INK, ConcreteEffect::INK_CREATE,
      ConcreteEffect::INKWELL_SPREAD, ConcreteEffect::INK_CREATE_FROM_SPOT, ConcreteEffect::INK_ELEMENT_CREATE,
      ConcreteEffect::PORTAL_IN, ConcreteEffect::FLOWER_TO_PANEL, ConcreteEffect::COLUMN_DAMAGE,
      ConcreteEffect::COLUMN_DESTROY, ConcreteEffect::HORN};
  std::set<const void*> objects;
  for (auto* id : starts) {
    ASSERT_NE(t->getStoneStartEffect(id), nullptr) << id->name();
    objects.insert(t->getStoneStartEffect(id));
  }
  for (auto* id : explosions) {
    ASSERT_NE(t->getStoneEffect(id), nullptr) << id->name();
    objects.insert(t->getStoneEffect(id));
  }
  for (auto* id : prepares) {
    ASSERT_NE(t->getPrepareEffect(id), nullptr) << id->name();
    objects.insert(t->getPrepareEffect(id));
  }
  for (auto* id : cells) {
    ASSERT_NE(t->getConcreteEffect(id), nullptr) << id->name();
    objects.insert(t->getConcreteEffect(id));
  }
  EXPECT_EQ(objects.size(), 48u) << "no object serves two ids";
  // With the squares, supers, lollipops and wand (15 more), and the start boosters, sword,
  // ice cream, climbers and opponent's bonus (9 more).
  EXPECT_EQ(t->size(), 72u);
  EXPECT_NE(t->getStoneStartEffect(StartEffect::SQUARE_CHILD), nullptr);

  // The classes that matter to what is seen and to the timing.
  for (auto* id : {ExplosionEffect::NONE, ExplosionEffect::DESTROY_BONUSES, ExplosionEffect::BARRIER})
    EXPECT_NE(dynamic_cast<fx::EffectStoneExplosion*>(t->getStoneEffect(id)), nullptr) << id->name();
  EXPECT_NE(dynamic_cast<fx::EffectGlassExplosion*>(t->getStoneEffect(ExplosionEffect::GLASS)), nullptr);
  EXPECT_NE(dynamic_cast<fx::EffectInkwellExplosion*>(t->getStoneEffect(ExplosionEffect::INKWELL)), nullptr);
  EXPECT_NE(dynamic_cast<fx::EffectSwipeExplosion*>(t->getStoneEffect(ExplosionEffect::SWIPE)), nullptr);
  EXPECT_NE(dynamic_cast<fx::EffectEmpty*>(t->getStoneEffect(ExplosionEffect::PAW)), nullptr);

  // Left for the title's hook.
  EXPECT_EQ(t->getStoneEffect(ExplosionEffect::MARK), nullptr);
  EXPECT_EQ(t->getStoneStartEffect(StartEffect::EXCALIBUR), nullptr);
  EXPECT_EQ(t->getConcreteEffect(ConcreteEffect::POSTER), nullptr);
}

// A title's table: its entries come after the engine's and replace them.
class TitleTable : public EffectsConfiguration {
 public:
  void buildEffects() override {
    EffectsConfiguration::buildEffects();
    addEffect(ExplosionEffect::ENERGY, energy);
    addEffect(ExplosionEffect::SUPER, std::make_shared<fx::EffectEmpty>());
    // An id bound to an object of another family.
    addEffect(ExplosionEffect::MARK, std::make_shared<fx::EmptyConcreteEffect>());
    addEffect(PrepareEffect::TRIGER, std::make_shared<fx::EffectStoneExplosion>());
  }
  std::shared_ptr<fx::EffectEmpty> energy = std::make_shared<fx::EffectEmpty>();
};

TEST(EffectsConfiguration, TheTitlesLaterEntriesReplaceAndLookupsAnswerByFamily) {
  TitleTable t;
  t.initialise();
  EXPECT_EQ(t.getStoneEffect(ExplosionEffect::ENERGY), t.energy.get());
  EXPECT_NE(t.getStoneEffect(ExplosionEffect::SUPER), nullptr);
  EXPECT_EQ(t.size(), 72u + 1u) << "ENERGY, SUPER and TRIGER replaced, MARK added";
  EXPECT_EQ(t.getStoneEffect(ExplosionEffect::MARK), nullptr) << "a cell effect is no stone effect";
  EXPECT_NE(t.effectOf(ExplosionEffect::MARK), nullptr);
  EXPECT_EQ(t.getPrepareEffect(PrepareEffect::TRIGER), nullptr) << "a stone effect is no prepare effect";
}

float f(double v) { return static_cast<float>(v); }

TEST(EffectsConfiguration, DurationsAsTheTimelineAsksForThem) {
  auto t = table();
  const float SQRT2 = std::sqrt(2.0f);
  struct Case {
    const char* what;
    std::function<float()> query;
    float expected;
  } cases[] = {
      // The parent's effect holds each child back by its distance.
      {"root", [&] { return t->getStoneEffectDuration(Explosion(stone(0, 0), ExplosionEffect::VERTICAL)); }, 0},
      {"vertical d1", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::VERTICAL, 3, 3, 3, 4).child); },
       0.055f * 1},
      {"vertical d2", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::VERTICAL, 3, 3, 3, 5).child); },
       0.055f * 2},
      {"vertical d3", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::VERTICAL, 3, 3, 3, 0).child); },
       0.055f * 3},
      {"horizontal d(1,1)",
       [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::HORIZONTAL, 3, 3, 4, 4).child); },
       0.055f * SQRT2},
      {"bomb d1", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::BOMB, 3, 3, 2, 3).child); }, 0.3f},
      {"big bomb d2", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::BIG_BOMB, 3, 3, 3, 1).child); },
       0.1f * 2},
      {"cross", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::CROSS, 3, 3, 3, 6).child); }, 0},
      {"plain stone", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::NONE, 3, 3, 3, 6).child); }, 0},
      // The explosion's effect adds to each child when its action is set up.
      {"swipe 4th child",
       [&] {
         Explosion chain(stone(0, 0), ExplosionEffect::SWIPE);
         std::shared_ptr<Explosion> last;
         for (int i = 0; i < 4; ++i) last = chain.addExplosion(stone(i + 1, 0));
         return t->getChildExplodeDelay(chain, *last);
       },
       f(3 * 0.1)},
      {"line child delay",
       [&] {
         Tree tr = tree(ExplosionEffect::HORIZONTAL, 0, 0, 5, 0);
         return t->getChildExplodeDelay(*tr.parent, *tr.child);
       },
       0},
      // A start effect offsets the explosion's own action.
      {"no start", [&] { return t->getStoneStartEffectDurration(*tree(ExplosionEffect::BOMB, 0, 0, 2, 0).child); },
       0},
      {"cross child d2",
       [&] {
         return t->getStoneStartEffectDurration(*tree(ExplosionEffect::CROSS, 0, 0, 2, 0, StartEffect::CROSS_CHILD).child);
       },
       0.055f * 2},
      {"cross child root",
       [&] {
         Explosion root(stone(0, 0));
         root.startEffect = StartEffect::CROSS_CHILD;
         return t->getStoneStartEffectDurration(root);
       },
       0},
      {"key child",
       [&] {
         return t->getStoneStartEffectDurration(*tree(ExplosionEffect::KEY, 0, 0, 6, 6, StartEffect::KEY_CHILD).child);
       },
       1.3f},
      {"fifth paw",
       [&] {
         auto paw = std::make_shared<Explosion>(stone(0, 0), ExplosionEffect::PAW);
         std::shared_ptr<Explosion> fifth;
         for (int i = 0; i < 5; ++i) {
           fifth = paw->addExplosion(stone(i, 2));
           fifth->startEffect = StartEffect::PAW_CHILD;
           fifth->parentExplosion = paw;
         }
         return t->getStoneStartEffectDurration(*fifth);
       },
       f(4 * 0.2 + 0.5)},
      {"horn wave over two cells",
       [&] {
         Explosion hit(stone(3, 5));
         hit.parentStone = stone(3, 3);
         hit.startEffect = StartEffect::HORN_CHILD;
         return t->getStoneStartEffectDurration(hit);
       },
       f(128 * 0.003)},
      // Cell effects less 0.01 s, summed in double precision.
      {"ice", [&] { return t->getConcreteEffectDuration(*ConcreteEffect::ICE); }, f(0.0 - 0.01)},
      {"puddle create", [&] { return t->getConcreteEffectDuration(*ConcreteEffect::PUDDLE_CREATE); },
       f(static_cast<double>(0.55f) - 0.01)},
      {"ink element create", [&] { return t->getConcreteEffectDuration(*ConcreteEffect::INK_ELEMENT_CREATE); },
       f(static_cast<double>(0.47f) - 0.01)},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.query(), c.expected) << c.what;
}

TEST(EffectsConfiguration, AnUnboundIdAnswersZeroAndSaysSoOnce) {
  auto t = table();
  // Read again each time: the memory log places lines logged since when read.
  const auto logSize = [] { return foundation::MemoryLog::instance().lines().size(); };
  struct Case {
    const char* what;
    std::function<float()> query;
  } cases[] = {
      {"start",
       [&] { return t->getStoneStartEffectDurration(*tree(ExplosionEffect::SUPER, 0, 0, 1, 1, StartEffect::EXCALIBUR).child); }},
      {"parent", [&] { return t->getStoneEffectDuration(*tree(ExplosionEffect::MARK, 0, 0, 1, 1).child); }},
      {"child delay",
       [&] {
         Tree tr = tree(ExplosionEffect::CHEST, 0, 0, 1, 1);
         return t->getChildExplodeDelay(*tr.parent, *tr.child);
       }},
      {"cell", [&] { return t->getConcreteEffectDuration(*ConcreteEffect::POSTER); }},
  };
  for (const Case& c : cases) {
    const std::size_t before = logSize();
    EXPECT_EQ(c.query(), 0.0f) << c.what;
    EXPECT_EQ(logSize(), before + 1) << c.what;
    EXPECT_EQ(c.query(), 0.0f) << c.what;
    EXPECT_EQ(logSize(), before + 1) << c.what << ": told once";
  }
}

}  // namespace
