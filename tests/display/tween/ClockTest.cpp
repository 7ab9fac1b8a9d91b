#include <algorithm>
#include "TweenFixture.h"
#include "display/game/Delayed.h"
#include "display/tween/RepeatTimeline.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/core/LumenRootUpdater.h"
#include "display/tween/core/SimpleTimeline.h"

using namespace tween;
using tweentest::Box;

namespace {

// Something the juggler advances besides the tween clock (an armature, the
// level timeline).
struct Clock : lumen::animation::IAnimatable {
  float seconds = 0;
  void advanceTime(float time) override { seconds += time; }
};

}  // namespace

class TweenClock : public tweentest::TweenTest {
 protected:
  struct Scene {
    std::shared_ptr<Box> a = std::make_shared<Box>();
    std::shared_ptr<Box> b = std::make_shared<Box>();
    std::shared_ptr<Box> c = std::make_shared<Box>();
    int calls = 0;
    int completions = 0;
    std::shared_ptr<TweenTimeline> timeline;
  };

  void build(Scene& s) {
    auto v = to("x", 300);
    v->setDelay(1).onComplete(foundation::Callback<void()>::lambda([&s] { ++s.completions; }));
    Tween::to(s.a, 3, v);
    RepeatTween::to(s.b, 1.5f, repeatTo("y", 90, 3, true));
    for (float d : {0.5f, 2.5f, 7.0f})
      RepeatTween::delayedCall(d, foundation::Callback<void()>::lambda([&s] { ++s.calls; }));
    s.timeline = TweenTimeline::create();
    s.timeline->append(Tween::to(s.c, 2, to("x", 20)));
    s.timeline->append(Tween::to(s.c, 2, to("y", 40)));
  }

  struct State {
    float ax, by, cx, cy;
    int calls, completions;
    bool operator==(const State&) const = default;
  };
  static State stateOf(const Scene& s) { return {s.a->x, s.b->y, s.c->x, s.c->y, s.calls, s.completions}; }
};

TEST_F(TweenClock, FramesOfDifferentLengthReachTheSameStates) {
  // Ten seconds in fixed frames, then again in frames of four lengths; the
  // two runs meet at every whole second.
  std::vector<State> fixed, varied;
  {
    Scene s;
    build(s);
    for (int second = 0; second < 10; ++second) {
      step(0.125f, 8);
      fixed.push_back(stateOf(s));
    }
  }
  Tween::destroy();
  {
    Scene s;
    build(s);
    for (int second = 0; second < 10; ++second) {
      for (float dt : {0.0625f, 0.1875f, 0.25f, 0.5f}) step(dt);
      varied.push_back(stateOf(s));
    }
  }
  ASSERT_EQ(fixed.size(), varied.size());
  for (std::size_t i = 0; i < fixed.size(); ++i) EXPECT_TRUE(fixed[i] == varied[i]) << "at " << i + 1 << " s";
  EXPECT_EQ(fixed.back().calls, 3);
  EXPECT_EQ(fixed.back().completions, 1);
  EXPECT_FLOAT_EQ(fixed[1].ax, 100);  // 2 s: one second into the tween
}

// Game speed s: the juggler multiplies the frame time by s (the stand-in
// juggler has no time scale of its own, so the test does what the display
// list's global time scale does) and the tween engine's global time scale is
// s too: other animatables run at s, tweens and delayed calls at s x s.
TEST_F(TweenClock, GameSpeedRunsTweensAtItsSquare) {
  const float s = 2;
  const float realFrame = 0.03125f;
  Clock armature;
  juggler.add(&armature);
  auto box = std::make_shared<Box>();
  int fired = 0;
  RepeatTween::setGlobalTimeScale(s);
  EXPECT_EQ(RepeatTween::getGlobalTimeScale(), s);
  Tween::to(box, 4, to("x", 400));
  RepeatTween::delayedCall(1, foundation::Callback<void()>::lambda([&] { ++fired; }));
  for (int i = 0; i < 7; ++i) juggler.advanceTime(realFrame * s);  // 0.21875 s of real time
  EXPECT_EQ(fired, 0);
  juggler.advanceTime(realFrame * s);  // 0.25 s real: 1 s of tween time
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(armature.seconds, 0.5f);  // s x real
  EXPECT_FLOAT_EQ(box->x, 100);             // s x s x real
  juggler.remove(&armature);
}

