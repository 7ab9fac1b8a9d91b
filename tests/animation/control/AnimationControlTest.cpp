// The controller and clock shared by every armature, driven through a minimal
// armature that plays the way both armature families do.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "animation/events/AnimationEvent.h"
#include "animation/events/ArmatureEvent.h"
#include "animation/events/FrameEvent.h"
#include "animation/events/SoundEvent.h"
#include "animation/events/SoundEventManager.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/Frame.h"
#include "display/events/Event.h"
#include "foundation/Callback.h"
#include "support/ErrorText.h"

namespace {

using rig::core::BaseAnimation;
using rig::core::BaseAnimationState;
using rig::core::BaseArmature;
using rig::events::AnimationEvent;
using rig::objects::AnimationData;

// Opens up protected clock fields, so the tests can check whole milliseconds and the fade without
// going through the rounded float getters.
class PlainState : public BaseAnimationState {
 public:
  using BaseAnimationState::BaseAnimationState;
  float fadeTotalTime() const { return _fadeTotalTime; }
  bool fading() const { return _fading; }
  int positionMs() const { return _currentTime; }
};

// Owns a single state for its whole life and reuses it for whatever animation plays next. A
// pointer returned by an earlier gotoAndPlay therefore shows the newest animation, not the one it
// was asked for.
class PlainAnimation : public BaseAnimation {
 public:
  explicit PlainAnimation(BaseArmature* armature) : BaseAnimation(armature) {
    // Made here and not on first play, so state() can be read before anything has been played.
    _animationState = std::make_shared<PlainState>(armature);
  }
  BaseAnimationState* gotoAndPlay(const std::string& name, float fadeInTime, float duration, int playTimes, int,
                                  const std::string&, const std::string&, bool, bool) override {
    AnimationData* data = findAnimation(name);
    // Leaves before the state is touched: an unknown name gives null and the current animation
    // goes on from its position.
    if (data == nullptr) return nullptr;
    float fade = fadeInTime;
    // A negative argument means "take it from the data", and a negative value there means 0.3 s.
    // "run" gives 0.5, "idle" with -1 gives 0.3, and an explicit 0 stays 0, which is no fade.
    if (fade < 0) fade = data->fadeTime < 0 ? 0.3f : data->fadeTime;
    _animationState->fadeIn(data, resolvePlayTimes(*data, playTimes), resolveTimeScale(*data, duration), fade);
    _isPlaying = true;
    return _animationState.get();
  }
  BaseAnimationState* gotoAndStop(const std::string& name, float time, float normalizedTime, float fadeInTime,
                                  float duration, int, const std::string&, const std::string&) override {
    // The call goes through the base because the default arguments are declared there; virtual
    // dispatch still ends in the override above. Its result is ignored on purpose of the rule that
    // an unknown name keeps the current animation, which is then moved and stopped.
    if (_animationState->name() != name) static_cast<BaseAnimation*>(this)->gotoAndPlay(name, fadeInTime, duration);
    // A normalized time of 0 or more wins over the time in seconds. It is a share of totalTime(),
    // the length before speed is applied: 0.5 of the 1 s "idle" is 0.5 s, although that animation
    // takes 2 s to play.
    if (normalizedTime >= 0) {
      _animationState->setCurrentTime(_animationState->totalTime() * normalizedTime);
    } else {
      _animationState->setCurrentTime(time);
      // A step of zero adds no time, so the clock can work from the position just set without
      // leaving it.
      _animationState->advanceTime(0);
    }
    // Controller and state each have their own playing flag, and both have to be cleared for the
    // animation to count as stopped.
    stop();
    _animationState->stop();
    return _animationState.get();
  }
  // The cast holds while the state from the constructor is in place. After setAnimationState() has
  // put in another object, use animationState() instead.
  PlainState* state() const { return static_cast<PlainState*>(_animationState.get()); }
};

class PlainArmature : public BaseArmature {
 public:
  PlainArmature() : BaseArmature(nullptr) { _animation = std::make_shared<PlainAnimation>(this); }
  void advanceTime(float passedTime) override {
    // The animation is null once the armature has been disposed, so a late advance does nothing.
    if (_animation == nullptr) return;
    // The clock moves first and the queue is emptied afterwards. Listeners therefore see the state
    // as it is at the end of the step: the start event of a first 0.25 s step finds the position
    // at 250 ms, not at 0.
    _animation->advanceTime(passedTime);
    dispatchQueuedEvents();
  }
  PlainAnimation* plain() const { return static_cast<PlainAnimation*>(_animation.get()); }
};

// The length is in milliseconds, while fadeTime is in seconds. At 24 frames a second one frame
// lasts about 41.7 ms, so a length of 40 falls within a single frame.
std::shared_ptr<AnimationData> makeAnimation(const std::string& name, int durationMs, int playTimes = 0,
                                             float fadeTime = 0.5f, float scale = 1) {
  auto data = std::make_shared<AnimationData>();
  data->name = name;
  data->duration = durationMs;
  data->frameRate = 24;
  data->playTimes = playTimes;
  data->fadeTime = fadeTime;
  data->scale = scale;
  return data;
}

// Keep it in one place once listen() has been called: the listeners capture its address, so a
// copied or moved fixture would still record into the old one.
struct Fixture {
  std::shared_ptr<PlainArmature> armature = std::make_shared<PlainArmature>();
  // Owns the records. The name map handed to the controller holds plain pointers, which stay valid
  // because this list keeps each record alive.
  std::vector<std::shared_ptr<AnimationData>> animations;
  std::vector<std::string> received;  // "type@ms"

