// The special stones' effects: key flights, paws, horn waves, milk, spawned
// stones, the start booster's flight, the sword, energy and the invisible
// effect's sounds.
#include <cmath>
#include <functional>

#include "foundation/Value.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/MotionData.h"
#include "vantrel/graphics/effects/SpecialStoneEffects.h"
#include "vantrel/specialfx/SpecialFxFixture.h"

namespace specialfxtest {
namespace {

namespace fx = vantrel::graphics::effects;
using vantrel::game::Explosion;
using vantrel::game::ExplosionEffect;
using vantrel::game::GameStone;
using vantrel::game::StoneType;

class SpecialStoneEffects : public SpecialFxTest {};

// No effect is wired to layers or a field here, so every duration has to follow from the
// explosions passed in.
TEST_F(SpecialStoneEffects, StartEffectsAndChildDelaysAreFixedByTheExplosionsAlone) {
  board({"RRRRRR", "RRRRRR"});
  auto paw = tree(0, 0, ExplosionEffect::PAW, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  // The wave runs from the parent stone at column 0 to this stone at column 3, so it covers three
  // cells of 64 pixels at 0.003 s a pixel, or 0.576 s.
  auto horn = std::make_shared<Explosion>(field->getStone(3, 1));
  horn->parentStone = field->getStone(0, 1);
  fx::EffectKeyChild key;
  fx::EffectPawChild paws;
  fx::EffectHornChild wave;
  fx::EffectSpawnStartBooster booster;
  fx::EffectEnergyChild energy;
  fx::EffectExcalibur sword;
  fx::EffectExcaliburBase swordChildren;
  fx::EffectKey keyStone;
  // A paw's time is 0.5 s plus 0.2 s for each place in its parent's list: the first gives 0.5, the
  // fifth 0.5 + 4 * 0.2 = 1.3. An explosion without a parent counts as place -1, which gives 0.3.
  const struct {
    const char* what;
    std::function<float()> query;
    double seconds;
  } cases[] = {
      {"key child", [&] { return key.getEffectDuration(*paw->explosions()[0]); }, 1.3},
      {"first paw", [&] { return paws.getEffectDuration(*paw->explosions()[0]); }, 0.5},
      {"fifth paw", [&] { return paws.getEffectDuration(*paw->explosions()[4]); }, 1.3},
      {"paw without parent", [&] { return paws.getEffectDuration(*paw); }, -0.2 + 0.5},
      {"horn wave over three cells", [&] { return wave.getEffectDuration(*horn); }, 3 * 64 * 0.003},
      {"start booster", [&] { return booster.getEffectDuration(*paw); }, 1.7},
      {"energy child", [&] { return energy.getEffectDuration(*paw); }, 1.25},
      {"sword", [&] { return sword.getEffectDuration(*paw); }, 2},
      {"sword's children", [&] { return swordChildren.getChildExplodeDelay(*paw, *paw->explosions()[2]); }, 0.06},
      {"key's children", [&] { return keyStone.getEffectDuration(*paw->explosions()[1]); }, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.query(), c.seconds, 1e-5) << c.what;
}

TEST_F(SpecialStoneEffects, AKeyFliesOnlyToLocksGhostsAndMotionCellsAndBurstsOnALock) {
  board({"RLHRB"});
  // The last cell becomes a key's target through its motion data alone. It is set on the table
  // after the field was made, which works because both refer to the same cells.
  table->getCell(4, 0)->motionData = std::make_shared<vantrel::game::stonesComponents::MotionData>();
  auto root = tree(0, 0, ExplosionEffect::KEY, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  auto key = std::make_shared<fx::EffectKeyChild>();
  wire(*key);
  // The children follow the board from its second letter: the lock takes the key and bursts, the
  // ghost and the motion cell take it without a burst, and the plain stone R gets no key.
  const struct {
    int child;
    bool flies;
    bool bursts;
  } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}, {3, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.child);
    sounds->heard.clear();
    key->start(root->explosions()[static_cast<std::size_t>(c.child)], 0);
    // One frame has to pass before the flying clip is looked for.
    step(FRAME);
    EXPECT_EQ(placed().count("red_effect_key"), c.flies ? 1u : 0u);
    EXPECT_EQ(sounds->heard, c.flies ? std::vector<std::string>{"key_fly"} : std::vector<std::string>{});
    // Covers the whole flight of 1.3 s, so the burst has begun but its clip of 0.5 s has not
    // ended.
    run(1.3f);
    EXPECT_EQ(placed().count("superGemExplosion"), c.bursts ? 1u : 0u);
    // Outlasts the burst's 0.5 s, so the layer holds nothing from this case when the next one
    // counts its clips.
    run(0.6f);
    EXPECT_EQ(placed().count("red_effect_key"), 0u) << "the key is gone when it has arrived";
  }
  // A barrier's hit starts no key.
  auto barrier = std::make_shared<Explosion>(field->getStone(1, 0), ExplosionEffect::BARRIER);
  // With the same cell and the same parent as the lock that drew a key above, only the BARRIER
  // effect differs.
  barrier->parentExplosion = root;
  key->start(barrier, 0);
  EXPECT_TRUE(placed().empty());
}

TEST_F(SpecialStoneEffects, PawsAppearOneAfterAnotherEachJustBeforeItsStone) {
  board({"RRRRRR"});
  auto root = tree(0, 0, ExplosionEffect::PAW, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  auto paws = std::make_shared<fx::EffectPawChild>();
  wire(*paws);
  // All five are started at the same moment, so the spacing between them can come only from each
  // child's place in its parent's list.
  for (const auto& child : root->explosions()) paws->start(child, 0);
  // The n-th paw at 0.2 + 0.2 n s, 0.3 s before its stone goes off.
  float now = 0;
  for (int n = 0; n < 5; ++n) {
    const float at = 0.2f + 0.2f * static_cast<float>(n);
    // Stops just short of the paw's moment, and the 0.04 s run after it crosses that moment. For n
    // = 1, at is 0.4 and now is 0.22, so this runs 0.16 s to about 0.38 and the next run ends near
    // 0.42.
    run(at - 0.02f - now);
    EXPECT_EQ(placed().count("BoosterPawAnimation"), static_cast<std::size_t>(n)) << "before paw " << n;
    run(0.04f);
    EXPECT_EQ(placed().count("BoosterPawAnimation"), static_cast<std::size_t>(n + 1)) << "paw " << n;
    now = at + 0.02f;
  }
  const auto shown = placed();
  // The first paw appears at 0.2 s and lasts 2 s, while the fifth appears at 1.0 s, so all are
  // still on the layer together.
  ASSERT_EQ(shown.count("BoosterPawAnimation"), 5u);
  for (const auto& [id, clip] : shown)
    if (id == "BoosterPawAnimation") {
      // Rotation is in radians, so the limit of 22 degrees either way is about 0.384, with a
      // little room for rounding.
      EXPECT_LE(std::abs(clip->rotation()), 22.f * 3.14159265f / 180 + 1e-4f);
    }
}

TEST_F(SpecialStoneEffects, AHornWaveFliesToItsChildAndBurstsThereWhenTheChildGoesOff) {
  board({"RRRR"});
  auto hit = std::make_shared<Explosion>(field->getStone(3, 0));
  // The parent stone marks where the wave starts; the hit has no parent explosion here.
  hit->parentStone = field->getStone(0, 0);
  auto wave = std::make_shared<fx::EffectHornChild>();
  wire(*wave);
  wave->start(hit, 0);
  step(FRAME);
  const auto flying = placed();
  ASSERT_EQ(flying.count("ruporWave"), 1u);
  // The centre of column 3 is at 3 * 64 + 32 = 224. After a single frame the clip must still be
  // clearly to the left of it.
  EXPECT_LT(flying.find("ruporWave")->second->x(), 3 * 64 + 32 - 1) << "it starts at the horn";
  // With the frame already stepped, this brings the clock to about 0.567 s, just before the 0.576
  // s landing. The three further frames carry it past that point.
  run(wave->getEffectDuration(*hit) - 2 * FRAME);
  EXPECT_EQ(placed().count("superGemExplosion"), 0u);
  run(3 * FRAME);
  const auto landed = placed();
  ASSERT_EQ(landed.count("superGemExplosion"), 1u);
  EXPECT_FLOAT_EQ(landed.find("superGemExplosion")->second->x(), 3 * 64 + 32);
}

TEST_F(SpecialStoneEffects, BurstsAndSoundsOfTheSpecialStones) {
  board({"RRR"});
  struct Case {
    const char* what;
    // Returning the base type lets the loop wire and start every effect in the same way.
    std::function<std::shared_ptr<fx::StoneEffectBase>()> make;
    int level;
    std::vector<std::string> clips;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"empty milk", [] { return std::make_shared<fx::EffectMilk>(); }, 0, {"superGemExplosion"}, {"friends_save"}},
      {"milk of level 2", [] { return std::make_shared<fx::EffectMilk>(); }, 2, {}, {"friends_save"}},
      {"key", [] { return std::make_shared<fx::EffectKey>(); }, 1, {"superstonesEffect"}, {}},
      {"spawned stone", [] { return std::make_shared<fx::EffectSpawnStone>(); }, 1, {"superstonesEffect"},
       {"single_gem_blow"}},
      {"energy", [] { return std::make_shared<fx::EffectEnergy>(); }, 1, {"superstonesEffect"}, {}},
      {"energy of the other table", [] { return std::make_shared<fx::BorlanEffectEnergy>(); }, 1,
       {"superstonesEffect"}, {}},
      {"sword", [] { return std::make_shared<fx::EffectExcalibur>(); }, 1, {"boosterExcaliburAnimation"},
       {"sword_apply"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No time passes in this loop, so clips of the previous case would still be on the layer and
    // have to be removed by hand.
    stoneEffects->removeChildren();
    sounds->heard.clear();
    auto stone = std::make_shared<GameStone>(StoneType::RED, 1, 0);
    // The level decides whether milk bursts: at level 0 it shows the clip, at level 2 it only
    // plays its sound.
    stone->setLevel(c.level);
    auto explosion = std::make_shared<Explosion>(stone, ExplosionEffect::NONE);
    auto effect = c.make();
    wire(*effect);
    effect->start(explosion, 0);
    std::vector<std::string> clips;
    for (const auto& [id, clip] : placed()) {
      clips.push_back(id);
      // The stone stands in column 1, whose centre is at 64 + 32 = 96.
      EXPECT_FLOAT_EQ(clip->x(), 64 + 32);
    }
    EXPECT_EQ(clips, c.clips);
    EXPECT_EQ(sounds->heard, c.heard);
  }
}

TEST_F(SpecialStoneEffects, TheInvisibleEffectPlaysOnlyASound) {
  board({"R"});
  // A sound set on the explosion plays whatever the combo, as at 0 and 3. With none set the combo
  // decides: at 0 the usual single_gem_blow is heard, at 2 nothing.
  const struct {
    const char* what;
    std::optional<std::string> sound;
    int combo;
    std::vector<std::string> heard;
  } cases[] = {
      {"own sound, no combo", std::string("key_fly"), 0, {"key_fly"}},
      {"own sound in a combo", std::string("key_fly"), 3, {"key_fly"}},
      {"no sound, no combo", std::nullopt, 0, {"single_gem_blow"}},
      {"no sound in a combo", std::nullopt, 2, {}},
      {"the empty sound", std::string(), 0, {}},
  };
  // One effect object serves all the cases, so nothing may carry over from one explosion to the
  // next.
  fx::EffectInvisible invisible;
  wire(invisible);
  for (const auto& c : cases) {
    sounds->heard.clear();
    auto explosion = std::make_shared<Explosion>(field->getStone(0, 0), ExplosionEffect::INVISIBLE);
    explosion->soundToPlay(c.sound);
    invisible.start(explosion, c.combo);
    EXPECT_EQ(sounds->heard, c.heard) << c.what;
  }
  EXPECT_TRUE(placed().empty());
}

TEST_F(SpecialStoneEffects, AStartBoosterStoneFliesFromItsButtonToItsCellOnTheAccrualLayer) {
  board({"RRR", "RRR"});
  // This layer belongs to the application and not to the fixture's own two layers, so placed would
  // not find the clip.
  auto* accruals = vantrel::app::M3ApplicationLayers::getInstance()->accrualEffectsLayer.get();
  auto explosion = std::make_shared<Explosion>(field->getStone(2, 1), ExplosionEffect::INVISIBLE);
  explosion->spawnStone(std::make_shared<GameStone>(StoneType::RED, 2, 1));
  // The button's position is given in global coordinates, which is why the test converts (500,
  // 700) into the layer's own space before comparing.
  explosion->data(foundation::Value::map({{"x", 500}, {"y", 700}, {"scale", 0.5}}));
  fx::EffectSpawnStartBooster booster;
  wire(booster);
  booster.start(explosion, 0);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"super_gem"});
  const auto flying = clipsOf(*accruals);
  ASSERT_EQ(flying.count("red"), 1u);
  auto* clip = flying.find("red")->second;
  const auto start = accruals->globalToLocal(foundation::geom::Point(500, 700));
  // No frame has run since the start, so the clip must stand exactly at the button.
  EXPECT_NEAR(clip->x(), start.x, 1e-3);
  EXPECT_NEAR(clip->y(), start.y, 1e-3);
  EXPECT_NEAR(clip->scaleX(), 0.5, 1e-3) << "it leaves at the button's scale";
  // Stops just short of the 1.7 s flight, while the clip is still on its way and can be measured.
  run(1.68f);
  // The target is the centre of cell (2, 1), which is (160, 96) on the stone layer. It goes
  // through global coordinates because the clip lives on a layer with its own origin.
  const auto end = accruals->globalToLocal(stoneEffects->localToGlobal(foundation::geom::Point(2 * 64 + 32, 64 + 32)));
  // The margin of 25 allows for the distance still left in the last moments of the flight.
  EXPECT_NEAR(clip->x(), end.x, 25) << "nearly there";
  EXPECT_NEAR(clip->y(), end.y, 25);
}

TEST_F(SpecialStoneEffects, AnEnergySparkFliesOnlyToAMotionStoneButTheChildAlwaysWaits) {
  board({"RR"});
  // The child is a plain stone without motion data, so no spark is due for it.
  auto root = tree(0, 0, ExplosionEffect::ENERGY, {{1, 0}});
  fx::EffectEnergyChild energy;
  wire(energy);
  energy.start(root->explosions()[0], 0);
  step(FRAME);
  EXPECT_TRUE(placed().empty());
  EXPECT_TRUE(sounds->heard.empty());
  // The wait does not depend on whether a spark flew, so the child's explosion keeps the same
  // timing in both cases.
  EXPECT_FLOAT_EQ(energy.getEffectDuration(*root->explosions()[0]), 1.25f);
}

}  // namespace
}  // namespace specialfxtest
