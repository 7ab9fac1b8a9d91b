// Stone visuals on the headless back-end: which pooled armature and which
// animation each kind shows in each state, the explosion times they report,
// and that every armature goes back to its pool.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "foundation/errors/Error.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/gfx/ArmatureGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/gfx/SuperGfx.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/GraphicsFixture.h"

namespace stonevisualstest {
namespace {

using vantrel::graphics::gfx::AnimatedSuperGfx;
using vantrel::graphics::gfx::ArmatureGfx;
using vantrel::graphics::gfx::BaseStoneGfx;
using vantrel::graphics::gfx::EmptyColumnGfx;
using vantrel::graphics::gfx::PlayAnimationData;
using vantrel::graphics::gfx::SimpleStoneGfx;
using vantrel::graphics::gfx::SuperGfx;
using vantrel::graphics::gfx::SwipeGfx;
using vantrel::graphics::pools::ArmaturePool;
using vantrel::graphics::pools::ArmaturePoolObject;

// Seconds per frame at the 24 frames a second that kitSource() declares: an animation of 12 frames
// lasts 0.5 s, one of 18 frames 0.75 s.
constexpr float kFrame = 1.0f / 24;

// One armature with one bone per entry; each animation's length in frames
// and whether it plays without end (loop 0) or once (loop 1).
struct Anim {
  const char* name;
  int frames;
  int loop;
};
struct Arm {
  const char* name;
  std::vector<Anim> animations;
};

// The skeleton text, the pool configuration and the counts of idle() are all built from this list,
// so a new entry reaches all three. The destroy animation of "super" is longer than its idle, 18
// frames against 12, which lets a test tell which of the two was measured.
const std::vector<Arm> kArmatures = {
    {"red", {{"idle", 12, 0}}},
    {"red_big", {{"idle", 12, 0}}},
    {"red_create", {{"idle", 6, 1}}},
    {"red_effect_bomb", {{"idle", 12, 0}}},
    {"mark", {{"mark", 6, 1}}},
    {"effectMagicIdle", {{"glow", 12, 0}}},
    {"super", {{"super", 12, 0}, {"superActive", 12, 1}, {"SuperGemDestroy", 18, 1}}},
    {"swipe", {{"swipe_effect_swipe", 12, 0}, {"swipe_effect_swipe_down", 12, 0}, {"swipe_effect_destroy", 12, 1}}},
};

// Writes the whole skeleton as text: one shared disc image, then for each armature a root and a
// body bone with one slot, followed by its animations. The order matters little to the checks, but
// the names must be the ones the visuals ask their pools for.
std::string kitSource() {
  std::string text =
      "skeleton StoneKit frameRate=24 version=1.0 transforms=local\n"
      "image disc shape=circle color=#ff0000 w=40 h=40\n";
  for (const Arm& arm : kArmatures) {
    text += std::string("armature ") + arm.name + "\nbone root\nbone body parent=root\nskin default\n"
            "slot body parent=body z=0\ndisplay disc type=image pX=20 pY=20\n";
    for (const Anim& a : arm.animations) {
      const std::string frames = std::to_string(a.frames);
      const std::string half = std::to_string(a.frames / 2);
      // The second body key takes what the integer half leaves over, so both always add up to the
      // full length: 6 frames give 3 and 3, an odd 7 would give 3 and 4.
      text += std::string("animation ") + a.name + " duration=" + frames + " loop=" + std::to_string(a.loop) +
              "\ntimeline root\nkey duration=" + frames + "\ntimeline body\nkey duration=" + half +
              " scX=1 scY=1\nkey duration=" + std::to_string(a.frames - a.frames / 2) + " scX=1.2 scY=1.2\n";
    }
  }
  return text;
}

// Loads the kit into the factory and fills one pool per armature before each test, so the tests
// run against real pools and can count what is taken and returned.
class StoneVisualsTest : public graphicstest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    factory->readGfxObkect(animtest::bundleFromSource(kitSource()));
    readyKit();
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    // The text starts as a lone brace of size 1, which is how the loop knows that the first entry
    // needs no comma before it. Pool id and armature name are the same word, so a test can compare
    // an object's key with the name in kArmatures.
    std::string text = "{";
    for (const Arm& arm : kArmatures) {
      std::string names;
      for (const Anim& a : arm.animations) names += std::string(names.empty() ? "" : ", ") + "\"" + a.name + "\"";
      text += std::string(text.size() > 1 ? "," : "") + "\"" + arm.name + R"(": {"type": "fast", "armature": ")" +
              arm.name + R"(", "animations": [)" + names + R"(], "count": 2})";
    }
    assets.appendConfig(*config, text + "}");
    ArmaturePool::init(config);
    ArmaturePool::warmUpNext(100);
    // A fatal failure in SetUp keeps the test body from running, so a pool that could not be
    // filled shows here and not as a puzzling mismatch later.
    ASSERT_TRUE(ArmaturePool::failedIds().empty());
  }

  // Snapshot of every pool's size by armature name. Tests take one before building anything and
  // compare it after dispose; since whole maps are compared, a failure also shows which pool is
  // off.
  std::map<std::string, std::size_t> idle() const {
    std::map<std::string, std::size_t> out;
    for (const Arm& arm : kArmatures) out[arm.name] = ArmaturePool::getConcretePool(arm.name).size();
    return out;
  }
  // A null object counts as not playing, which lets the case without a main armature go through
  // the same check as the others.
  static bool playingNow(const ArmaturePoolObject* object) {
    return object && object->armature()->animation()->isPlaying();
  }
  // Id, play flag, layer and level are all set before beginCreate(), which builds the picture from
  // them. The stone comes back already built, so whatever a caller does next acts on a live
  // armature.
  static std::shared_ptr<SimpleStoneGfx> stone(const std::string& id, bool play, int level = 1) {
    auto gfx = std::make_shared<SimpleStoneGfx>();
    gfx->setGfx(id, play);
    gfx->setDefaulLayer("layer_field_stone_top");
    gfx->setLevel(level);
    gfx->beginCreate();
    return gfx;
  }

  vantrel::graphics::StoneAssets assets;
};

