/*
 * Steps a level's swipe code on a hand-driven clock and records what the tutorial hand is told to
 * do. SetUp loads the armatures and fills the pools; a test then calls board(), which builds the
 * level and sets the raw pointers that wrapperAt() and lines() go through, so neither may be used
 * earlier. run() moves the clock and the tweens together, and RecordingHand reads that same clock,
 * so recorded times can be compared directly with tween times.
 */
#pragma once
// A level built from rows with stone views: the kit's "gem" armature for
// every stone colour, and two small effect armatures for the chain's line
// (looping) and selection burst (once), pooled as effects. The level's own
// swipe view, demonstration and chain controller are used as wired.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "display/display/BaseLayer.h"
#include "display/display/Sprite.h"
#include "foundation/Value.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/SwipeAutoAnimation.h"
#include "vantrel/graphics/SwipeViewController.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/support/GraphicsFixture.h"
#include "vantrel/support/MechanicsLevel.h"
#include "vantrel/tutorial/HelpersHand.h"

namespace swipetest {

using vantrel::game::GameStone;
using vantrel::graphics::StoneWrapper;
using vantrel::graphics::SwipeAutoAnimation;
using vantrel::graphics::SwipeViewController;

// Both bars are 60 x 12 with the pivot at (30, 6), their middle, so a clip's position is the bar's
// centre: a line joining stones centred at x 32 and 96 stands at 64. At 24 frames a second the
// burst's 6 frames last 0.25 s.
inline const char* kEffects = R"(skeleton swipeKit frameRate=24 version=1.0 transforms=local
image bar shape=capsule color=#ffffff w=60 h=12
armature line
bone root
bone bar parent=root
skin default
slot bar parent=bar z=0
display bar type=image pX=30 pY=6
animation idle duration=12 loop=0
timeline root
key duration=12
timeline bar
key duration=12
armature burst
bone root
bone bar parent=root
skin default
slot bar parent=bar z=0
display bar type=image pX=30 pY=6
animation play duration=6 loop=1
timeline root
key duration=6
timeline bar
key duration=6
)";

// The hand's calls with the tween clock's time (seconds since the start).
struct HandCall {
  // The animation name for setState, else "slide" or "stop".
  std::string what;
  // Null for "stop"; otherwise the object passed in, which is not owned here.
  foundation::Object* target;
  float at;
};

class RecordingHand : public vantrel::tutorial::HelpersHand {
 public:
  // Keeps the pointer and reads it at each call, so the clock must outlive the hand.
  explicit RecordingHand(const float* clock) : _clock(clock) {}
  void setState(const std::string& animation, foundation::Object* target, const foundation::geom::Point&,
                float) override {
    calls.push_back({animation, target, *_clock});
  }
  void slideTo(float duration, foundation::Object* target, const foundation::geom::Point&) override {
    calls.push_back({"slide", target, *_clock});
    // Entry n belongs to the nth "slide" in calls, not to calls[n]; clear both lists together.
    slideTimes.push_back(duration);
  }
  void stop() override { calls.push_back({"stop", nullptr, *_clock}); }
  std::vector<std::string> whats() const {
    std::vector<std::string> out;
    for (const HandCall& c : calls) out.push_back(c.what);
    return out;
  }
  std::vector<HandCall> calls;
  std::vector<float> slideTimes;

 private:
  const float* _clock;
};