TEST_F(TweenClock, GlobalTimeScaleChangesWithoutAJump) {
  auto box = std::make_shared<Box>();
  Tween::to(box, 4, to("x", 400));
  step(0.5f, 2);
  ASSERT_FLOAT_EQ(box->x, 100);
  EXPECT_FLOAT_EQ(RepeatTween::setGlobalTimeScale(2), 2);
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 150);
  EXPECT_FLOAT_EQ(RepeatTween::setGlobalTimeScale(0), 0.0001f);
}

TEST_F(TweenClock, SetGlobalTimeScaleBuildsTheRootsWhenNoneExist) {
  EXPECT_EQ(RepeatTween::getGlobalTimeScale(), 1);
  RepeatTween::setGlobalTimeScale(3);
  ASSERT_NE(core::Animation::_rootTimeline, nullptr);
  EXPECT_EQ(core::Animation::_rootFramesTimeline->_timeScale, 3);
}

TEST_F(TweenClock, AChildThatLeavesTheListDuringItsRenderDoesNotStopTheWalk) {
  auto a = std::make_shared<Box>();
  auto b = std::make_shared<Box>();
  auto c = std::make_shared<Box>();
  Tween::to(a, 1, to("x", 100));
  Tween::to(b, 0.25f, to("x", 100));  // completes and is removed by the root
  auto selfKiller = to("y", 100);
  std::shared_ptr<Tween> killer;
  selfKiller->onStart(foundation::Callback<void()>::lambda([&] { killer->kill(); }));
  killer = Tween::to(b, 1, selfKiller);
  Tween::to(c, 1, to("x", 100));
  step(0.25f);
  EXPECT_FLOAT_EQ(a->x, 25);
  EXPECT_FLOAT_EQ(b->x, 100);
  EXPECT_FLOAT_EQ(c->x, 25);
  step(0.25f);
  EXPECT_FLOAT_EQ(c->x, 50);
  EXPECT_FLOAT_EQ(b->y, 25);  // killed after its first write
}

TEST_F(TweenClock, ACallAddedDuringTheWalkRunsNowUnlessTheLastChildAddedIt) {
  int nested = 0;
  auto box = std::make_shared<Box>();
  auto inner = foundation::Callback<void()>::lambda([&] { ++nested; });
  // Added while a child other than the last renders: reached in this walk.
  RepeatTween::delayedCall(0, foundation::Callback<void()>::lambda([&] { RepeatTween::delayedCall(0, inner); }));
  Tween::to(box, 5, to("x", 1));
  step();
  EXPECT_EQ(nested, 1);
  // Added while the last child renders: waits for the next step.
  RepeatTween::delayedCall(0, foundation::Callback<void()>::lambda([&] { RepeatTween::delayedCall(0, inner); }));
  step();
  EXPECT_EQ(nested, 1);
  step();
  EXPECT_EQ(nested, 2);
}

TEST_F(TweenClock, ResettingTheEngineFromACallbackEndsTheStepSafely) {
  auto box = std::make_shared<Box>();
  int after = 0;
  RepeatTween::delayedCall(0, foundation::Callback<void()>::lambda([] { Tween::destroy(); }));
  Tween::to(box, 1, to("x", 100));
  step();
  EXPECT_EQ(core::Animation::_rootTimeline, nullptr);
  RepeatTween::delayedCall(0, foundation::Callback<void()>::lambda([&] { ++after; }));
  step();
  EXPECT_EQ(after, 1);
}

TEST_F(TweenClock, PauseResumeAndKillAll) {
  auto box = std::make_shared<Box>();
  Tween::to(box, 1, to("x", 100));
  auto tl = TweenTimeline::create();
  tl->append(Tween::to(box, 1, to("y", 100)));
  step(0.25f);
  RepeatTween::pauseAll();
  step(0.25f, 2);
  EXPECT_FLOAT_EQ(box->x, 25);
  EXPECT_FLOAT_EQ(box->y, 25);
  RepeatTween::resumeAll();
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 50);
  EXPECT_EQ(RepeatTween::getAllTweens().size(), 2u);
  EXPECT_EQ(RepeatTween::getAllTweens(true).size(), 3u);
  RepeatTween::killAll(true);
  EXPECT_FLOAT_EQ(box->x, 100);
  EXPECT_TRUE(RepeatTween::getAllTweens(true).empty());
  EXPECT_TRUE(RepeatTween::staggerTo({TweenTarget(box)}, 1, to("x", 0)).empty());
}

