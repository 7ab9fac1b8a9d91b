// A fast armature playing encoder-written animations: fade-in, key frames,
// frame events after the pose, display switches, colour tweens, loops.
#include <gtest/gtest.h>

#include "animation/support/SlotsFromData.h"

#include <memory>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/events/AnimationEvent.h"
#include "animation/events/FrameEvent.h"
#include "animation/fast/FastAnimationState.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/fast/FastTimelineState.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "animation/objects/SlotData.h"
#include "animation/objects/TransformFrame.h"
#include "animation/objects/TransformTimeline.h"
#include "animation/support/AmfBytes.h"
#include "display/events/Event.h"
#include "foundation/Callback.h"

namespace {

using rig::fast::FastArmature;
using rig::fast::FastSlot;

// Plays parsed animations on a one-slot armature and checks tween values, display index, events
// and pooled timeline states after chosen steps. Fixture wires the data into the armature and
// takes a first zero-length step; a test then calls gotoAndPlay and moves time with advanceTime.
// Ten frames a second make each animation one second long per pass, with wave's keys starting at 0
// and 0.5 s. Timeline states come from a pool shared by all armatures, so values left by one can
// reach another. The slot bears its bone's name so that the bone's timeline can drive it.
const char* kSource = R"(skeleton t frameRate=10
armature a
bone root
bone arm parent=root
skin default
slot arm parent=arm z=0
display one type=image
display two type=image
animation wave duration=10 loop=2
timeline root
key duration=10
timeline arm
key duration=5 x=0 displayIndex=0 aM=100
key duration=5 x=10 displayIndex=1 aM=50 event=swap
animation still duration=10
timeline root
key duration=10
animation flat duration=10
timeline root
key duration=10
timeline arm
key duration=10 x=7
)";

// Has no real display: the tests read the index, matrix and colour that FastSlot keeps, so the
// display hooks can stay empty.
class Slot : public FastSlot {
 public:
  void updateDisplay(const std::shared_ptr<foundation::Object>&) override {}
  std::int32_t getDisplayIndex() const override { return 0; }
  void addDisplayToContainer(lumen::display::DisplayObject*, std::int32_t) override {}
  void removeDisplayFromContainer() override {}
  void updateTransform() override {}
  void updateDisplayVisible(bool) override {}
  void updateDisplayBlendMode(const std::string&) override {}
};

struct Fixture {
  std::shared_ptr<rig::objects::RigData> data = amftest::parseSource(kSource);
  std::shared_ptr<FastArmature> armature = std::make_shared<FastArmature>(nullptr);
  std::vector<std::string> events;
  bool posedBeforeEvent = false;

  Fixture() {
    auto armatureData = data->armatureDataList()[0];
    armatureData->setSkinData(std::nullopt);
    armature->setArmatureData(armatureData);
    // The animation data has to be in place before a test calls gotoAndPlay by name.
    armature->animation()->setAnimationDataList(armatureData->animationDataList());
    armature->animation()->setAnimationDataObj(armatureData->animationDataObj());
    armature->buildFastBones(nullptr);
    armature->initSlotList(armatureData->slotDataList().size());
    animtest::addSlotsFromData<Slot>(*armature, *armatureData);
    armature->advanceTime(0);
  }
  // Records event types in the order they arrive. The listener holds this, so the Fixture must not
  // be copied or moved while its armature can send events.
  void listen(const char* type) {
    armature->addEventListener(type, foundation::Callback<void(lumen::events::Event*)>::lambda(
                                         [this](lumen::events::Event* e) { events.push_back(e->type()); }));
  }
  rig::objects::AnimationData& wave() const { return *data->armatureDataList()[0]->getAnimationData("wave"); }
  // Returns the key as parsed, so expected values follow the stored data and not the source text.
  const rig::objects::RigTransform& frameTransform(std::size_t i) const {
    return *wave().getTimeline("arm")->frame(i)->transform;
  }
  FastSlot* slot() const { return armature->getSlot("arm"); }
  // The slot's final global x, whereas armState()->transform() is the timeline's own value before
  // the bones are combined.
  float armX() const { return slot()->globalTransformMatrix()->tx; }
  // Null while the current animation has no timeline for the arm.
  rig::fast::FastTimelineState* armState() const { return armature->getBone("arm")->timelineState(); }
};

TEST(FastPlayback, FadesFromTheOriginPoseWhileTimeStandsStill) {
  Fixture f;
  auto* state = f.armature->animation()->gotoAndPlay("wave", 0.3f);
  ASSERT_NE(state, nullptr);
  ASSERT_NE(f.armState(), nullptr);
  f.armature->advanceTime(0.1f);
  const rig::objects::RigTransform& first = f.frameTransform(0);
  // 0.1 s of a 0.3 s fade is one third of the way from the origin pose, where the offset is 0, to
  // the first key.
  EXPECT_NEAR(f.armState()->transform().x, first.x / 3, 1e-4f);
  EXPECT_FLOAT_EQ(state->currentTime(), 0);
  f.armature->advanceTime(0.25f);  // ends the fade and starts the clock with the same step
  EXPECT_FALSE(static_cast<rig::fast::FastAnimationState*>(state)->fading());
  // The clock takes the whole 0.25 s, not just the 0.05 s left after the fade ends.
  EXPECT_NEAR(state->currentTime(), 0.25f, 1e-6f);
}

