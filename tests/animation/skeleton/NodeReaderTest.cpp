// The skeleton tree read into its records: keys, encodings and defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "animation/objects/RigData.h"
#include "animation/objects/TransformFrame.h"
#include "animation/support/AmfBytes.h"
#include "support/ErrorText.h"

namespace {

using namespace amftest;
using namespace rig::objects;
using testsupport::errorText;

// A timeline is tied to its bone by name alone, so the name given here has to match a bone of the
// armature under test.
Amf timelineOf(const std::string& name, std::vector<Amf> frames) { return obj({{"name", s(name)}, {"frame", arr(frames)}}); }

// The tree mixes full and sparse records: "root", "one" and "own" carry values, while "bare" and
// "two" leave nearly everything out to show the defaults. Members of a transform appear both as
// integers and as doubles, and both encodings must be read.
TEST(NodeReaders, BonesAndDisplays) {
  auto data = parse(skeleton({{"name", s("arm")},
                              {"bone", arr({obj({{"name", s("root")}, {"transform", obj({{"skX", i(90)}, {"x", d(2.5)}})}}),
                                            obj({{"name", s("bare")}, {"inheritRotation", s("0")}})})},
                              {"skin", arr({obj({{"name", s("s")},
                                                 {"slot", arr({obj({{"name", s("one")},
                                                                    {"parent", s("root")},
                                                                    {"z", i(3)},
                                                                    {"blendMode", s("add")},
                                                                    {"display", arr({obj({{"name", s("flat")},
                                                                                          {"type", s("image")},
                                                                                          {"transform", obj({{"pX", i(0)}, {"pY", i(0)}})}}),
                                                                                     obj({{"name", s("own")},
                                                                                          {"transform", obj({{"pX", i(3)}, {"x", i(5)}})}})})}}),
                                               obj({{"name", s("two")}, {"parent", s("bare")}})})}})})}}));
  ASSERT_EQ(data->name, "t");
  const ArmatureData& armature = *data->getArmatureDataByName("");
  EXPECT_EQ(armature.name, "arm");
  const BoneData& root = *armature.getBoneData("root");
  // An exact comparison: the degrees are converted in double and narrowed to float once at the
  // end. Converting in float throughout could differ in the last bit.
  EXPECT_EQ(root.transform->skewX, static_cast<float>(90 * (std::numbers::pi / 180)));
  EXPECT_FLOAT_EQ(root.transform->skewX, static_cast<float>(std::numbers::pi / 2));
  EXPECT_EQ(root.transform->x, 2.5f);
  EXPECT_TRUE(root.inheritScale);
  // A missing length is NaN and not 0, so it can be told apart from a length that was given as
  // zero.
  EXPECT_TRUE(std::isnan(root.length));
  const BoneData& bare = *armature.getBoneData("bare");
  // Flags arrive as strings, and "0" means false. The same flag left out, like inheritScale on the
  // root above, is true.
  EXPECT_FALSE(bare.inheritRotation);
  // A bone without a transform still gets one, with a scale of 1 rather than 0.
  EXPECT_EQ(bare.transform->scaleX, 1);

  // Passing no name selects a skin without naming it; here there is just one to choose from.
  const SlotData& one = *armature.getSkinData(std::nullopt)->getSlotData("one");
  EXPECT_EQ(one.zOrder, 3);
  EXPECT_EQ(one.blendMode, "add");
  ASSERT_EQ(one.displayDataList().size(), 2u);
  EXPECT_EQ(one.displayDataList()[0]->type, "image");
  // This compares pointers: a pivot of (0, 0) is not a new point but the shared globalPoint.
  EXPECT_EQ(one.displayDataList()[0]->pivot, TransformFrame::globalPoint);
  // A pivot that is not zero is compared by value. The missing pY counts as 0, which gives (3, 0).
  EXPECT_EQ(*one.displayDataList()[1]->pivot, foundation::geom::Point(3, 0));
  // The display's matrix is already built from its transform when the parse returns, so x=5
  // appears as tx.
  EXPECT_EQ(one.displayDataList()[1]->transformMatrix->tx, 5);
  // A slot without a display entry has an empty list, which can be walked without a special case.
  EXPECT_TRUE(armature.getSkinData(std::nullopt)->getSlotData("two")->displayDataList().empty());
  // The armature's own slot records copy the skin slots without displays.
  ASSERT_EQ(armature.slotDataList().size(), 2u);
  EXPECT_EQ(armature.slotDataList()[0]->blendMode, "add");
  EXPECT_TRUE(armature.slotDataList()[0]->displayDataList().empty());
}

// The slot records of all skins are gathered in one list on the armature, skin after skin, each
// skin's slots in their written order.
TEST(NodeReaders, TwoSkinsGiveFourSlotRecordsInSkinOrder) {
  auto slot = [](const char* name) { return obj({{"name", s(name)}, {"parent", s("root")}}); };
  auto data = parse(skeleton({{"bone", arr({obj({{"name", s("root")}})})},
                              {"skin", arr({obj({{"name", s("a")}, {"slot", arr({slot("a1"), slot("a2")})}}),
                                            obj({{"name", s("b")}, {"slot", arr({slot("b1"), slot("b2")})}})})}}));
  const auto& slots = data->armatureDataList()[0]->slotDataList();
  ASSERT_EQ(slots.size(), 4u);
  // Joining the names checks content and order at once: a swap within or between the skins changes
  // the string.
  EXPECT_EQ(slots[0]->name + slots[1]->name + slots[2]->name + slots[3]->name, "a1a2b1b2");
}

// The animation has a frame of its own and one timeline with two frames. The first timeline frame
// sets nearly every member and the second leaves most out, so each value is checked beside its
// default.
TEST(NodeReaders, TimelineFrames) {
  auto data = parse(skeleton(
      {{"bone", arr({obj({{"name", s("root")}})})},
       {"animation",
        arr({obj({{"name", s("go")},
                  {"duration", i(2)},
                  {"frame", arr({obj({{"duration", i(2)}, {"scXOffset", d(0.5)}, {"event", s("e")}, {"z", i(1)}})})},
                  {"timeline", arr({timelineOf("root", {obj({{"duration", i(1)},
                                                             {"hide", s("1")},
                                                             {"displayIndex", i(-1)},
                                                             {"z", i(4)},
                                                             {"scXOffset", i(2)},
                                                             {"colorTransform", obj({{"aM", i(50)}, {"aO", i(20)}})},
                                                             {"transform", obj({{"pX", i(1)}, {"pY", i(2)}})}}),
                                                        obj({{"duration", i(1)}, {"hide", s("0")}, {"action", s("go")}})})})}})})}},
      {{"isGlobal", i(0)}}));
  const AnimationData& go = *data->armatureDataList()[0]->getAnimationData("go");
  // The animation's own frames take this offset as a double. In a timeline frame the same key must
  // be an integer, as the encoding test below shows.
  EXPECT_EQ(go.frame(0)->scaleOffset->x, 0.5f);
  EXPECT_EQ(go.frame(0)->event, "e");
  // One timeline in the source becomes two records under the same name: one for the slot and one
  // for the bone's transform.
  const SlotTimeline& slot = *go.getSlotTimeline("root");
  const TransformTimeline& bone = *go.getTimeline("root");
  EXPECT_TRUE(slot.frame(0)->visible);
  EXPECT_FALSE(slot.frame(1)->visible);
  EXPECT_EQ(slot.frame(0)->zOrder, 4);
  // NaN marks a frame that gives no z, so 0 remains usable as a real order.
  EXPECT_TRUE(std::isnan(slot.frame(1)->zOrder));
  // Multipliers are written as percentages: aM=50 becomes 0.5. Those left out, such as red, stay
  // at 1.
  EXPECT_EQ(slot.frame(0)->color->alphaMultiplier, 0.5f);
  EXPECT_EQ(slot.frame(0)->color->redMultiplier, 1);
  // Without a colorTransform the frame has no colour object at all, so code reading it has to
  // check for null first.
  EXPECT_FALSE(slot.frame(1)->color);
  EXPECT_EQ(slot.frame(1)->action, "go");
  // The action is stored in both records of the frame, not only in the slot's.
  EXPECT_EQ(bone.frame(1)->action, "go");
  EXPECT_EQ(bone.frame(0)->scaleOffset->x, 2);
  // A pointer comparison again: a missing offset refers to the shared point instead of a new one.
  EXPECT_EQ(bone.frame(1)->scaleOffset, TransformFrame::globalPoint);
  EXPECT_EQ(*bone.frame(0)->pivot, foundation::geom::Point(1, 2));
  // The -1 of frame 0 adds no entry, and the index missing in frame 1 counts as 0, so the list has
  // exactly one element.
  EXPECT_EQ(*slot.usedIndexes, std::vector<bool>{true});  // frame 1 shows display 0, frame 0 none
}

TEST(NodeReaders, WrongEncodingsEndTheParse) {
  // Wraps one frame in the smallest skeleton that reaches the frame reader: one bone and one
  // animation with a timeline of the bone's name.
  auto withFrame = [](Amf frame) {
    return skeleton({{"bone", arr({obj({{"name", s("root")}})})},
                     {"animation", arr({obj({{"name", s("go")}, {"timeline", arr({timelineOf("root", {frame})})}})})}});
  };
  struct Case {
    const char* what;
    Amf root;
    // The whole message is compared, not just the fact of a failure. The number in it is the AMF3
    // type marker that was found: 5 for a double, 6 for a string. A double is refused for an
    // integer member even when its value is whole, like d(1).
    const char* error;
  } cases[] = {
      {"hide as an integer", withFrame(obj({{"hide", i(1)}})), "Cast error: \"hide\" must be a string"},
      {"timeline scXOffset as a double", withFrame(obj({{"scXOffset", d(1)}})), "Unknown int AMF 5"},
      {"duration as a double", withFrame(obj({{"duration", d(1)}})), "Unknown int AMF 5"},
      {"transform member that is not a number", withFrame(obj({{"transform", obj({{"x", s("1")}})}})),
       "Unknown number AMF 6"},
      {"blendMode as a number",
       skeleton({{"bone", arr({obj({{"name", s("root")}})})},
                 {"skin", arr({obj({{"slot", arr({obj({{"parent", s("root")}, {"blendMode", i(1)}})})}})})}}),
       "Cast error: \"blendMode\" must be a string"},
  };
  // The label is added to the output because the cases share one loop, and two of them expect the
  // same message.
  for (const Case& c : cases) EXPECT_EQ(errorText([&] { parse(c.root); }), c.error) << c.what;
}

}  // namespace