TEST_F(TweenClock, AnimationsMadeAfterStepsWithNothingWaitingStartFromTheClocksTime) {
  // Idle steps before the animations are made, around the 60th root frame
  // (the garbage pass); each case then makes a delayed call in seconds and a
  // tween counted in frames.
  for (int idle : {1, 58, 59, 60, 61, 125}) {
    tween::Tween::destroy();
    // The first animation builds the roots; it is gone after its step.
    RepeatTween::delayedCall(0, foundation::Callback<void()>::lambda([] {}));
    step(0.1f, idle);
    int calls = 0;
    RepeatTween::delayedCall(0.25f, foundation::Callback<void()>::lambda([&calls] { ++calls; }));
    auto box = std::make_shared<Box>();
    auto frames = to("x", 100);
    frames->useFrames = true;
    Tween::to(box, 4, frames);
    step(0.1f, 2);
    EXPECT_EQ(calls, 0) << idle;
    EXPECT_FLOAT_EQ(box->x, 50) << idle;
    step(0.1f);
    EXPECT_EQ(calls, 1) << idle;
    EXPECT_FLOAT_EQ(box->x, 75) << idle;
  }
}

namespace {

tween::core::LumenRootUpdater* updaterOf(const lumen::animation::Juggler& juggler) {
  for (std::size_t i = 0; i < juggler.size(); ++i)
    if (auto* updater = dynamic_cast<tween::core::LumenRootUpdater*>(juggler.at(i))) return updater;
  return nullptr;
}

}  // namespace

TEST_F(TweenClock, StepsPassedWhileEveryChildWaitsFireEachCallOnItsSteppedStep) {
  // Delayed calls on both roots (one paused, which never fires), through
  // four garbage frames: passing the steps in which every child only waits
  // gives each call the clock time it fires at when stepped one by one.
  constexpr float FRAME = 1.0f / 60.0f;
  auto run = [this](bool pass, int& passed) {
    tween::Tween::destroy();
    std::vector<float> fired;
    // Each call records its time and starts another, 0.4 s on.
    auto note = [&fired] {
      return foundation::Callback<void()>::lambda([&fired] {
        fired.push_back(tween::core::Animation::getTimer());
        RepeatTween::delayedCall(0.4f, foundation::Callback<void()>::lambda([&fired] {
          fired.push_back(-tween::core::Animation::getTimer());
        }));
      });
    };
    for (float delay : {0.3f, 1.0f, 1.05f, 2.5f}) RepeatTween::delayedCall(delay, note());
    RepeatTween::delayedCall(0.5f, note())->setPaused(true);
    auto box = std::make_shared<Box>();
    auto frames = to("x", 100);
    frames->useFrames = true;
    frames->setDelay(90);
    Tween::to(box, 10, frames);
    passed = 0;
    for (int n = 0; n < 240;) {
      if (pass)
        if (tween::core::LumenRootUpdater* updater = updaterOf(juggler))
          if (const int steps = updater->idleSteps(240 - n, FRAME)) {
            updater->passIdleSteps(FRAME, steps);
            n += steps;
            passed += steps;
            continue;
          }
      juggler.advanceTime(FRAME);
      ++n;
    }
    fired.push_back(box->x);
    fired.push_back(tween::core::Animation::getTimer());
    return fired;
  };
  int stepped = 0;
  int passed = 0;
  const std::vector<float> one = run(false, stepped);
  const std::vector<float> jumped = run(true, passed);
  EXPECT_EQ(one, jumped);
  EXPECT_EQ(one.size(), 2u * 4 + 2);
  EXPECT_GT(passed, 150);
}

TEST_F(TweenClock, IdleStepsEndJustBeforeEachGarbageFrame) {
  // From frames on either side of the garbage frames (every 60th root
  // frame), with the roots empty and with a call waiting far ahead: the
  // steps counted as only taking the time stop short of the next one.
  for (const bool waiting : {false, true}) {
    tween::Tween::destroy();
    RepeatTween::delayedCall(0, foundation::Callback<void()>::lambda([] {}));
    if (waiting) RepeatTween::delayedCall(1000, foundation::Callback<void()>::lambda([] {}));
    tween::core::LumenRootUpdater* updater = updaterOf(juggler);
    ASSERT_NE(updater, nullptr);
    int frame = 0;
    for (const int at : {1, 58, 59, 60, 61, 119, 120, 121}) {
      step(0.01f, at - frame);
      frame = at;
      ASSERT_EQ(tween::core::Animation::_rootFrame, static_cast<float>(at));
      const int before = (at / tween::Tween::GARBAGE_PERIOD + 1) * tween::Tween::GARBAGE_PERIOD - at - 1;
      if (waiting)
        EXPECT_EQ(updater->idleSteps(1000, 0.01f), std::min(before, tween::core::Animation::WAITING_STEPS)) << at;
      else
        EXPECT_EQ(updater->idleSteps(1000), before) << at;
    }
  }
}

