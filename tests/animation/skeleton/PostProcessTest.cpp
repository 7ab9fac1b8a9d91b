// What happens between the last byte of a skeleton and its hand-over.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "animation/objects/RigData.h"
#include "animation/utils/RigDataUtil.h"
#include "animation/support/AmfBytes.h"

namespace {

using namespace rig::objects;
using amftest::parseSource;
using contenttools::TransformMode;

// Lengths of the frames in list order, in milliseconds once a skeleton has been processed.
std::vector<std::int32_t> durations(const Timeline& t) {
  std::vector<std::int32_t> out;
  for (const auto& f : t.frameList()) out.push_back(f->duration);
  return out;
}
// Start times of the frames; after processing, each is the sum of the durations before it.
std::vector<std::int32_t> positions(const Timeline& t) {
  std::vector<std::int32_t> out;
  for (const auto& f : t.frameList()) out.push_back(f->position);
  return out;
}

TEST(PostProcessing, FrameCountsBecomeMilliseconds) {
  auto data = parseSource(R"(skeleton t frameRate=24
armature a
bone root
bone x parent=root
bone y parent=root
animation go duration=3
frame duration=1
frame duration=2 event=e
timeline root
key duration=2
key duration=1
timeline x
key duration=1
key duration=2
timeline y
key duration=2
key duration=1
)");
  const AnimationData& go = *data->armatureDataList()[0]->getAnimationData("go");
  // 3 frames at 24 a second are 3 * 1000 / 24 = 125 ms.
  EXPECT_EQ(go.duration, 125);
  EXPECT_EQ(go.frameRate, 24);
  const TransformTimeline& x = *go.getTimeline("x");
  // One frame is 41.67 ms and rounds to 42; two are 83.33 ms and round to 83. Together they still
  // make the 125 ms of the whole timeline.
  EXPECT_EQ(durations(x), (std::vector<std::int32_t>{42, 83}));
  EXPECT_EQ(positions(x), (std::vector<std::int32_t>{0, 42}));
  // The slot timeline comes from the same source timeline and has to be converted as well, or slot
  // and bone would drift apart.
  EXPECT_EQ(positions(*go.getSlotTimeline("x")), (std::vector<std::int32_t>{0, 42}));
  EXPECT_EQ(x.duration, 125);
  // The animation's own frames go through the same conversion as those of the timelines.
  EXPECT_EQ(positions(go), (std::vector<std::int32_t>{0, 42}));
  // Last frames of 42, 83 and 42 ms, own frames ending in 83.
  EXPECT_EQ(go.lastFrameDuration, 42);
  // Each of the three bones has a timeline, so none is listed as hidden.
  EXPECT_TRUE(go.hideTimelineNameMap.empty());
}

TEST(PostProcessing, BoneOrderBindTransformsAndHiddenBones) {
  // The same source is encoded once with local and once with global transforms. All expectations
  // but the last are the same for both.
  for (TransformMode mode : {TransformMode::Local, TransformMode::Global}) {
    auto data = parseSource(R"(skeleton t frameRate=24
armature a
bone b parent=a x=5
bone a parent=root x=3 skX=10
bone root x=7 y=8 scX=2
animation go
timeline a
key duration=1
)",
                            mode);
    const ArmatureData& armature = *data->armatureDataList()[0];
    const auto& bones = armature.boneDataList();
    ASSERT_EQ(bones.size(), 3u);
    // The source lists the bones child first, as b, a, root. After processing each parent stands
    // before its children, so a single pass over the list can rely on the parent being done.
    EXPECT_EQ(bones[0]->name + bones[1]->name + bones[2]->name, "rootab");
    // Comparing the text covers all six values at once: x, y, both skews and both scales. The scY
    // left out in the source reads as 1.
    EXPECT_EQ(bones[0]->transform->toString(), RigTransform(7, 8, 0, 0, 2, 1).toString());
    // The offsets written for the two child bones are not found here after processing: both hold
    // the default transform, and only the root keeps its own.
    EXPECT_EQ(bones[1]->transform->toString(), RigTransform().toString());
    EXPECT_EQ(bones[2]->transform->toString(), RigTransform().toString());
    // Only "a" has a timeline, so the other two bones are listed. The order is not that of the
    // sorted bone list, where root comes first.
    EXPECT_EQ(armature.getAnimationData("go")->hideTimelineNameMap, (std::vector<std::string>{"b", "root"}));
    // Global data points each bone's global at its own transform.
    EXPECT_EQ(bones[0]->global == bones[0]->transform, mode == TransformMode::Global);
  }
}

TEST(PostProcessing, SlotSwitchingToNoDisplayLosesItsEasing) {
  auto data = parseSource(R"(skeleton t frameRate=24
armature a
bone root
skin s
slot root parent=root
display i type=image
animation go duration=3 tweenEasing=10
timeline root
key duration=1
key duration=1 displayIndex=-1
key duration=1
)");
  const AnimationData& go = *data->armatureDataList()[0]->getAnimationData("go");
  const SlotTimeline& s = *go.getSlotTimeline("root");
  const TransformTimeline& t = *go.getTimeline("root");
  // Frame 0 has a display of its own but leads into a frame without one. There is nothing to ease
  // towards, so its easing becomes NaN.
  EXPECT_TRUE(std::isnan(s.frame(0)->tweenEasing) && std::isnan(t.frame(0)->tweenEasing));
  // Frame 1 shows nothing because of displayIndex=-1 and has no easing either. The bone's timeline
  // follows the slot's in both frames.
  EXPECT_TRUE(std::isnan(s.frame(1)->tweenEasing) && std::isnan(t.frame(1)->tweenEasing));
  // Frame 2 shows a display again and has an easing of 0, a real value that differs from the NaN
  // above.
  EXPECT_EQ(s.frame(2)->tweenEasing, 0);
  EXPECT_EQ(t.frame(2)->tweenEasing, 0);
  EXPECT_FALSE(go.autoTween);
}