class SwipeTest : public graphicstest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    vantrel::graphics::wrapperAnimators::FallAnimator::resetPool();
    readyKit();
    factory->readGfxObkect(animtest::bundleFromSource(kEffects));
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    // Built as one JSON object: the size test leaves out the comma while the text is still just
    // "{", and the second effect entry below closes the brace.
    std::string text = "{";
    // effectMagicIdle and red_effect_bomb: the looks of a stone the chain
    // turns into a bonus.
    for (const char* id : {"red", "blue", "green", "yellow", "orange", "purple", "effectMagicIdle",
                           "red_effect_bomb"})
      text += std::string(text.size() > 1 ? "," : "") + "\"" + id +
              R"(": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 1})";
    text += R"(,"swipe_effect_swipe_line": {"type": "fast", "armature": "line", "animations": ["idle"], "count": 4, "isEffect": true})";
    text += R"(,"swipe_effect_selection": {"type": "fast", "armature": "burst", "animations": ["play"], "count": 2, "isEffect": true}})";
    assets->appendConfig(*config, text);
    vantrel::graphics::pools::ArmaturePool::init(config);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(200);
    vantrel::graphics::pools::EffectsPool::init(config, {});
    vantrel::graphics::pools::EffectsPool::warmUpNext(100);
  }
  // The level may be gone already, or never built, hence the check. The stone layer is disposed of
  // while its level still exists, and the shared application type is put back so a canvas test
  // cannot affect the next one.
  void TearDown() override {
    if (level) level->get<vantrel::graphics::layers::StoneLayer>()->dispose();
    level.reset();
    vantrel::ApplicationConfig::getInstance()->applicationType("desktop");
    vantrel::graphics::wrapperAnimators::FallAnimator::resetPool();
    assets->destroy();
    GraphicsTest::TearDown();
  }
  // The level and a view for every stone.
  void board(std::initializer_list<std::string> rows) {
    // A second call destroys the earlier level, so stones and wrappers fetched from it must not be
    // used afterwards. The raw pointers are set again below.
    level = std::make_unique<mechtest::Level>(rows);
    stones = level->get<vantrel::graphics::layers::StoneLayer>().get();
    for (int y = 0; y < level->field->height(); ++y)
      for (int x = 0; x < level->field->width(); ++x)
        if (const auto& s = level->field->getStone(x, y)) stones->addStone(s);
    view = level->get<SwipeViewController>().get();
    demo = level->get<SwipeAutoAnimation>().get();
    chain = level->get<vantrel::game::controllers::SwipeController>().get();
  }
  GameStone* at(int x, int y) const { return level->field->getStone(x, y).get(); }
  StoneWrapper* wrapperAt(int x, int y) const { return stones->getStoneWrapper(at(x, y)); }
  // Seconds of tween time, in frames of 1/100 s.
  void run(float seconds) {
    // Rounds to the nearest frame: 0.126 s runs 13 frames, 0.004 s none. A negative span, when the
    // wanted time has already passed, also runs none.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 100)); i < n; ++i) {
      // Moved before the step, so a call made during the first frame is stamped 0.01, not 0.
      clock += 0.01f;
      step(0.01f);
    }
  }
  lumen::display::Sprite* lines() const { return view->lineContainer(); }
  lumen::display::BaseLayer* selections() const {
    return level->get<vantrel::graphics::layers::EffectsLayer>()->stoneEffects();
  }
  // Null when the child is not an effect clip; an index that may be missing must be checked by the
  // caller first.
  static vantrel::graphics::pools::EffectAnimation* clip(lumen::display::DisplayObjectContainer* layer, int i) {
    return dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(layer->getChildAt(i));
  }

  // The stone layer finds the installed instance.
  std::shared_ptr<vantrel::graphics::StoneAssets> assets =
      vantrel::graphics::StoneAssets::create<vantrel::graphics::StoneAssets>();
  // Owns what the raw pointers below refer to; they dangle after level.reset() until board() runs
  // again.
  std::unique_ptr<mechtest::Level> level;
  vantrel::graphics::layers::StoneLayer* stones = nullptr;
  SwipeViewController* view = nullptr;
  SwipeAutoAnimation* demo = nullptr;
  vantrel::game::controllers::SwipeController* chain = nullptr;
  // Runs on across board() calls, so a test that starts something late measures from a saved
  // value.
  float clock = 0;
};

}  // namespace swipetest