TEST_F(TweenClock, NoStepPassesWhileATweenRunsOrACallIsDue) {
  auto box = std::make_shared<Box>();
  Tween::to(box, 1, to("x", 100));
  tween::core::LumenRootUpdater* updater = updaterOf(juggler);
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 0);
  step(0.1f);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 0);
  step(0.1f, 10);
  // The tween is done; a call due within the next step passes none.
  RepeatTween::delayedCall(0.05f, foundation::Callback<void()>::lambda([] {}));
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 0);
  step(0.1f);
  RepeatTween::delayedCall(0.35f, foundation::Callback<void()>::lambda([] {}));
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 3);
}

TEST_F(TweenClock, WaitingStepsFollowEachChangeOfTheWaitingChildrenBetweenAttempts) {
  // The clock keeps its look at the roots' children between attempts; a
  // change of a start, a pause, a new child or one that leaves comes in
  // without any step played in between.
  tween::core::LumenRootUpdater* updater = nullptr;
  auto call = RepeatTween::delayedCall(0.35f, foundation::Callback<void()>::lambda([] {}));
  updater = updaterOf(juggler);
  ASSERT_NE(updater, nullptr);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 3);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 3);
  call->setStartTime(call->getStartTime() + 0.2f);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 5);
  call->setPaused(true);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 10);
  call->setPaused(false);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 5);
  auto earlier = RepeatTween::delayedCall(0.15f, foundation::Callback<void()>::lambda([] {}));
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 1);
  // A child that leaves is kept until the step ends: nothing passes then.
  earlier->kill();
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 0);
  step(0.1f);
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 4);
  // A tween that runs renders in every step.
  auto box = std::make_shared<Box>();
  Tween::to(box, 1, to("x", 100));
  EXPECT_EQ(updater->idleSteps(10, 0.1f), 0);
}

TEST_F(TweenClock, StepsOverWaitingRootsFireAsStepsThatWalkTheLists) {
  // A root whose children all wait keeps its look between steps (and through
  // the walks that render some and leave the rest waiting) and renders
  // nothing until the first is due; made stale before every step, the
  // roots are walked each time. Both fire every call on the same step,
  // through changes of starts, pauses and lists made by the calls.
  constexpr float FRAME = 1.0f / 60.0f;
  auto run = [this](bool walkEachStep) {
    tween::Tween::destroy();
    std::vector<std::string> fired;
    int frame = 0;
    auto note = [&](const char* name) {
      return foundation::Callback<void()>::lambda([&fired, &frame, name] {
        fired.push_back(std::string(name) + "@" + std::to_string(frame));
      });
    };
    auto late = RepeatTween::delayedCall(3.0f, note("late"));
    auto paused = RepeatTween::delayedCall(0.2f, note("paused"));
    paused->setPaused(true);
    RepeatTween::delayedCall(0.5f, foundation::Callback<void()>::lambda([&] {
      fired.push_back("move@" + std::to_string(frame));
      late->setStartTime(late->getStartTime() - 2.0f);
      paused->setPaused(false);
      RepeatTween::delayedCall(0.25f, note("added"));
    }));
    auto killed = RepeatTween::delayedCall(1.5f, note("killed"));
    RepeatTween::delayedCall(1.2f, foundation::Callback<void()>::lambda([&] { killed->kill(); }));
    auto box = std::make_shared<Box>();
    auto frames = to("x", 100);
    frames->useFrames = true;
    frames->setDelay(100);
    frames->onComplete(note("frames"));
    Tween::to(box, 5, frames);
    // A call that starts another at once (joining the list behind the walk)
    // and kills the call next to it in the list, which cuts that walk short.
    std::shared_ptr<RepeatTween> cut;
    RepeatTween::delayedCall(0.9f, foundation::Callback<void()>::lambda([&] {
      fired.push_back("cut@" + std::to_string(frame));
      RepeatTween::delayedCall(0.1f, note("again"));
      cut->kill();
    }));
    cut = RepeatTween::delayedCall(0.9f, note("cut"));
    RepeatTween::delayedCall(0.9f, note("behind"));
    for (frame = 1; frame <= 200; ++frame) {
      if (walkEachStep) {
        ++tween::core::waitChanges;
        for (auto* root : {tween::core::Animation::_rootTimeline.get(), tween::core::Animation::_rootFramesTimeline.get()})
          if (root) root->_lookKept = false;
      }
      juggler.advanceTime(FRAME);
    }
    fired.push_back("x=" + std::to_string(box->x));
    return fired;
  };
  const std::vector<std::string> walked = run(true);
  const std::vector<std::string> kept = run(false);
  EXPECT_EQ(kept, walked);
  EXPECT_EQ(walked.size(), 9u);
}