TEST(PostProcessing, LocalFilesKeepTheirFramesApartFromUnits) {
  auto data = parseSource(R"(skeleton t frameRate=24
armature a
bone root x=100
bone c parent=root
animation go
timeline root
key duration=1 x=3 skX=90 skY=90 scX=2
timeline c
key duration=1 x=4
)");
  const AnimationData& go = *data->armatureDataList()[0]->getAnimationData("go");
  const RigTransform& root = *go.getTimeline("root")->frame(0)->transform;
  // The root's bind offset of 100 is neither added to nor taken from the frame: x stays the 3 that
  // was written. Only the angles change, from degrees to radians.
  EXPECT_EQ(root.x, 3);
  EXPECT_FLOAT_EQ(root.skewX, static_cast<float>(std::numbers::pi / 2));
  EXPECT_EQ(root.scaleX, 2);
  EXPECT_EQ(go.getTimeline("c")->frame(0)->transform->x, 4);
  // The flag is set on timelines converted from global to local, and this one needed no
  // conversion.
  EXPECT_FALSE(go.getTimeline("c")->transformed);
}

TEST(PostProcessing, GlobalFramesAreMadeLocal) {
  // A three-bone chain that turns and scales: read as global data, its
  // frames come back as the local form gives them.
  const char* source = R"(skeleton t frameRate=10
armature a
bone root x=10 y=20 skX=15 skY=15
bone arm parent=root
bone hand parent=arm
animation go duration=4
timeline root
key duration=2 x=1 skX=10 skY=10 tweenEasing=2
key duration=2 x=5 y=-3 skX=-20 skY=-20 scX=1.5 scY=0.5
timeline arm
key duration=1 x=30 skX=40 skY=40
key duration=3 x=30 y=4 skX=-30 skY=-25 scX=0.8
timeline hand
key duration=3 x=12 y=-6 skX=5 skY=5 scY=1.2
key duration=1 x=10 skX=170 skY=170
)";
  // The local reading serves as the expected result, so no converted number has to be worked out
  // by hand.
  auto local = parseSource(source, TransformMode::Local);
  auto global = parseSource(source, TransformMode::Global);
  const AnimationData& l = *local->armatureDataList()[0]->getAnimationData("go");
  const AnimationData& g = *global->armatureDataList()[0]->getAnimationData("go");
  for (const char* bone : {"root", "arm", "hand"}) {
    const TransformTimeline& lt = *l.getTimeline(bone);
    const TransformTimeline& gt = *g.getTimeline(bone);
    // Confirms that the conversion really ran; otherwise equal values could come from data that
    // was never global.
    EXPECT_TRUE(gt.transformed);
    // Keys of the three bones start at different times, so converting a child's frame needs its
    // parent's pose between two of the parent's own keys.
    for (std::size_t k = 0; k < lt.frameList().size(); ++k) {
      const RigTransform& a = *lt.frame(k)->transform;
      const RigTransform& b = *gt.frame(k)->transform;
      // The values pass through a composition and its inverse in floating point, so they match
      // only closely. Positions get a wider margin than angles and scales.
      EXPECT_NEAR(a.x, b.x, 1e-3) << bone << k;
      EXPECT_NEAR(a.y, b.y, 1e-3) << bone << k;
      // Angles are compared as plain numbers: a result one full turn away would draw the same but
      // fail here.
      EXPECT_NEAR(a.skewX, b.skewX, 1e-4) << bone << k;
      EXPECT_NEAR(a.skewY, b.skewY, 1e-4) << bone << k;
      EXPECT_NEAR(a.scaleX, b.scaleX, 1e-4) << bone << k;
      EXPECT_NEAR(a.scaleY, b.scaleY, 1e-4) << bone << k;
    }
  }
}

TEST(PostProcessing, TimelineValueAtATime) {
  auto data = parseSource(R"(skeleton t frameRate=10
armature a
bone root
animation go duration=3
timeline root
key duration=2 x=0 skX=170 skY=170
key duration=1 x=10 y=4 skX=-170 skY=-170
)");
  const TransformTimeline& t = *data->armatureDataList()[0]->getAnimationData("go")->getTimeline("root");
  RigTransform r;
  // Two frames at 10 a second end at 200 ms, so this time is exactly the start of the second key
  // and gives its values unblended.
  rig::utils::RigDataUtil::getTimelineTransform(t, 200, r, false);
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 4);
  // 100 ms is halfway through the first key: x goes from 0 to 10 and gives 5, y from 0 to 4 and
  // gives 2.
  rig::utils::RigDataUtil::getTimelineTransform(t, 100, r, false);
  EXPECT_FLOAT_EQ(r.x, 5);
  EXPECT_FLOAT_EQ(r.y, 2);
  EXPECT_NEAR(r.skewX, 0, 1e-5);  // the linear midpoint of ±170 degrees
  RigTransform untouched(1, 2, 3, 4, 5, 6);
  // The timeline covers 0 to 300 ms without its end. At 300 no frame matches and the output is
  // left as it was, so a caller has to fill it beforehand.
  rig::utils::RigDataUtil::getTimelineTransform(t, 300, untouched, false);
  EXPECT_EQ(untouched.x, 1);
}

}  // namespace