TEST(FastPlayback, KeyFramesDisplaysColourAndEvents) {
  Fixture f;
  f.listen(rig::events::FrameEvent::BONE_FRAME_EVENT);
  f.listen(rig::events::AnimationEvent::COMPLETE);
  f.listen(rig::events::AnimationEvent::LOOP_COMPLETE);
  f.armature->addEventListener(rig::events::FrameEvent::BONE_FRAME_EVENT,
                               foundation::Callback<void(lumen::events::Event*)>::lambda([&](lumen::events::Event*) {
                                 // Looks at the slot during the event itself: index 1 there proves
                                 // that the second key was applied before the event went out.
                                 f.posedBeforeEvent = f.slot()->displayIndex() == 1;
                               }));
  f.armature->animation()->gotoAndPlay("wave", 0);
  EXPECT_EQ(f.slot()->displayIndex(), 0);
  // Halfway through the first frame: the bone is half way to the second key,
  // the colour half way to 0.5.
  f.armature->advanceTime(0.25f);
  const float x0 = f.frameTransform(0).x, x1 = f.frameTransform(1).x;
  ASSERT_NE(x0, x1);
  EXPECT_NEAR(f.armState()->transform().x, x0 + (x1 - x0) / 2, 1e-4f);
  // Alpha runs from 1 to 0.5 over the first key; half way gives 0.75.
  EXPECT_NEAR(f.slot()->colorTransform().alphaMultiplier, 0.75f, 1e-5f);
  EXPECT_TRUE(f.slot()->colorChanged());
  EXPECT_TRUE(f.events.empty());
  // The second frame: other display, its event sent after the pose.
  f.armature->advanceTime(0.5f);
  // The time is now 0.75 s, inside the second key, which starts at 0.5 s.
  EXPECT_EQ(f.slot()->displayIndex(), 1);
  EXPECT_EQ(f.events, std::vector<std::string>{"boneFrameEvent"});
  EXPECT_TRUE(f.posedBeforeEvent);
  f.events.clear();
  // Looping: the last frame tweens into the first on the first pass.
  f.armature->advanceTime(0.5f);
  // The time is 1.25 s, which is 0.25 s into the second pass and back on the first key.
  EXPECT_EQ(f.slot()->displayIndex(), 0);
  EXPECT_EQ(f.events, std::vector<std::string>{"loopComplete"});
  f.events.clear();
  // Jumps from 1.25 s past the end at 2 s. The swap key lies in between, yet only the completion
  // is reported.
  f.armature->advanceTime(2);
  EXPECT_EQ(f.events, std::vector<std::string>{"complete"});
  EXPECT_TRUE(f.armature->animation()->isComplete());
  // Played several times, each timeline ends wrapped to 0, on its first frame.
  EXPECT_EQ(f.slot()->displayIndex(), 0);
}

TEST(FastPlayback, UnknownNamesAndStops) {
  Fixture f;
  f.armature->animation()->gotoAndPlay("wave", 0);
  f.armature->advanceTime(0.2f);
  // An unknown name returns null and leaves the current animation in place.
  EXPECT_EQ(f.armature->animation()->gotoAndPlay("fly"), nullptr);
  EXPECT_EQ(f.armature->animation()->lastAnimationName(), "wave");
  // Unlike gotoAndPlay, this returns a state even for an unknown name. The current animation moves
  // to 0.7 s, which is in the second key, hence display 1 without a step.
  auto* state = f.armature->animation()->gotoAndStop("fly", 0.7f);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(f.slot()->displayIndex(), 1);  // displays change at once
  EXPECT_FALSE(f.armature->animation()->isPlaying());
}

TEST(FastPlayback, BonesWithoutATimelineHideTheirSlots) {
  Fixture f;
  f.armature->animation()->gotoAndPlay("wave", 0);
  f.armature->advanceTime(0.1f);
  EXPECT_EQ(f.slot()->displayIndex(), 0);
  f.armature->animation()->gotoAndPlay("still", 0);
  // The switch itself hides the slot, with no step needed, because "still" has no arm timeline to
  // choose a display.
  EXPECT_EQ(f.slot()->displayIndex(), -1);
  EXPECT_EQ(f.armState(), nullptr);
  f.armature->animation()->gotoAndPlay("wave", 0);
  f.armature->advanceTime(0.1f);
  EXPECT_EQ(f.slot()->displayIndex(), 0);
}