TEST_F(TweenClock, WalksFromAKeptPlanRenderAsWalksOfTheWholeList) {
  // A tween runs all along among waiting calls, so most steps walk the root
  // of time to render that tween alone; a walk taken from the kept plan
  // must render, fire and order exactly as a walk of the whole list, through
  // calls that come due and start others, a kill, an unpause and a new
  // start made between steps, and an owned call that starts itself again.
  // Two calls due on one step fire in list order.
  constexpr float FRAME = 1.0f / 60.0f;
  auto run = [this](bool stalePlans, int& planned) {
    tween::Tween::destroy();
    std::vector<std::string> seen;
    int frame = 0;
    auto note = [&](const char* name) {
      return foundation::Callback<void()>::lambda([&seen, &frame, name] {
        seen.push_back(std::string(name) + "@" + std::to_string(frame));
      });
    };
    auto box = std::make_shared<Box>();
    Tween::to(box, 3, to("x", 300));
    auto paused = RepeatTween::delayedCall(0.3f, note("paused"));
    paused->setPaused(true);
    auto killed = RepeatTween::delayedCall(2.0f, note("killed"));
    auto late = RepeatTween::delayedCall(3.5f, note("late"));
    RepeatTween::delayedCall(0.5f, foundation::Callback<void()>::lambda([&] {
      seen.push_back("move@" + std::to_string(frame));
      RepeatTween::delayedCall(0.4f, note("added"));
    }));
    RepeatTween::delayedCall(1.0f, note("first"));
    RepeatTween::delayedCall(1.0f, note("second"));
    RepeatTween::delayedCall(1.5f, foundation::Callback<void()>::lambda([&] { killed->kill(); }));
    vantrel::game::Delayed::Owned* self = nullptr;
    int ticks = 0;
    vantrel::game::Delayed::Owned tick(vantrel::game::Delayed::Callback0::lambda([&] {
      seen.push_back("tick@" + std::to_string(frame));
      if (++ticks < 6) self->call(0.35f);
    }));
    self = &tick;
    tick.call(0.35f);
    planned = 0;
    for (frame = 1; frame <= 240; ++frame) {
      tween::core::SimpleTimeline* root = tween::core::Animation::_rootTimeline.get();
      if (stalePlans && root) root->_plan.changes = root->_listChanges - 1;
      // Changes between steps, while the plan of the next walk is kept.
      if (frame == 20) paused->setPaused(false);
      if (frame == 40) late->setStartTime(late->getStartTime() - 2.5f);
      const bool usable = root && root->_plan.changes == root->_listChanges;
      juggler.advanceTime(FRAME);
      planned += usable;
      seen.push_back(std::to_string(box->x));
    }
    return seen;
  };
  int walkedPlans = 0, keptPlans = 0;
  const std::vector<std::string> walked = run(true, walkedPlans);
  const std::vector<std::string> kept = run(false, keptPlans);
  EXPECT_EQ(kept, walked);
  EXPECT_EQ(walkedPlans, 0);
  EXPECT_GT(keptPlans, 100) << "most steps render the running tween alone";
  const auto named = [&walked](const char* name) {
    return std::count_if(walked.begin(), walked.end(),
                         [name](const std::string& e) { return e.rfind(std::string(name) + "@", 0) == 0; });
  };
  const auto firstAt = std::find_if(walked.begin(), walked.end(), [](const std::string& e) { return e.rfind("first@", 0) == 0; });
  ASSERT_NE(firstAt, walked.end());
  EXPECT_EQ(*(firstAt + 1), "second" + firstAt->substr(5));
  EXPECT_EQ(named("tick"), 6);
  EXPECT_EQ(named("paused") + named("added") + named("move") + named("late"), 4);
  EXPECT_EQ(named("killed"), 0);
}
