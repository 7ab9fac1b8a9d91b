// Bones and slots posed by hand-worked transforms: a parent turned by 90° and
// scaled by 2, children with and without inheritance, slots on top.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "animation/events/FrameEvent.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/fast/FastTimelineState.h"
#include "animation/objects/BoneData.h"
#include "animation/objects/DisplayData.h"
#include "animation/objects/Frame.h"
#include "animation/objects/SlotData.h"
#include "animation/objects/SlotFrame.h"
#include "display/events/Event.h"
#include "foundation/Callback.h"
#include "foundation/MemoryLog.h"
#include "foundation/Object.h"
#include "foundation/errors/ArgumentError.h"
#include "support/ErrorText.h"

namespace {

using foundation::geom::Matrix;
using rig::fast::FastBone;
using rig::fast::FastSlot;
using rig::objects::BoneData;
using rig::objects::RigTransform;

constexpr float kHalfPi = 1.5707963267948966f;

// The transform is given as x, y, two skews, then two scales. Equal skews mean a plain rotation.
// The bone reads this shared transform when it recomputes, which lets a test change it later
// through the BoneData.
std::shared_ptr<BoneData> boneData(const std::string& name, RigTransform t, bool inheritRotation = true,
                                   bool inheritScale = true) {
  auto data = std::make_shared<BoneData>();
  data->name = name;
  data->transform = std::make_shared<RigTransform>(t);
  data->inheritRotation = inheritRotation;
  data->inheritScale = inheritScale;
  return data;
}

// Compared with a tolerance because the cosine of a float half pi is not exactly 0. The
// translation gets a wider one, since its values run into the tens and carry the rounding of the
// products.
void expectMatrix(const Matrix& m, float a, float b, float c, float d, float tx, float ty) {
  EXPECT_NEAR(m.a, a, 1e-5f);
  EXPECT_NEAR(m.b, b, 1e-5f);
  EXPECT_NEAR(m.c, c, 1e-5f);
  EXPECT_NEAR(m.d, d, 1e-5f);
  EXPECT_NEAR(m.tx, tx, 1e-4f);
  EXPECT_NEAR(m.ty, ty, 1e-4f);
}

// Records what the display slots would be asked to do.
class RecordingSlot : public FastSlot {
 public:
  std::vector<std::string> calls;
  void updateDisplay(const std::shared_ptr<foundation::Object>&) override { calls.push_back("show"); }
  // A fixed answer instead of a real child index. It turns up as "add@3" when a slot replaces one
  // display by another.
  std::int32_t getDisplayIndex() const override { return place; }
  void addDisplayToContainer(lumen::display::DisplayObject*, std::int32_t index) override {
    calls.push_back("add@" + std::to_string(index));
  }
  void removeDisplayFromContainer() override { calls.push_back("remove"); }
  // Counted apart from calls, so that the expected call lists hold nothing but display changes.
  // The base version throws, so some override is needed to pose a slot at all.
  void updateTransform() override { ++transforms; }
  void updateDisplayVisible(bool value) override { calls.push_back(value ? "visible" : "hidden"); }
  void updateDisplayBlendMode(const std::string& mode) override { calls.push_back("blend " + mode); }
  float tweenZOrder() const { return _tweenZOrder; }
  std::int32_t place = 3;
  int transforms = 0;
};

struct Rig {
  // root (10, 20) turned 90°, scale 2; child (5, 0) under it.
  std::shared_ptr<BoneData> rootData = boneData("root", RigTransform(10, 20, kHalfPi, kHalfPi, 2, 2));
  std::shared_ptr<FastBone> root = FastBone::initWithBoneData(*rootData);
  std::shared_ptr<BoneData> childData;
  std::shared_ptr<FastBone> child;