TEST(FastPlayback, SwitchingAnimationsReusesPooledStates) {
  Fixture f;
  f.armature->animation()->gotoAndPlay("wave", 0);
  f.armature->resetAnimation();
  // The pool is shared and may already hold states from earlier tests, so the checks compare sizes
  // and do not expect an exact number.
  const std::size_t pooled = rig::fast::FastTimelineState::poolSize();
  EXPECT_GE(pooled, 1u);  // the arm: the root has no slot
  EXPECT_EQ(f.armState(), nullptr);
  f.armature->animation()->gotoAndPlay("wave", 0);
  // One state leaves the pool again, for the arm.
  EXPECT_EQ(rig::fast::FastTimelineState::poolSize(), pooled - 1);
}

TEST(FastPlayback, AListenerThatRestartsRunsOncePerEvent) {
  Fixture f;
  int completes = 0;
  f.armature->addEventListener(rig::events::AnimationEvent::COMPLETE,
                               foundation::Callback<void(lumen::events::Event*)>::lambda([&](lumen::events::Event*) {
                                 // The bound only keeps a regression from recursing without end.
                                 if (++completes < 10) f.armature->animation()->gotoAndPlay("wave", 0, -1, 1);
                               }));
  f.armature->animation()->gotoAndPlay("wave", 0, -1, 1);
  // With a single pass the animation ends at 1 s, so this step completes it and the listener
  // restarts it during dispatch. The restart must not send the same event again.
  f.armature->advanceTime(1.5f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(f.armature->animation()->isPlaying());
  // The restart leaves nothing queued that a later step could deliver twice.
  EXPECT_EQ(f.armature->queuedEventCount(), 0u);
  f.armature->advanceTime(1.5f);
  EXPECT_EQ(completes, 2);
}

TEST(FastPlayback, AListenerThatDisposesAndRestartsDisposesAfterTheStep) {
  Fixture f;
  std::vector<std::string> seen;
  FastArmature* armature = f.armature.get();
  bool restarted = false;  // once: a regression would see "a" again
  auto listen = [&](const char* type, bool restart) {
    // restart is copied because it is a parameter that is gone once listen returns; the other
    // captures refer to locals of the test, which last through the step.
    auto listener = [&, restart](lumen::events::Event*) {
      if (restart && !restarted) {
        restarted = true;
        armature->dispose();
        // The disposal is still pending here, so the animation can be used, but playing again does
        // not cancel it: the bones are gone once the outer step ends.
        armature->animation()->gotoAndPlay("wave", 0);
      }
      seen.push_back(armature->getBone("root") != nullptr ? "bones" : "none");
    };
    armature->addEventListener(type, foundation::Callback<void(lumen::events::Event*)>::lambda(listener));
  };
  listen("a", true);
  listen("b", false);
  armature->addEvent(std::make_shared<lumen::events::Event>("a"));
  armature->addEvent(std::make_shared<lumen::events::Event>("b"));
  armature->advanceTime(0);
  // "b" reaches its listener inside the restart's own step.
  EXPECT_EQ(seen, (std::vector<std::string>{"bones", "bones"}));
  EXPECT_EQ(armature->getBone("root"), nullptr);
}

TEST(FastPlayback, ReplayingWithAFadeStartsFromTheHeldPose) {
  // Another armature first leaves its fade and tween values in the shared pool.
  {
    Fixture other;
    other.armature->animation()->gotoAndPlay("wave", 0.3f);
    other.armature->advanceTime(0.5f);
    // Hands the used state back to the pool, where f can pick it up.
    other.armature->resetAnimation();
  }
  Fixture f;
  // A one-key timeline holds its key through the fade and after it.
  f.armature->animation()->gotoAndPlay("flat", 0);
  // The key is applied by gotoAndPlay itself, before a step is taken.
  EXPECT_NEAR(f.armX(), 7, 1e-4f);
  f.armature->animation()->gotoAndPlay("flat", 0.3f);
  f.armature->advanceTime(0.1f);
  // A fade that started from 0 would show 7 / 3, about 2.33, here.
  EXPECT_NEAR(f.armX(), 7, 1e-4f);
  f.armature->advanceTime(0.5f);
  EXPECT_NEAR(f.armX(), 7, 1e-4f);
  // A tweening one fades from where it stands (x 4) to its first key (x 0),
  // then follows its keys from the start.
  f.armature->animation()->gotoAndPlay("wave", 0);
  f.armature->advanceTime(0.2f);
  ASSERT_NEAR(f.armX(), 4, 1e-4f);
  f.armature->animation()->gotoAndPlay("wave", 0.3f);
  f.armature->advanceTime(0.1f);
  // One third of the fade from 4 to 0 has passed, leaving about 2.67.
  EXPECT_NEAR(f.armX(), 4 - 4.0f / 3, 1e-4f);
  f.armature->advanceTime(0.2f);  // ends the fade; the clock takes the same step
  // The clock stands at 0.2 s of a 0.5 s key, so x is 10 * 0.4 = 4. That it equals the value
  // before the fade is chance.
  EXPECT_NEAR(f.armX(), 4, 1e-4f);
}

}  // namespace