// Each kind in each state: the armature and the animation shown, whether
// it plays, the overlays held and the explosion time reported.
TEST_F(StoneVisualsTest, EveryKindShowsItsArmatureAndReportsItsExplosionInEveryState) {
  // One row of the table. make is a function and not a ready object, so each visual is built
  // inside the loop, after the pool snapshot, and is disposed before the next one takes armatures.
  struct Case {
    const char* what;
    std::function<std::shared_ptr<ArmatureGfx>()> make;
    const char* armature;  // "" without a main armature
    const char* animation;
    bool playing;
    bool mark;
    bool bonus;
    float explodeDuration;
  };
  // A destroy animation reports its length less the lead: 18 frames are 0.75 s, minus
  // EXPLODE_LEAD.
  const float superDestroy = 18 * kFrame - ArmatureGfx::EXPLODE_LEAD;
  // Also the super stone's idle: both last 12 frames.
  const float swipeDestroy = 12 * kFrame - ArmatureGfx::EXPLODE_LEAD;
  const Case cases[] = {
      {"plain stone stands still", [] { return stone("red", false); }, "red", "idle", false, false, false, 0},
      {"bonus stone plays with its glow",
       [] {
         auto s = stone("red_effect_bomb", true);
         s->updateBonus(true);
         return s;
       },
       "red_effect_bomb", "idle", true, false, true, 0},
      {"marked stone holds a still mark",
       [] {
         auto s = stone("red", false);
         s->updateMark(true);
         return s;
       },
       "red", "idle", false, true, false, 0},
      {"level 1 explodes in its own picture, losing the mark",
       [] {
         auto s = stone("red", false);
         s->updateMark(true);
         s->explode();
         return s;
       },
       "red", "idle", false, false, false, 0},
      {"level 2 explodes as its big stone",
       [] {
         auto s = stone("red", false, 2);
         s->explode();
         return s;
       },
       "red_big", "idle", false, false, false, 0},
      {"level 2 hit twice stays its big stone",
       [] {
         // The second explode() must not derive a further name from the big picture; the key stays
         // "red_big".
         auto s = stone("red", false, 2);
         s->explode();
         s->explode();
         return s;
       },
       "red_big", "idle", false, false, false, 0},
      {"mirrored stone reports a short explosion",
       [] {
         // No explode() is called here: being mirrored is enough to make a plain stone report the
         // lead instead of 0.
         auto s = stone("red", false);
         s->updateMirrored(true, false);
         return s;
       },
       "red", "idle", false, false, false, ArmatureGfx::EXPLODE_LEAD},
      {"extra animation (hint) is its own asset and reports 0",
       [] {
         auto s = stone("red", false);
         // The data's text is joined to the stone's id, "red" and "_create", and names another
         // pooled armature. The call reports 0 although that animation runs 6 frames.
         EXPECT_EQ(s->playAnimation(PlayAnimationData("_create", 0)), 0);
         return s;
       },
       "red_create", "idle", true, false, false, 0},
      {"empty column: a mark and no picture",
       [] {
         // The id is set as for a plain stone, yet no picture may appear. The mark is asked for
         // before beginCreate(), so it has to survive the build.
         auto s = std::make_shared<EmptyColumnGfx>();
         s->setGfx("red", false);
         s->updateMark(true);
         s->beginCreate();
         return s;
       },
       "", "", false, true, false, 0},
      {"super plays with its glow",
       [] {
         auto s = std::make_shared<SuperGfx>();
         s->beginCreate();
         return s;
       },
       // Before its explosion the rule measures the idle animation.
       "super", "super", true, false, true, swipeDestroy},
      {"super explodes in its destroy animation",
       [] {
         auto s = std::make_shared<SuperGfx>();
         s->beginCreate();
         s->explode();
         return s;
       },
       "super", "SuperGemDestroy", true, false, true, superDestroy},
      {"animated super has no glow and no explosion",
       [] {
         auto s = std::make_shared<AnimatedSuperGfx>();
         s->beginCreate();
         s->explode();
         return s;
       },
       "super", "super", true, false, false, 0},
      {"animated super plays its extra animation on its armature",
       [] {
         auto s = std::make_shared<AnimatedSuperGfx>();
         s->beginCreate();
         // Here "Active" is joined to the animation name, giving "superActive" on the same
         // armature, whereas a plain stone switches to another asset.
         EXPECT_EQ(s->playAnimation(PlayAnimationData("Active", 0)), 0);
         return s;
       },
       "super", "superActive", true, false, false, 0},
      {"swipe idles with its glow",
       [] {
         auto s = std::make_shared<SwipeGfx>();
         s->beginCreate();
         return s;
       },
       "swipe", "swipe_effect_swipe", true, false, true, swipeDestroy},
      {"swipe held",
       [] {
         auto s = std::make_shared<SwipeGfx>();
         s->beginCreate();
         s->setCapture(true);
         return s;
       },
       "swipe", "swipe_effect_swipe_down", true, false, true, swipeDestroy},
      {"swipe released after a refresh",
       [] {
         auto s = std::make_shared<SwipeGfx>();
         s->beginCreate();
         s->setCapture(true);
         // setCapture(false) is never called: the second beginCreate() alone has to bring back the
         // idle animation.
         s->beginCreate();
         return s;
       },
       "swipe", "swipe_effect_swipe", true, false, true, swipeDestroy},
      {"swipe explodes",
       [] {
         auto s = std::make_shared<SwipeGfx>();
         s->beginCreate();
         s->explode();
         return s;
       },
       "swipe", "swipe_effect_destroy", true, false, true, swipeDestroy},
  };
  // Taken once, before the first visual exists. Each case must restore exactly these counts, so an
  // armature kept by one case also fails the cases after it.
  const auto warm = idle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gfx = c.make();
    if (*c.armature) {
      // Fatal on purpose, since the lines below dereference the object; it ends the whole test,
      // not just this case.
      ASSERT_NE(gfx->armatureObject(), nullptr);
      EXPECT_EQ(gfx->armatureObject()->key, c.armature);
      EXPECT_EQ(gfx->getChildIndex(gfx->armatureObject()), 0) << "the picture lies under every overlay";
    } else {
      EXPECT_EQ(gfx->armatureObject(), nullptr);
    }
    EXPECT_EQ(gfx->currentAnimation(), c.animation);
    EXPECT_EQ(playingNow(gfx->armatureObject()), c.playing);
    // The overlay accessors belong to the concrete classes, so the kind is found by casting. A
    // kind that matches no branch keeps both pointers null and its row must expect neither
    // overlay.
    const ArmaturePoolObject* mark = nullptr;
    const ArmaturePoolObject* bonus = nullptr;
    if (auto* simple = dynamic_cast<SimpleStoneGfx*>(gfx.get())) {
      mark = simple->markObject();
      bonus = simple->bonusObject();
    } else if (auto* super = dynamic_cast<SuperGfx*>(gfx.get())) {
      bonus = super->bonusObject();
    } else if (auto* swipe = dynamic_cast<SwipeGfx*>(gfx.get())) {
      bonus = swipe->bonusObject();
    }
    EXPECT_EQ(mark != nullptr, c.mark);
    EXPECT_EQ(bonus != nullptr, c.bonus);
    if (mark) { EXPECT_FALSE(playingNow(mark)) << "a mark stands still"; }
    if (bonus) { EXPECT_TRUE(playingNow(bonus)) << "a glow plays"; }
    EXPECT_NEAR(gfx->explodeDuration(), c.explodeDuration, 1e-4);
    // The shared pointer is still alive at the comparison below, so the armatures have to go back
    // in dispose() itself and not in the destructor.
    gfx->dispose();
    EXPECT_EQ(idle(), warm) << "every armature went back";
  }
}

