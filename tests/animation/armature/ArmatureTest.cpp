// A fast armature of three bones and two slots read from encoder output,
// posed against hand-worked matrices; the step, draw order and disposal.
#include <gtest/gtest.h>

#include "animation/support/SlotsFromData.h"

#include <memory>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/events/AnimationEvent.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/BoneData.h"
#include "animation/objects/DisplayData.h"
#include "animation/objects/RigData.h"
#include "animation/objects/SlotData.h"
#include "display/events/Event.h"
#include "foundation/Callback.h"
#include "foundation/errors/ArgumentError.h"
#include "animation/support/AmfBytes.h"

namespace {

using foundation::geom::Matrix;
using rig::fast::FastArmature;
using rig::fast::FastBone;
using rig::fast::FastSlot;

// Builds a chain of three bones with two slots, steps it with advanceTime and compares matrices,
// draw order and event handling with fixed expectations. Fixture parses this text, overwrites the
// bind poses and fills the armature with RecordingSlots, which count transform updates and log
// their names through gLog. No test plays the idle animation, so the poses come from the bind
// transforms. Work is queued first, by invalidUpdate or addEvent, and takes effect in the next
// suitable advanceTime.
const char* kSource = R"(skeleton t frameRate=24
armature a
bone root x=100 y=50 skX=90 skY=90
bone arm x=10 scX=2 scY=2 parent=root
bone hand x=5 parent=arm
skin default
slot s1 parent=arm z=1
display img1 type=image x=3 pX=4 pY=2
slot s2 parent=hand z=0
display img2 type=image
animation idle duration=24
timeline root
key duration=24 x=100 y=50 skX=90 skY=90
timeline arm
key duration=24 x=10 scX=2 scY=2
timeline hand
key duration=24 x=5
)";

// Points at the log of the live Fixture and is null otherwise. Only one Fixture may live at a
// time: a second would take the pointer over, and the end of either would clear it.
std::vector<std::string>* gLog = nullptr;

// Draws nothing. It keeps only what the tests ask about: which slots were added again, in what
// order, and how often a transform was updated.
class RecordingSlot : public FastSlot {
 public:
  void updateDisplay(const std::shared_ptr<foundation::Object>&) override {}
  std::int32_t getDisplayIndex() const override { return 0; }
  void addDisplayToContainer(lumen::display::DisplayObject*, std::int32_t index) override {
    // Only adds with index -1 count as draw-order entries; an add at a definite index is left out
    // of the log.
    if (gLog != nullptr && index == -1) gLog->push_back(name());
  }
  void removeDisplayFromContainer() override {}
  void updateTransform() override { ++transforms; }
  void updateDisplayVisible(bool) override {}
  void updateDisplayBlendMode(const std::string&) override {}
  int transforms = 0;
};

// The offsets get a tolerance ten times wider than the other terms: near 100 neighbouring floats
// are already about 0.000008 apart, and errors add up along the bone chain.
void expectMatrix(const Matrix& m, float a, float b, float c, float d, float tx, float ty) {
  EXPECT_NEAR(m.a, a, 1e-5f);
  EXPECT_NEAR(m.b, b, 1e-5f);
  EXPECT_NEAR(m.c, c, 1e-5f);
  EXPECT_NEAR(m.d, d, 1e-5f);
  EXPECT_NEAR(m.tx, tx, 1e-4f);
  EXPECT_NEAR(m.ty, ty, 1e-4f);
}

struct Fixture {
  std::shared_ptr<rig::objects::RigData> data = amftest::parseSource(kSource);
  std::shared_ptr<FastArmature> armature = std::make_shared<FastArmature>(nullptr);
  std::vector<std::string> log;