  Fixture() {
    // 1000 ms runs (24 frames), a 40 ms single frame, a 0 ms one.
    add(makeAnimation("run", 1000, 3));
    add(makeAnimation("idle", 1000, 0, -1, 2));
    add(makeAnimation("blink", 40));
    add(makeAnimation("none", 0));
  }
  // Hands over the full list and a rebuilt map each time, so it can also be called in the middle
  // of a test. With a repeated name the list holds both records, while the map finds the later
  // one.
  void add(std::shared_ptr<AnimationData> data) {
    animations.push_back(data);
    std::unordered_map<std::string, AnimationData*> byName;
    for (auto& a : animations) byName[a->name] = a.get();
    anim()->setAnimationDataList(animations);
    anim()->setAnimationDataObj(byName);
  }
  // Through the base, as callers hold it (defaults live on the base).
  BaseAnimation* anim() const { return armature->animation(); }
  PlainState* state() const { return armature->plain()->state(); }
  void listen(const char* type) {
    armature->addEventListener(type, foundation::Callback<void(lumen::events::Event*)>::lambda(
                                         [this](lumen::events::Event* e) {
                                           // The position is read on delivery, not when the event
                                           // was queued, so the number after "@" is where the
                                           // whole step ended.
                                           received.push_back(e->type() + "@" +
                                                              std::to_string(state()->positionMs()));
                                         }));
  }
  void listenAll() {
    listen(AnimationEvent::START);
    listen(AnimationEvent::COMPLETE);
    listen(AnimationEvent::LOOP_COMPLETE);
  }
};

// Eight steps of 0.25 s make exactly two loops of 1 s, since 0.25 has no rounding error as a
// float. A ninth step checks that a finished clock stays where it is.
TEST(AnimationClock, TwoLoopsInQuarterSeconds) {
  Fixture f;
  f.listenAll();
  ASSERT_NE(f.anim()->gotoAndPlay("run", 0, -1, 2), nullptr);
  struct Step {
    int loop;
    int position;
    float progress;
    bool complete;
    std::vector<std::string> events;
  };
  // The fourth step lands on the end of loop 1: the position wraps to 0 while the loop number
  // stays 1 and no event is sent. The loop count and "loopComplete" follow with the next step, at
  // 250. The last loop does not wrap but stays at 1000.
  const std::vector<Step> steps = {
      {1, 250, 0.25f, false, {"start@250"}},
      {1, 500, 0.5f, false, {}},
      {1, 750, 0.75f, false, {}},
      {1, 0, 0.0f, false, {}},
      {2, 250, 0.25f, false, {"loopComplete@250"}},
      {2, 500, 0.5f, false, {}},
      {2, 750, 0.75f, false, {}},
      {2, 1000, 1.0f, true, {"complete@1000"}},
      {2, 1000, 1.0f, true, {}},  // nothing more after completion
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // Emptied before each step, so the comparison below covers the events of this step alone.
    f.received.clear();
    f.armature->advanceTime(0.25f);
    EXPECT_EQ(f.state()->currentPlayTimes(), steps[i].loop);
    EXPECT_EQ(f.state()->positionMs(), steps[i].position);
    EXPECT_FLOAT_EQ(f.state()->progress(), steps[i].progress);
    EXPECT_EQ(f.state()->isComplete(), steps[i].complete);
    EXPECT_EQ(f.anim()->isComplete(), steps[i].complete);
    EXPECT_EQ(f.received, steps[i].events);
  }
  // Reaching the end also ends playing, without a call to stop().
  EXPECT_FALSE(f.anim()->isPlaying());
}

TEST(AnimationClock, PlayTimesAndSpeedTable) {
  // The stored count is what the state reports after the request has been resolved against the
  // data, and it may differ from the count passed in. The real total time is the length of one
  // loop at the resolved speed.
  struct Case {
    const char* name;
    float duration;
    int playTimes;
    int storedPlayTimes;
    float realTotalTime;
    bool completeAfterTenSeconds;
  };
  const std::vector<Case> cases = {
      {"run", -1, 0, 0, 1.0f, false},        // 0 plays without end
      {"run", -1, -99999, 3, 1.0f, false},   // the data's own count: 3 s
      {"run", -1, -2, 2, 1.0f, true},        // negative counts are made positive
      {"run", 2, 1, 1, 2.0f, true},          // one loop lasts the given 2 s
      {"idle", -1, 1, 1, 2.0f, true},        // data scale 2 halves the speed
      {"blink", -1, 0, 1, 0.04f, true},      // one frame never loops
      {"blink", -1, -5, -1, 0.04f, true},
      {"none", -1, 0, 1, 0.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.playTimes));
    Fixture f;
    BaseAnimationState* state = f.anim()->gotoAndPlay(c.name, 0, c.duration, c.playTimes);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->playTimes(), c.storedPlayTimes);
    // One loop's length divided by the speed: "run" stretched to 2 s runs at 0.5, and 1 / 0.5 = 2.
    // "idle" gets the same 2 s from its data scale.
    EXPECT_FLOAT_EQ(state->realTotalTime(), c.realTotalTime);
    // Ten seconds outlast each finite case in the table, the longest being three loops of 1 s, so
    // a state still incomplete afterwards is an endless one.
    for (int i = 0; i < 10; ++i) f.armature->advanceTime(1.0f);
    if (std::string(c.name) == "run" && c.playTimes == -99999) {
      EXPECT_TRUE(state->isComplete());  // 3 loops of 1 s are long over
    } else {
      EXPECT_EQ(state->isComplete(), c.completeAfterTenSeconds);
    }
  }
}