// The extra animation's end gives the stone its own armature again; a
// rebuild or a destroy while it plays clears the flag with the armature, so
// the stone reports its explosion again and can play the animation again.
TEST_F(StoneVisualsTest, AnExtraAnimationEndsInTheStonesOwnArmatureAndARebuildClearsIt) {
  auto s = stone("red", false);
  s->playAnimation(PlayAnimationData("_create", 0));
  EXPECT_TRUE(s->playedAnimation());
  // Eight frames run past the 6 of "red_create", so its end has been reached.
  step(kFrame, 8);
  EXPECT_FALSE(s->playedAnimation());
  EXPECT_EQ(s->armatureObject()->key, "red");
  EXPECT_FALSE(playingNow(s->armatureObject())) << "back to its stored play flag";

  s->playAnimation(PlayAnimationData("_create", 0));
  s->updateMirrored(true, false);
  // A mirrored stone would report the lead, but the running extra animation takes precedence.
  EXPECT_EQ(s->explodeDuration(), 0) << "playing: done at once";
  // The rebuild happens while "red_create" is still playing, which is the case where a stale flag
  // or end callback could remain.
  s->setGfx("red_big", false);
  s->beginCreate();
  EXPECT_FALSE(s->playedAnimation());
  // The mirrored state outlives the rebuild, so with the flag cleared the lead is reported again.
  EXPECT_FLOAT_EQ(s->explodeDuration(), ArmatureGfx::EXPLODE_LEAD);
  step(kFrame, 8);
  EXPECT_EQ(s->armatureObject()->key, "red_big") << "the dropped end never reaches the stone";

  s->setGfx("red", false);
  s->beginCreate();
  s->playAnimation(PlayAnimationData("_create", 0));
  EXPECT_EQ(s->armatureObject()->key, "red_create");
  s->destroy();
  EXPECT_FALSE(s->playedAnimation());
  s->dispose();

  auto super = std::make_shared<AnimatedSuperGfx>();
  super->beginCreate();
  super->playAnimation(PlayAnimationData("Active", 0));
  // Two frames more than the 12 of "superActive".
  step(kFrame, 14);
  EXPECT_FALSE(super->playedAnimation());
  EXPECT_EQ(super->currentAnimation(), "super");
  super->dispose();
}