  // The default of 2 matches the two slots in kSource; a larger number leaves places empty.
  explicit Fixture(std::size_t slotPlaces = 2) {
    gLog = &log;
    auto armatureData = data->armatureDataList()[0];
    armatureData->setSkinData(std::nullopt);
    // Bind poses as the demo bones carry them: root turned 90° at (100, 50),
    // arm 10 along it at twice the scale, hand 5 further.
    auto bind = [&](const char* bone, rig::objects::RigTransform t) { *armatureData->getBoneData(bone)->transform = t; };
    bind("root", rig::objects::RigTransform(100, 50, 1.5707963f, 1.5707963f, 1, 1));
    bind("arm", rig::objects::RigTransform(10, 0, 0, 0, 2, 2));
    bind("hand", rig::objects::RigTransform(5, 0, 0, 0, 1, 1));
    // Bones must exist before slots are added, since addSlot throws when the named parent bone is
    // not found.
    armature->setArmatureData(armatureData);
    armature->buildFastBones(nullptr);
    armature->initSlotList(slotPlaces);
    animtest::addSlotsFromData<RecordingSlot>(*armature, *armatureData);
  }
  // Runs before the members are destroyed, so a slot that outlives log cannot write to it.
  ~Fixture() { gLog = nullptr; }
  // The cast holds only for slots made as RecordingSlot, which is the type the constructor and the
  // tests add.
  RecordingSlot* slot(const char* name) const { return static_cast<RecordingSlot*>(armature->getSlot(name)); }
};

TEST(FastArmature, BuildsBonesParentsLast) {
  Fixture f;
  ASSERT_EQ(f.armature->boneList().size(), 3u);
  // Children come before their parents in the list, so a walk from the back meets a parent before
  // the bones that depend on it.
  EXPECT_EQ(f.armature->boneList()[2]->name(), "root");
  EXPECT_EQ(f.armature->boneList()[0]->name(), "hand");
  EXPECT_EQ(f.armature->getBone("hand")->parent(), f.armature->getBone("arm"));
  // A bone's own boneList holds its direct children only: the arm, not the hand below it.
  EXPECT_EQ(f.armature->getBone("root")->boneList, std::vector<FastBone*>{f.armature->getBone("arm")});
  EXPECT_EQ(f.armature->getBone("nope"), nullptr);
  EXPECT_EQ(f.armature->getSlotDic()->size(), 2u);
  // Looking up an unknown name gives null, but attaching a slot to an unknown bone is an error.
  EXPECT_THROW(f.armature->addSlot(std::make_shared<RecordingSlot>(), 0, "nope"), foundation::errors::ArgumentError);
}

TEST(FastArmature, PosesAgainstHandWorkedMatrices) {
  Fixture f;
  f.armature->advanceTime(0);
  expectMatrix(*f.armature->getBone("root")->globalTransformMatrix(), 0, 1, -1, 0, 100, 50);
  // The root's 90° turn takes the arm's (10, 0) to (0, 10), so the arm stands at (100, 60).
  expectMatrix(*f.armature->getBone("arm")->globalTransformMatrix(), 0, 2, -2, 0, 100, 60);
  // The arm's scale of 2 doubles the hand's offset of 5, so it lies 10 further on, at y 70.
  expectMatrix(*f.armature->getBone("hand")->globalTransformMatrix(), 0, 2, -2, 0, 100, 70);
  // s1: its display sits 3 along the arm; s2 at the hand.
  expectMatrix(*f.slot("s1")->globalTransformMatrix(), 0, 2, -2, 0, 100, 66);
  // This display has no offset, so the slot shares the hand's matrix. For s1 above, the offset of
  // 3 is doubled to 6, which gives y 66.
  expectMatrix(*f.slot("s2")->globalTransformMatrix(), 0, 2, -2, 0, 100, 70);
  // Nothing changed: nothing recomputed.
  const int before = f.slot("s1")->transforms + f.slot("s2")->transforms;
  f.armature->advanceTime(0);
  EXPECT_EQ(f.slot("s1")->transforms + f.slot("s2")->transforms, before);
  // Only the hand: s2 follows, s1 stays.
  const int s1 = f.slot("s1")->transforms, s2 = f.slot("s2")->transforms;
  // Marks one bone by name. The hand has no children, so its own slot is the only one to update,
  // and exactly once.
  f.armature->invalidUpdate("hand");
  f.armature->advanceTime(0);
  EXPECT_EQ(f.slot("s1")->transforms, s1);
  EXPECT_EQ(f.slot("s2")->transforms, s2 + 1);
}