  explicit Rig(bool inheritRotation = true, bool inheritScale = true) {
    childData = boneData("child", RigTransform(5, 0, 0, 0, 1, 1), inheritRotation, inheritScale);
    child = FastBone::initWithBoneData(*childData);
    // The link is made in both directions by hand: the child needs its parent for the matrix, and
    // the parent lists the child in boneList.
    child->setParent(root.get());
    root->boneList.push_back(child.get());
  }
  // The parent goes first. The child builds on the parent's global matrix and on whether the
  // parent has just changed, so the other order would leave it one pass behind.
  void pass(bool force = false) {
    root->update(force);
    child->update(force);
  }
};

TEST(FastBone, GlobalMatricesByInheritance) {
  struct Case {
    bool inheritRotation, inheritScale;
    float a, b, c, d, tx, ty;
  };
  // Parent matrix: a 0, b 2, c −2, d 0, t (10, 20).
  const std::vector<Case> cases = {
      {true, true, 0, 2, -2, 0, 10, 30},    // turns and scales with the parent
      {false, true, 2, 0, 0, 2, 20, 20},    // scaled and placed by the parent, own rotation kept
      {true, false, 0, 1, -1, 0, 10, 25},   // turned, scale left out
      {false, false, 1, 0, 0, 1, 15, 20},   // only the parent's position (the translation is inherited)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inheritRotation) + std::to_string(c.inheritScale));
    Rig rig(c.inheritRotation, c.inheritScale);
    rig.pass();
    expectMatrix(*rig.root->globalTransformMatrix(), 0, 2, -2, 0, 10, 20);
    expectMatrix(*rig.child->globalTransformMatrix(), c.a, c.b, c.c, c.d, c.tx, c.ty);
  }
}

TEST(FastBone, RecomputedOnlyWhenItOrItsParentChanged) {
  Rig rig;
  rig.pass();
  EXPECT_EQ(rig.root->needUpdate(), 1);
  // Moving the data behind the bones' backs shows which bones recompute.
  rig.rootData->transform->x = 100;
  rig.childData->transform->x = 7;
  rig.pass();
  EXPECT_FLOAT_EQ(rig.root->globalTransformMatrix()->tx, 10);
  // Had the child been recomputed with x = 7, this would read 2·7 + 20 = 34. It becomes 34 only
  // after invalidUpdate below.
  EXPECT_FLOAT_EQ(rig.child->globalTransformMatrix()->ty, 30);
  // Only the child: the parent stays.
  rig.child->invalidUpdate();
  rig.pass();
  EXPECT_FLOAT_EQ(rig.root->globalTransformMatrix()->tx, 10);
  EXPECT_NEAR(rig.child->globalTransformMatrix()->ty, 34, 1e-4f);
  // The parent: its child follows in the same pass.
  rig.root->invalidUpdate();
  rig.pass();
  EXPECT_FLOAT_EQ(rig.root->globalTransformMatrix()->tx, 100);
  // The parent's matrix has a = 0, so the child's x of 7 adds nothing here and the child lands on
  // the parent's new x of 100.
  EXPECT_NEAR(rig.child->globalTransformMatrix()->tx, 100, 1e-4f);
  EXPECT_LT(rig.root->needUpdate(), 2);
  // Forced: both, whatever the counters say.
  rig.rootData->transform->x = 0;
  rig.pass();
  EXPECT_FLOAT_EQ(rig.root->globalTransformMatrix()->tx, 100);
  rig.pass(true);
  EXPECT_FLOAT_EQ(rig.root->globalTransformMatrix()->tx, 0);
}

TEST(FastBone, TimelinePoseAndPivot) {
  Rig rig;
  rig::fast::FastTimelineState pose;
  // The pose is combined with the bone's own transform: positions add, 10 + 1 and 20 + 2, and
  // scales multiply, 2 · 0.5 = 1. The pivot is kept apart in tweenPivot and does not move the
  // bone's matrix.
  pose.setPose(RigTransform(1, 2, 0, 0, 0.5f, 0.5f), foundation::geom::Point(3, 4));
  rig.root->setTimelineState(&pose);
  rig.pass();
  // (11, 22), scale 1, still turned.
  expectMatrix(*rig.root->globalTransformMatrix(), 0, 1, -1, 0, 11, 22);
  EXPECT_FLOAT_EQ(rig.root->tweenPivot().x, 3);
  EXPECT_FLOAT_EQ(rig.root->tweenPivot().y, 4);
}

TEST(FastBone, SlotsAndFrameEvents) {
  Rig rig;
  RecordingSlot a, b;
  EXPECT_THROW(rig.root->addSlot(nullptr), foundation::errors::ArgumentError);
  rig.root->addSlot(&a);
  rig.child->addSlot(&b);
  // At this point b belongs to the child, and a bone refuses to remove a slot that is not its own.
  // Adding it to the root instead detaches it from the child first.
  EXPECT_THROW(rig.root->removeSlot(&b), foundation::errors::ArgumentError);
  rig.root->addSlot(&b);  // moves from the child
  EXPECT_TRUE(rig.child->getSlots().empty());
  EXPECT_EQ(b.parent(), rig.root.get());
  // With several slots on a bone, slot() gives the one added first.
  EXPECT_EQ(rig.root->slot(), &a);
  rig.root->setVisible(true);  // unchanged: no slot asked
  EXPECT_TRUE(a.calls.empty());
  rig.root->setVisible(false);
  EXPECT_EQ(a.calls, std::vector<std::string>{"hidden"});
  EXPECT_EQ(b.calls, std::vector<std::string>{"hidden"});

  auto armature = std::make_shared<rig::core::BaseArmature>(nullptr);
  rig.root->armature = armature.get();
  rig::objects::Frame frame;
  frame.event = "hit";
  rig.root->arriveAtFrame(&frame, nullptr);
  EXPECT_EQ(armature->queuedEventCount(), 0u);  // nobody listens
  std::vector<std::string> labels;
  // The listener does nothing; its presence is what matters, because a frame event is queued only
  // when somebody listens for it. A frame without an event name queues nothing even then.
  armature->addEventListener(rig::events::FrameEvent::BONE_FRAME_EVENT,
                             foundation::Callback<void(lumen::events::Event*)>::lambda([](lumen::events::Event*) {}));
  rig::objects::Frame silent;
  rig.root->arriveAtFrame(&silent, nullptr);
  EXPECT_EQ(armature->queuedEventCount(), 0u);
  rig.root->arriveAtFrame(&frame, nullptr);
  EXPECT_EQ(armature->queuedEventCount(), 1u);
}

// A slot on the child bone with two displays. Bone and slot hold plain pointers to each other and
// to the armature, so all of them live together in this struct.
struct SlotRig {
  Rig rig;
  std::shared_ptr<rig::core::BaseArmature> armature = std::make_shared<rig::core::BaseArmature>(nullptr);
  rig::objects::SlotData data;
  RecordingSlot slot;
  std::shared_ptr<foundation::Object> first = std::make_shared<foundation::Object>();
  std::shared_ptr<foundation::Object> second = std::make_shared<foundation::Object>();