TEST_F(StoneVisualsTest, MirroredCopiesMarksAndHiddenStones) {
  const auto warm = idle();
  auto s = stone("red", false);
  s->updateMark(true);
  s->updateMirrored(true, false);
  // Holding this reference keeps the first copy alive, so the later check for a replacement cannot
  // be fooled by a new copy at the same address.
  auto first = s->mirror();
  ASSERT_NE(first, nullptr);
  s->updateMirrored(true, false);
  EXPECT_EQ(s->mirror(), first) << "one copy";
  EXPECT_EQ(s->getChildIndex(first.get()), s->numChildren() - 1) << "the copy lies above all";
  EXPECT_FLOAT_EQ(first->scaleX(), 0.75f);
  EXPECT_FLOAT_EQ(first->x(), 10);
  EXPECT_FALSE(first->mirrored()) << "a copy has no copy";
  auto* copy = dynamic_cast<SimpleStoneGfx*>(first.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->armatureObject()->key, "red");
  EXPECT_TRUE(copy->mark());
  EXPECT_EQ(copy->defaultLayer(), "layer_field_stone_top");
  // The second argument forces a new copy even though one exists; with false the existing copy was
  // kept.
  s->updateMirrored(true, true);
  EXPECT_NE(s->mirror(), first) << "replaced";
  s->updateMirrored(false, false);
  EXPECT_EQ(s->mirror(), nullptr);

  // The mark's own animation, and a stone hidden by a blocker.
  EXPECT_NEAR(s->playEffect(), 6 * kFrame, 1e-4);
  s->setGfxVisible(false);
  EXPECT_FALSE(s->armatureObject()->visible());
  EXPECT_EQ(s->playAnimation(PlayAnimationData("_create", 0)), 0);
  EXPECT_EQ(s->armatureObject()->key, "red") << "a hidden stone plays nothing";
  // destroy() must bear being repeated and being followed by dispose(), without handing an
  // armature to its pool twice.
  s->destroy();
  s->destroy();
  s->dispose();
  // The first copy is still referenced here, so the counts also prove that a replaced copy gives
  // up its armatures without waiting for its destructor.
  EXPECT_EQ(idle(), warm) << "each armature back once";

  auto super = std::make_shared<SuperGfx>();
  super->beginCreate();
  super->setGfxVisible(false);
  EXPECT_FALSE(super->armatureObject()->visible());
  EXPECT_FALSE(super->bonusObject()->visible()) << "the glow hides with the super stone";
  super->dispose();

  auto swipe = std::make_shared<SwipeGfx>();
  swipe->beginCreate();
  swipe->setGfxVisible(false);
  EXPECT_TRUE(swipe->armatureObject()->visible()) << "a swipe stone stays drawn";
  // Hiding a swipe stone stops its animation and hides only the glow; showing it again resumes the
  // play.
  EXPECT_FALSE(playingNow(swipe->armatureObject()));
  EXPECT_FALSE(swipe->bonusObject()->visible());
  swipe->setGfxVisible(true);
  EXPECT_TRUE(playingNow(swipe->armatureObject()));
  swipe->dispose();
  EXPECT_EQ(idle(), warm);
}

