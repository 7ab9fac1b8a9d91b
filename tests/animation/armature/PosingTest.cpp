// Three bones and two slots written by our encoder, posed at chosen times of
// an animation: global matrices, pivot offsets and colour multipliers against
// values worked out by hand from the transform formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "animation/support/AmfBytes.h"
#include "animation/support/SlotsFromData.h"

namespace {

using foundation::geom::Matrix;
using rig::fast::FastArmature;
using rig::fast::FastSlot;

// One pass of a second at 10 frames a second. The root stands at (100, 50);
// the arm tweens from x 10 to x 20, turns by 90°, moves its slot's pivot to
// (4, 2) and fades to alpha and red 0.5 over the first half, then holds; the
// hand keeps one key. Slots are named after their bones, as timelines find them.
const char* kSource = R"(skeleton t frameRate=10
armature a
bone root x=100 y=50
bone arm parent=root
bone hand parent=arm
skin default
slot arm parent=arm z=0
display img1 type=image x=3
slot hand parent=hand z=1
display img2 type=image
animation go duration=10 loop=1
timeline root
key duration=10
timeline arm
key duration=5 x=10
key duration=5 x=20 skX=90 skY=90 pX=4 pY=2 aM=50 rM=50
timeline hand
key duration=10 x=5 scX=2 scY=2
)";

class CountingSlot : public FastSlot {
 public:
  void updateDisplay(const std::shared_ptr<foundation::Object>&) override {}
  std::int32_t getDisplayIndex() const override { return 0; }
  void addDisplayToContainer(lumen::display::DisplayObject*, std::int32_t) override {}
  void removeDisplayFromContainer() override {}
  void updateTransform() override { ++transforms; }
  void updateDisplayVisible(bool) override {}
  void updateDisplayBlendMode(const std::string&) override {}
  int transforms = 0;
};

void expectMatrix(const Matrix& m, double a, double b, double c, double d, double tx, double ty) {
  EXPECT_NEAR(m.a, a, 1e-5);
  EXPECT_NEAR(m.b, b, 1e-5);
  EXPECT_NEAR(m.c, c, 1e-5);
  EXPECT_NEAR(m.d, d, 1e-5);
  EXPECT_NEAR(m.tx, tx, 1e-4);
  EXPECT_NEAR(m.ty, ty, 1e-4);
}

struct Posed {
  std::shared_ptr<rig::objects::RigData> data = amftest::parseSource(kSource);
  std::shared_ptr<FastArmature> armature = std::make_shared<FastArmature>(nullptr);
  Posed() {
    auto armatureData = data->armatureDataList()[0];
    armatureData->setSkinData(std::nullopt);
    armature->setArmatureData(armatureData);
    armature->animation()->setAnimationDataList(armatureData->animationDataList());
    armature->animation()->setAnimationDataObj(armatureData->animationDataObj());
    armature->buildFastBones(nullptr);
    armature->initSlotList(armatureData->slotDataList().size());
    animtest::addSlotsFromData<CountingSlot>(*armature, *armatureData);
    armature->advanceTime(0);
    armature->animation()->gotoAndPlay("go", 0, -1, 1);
  }
  const Matrix& bone(const char* name) const { return *armature->getBone(name)->globalTransformMatrix(); }
  CountingSlot& slot(const char* name) const { return *static_cast<CountingSlot*>(armature->getSlot(name)); }
  int transforms() const { return slot("arm").transforms + slot("hand").transforms; }
};

TEST(FastPosing, HalfwayThroughATween) {
  Posed p;
  p.armature->advanceTime(0.25f);
  const double h = std::sqrt(0.5);  // cos 45° = sin 45°
  // Arm: x 15 and 45° at q = 0.5, placed in the root at (100, 50).
  expectMatrix(p.bone("root"), 1, 0, 0, 1, 100, 50);
  expectMatrix(p.bone("arm"), h, h, -h, h, 115, 50);
  // Hand: (5, 0) along the turned arm, its own scale 2 on the inherited turn.
  expectMatrix(p.bone("hand"), 2 * h, 2 * h, -2 * h, 2 * h, 115 + 5 * h, 50 + 5 * h);
  // The tween moves the pivot offset half way (the origin pivot left out).
  EXPECT_NEAR(p.armature->getBone("arm")->tweenPivot().x, 2, 1e-5);
  EXPECT_NEAR(p.armature->getBone("arm")->tweenPivot().y, 1, 1e-5);
  // The arm's slot: display at (3, 0) plus the pivot (2, 1) = (5, 1) in the arm's frame.
  expectMatrix(*p.slot("arm").globalTransformMatrix(), h, h, -h, h, 115 + 4 * h, 50 + 6 * h);
  expectMatrix(*p.slot("hand").globalTransformMatrix(), 2 * h, 2 * h, -2 * h, 2 * h, 115 + 5 * h, 50 + 5 * h);
  const auto& c = p.slot("arm").colorTransform();
  EXPECT_NEAR(c.alphaMultiplier, 0.75, 1e-5);
  EXPECT_NEAR(c.redMultiplier, 0.75, 1e-5);
  EXPECT_FLOAT_EQ(c.greenMultiplier, 1);
  EXPECT_TRUE(p.slot("arm").colorChanged());
  EXPECT_FALSE(p.slot("hand").colorChanged());
}

TEST(FastPosing, OnAHeldLastFrameAndRecomputedOnlyOnChange) {
  Posed p;
  p.armature->advanceTime(0.75f);
  // The last pass does not tween the last frame into the first: the arm sits
  // on its second key, the pivot with the origin pivot (0, 0) added.
  expectMatrix(p.bone("arm"), 0, 1, -1, 0, 120, 50);
  expectMatrix(p.bone("hand"), 0, 2, -2, 0, 120, 55);
  EXPECT_NEAR(p.armature->getBone("arm")->tweenPivot().x, 4, 1e-5);
  // The arm's slot: (3, 0) + (4, 2) = (7, 2) turned by 90°: (−2, 7) from the arm.
  expectMatrix(*p.slot("arm").globalTransformMatrix(), 0, 1, -1, 0, 118, 57);
  EXPECT_FLOAT_EQ(p.slot("arm").colorTransform().alphaMultiplier, 0.5f);
  EXPECT_FLOAT_EQ(p.slot("arm").colorTransform().redMultiplier, 0.5f);
  // Held frame: a later step recomputes nothing.
  const int held = p.transforms();
  p.armature->advanceTime(0.1f);
  EXPECT_EQ(p.transforms(), held);
  // Moving only the hand recomputes only its slot.
  const int arm = p.slot("arm").transforms;
  p.armature->invalidUpdate("hand");
  p.armature->advanceTime(0);
  EXPECT_EQ(p.slot("arm").transforms, arm);
  EXPECT_EQ(p.slot("hand").transforms, held - arm + 1);
}

}  // namespace