  SlotRig() {
    data.name = "arm";
    data.zOrder = 4;
    data.displayIndex = 0;
    data.initArray(2);
    for (int i = 0; i < 2; ++i) {
      auto display = std::make_shared<rig::objects::DisplayData>();
      display->transformMatrix = std::make_shared<Matrix>();
      // The origins differ, (2, 0) for the first display and (3, 0) for the second, so a position
      // tells which display's origin was used.
      display->transformMatrix->setTo(1, 0, 0, 1, 2 + i, 0);
      data.addDisplayData(display);
    }
    slot.initWithSlotData(data);
    slot.initDisplayList({first, second});
    slot.armature = armature.get();
    rig.child->addSlot(&slot);
  }
};

TEST(FastSlot, PlacedByOriginPivotAndBone) {
  SlotRig s;
  rig::fast::FastTimelineState pose;
  pose.setPose(RigTransform(), foundation::geom::Point(1, 0));
  s.rig.child->setTimelineState(&pose);
  // The origin comes from the data of the display being shown, so a display has to be chosen
  // before the slot is placed.
  s.slot.changeDisplayIndex(0);
  s.rig.pass();
  s.slot.update();
  // Origin (2, 0) + pivot (1, 0) = (3, 0) in the child's frame (a 0, b 2, c −2, d 0, t (10, 30)).
  expectMatrix(*s.slot.globalTransformMatrix(), 0, 2, -2, 0, 10, 36);
  EXPECT_FLOAT_EQ(s.slot.global().x, 10);
  EXPECT_FLOAT_EQ(s.slot.global().y, 36);
  const int transforms = s.slot.transforms;
  s.rig.pass();  // bone unchanged: the slot is not recomputed
  s.slot.update();
  EXPECT_EQ(s.slot.transforms, transforms);
}

TEST(FastSlot, DisplaySwitching) {
  SlotRig s;
  EXPECT_FALSE(s.armature->slotsZOrderChanged());
  s.slot.changeDisplayIndex(0);
  EXPECT_TRUE(s.armature->slotsZOrderChanged());  // newly shown: on top until sorted
  // The index -1 asks for no particular place, as there was no earlier display whose place could
  // be taken.
  EXPECT_EQ(s.slot.calls, (std::vector<std::string>{"show", "add@-1"}));
  s.slot.calls.clear();
  s.slot.changeDisplayIndex(0);
  EXPECT_TRUE(s.slot.calls.empty());
  s.slot.changeDisplayIndex(1);  // the replacement takes the old one's place
  EXPECT_EQ(s.slot.calls, (std::vector<std::string>{"remove", "show", "add@3"}));
  EXPECT_EQ(s.slot.currentDisplay(), s.second);
  s.slot.calls.clear();
  // Past the list: nothing shown, never read past it, logged once.
  auto warnings = [] {
    int n = 0;
    // The comparison counts as 0 or 1, so n ends up as the number of matching lines.
    for (const auto& line : foundation::MemoryLog::instance().lines()) n += line.find("beyond its") != std::string::npos;
    return n;
  };
  // The log is shared by the whole process, so only the difference from this count says what the
  // slot itself wrote.
  const int before = warnings();
  s.slot.changeDisplayIndex(5);
  // The list has two entries, so 5 is out of range and is stored as -1, the same value as for a
  // hidden slot.
  EXPECT_EQ(s.slot.displayIndex(), -1);
  EXPECT_EQ(s.slot.calls, std::vector<std::string>{"remove"});
  s.slot.changeDisplayIndex(0);
  s.slot.changeDisplayIndex(5);
  EXPECT_EQ(warnings(), before + 1);
  s.slot.calls.clear();
  s.slot.changeDisplayIndex(-1);

  // A hiding frame keeps the tween z-order even when it carries one.
  rig::objects::SlotFrame hide;
  hide.displayIndex = -1;
  hide.zOrder = 7;
  s.slot.arriveAtFrame(&hide, nullptr);
  EXPECT_FLOAT_EQ(s.slot.tweenZOrder(), 0);
  rig::objects::SlotFrame show;
  show.displayIndex = 0;
  show.zOrder = 2;
  s.slot.arriveAtFrame(&show, nullptr);
  // The base of 4 from the slot data plus the frame's 2. The 7 of the hiding frame has left no
  // trace.
  EXPECT_FLOAT_EQ(s.slot.zOrder(), 6);
}

TEST(FastSlot, ZOrderColourAndErrors) {
  SlotRig s;
  s.slot.changeDisplayIndex(0);
  // Showing the display has already marked the first armature as needing a sort, so a fresh one is
  // needed to see whether setZOrder raises the mark.
  auto fresh = std::make_shared<rig::core::BaseArmature>(nullptr);
  s.slot.armature = fresh.get();
  // The value passed is the whole z-order, not an addition to the base: 4 equals the base with no
  // tween, so nothing changes, while 9 is read back as 9.
  s.slot.setZOrder(4);  // already the sum
  EXPECT_FALSE(fresh->slotsZOrderChanged());
  s.slot.setZOrder(9);
  EXPECT_TRUE(fresh->slotsZOrderChanged());
  EXPECT_FLOAT_EQ(s.slot.zOrder(), 9);

  s.slot.updateDisplayColor(0.5f, 1, 1, 1, true);
  // Resetting brings the multipliers back to 1 but does not clear the changed mark.
  s.slot.resetToOrigin();
  EXPECT_TRUE(s.slot.colorChanged());  // stays set with plain multipliers
  EXPECT_FLOAT_EQ(s.slot.colorTransform().alphaMultiplier, 1);

  EXPECT_THROW(s.slot.setDisplayList({}), foundation::errors::ArgumentError);
  // The base slot leaves the display work to subclasses and throws when it is reached, so a
  // subclass that forgets an override fails loudly.
  FastSlot plain;
  EXPECT_EQ(testsupport::errorText([&] { plain.updateTransform(); }),
            "Abstract method needs to be implemented in subclass!");
}

}  // namespace