TEST(AnimationClock, OneFrameAndEmptyAnimationsSendNoStart) {
  // A one-frame animation starts at its end: "complete" only once an advance
  // moved it back below its length; one of no length sends nothing.
  struct Case {
    const char* name;
    std::vector<std::string> events;
  };
  for (const Case& c : std::vector<Case>{{"blink", {"complete@40"}}, {"none", {}}}) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.listenAll();
    f.anim()->gotoAndPlay(c.name, 0);
    // Four steps of 20 ms cover 80 ms, twice the length of "blink". A second "complete" would show
    // up in the list if the clock sent one.
    for (int i = 0; i < 4; ++i) f.armature->advanceTime(0.02f);
    EXPECT_EQ(f.received, c.events);
    // Completion and its event are separate: "none" is complete here although its list of events
    // is empty.
    EXPECT_TRUE(f.state()->isComplete());
  }
}

TEST(AnimationClock, LengthlessClockNeverDividesByZero) {
  Fixture f;
  // One frame or none: never endless, so the clock completes at once.
  BaseAnimationState* state = f.anim()->gotoAndPlay("none", 0);
  // Asking for endless play after the start is corrected as well, because the length of the
  // current animation decides: 0 becomes 1.
  state->setPlayTimes(0);
  EXPECT_EQ(state->playTimes(), 1);
  // A state that never played is endless and of no length: it stays at 0.
  BaseAnimationState fresh(f.armature.get());
  // Called without a fadeIn(), so the state is playing but has no animation behind it.
  fresh.play();
  fresh.advanceTime(1.0f);
  EXPECT_FALSE(fresh.isComplete());
  // Dividing 0 by 0 would give NaN, which equals nothing, so this comparison fails for it too.
  EXPECT_EQ(fresh.progress(), 0.0f);
  EXPECT_EQ(fresh.currentTime(), 0.0f);
}

