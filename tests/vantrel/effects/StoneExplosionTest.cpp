// What an ordinary stone's explosion shows and plays, and how a swipe chain
// spaces its stones out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/effects/EffectStoneExplosion.h"
#include "vantrel/graphics/effects/TableEffects.h"

namespace {

using namespace vantrel::game;
namespace fx = vantrel::graphics::effects;

// Writes down what it would show and play.
template <class Effect>
class Recording : public Effect {
 public:
  // A rotation other than 0 adds " turned", so an expected text without it also states that the
  // burst is upright. The null result means the effect has to manage without a clip.
  fx::BaseEffect::ClipPtr showExplosion(int x, int y, const std::string& id, float rad) override {
    clips.push_back(id + "@" + std::to_string(x) + "," + std::to_string(y) + (rad == 0 ? "" : " turned"));
    return nullptr;
  }
  void playSound(const std::string& id) override { sounds.push_back(id); }
  std::vector<std::string> clips;
  std::vector<std::string> sounds;
};

class StoneExplosionTest : public ::testing::Test {
 protected:
  // The juggler becomes current before any effect starts, so the effects' delayed calls run only
  // when the test advances it.
  void SetUp() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
  }
  // Pending tweens go before the juggler is taken away, and the pointer to it is cleared because
  // it is a member of the fixture.
  void TearDown() override {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  lumen::animation::Juggler juggler;
};

using Vec = std::vector<std::string>;

// Combo 0 has its own sound; from 1 on the number picks the sound, so 4 gives "combination_04" and
// 7 is held at "combination_05". A sound set on the explosion replaces that choice even at combo
// 3. A broken net or sand, a super explosion and a blocker kind drop the burst but keep the sound.
TEST_F(StoneExplosionTest, BurstsInTheStonesColourAndTheMatchSoundRisesWithTheCombo) {
  struct Case {
    const char* what;
    const StoneType* type;
    int combo;
    std::function<void(Explosion&)> set;
    Vec clips;
    Vec sounds;
  } cases[] = {
      {"plain, no combo", StoneType::RED, 0, {}, {"jewelExplosion_red@2,3"}, {"single_gem_blow"}},
      {"combo 1", StoneType::GREEN, 1, {}, {"jewelExplosion_green@2,3"}, {"combination_01"}},
      {"combo 4", StoneType::BLUE, 4, {}, {"jewelExplosion_blue@2,3"}, {"combination_04"}},
      {"combo 7 stays at the fifth", StoneType::PINK, 7, {}, {"jewelExplosion_pink@2,3"}, {"combination_05"}},
      {"only a net broke", StoneType::RED, 0, [](Explosion& e) { e.netExploded(true); }, {}, {"single_gem_blow"}},
      {"only sand broke", StoneType::RED, 0, [](Explosion& e) { e.sandExploded(true); }, {}, {"single_gem_blow"}},
      {"part of a super explosion", StoneType::RED, 2, [](Explosion& e) { e.isSuper(true); }, {}, {"combination_02"}},
      {"a blocker kind", StoneType::LOCK, 0, {}, {}, {"single_gem_blow"}},
      {"its own sound only", StoneType::PLATE, 3,
       [](Explosion& e) { e.soundToPlay(std::string("break_wood")); }, {}, {"break_wood"}},
      {"an inkwell is silent", StoneType::INKWELL, 0, [](Explosion& e) { e.soundToPlay(std::string()); }, {}, {}},
  };
  for (const Case& c : cases) {
    Recording<fx::EffectStoneExplosion> effect;
    auto explosion = std::make_shared<Explosion>(std::make_shared<GameStone>(c.type, 2, 3), ExplosionEffect::NONE);
    if (c.set) c.set(*explosion);
    effect.start(explosion, c.combo);
    // A full second lets whatever the effect delayed happen before the lists are compared, and
    // before the effect goes at the end of the pass.
    juggler.advanceTime(1);
    EXPECT_EQ(effect.clips, c.clips) << c.what;
    EXPECT_EQ(effect.sounds, c.sounds) << c.what;
  }
}

TEST_F(StoneExplosionTest, TheStoneOfANewBonusShowsNoBurstAndAnnouncesTheBonusLater) {
  auto effect = std::make_shared<Recording<fx::EffectStoneExplosion>>();
  auto explosion = std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::YELLOW, 1, 1));
  explosion->isBonus(true);
  effect->start(explosion, 0);
  EXPECT_EQ(effect->sounds, Vec{"single_gem_blow"});
  juggler.advanceTime(0.14f);
  EXPECT_EQ(effect->sounds, Vec{"single_gem_blow"});
  juggler.advanceTime(0.02f);
  EXPECT_EQ(effect->sounds, (Vec{"single_gem_blow", "bonus_created"}));
  EXPECT_TRUE(effect->clips.empty());

  // A level that ends first takes its effects along: nothing is left to run.
  explosion->isBonus(true);
  effect->start(explosion, 0);
  // Drops the test's reference before the announcement is due; the second that follows must not
  // reach the effect.
  effect.reset();
  juggler.advanceTime(1);
}