TEST(FastArmature, DrawOrderByOriginZOrder) {
  Fixture f;
  // Drops whatever was logged while the fixture was being built.
  f.log.clear();
  f.armature->advanceTime(0);  // the first pose sorts: s2 (z 0) under s1 (z 1)
  EXPECT_EQ(f.log, (std::vector<std::string>{"s2", "s1"}));
  EXPECT_FALSE(f.armature->slotsZOrderChanged());
  // A tween z-order only raises the flag; the origin order comes back, even
  // on a stopped animation stepped forward.
  f.log.clear();
  // If this value decided the order, s2 would come after s1 in the log.
  f.slot("s2")->setZOrder(5);
  f.armature->advanceTime(0.1f);
  EXPECT_EQ(f.log, (std::vector<std::string>{"s2", "s1"}));
  // A hidden slot is not re-added.
  f.log.clear();
  f.slot("s1")->changeDisplayIndex(-1);
  // Called directly, so the new order does not wait for a step.
  f.armature->updateSlotsZOrder();
  EXPECT_EQ(f.log, std::vector<std::string>{"s2"});
}

TEST(FastArmature, ZOrderOutsideTheTableAndEmptyPlaces) {
  // One place more than the data fills: the passes skip it.
  Fixture f(3);
  auto odd = std::make_shared<rig::objects::SlotData>();
  odd->name = "odd";
  // Outside the range the sort handles, so the slot stays in slotList but is not added again by
  // the sort.
  odd->zOrder = 300;
  auto slot = std::make_shared<RecordingSlot>();
  slot->initWithSlotData(*odd);
  f.armature->addSlot(slot, 3, "root");
  // The empty place stays out of the slot list.
  EXPECT_EQ(f.armature->slotList(), (std::vector<FastSlot*>{f.slot("s1"), f.slot("s2"), slot.get()}));
  f.log.clear();
  f.armature->advanceTime(0);
  EXPECT_EQ(f.log, (std::vector<std::string>{"s2", "s1"}));  // the odd slot keeps its place
}

TEST(FastArmature, StoppedStepChangesNoTransform) {
  Fixture f;
  f.armature->advanceTime(0);
  *f.armature->armatureDataPtr()->getBoneData("root")->transform = rig::objects::RigTransform();
  f.armature->invalidUpdate();
  // Nothing is playing, so a step with elapsed time leaves the bones alone but does not use up the
  // invalidation. The zero-length step after it reads the replaced bind transform, and x goes from
  // 100 to 0.
  f.armature->advanceTime(0.5f);
  EXPECT_FLOAT_EQ(f.armature->getBone("root")->globalTransformMatrix()->tx, 100);
  f.armature->advanceTime(0);
  EXPECT_FLOAT_EQ(f.armature->getBone("root")->globalTransformMatrix()->tx, 0);
}

TEST(FastArmature, DisposeInAListenerWaitsForTheStep) {
  Fixture f;
  std::vector<std::string> seen;
  FastArmature* armature = f.armature.get();
  armature->addEventListener("a", foundation::Callback<void(lumen::events::Event*)>::lambda([&](lumen::events::Event*) {
                               // Called while the step is sending events, so it only requests
                               // disposal. The bone lookup right after it still succeeds, and so
                               // does the one in the listener for "b".
                               armature->dispose();
                               seen.push_back(armature->getBone("root") != nullptr ? "bones" : "none");
                             }));
  armature->addEventListener("b", foundation::Callback<void(lumen::events::Event*)>::lambda([&](lumen::events::Event*) {
                               seen.push_back(armature->getBone("root") != nullptr ? "bones" : "none");
                             }));
  // Only queues the event; the listeners run inside advanceTime.
  armature->addEvent(std::make_shared<lumen::events::Event>("a"));
  armature->addEvent(std::make_shared<lumen::events::Event>("b"));
  armature->advanceTime(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"bones", "bones"}));
  // Once the step has sent both events, the postponed disposal has cleared the bones.
  EXPECT_EQ(armature->getBone("root"), nullptr);
  EXPECT_TRUE(armature->boneList().empty());
  armature->advanceTime(0);  // a disposed armature steps as nothing
}

}  // namespace