TEST(AnimationClock, FadeInTimeDefaultsAndTimeScale) {
  Fixture f;
  // Not given: the data's fade time, times the state's speed.
  f.anim()->gotoAndPlay("run", -1, 2);
  // Stretching the 1 s "run" to 2 s gives speed 0.5, and the data's fade of 0.5 s times 0.5 is
  // 0.25 s.
  EXPECT_FLOAT_EQ(f.state()->fadeTotalTime(), 0.5f * 0.5f);
  EXPECT_TRUE(f.state()->fading());
  // Data fade below 0: 0.3 s. A new animation takes its own speed (scale 2).
  f.anim()->gotoAndPlay("idle");
  EXPECT_FLOAT_EQ(f.state()->timeScale(), 0.5f);
  // The fallback of 0.3 s times the speed 0.5.
  EXPECT_FLOAT_EQ(f.state()->fadeTotalTime(), 0.15f);
  // The same animation again keeps the earlier speed.
  f.anim()->gotoAndPlay("idle", 0, 4);
  // A length of 4 s for a 1 s animation would ask for a speed of 0.25; 0.5 shows that the new
  // duration was not used.
  EXPECT_FLOAT_EQ(f.state()->timeScale(), 0.5f);
  EXPECT_FALSE(f.state()->fading());
}

TEST(AnimationClock, TimeAndScaleInputs) {
  Fixture f;
  BaseAnimationState* state = f.anim()->gotoAndPlay("run", 0);
  struct Case {
    float seconds;
    float currentTime;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Times are kept in whole milliseconds, cut and not rounded: 0.0125 s is 12.5 ms and reads back
  // as 0.012. NaN follows a position other than 0, so the 0 it gives is a real reset and not the
  // old value left alone.
  for (const Case& c : std::vector<Case>{{-3, 0}, {0.0125f, 0.012f}, {nan, 0}, {0.5f, 0.5f}}) {
    state->setCurrentTime(c.seconds);
    EXPECT_FLOAT_EQ(state->currentTime(), c.currentTime);
  }
  // The controller does not take on a negative or NaN speed and stays at 1.
  for (float v : {-1.0f, nan}) {
    f.anim()->setTimeScale(v);
    EXPECT_FLOAT_EQ(f.anim()->timeScale(), 1.0f);
  }
  f.anim()->setTimeScale(3);
  EXPECT_FLOAT_EQ(f.anim()->timeScale(), 3.0f);
  // Unlike the controller, the state accepts a negative speed.
  state->setTimeScale(-1);
  EXPECT_FLOAT_EQ(state->timeScale(), -1.0f);
  // NaN arrives while the speed is -1, so the 1 read back is a fallback and not the former value.
  for (float v : {nan, std::numeric_limits<float>::infinity()}) {
    state->setTimeScale(v);
    EXPECT_FLOAT_EQ(state->timeScale(), 1.0f);
  }
}

TEST(AnimationControl, PlayStopAndRestart) {
  Fixture f;
  // A state that never played: the first animation of the list.
  f.anim()->play();
  EXPECT_EQ(f.anim()->lastAnimationName(), "run");
  EXPECT_TRUE(f.anim()->isPlaying());
  // The clock runs from the first step even though play() may still be fading in: 0.3 s gives 300
  // ms.
  f.armature->advanceTime(0.3f);
  // Stopped: advancing does nothing; play resumes where it was.
  f.anim()->stop();
  f.armature->advanceTime(0.3f);
  EXPECT_EQ(f.state()->positionMs(), 300);
  f.anim()->play();
  f.armature->advanceTime(0.1f);
  EXPECT_EQ(f.state()->positionMs(), 400);
  // Playing: play restarts the animation.
  f.anim()->play();
  // After a restart the position is -1 until the first advance. It marks a clock that has not
  // moved yet and is not counted as time: the next 0.1 s leads to 100, not 99.
  EXPECT_EQ(f.state()->positionMs(), -1);
  f.armature->advanceTime(0.1f);
  EXPECT_EQ(f.state()->positionMs(), 100);
  // Controller speed multiplies the step.
  f.anim()->setTimeScale(2);
  f.armature->advanceTime(0.1f);
  // 0.1 s at controller speed 2 adds 200 ms to the 100 reached before.
  EXPECT_EQ(f.state()->positionMs(), 300);
  // playFromStart after completion.
  f.anim()->setTimeScale(1);
  // Far beyond the three loops of 1 s that the data of "run" asks for.
  f.armature->advanceTime(10);
  EXPECT_TRUE(f.anim()->isComplete());
  f.anim()->playFromStart();
  // Completion is cleared by the call itself, before any advance.
  EXPECT_FALSE(f.anim()->isComplete());
  f.armature->advanceTime(0.2f);
  EXPECT_EQ(f.state()->positionMs(), 200);
}

TEST(AnimationControl, UnknownNamesAndStops) {
  Fixture f;
  EXPECT_EQ(f.anim()->lastAnimationName(), "");
  EXPECT_FALSE(f.anim()->hasAnimation("fly"));
  EXPECT_TRUE(f.anim()->hasAnimation("idle"));
  f.anim()->gotoAndPlay("run", 0);
  f.armature->advanceTime(0.4f);
  // The failed request leaves name and position alone, as the next two checks show, whereas
  // gotoAndStop with the same name below does move the animation.
  EXPECT_EQ(f.anim()->gotoAndPlay("fly", 0), nullptr);
  EXPECT_EQ(f.anim()->lastAnimationName(), "run");
  EXPECT_EQ(f.state()->positionMs(), 400);
  // An unknown name stops the current animation at the given time.
  BaseAnimationState* state = f.anim()->gotoAndStop("fly", 0.25f);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->name(), "run");
  // No normalized time was passed, so the default lets the time in seconds count.
  EXPECT_EQ(f.state()->positionMs(), 250);
  EXPECT_FALSE(f.anim()->isPlaying());
  EXPECT_FALSE(state->isPlaying());
  // The name differs from the current "run", so "idle" is started first and then set to half its
  // length.
  f.anim()->gotoAndStop("idle", 0, 0.5f);
  EXPECT_EQ(f.anim()->lastAnimationName(), "idle");
  EXPECT_FLOAT_EQ(f.state()->currentTime(), 0.5f);
}