// The delay is the stone's place in the chain times 0.1 s, so the fourth one added (i = 3) goes
// off at 0.3 s.
TEST_F(StoneExplosionTest, ASwipeChainGoesOffOneStoneEveryTenthOfASecond) {
  fx::EffectSwipeExplosion swipe;
  Explosion chain(std::make_shared<GameStone>(StoneType::SWIPE, 0, 0), ExplosionEffect::SWIPE);
  std::vector<std::shared_ptr<Explosion>> stones;
  for (int i = 0; i < 5; ++i) stones.push_back(chain.addExplosion(std::make_shared<GameStone>(StoneType::RED, i, 1)));
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(swipe.getChildExplodeDelay(chain, *stones[i]), static_cast<float>(i * 0.1)) << i;
  // Never added to the chain, so it has no place in it; the answer must be 0 and not a delay
  // worked out from a failed search.
  Explosion stranger(std::make_shared<GameStone>(StoneType::RED, 6, 6));
  EXPECT_EQ(swipe.getChildExplodeDelay(chain, stranger), 0.0f);
}

}  // namespace

namespace {

// Delays actions with the explosion it holds at the time.
class Delaying : public fx::EffectStoneExplosion {
 public:
  // Sets the explosion that delayedExplosion() picks up when it is called, so a test can change it
  // between two calls.
  void hold(ExplosionPtr explosion) { _explosion = std::move(explosion); }
  std::vector<std::string> ran;
  // The step is read when the action runs, not when it is made, so the text tells when it ran. The
  // action keeps a bare pointer to the effect and is valid only while the effect lives.
  auto note(const char* name) {
    return [this, name](const ExplosionPtr& e) {
      ran.push_back(std::string(name) + (e ? "@" + std::to_string(e->posX()) : "") + " " + std::to_string(step));
    };
  }
  // Set by the test's loop before each advance, so it is the number of the 0.1 s step being run.
  int step = 0;
};

}  // namespace

// "b" is due at 0.2 s and runs on step 2 with explosion 2. It then delays "c" by 0.2 s from that
// moment, so "c" runs on step 4 with explosion 3. "a" runs on step 5, still with explosion 1,
// although two others have been held since.
TEST_F(StoneExplosionTest, DelayedExplosionsRunOnTheirStepWithTheirExplosionAndNotAfterTheEffectGoes) {
  auto effect = std::make_shared<Delaying>();
  auto at = [](int x) { return std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::RED, x, 0)); };
  effect->hold(at(1));
  effect->delayedExplosion(0.5f, effect->note("a"));
  effect->hold(at(2));
  // The second, due first, delays a third from its run.
  effect->delayedExplosion(0.2f, [effect = effect.get(), at](const ExplosionPtr& e) {
    // Reached through a bare pointer: a shared one stored in the effect's own pending call could
    // keep the effect alive past the reset that the test relies on.
    effect->note("b")(e);
    effect->hold(at(3));
    effect->delayedExplosion(0.2f, effect->note("c"));
  });
  for (effect->step = 1; effect->step <= 10; ++effect->step) juggler.advanceTime(0.1f);
  EXPECT_EQ(effect->ran, (Vec{"b@2 2", "c@3 4", "a@1 5"}));
  // The calls are used again; one left pending when the effect goes never runs.
  effect->ran.clear();
  // Owned apart from the effect, so the count can still be read after the effect is gone.
  auto late = std::make_shared<int>(0);
  effect->delayedExplosion(0.1f, effect->note("d"));
  effect->delayedExplosion(0.3f, [late](const ExplosionPtr&) { ++*late; });
  // Only 0.2 s pass: "d" is due at 0.1 s and runs with explosion 3, the last one held, while the
  // call due at 0.3 s is still waiting when the effect goes.
  for (effect->step = 1; effect->step <= 2; ++effect->step) juggler.advanceTime(0.1f);
  EXPECT_EQ(effect->ran, (Vec{"d@3 1"}));
  effect.reset();
  juggler.advanceTime(1);
  EXPECT_EQ(*late, 0);
}
