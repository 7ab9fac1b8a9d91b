// The skeleton records' own operations: lookups, skins, partial data.
#include <gtest/gtest.h>

#include "animation/objects/ArmatureData.h"
#include "animation/objects/CurveData.h"
#include "animation/objects/RigData.h"
#include "animation/utils/PartialAnimationData.h"
#include "foundation/errors/ArgumentError.h"
#include "support/ErrorText.h"

namespace {

using namespace rig::objects;
using testsupport::errorText;

// Builds a slot record with one display for each name given, in that order, so a display's index
// is its place in the list. With no names the slot has an empty display list.
std::shared_ptr<SlotData> slot(const std::string& name, std::vector<std::string> displays = {}) {
  auto s = std::make_shared<SlotData>();
  s->name = name;
  s->initArray(displays.size());
  for (const auto& d : displays) {
    auto display = std::make_shared<DisplayData>();
    display->name = d;
    s->addDisplayData(display);
  }
  return s;
}

// Two skins over the slots "a" and "b"; the armature's own slot records
// start without displays, as the reader leaves them.
std::shared_ptr<ArmatureData> twoSkins() {
  auto armature = std::make_shared<ArmatureData>();
  armature->initSkinDataList(2);
  const char* names[] = {"first", "second"};
  for (std::size_t k = 0; k < 2; ++k) {
    auto skin = std::make_shared<SkinData>();
    skin->name = names[k];
    skin->initSkinDataList(2);
    // The display names tell skin and slot apart: "firstA" is the display of slot "a" in skin
    // "first", and "secondB2" the second display of slot "b" in skin "second".
    skin->addSlotData(slot("a", {std::string(names[k]) + "A"}), 0);
    skin->addSlotData(slot("b", {std::string(names[k]) + "B1", std::string(names[k]) + "B2"}), 1);
    armature->addSkinData(skin, k);
  }
  // These are records of their own, not the ones in the skins. Choosing a skin is what gives them
  // displays.
  armature->initSlotDataList(2);
  armature->addSlotData(slot("a"), 0);
  armature->addSlotData(slot("b"), 1);
  return armature;
}

// Makes one timeline with a single frame for each pair of slot name and display index. An index of
// -1 shows nothing.
std::shared_ptr<AnimationData> animationUsing(const std::string& name, std::vector<std::pair<std::string, int>> shown) {
  auto a = std::make_shared<AnimationData>();
  a->name = name;
  for (const auto& [slotName, index] : shown) {
    auto t = std::make_shared<SlotTimeline>();
    t->name = slotName;
    t->initFrameArray(1);
    auto f = std::make_shared<SlotFrame>();
    // Set before addFrame(), because adding the frame is what enters its index in the timeline's
    // usedIndexes.
    f->displayIndex = index;
    t->addFrame(f, 0);
    a->addSlotTimeline(t);
  }
  return a;
}

TEST(Records, SkinChange) {
  auto armature = twoSkins();
  // No name selects the first skin.
  armature->setSkinData(std::nullopt);
  EXPECT_EQ(armature->getSlotData("b")->displayDataList()[1]->name, "firstB2");
  // The same name again does nothing, even after the displays were dropped.
  armature->getSlotData("a")->dispose();
  armature->setSkinData(std::nullopt);
  // Still empty: a reload would have brought "firstA" back.
  EXPECT_TRUE(armature->getSlotData("a")->displayDataList().empty());
  armature->setSkinData("second");
  EXPECT_EQ(armature->getSlotData("a")->displayDataList()[0]->name, "secondA");
  // A skin that does not exist empties the displays of the slots instead of keeping those of
  // "second".
  armature->setSkinData("x");
  EXPECT_TRUE(armature->getSlotData("a")->displayDataList().empty());
  EXPECT_TRUE(armature->getSlotData("b")->displayDataList().empty());
  // Without a name the first slot is returned.
  EXPECT_EQ(armature->getSlotData(std::nullopt)->name, "a");
}

TEST(Records, PartialDataIsCachedByJoinedNames) {
  auto armature = std::make_shared<ArmatureData>();
  armature->initAnimationDataList(4);
  armature->addAnimationData(animationUsing("a", {{"s", 0}}), 0);
  armature->addAnimationData(animationUsing("bc", {{"s", 0}, {"t", 2}}), 1);
  armature->addAnimationData(animationUsing("ab", {{"t", -1}}), 2);
  armature->addAnimationData(animationUsing("c", {}), 3);
  auto one = armature->getPartialData({"a"});
  // Both are pointers, so this checks for the same record and not just equal contents.
  EXPECT_EQ(one, armature->getPartialData({"a"}));
  auto both = armature->getPartialData({"a", "bc"});
  // The names are joined without a separator, so both lists have the key "abc". The second request
  // gets the record built for "a" and "bc", although "ab" and "c" show other displays.
  EXPECT_EQ(both, armature->getPartialData({"ab", "c"}));
  // Counts the distinct slots used, "s" and "t".
  EXPECT_EQ(both->bonesCount, 2);
  EXPECT_EQ(both->totalObjectCount, 3);  // display 0 of "s" counts once per animation
  // The flags are indexed by display: index 2 needs three entries, with the last one set.
  EXPECT_EQ(both->avaliableDisplayObject.at("t"), (std::vector<bool>{false, false, true}));
  // Over the four animations: 1 for "a", 2 for "bc", and 0 each for "ab", whose index is -1, and
  // "c", which has no timelines.
  EXPECT_EQ(armature->getTotalObjectCount(), 3);
  EXPECT_EQ(errorText([&] { armature->getPartialData({"nope"}); }), "No animation nope");
  armature->clearAnimationData("bc");
  // The joined key "bcx" is not cached, so the names are looked up, and the error reports the
  // first one that is not found.
  EXPECT_EQ(errorText([&] { armature->getPartialData({"bc", "x"}); }), "No animation bc");
}

TEST(Records, UsedIndexesAndNullRecords) {
  SlotTimeline t;
  t.initFrameArray(2);
  auto none = std::make_shared<SlotFrame>();
  none->displayIndex = -1;
  t.addFrame(none, 0);
  // An index of -1 leaves no mark.
  EXPECT_TRUE(t.usedIndexes->empty());
  auto third = std::make_shared<SlotFrame>();
  third->displayIndex = 3;
  t.addFrame(third, 1);
  // The list grows to hold the highest index, here 3, which makes four flags.
  EXPECT_EQ(*t.usedIndexes, (std::vector<bool>{false, false, false, true}));
  // Null, a frame of another kind and an index past the end are refused alike. The array was made
  // for two frames, so 0 and 1 are the valid indexes.
  EXPECT_THROW(t.addFrame(nullptr, 0), foundation::errors::ArgumentError);
  EXPECT_THROW(t.addFrame(std::make_shared<TransformFrame>(), 0), foundation::errors::ArgumentError);
  EXPECT_THROW(t.addFrame(none, 2), foundation::errors::ArgumentError);

  RigData data;
  auto first = std::make_shared<ArmatureData>();
  first->name = "one";
  auto second = std::make_shared<ArmatureData>();
  second->name = "two";
  data.addArmatureData(first);
  data.addArmatureData(second);
  // The same record cannot be added twice.
  EXPECT_THROW(data.addArmatureData(first), foundation::errors::ArgumentError);
  // An empty name stands for the first armature in the list. Once "one" is removed below, that is
  // "two".
  EXPECT_EQ(data.getArmatureDataByName(""), first.get());
  EXPECT_EQ(data.getArmatureDataByName("two"), second.get());
  data.removeArmatureDataByName("one");
  EXPECT_EQ(data.getArmatureDataByName(""), second.get());
}

TEST(Records, CurveNeedsTwoPoints) {
  CurveData curve;
  curve.pointList({{0, 0}, {1, 1}});
  EXPECT_FLOAT_EQ(curve.getValueByProgress(1), 1);
  EXPECT_FLOAT_EQ(curve.getValueByProgress(0), 0);
  EXPECT_FALSE(curve.isCurve());
  // These two points lie symmetrically around the middle, so progress 0.5 maps to itself although
  // the line is now curved. The tolerance leaves room for an approximated curve.
  curve.pointList({{0.5f, 0}, {0.5f, 1}});
  EXPECT_TRUE(curve.isCurve());
  EXPECT_NEAR(curve.getValueByProgress(0.5f), 0.5f, 1e-4);
  EXPECT_THROW(curve.pointList({{0, 0}}), foundation::errors::ArgumentError);
  // The refused call has left the earlier two points in place.
  EXPECT_EQ(curve.pointList().size(), 2u);
  // A new curve is the straight line.
  EXPECT_FLOAT_EQ(CurveData().getValueByProgress(0.3f), 0.3f);
}

}  // namespace