TEST(AnimationControl, StateWriteKeepsOnlyAnimationStates) {
  // Implements the full interface but does not derive from BaseAnimationState, which is the one
  // thing the setter looks at.
  struct OtherState : rig::core::IAnimationState {
    std::string n;
    float progress() const override { return 0; }
    float totalTime() const override { return 0; }
    float realTotalTime() const override { return 0; }
    float currentTime() const override { return 0; }
    const std::string& name() const override { return n; }
    bool isUseCache() const override { return false; }
    void resetTimelineStateList() override {}
    IAnimationState* setCurrentTime(float) override { return this; }
  };
  Fixture f;
  f.anim()->setAnimationState(std::make_shared<OtherState>());
  // A state of a foreign type is not kept, and the slot becomes null; the state made by the
  // constructor is gone as well.
  EXPECT_EQ(f.anim()->animationState(), nullptr);
  auto state = std::make_shared<BaseAnimationState>(f.armature.get());
  f.anim()->setAnimationState(state);
  EXPECT_EQ(f.anim()->animationState(), state.get());
}

TEST(ArmatureEvents, QueuedOnlyWithListenersAndWhileDispatchIsOn) {
  Fixture f;
  f.anim()->gotoAndPlay("run", 0, -1, 1);
  f.armature->advanceTime(2);
  EXPECT_TRUE(f.received.empty());  // nobody listened: nothing made

  Fixture g;
  g.listenAll();
  // Switched off before playing, so that even the start event falls under it.
  g.armature->setEnableEventDispatch(false);
  g.anim()->gotoAndPlay("run", 0, -1, 1);
  g.armature->advanceTime(0.5f);
  // The steps pass the start and then the end of the single loop, so with dispatch on both events
  // would have been due.
  g.armature->advanceTime(2);
  EXPECT_TRUE(g.received.empty());
  // An empty queue shows that the events were not just held back to be delivered once dispatch is
  // on again.
  EXPECT_EQ(g.armature->queuedEventCount(), 0u);
}