TEST_F(StoneVisualsTest, AnAssetIdWithoutPoolConfigurationIsAnErrorNamingIt) {
  auto s = std::make_shared<SimpleStoneGfx>();
  s->setGfx("pink", false);
  try {
    s->beginCreate();
    // Reached only if nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "no error";
  } catch (const foundation::errors::Error& error) {
    EXPECT_STREQ(error.what(), "No graphics config for pink");
  }
  // A failed build leaves no armature behind, which is what allows the retry with a valid id.
  EXPECT_EQ(s->armatureObject(), nullptr);
  // The same visual builds once it is given a configured id.
  s->setGfx("red", false);
  s->beginCreate();
  EXPECT_NE(s->armatureObject(), nullptr);
  s->dispose();
}

// Same id and animation with another play flag: no rebuild, the armature
// goes on as it was.
TEST_F(StoneVisualsTest, AnotherPlayFlagAloneDoesNotRebuild) {
  auto s = stone("red", false);
  auto* before = s->armatureObject();
  s->setGfx("red", true);
  s->beginCreate();
  EXPECT_EQ(s->armatureObject(), before);
  // A pool could hand the same object out again, so the pointer alone proves little; an armature
  // that still stands shows that the new flag was not applied.
  EXPECT_FALSE(playingNow(before));
  s->dispose();
}

}  // namespace
}  // namespace stonevisualstest