TEST(ArmatureEvents, DisposeInListenerWaitsForTheLoop) {
  Fixture f;
  std::vector<std::string> seen;
  // Borrowed for the listeners; the fixture owns the armature and keeps it alive past the
  // dispose() call.
  auto* armature = f.armature.get();
  armature->addEventListener(AnimationEvent::START, foundation::Callback<void(lumen::events::Event*)>::lambda(
                                                        [&](lumen::events::Event* e) {
                                                          seen.push_back(e->type());
                                                          // Only takes effect after the queue has been worked
                                                          // off. If it acted at once, the "complete" event
                                                          // still waiting would find the armature without its
                                                          // animation.
                                                          armature->dispose();
                                                          seen.push_back(armature->isDisposed() ? "gone" : "alive");
                                                        }));
  armature->addEventListener(AnimationEvent::COMPLETE, foundation::Callback<void(lumen::events::Event*)>::lambda(
                                                           [&](lumen::events::Event* e) {
                                                             // Events of this type are sent as AnimationEvent,
                                                             // which is what makes the cast valid.
                                                             auto* ae = static_cast<AnimationEvent*>(e);
                                                             seen.push_back(ae->animationName());
                                                             seen.push_back(armature->isDisposed() ? "gone" : "alive");
                                                           }));
  f.anim()->gotoAndPlay("run", 0, -1, 1);
  // One step both starts and completes the animation.
  armature->advanceTime(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "alive", "run", "alive"}));
  EXPECT_TRUE(armature->isDisposed());
  // The animation goes with the delayed dispose, which is the case the null check in
  // PlainArmature::advanceTime stands for.
  EXPECT_EQ(armature->animation(), nullptr);
}

TEST(ArmatureEvents, MainFrameEventsAndActions) {
  Fixture f;
  auto data = makeAnimation("show", 1000);
  // The slots have to exist before addFrame() can fill them by index. The two frames of 500 ms
  // together cover the full 1000 ms.
  data->initFrameArray(2);
  auto first = std::make_shared<rig::objects::Frame>();
  first->duration = 500;
  first->event = "hit";
  auto second = std::make_shared<rig::objects::Frame>();
  second->position = 500;
  second->duration = 500;
  second->action = "idle";
  data->addFrame(first, 0);
  data->addFrame(second, 1);
  f.add(data);
  std::vector<std::string> labels;
  f.armature->addEventListener(rig::events::FrameEvent::ANIMATION_FRAME_EVENT,
                               foundation::Callback<void(lumen::events::Event*)>::lambda([&](lumen::events::Event* e) {
                                 labels.push_back(static_cast<rig::events::FrameEvent*>(e)->frameLabel);
                               }));
  f.anim()->gotoAndPlay("show", 0);
  f.armature->advanceTime(0.1f);
  // The test drives the main timeline itself, after the clock has moved. At 100 ms the first frame
  // is current, and its event is put in the queue.
  f.state()->updateMainTimeline(false);
  // A step of zero delivers the queued event without moving the clock.
  f.armature->advanceTime(0);
  EXPECT_EQ(labels, std::vector<std::string>{"hit"});
  EXPECT_EQ(f.anim()->lastAnimationName(), "show");
  // The clock now stands at 600 ms, inside the second frame, which begins at 500.
  f.armature->advanceTime(0.5f);
  f.state()->updateMainTimeline(false);
  // The action is carried out within the call above; unlike the frame event it does not wait for
  // the next dispatch.
  EXPECT_EQ(f.anim()->lastAnimationName(), "idle");  // the second frame's action
}

TEST(ArmatureEvents, EventRecords) {
  AnimationEvent complete(AnimationEvent::COMPLETE, true);
  EXPECT_FALSE(complete.bubbles());
  EXPECT_TRUE(complete.data().toBool());
  // An event with no animation state attached gives an empty name.
  EXPECT_EQ(complete.animationName(), "");
  // Compared by characters, because the older constant's name is a function that returns the text
  // of another event type.
  EXPECT_STREQ(AnimationEvent::MOVEMENT_CHANGE(), "fadeIn");
  EXPECT_STREQ(rig::events::FrameEvent::MOVEMENT_FRAME_EVENT(), "animationFrameEvent");
  rig::events::ArmatureEvent z(rig::events::ArmatureEvent::Z_ORDER_UPDATED);
  EXPECT_FALSE(z.data().toBool());
  rig::events::SoundEvent sound(rig::events::SoundEvent::SOUND);
  EXPECT_EQ(sound.type(), "sound");
}

TEST(ArmatureEvents, SoundManagerIsASingleton) {
  // This call has to come first: with the instance in place, the constructor used below throws.
  auto* manager = rig::events::SoundEventManager::getInstance();
  EXPECT_EQ(manager, rig::events::SoundEventManager::getInstance());
  EXPECT_EQ(testsupport::errorText([] { rig::events::SoundEventManager second; }),
            "Singleton already constructed!");
}

}  // namespace
