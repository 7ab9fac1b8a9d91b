// Transform helpers, easing, colours, byte kinds and the data comparer.
#include <gtest/gtest.h>

#include <numbers>

#include "animation/objects/ColorTransformLite.h"
#include "animation/objects/RigData.h"
#include "animation/objects/RigTransform.h"
#include "animation/utils/BytesType.h"
#include "animation/utils/ColorTransformUtil.h"
#include "animation/utils/MathUtil.h"
#include "animation/utils/RigDataCompare.h"
#include "animation/utils/TransformUtil.h"
#include "support/ErrorText.h"

namespace {

using namespace rig::utils;
using rig::objects::RigTransform;
// Narrowed to float once, so that inputs and expected values start from the same rounded number.
constexpr float PI = static_cast<float>(std::numbers::pi);

TEST(TransformUtil, AnglesWrap) {
  // One full turn is taken off or added: 1.5 PI - 2 PI = -0.5 PI.
  EXPECT_FLOAT_EQ(TransformUtil::formatRadian(1.5f * PI), -0.5f * PI);
  EXPECT_FLOAT_EQ(TransformUtil::formatRadian(-1.5f * PI), 0.5f * PI);
  EXPECT_EQ(TransformUtil::formatRadian(1), 1);
  EXPECT_FLOAT_EQ(TransformUtil::normalizeRotation(PI), PI);
  // Of the two names for a half turn the positive one is used, so -PI becomes PI, and 3 PI comes
  // down to PI as well.
  EXPECT_FLOAT_EQ(TransformUtil::normalizeRotation(-PI), PI);
  EXPECT_FLOAT_EQ(TransformUtil::normalizeRotation(3 * PI), PI);
  RigTransform t;
  t.skewX = 1.5f * PI;
  t.skewY = -PI;
  // Handles both skews, each on its own.
  t.normalizeRotation();
  EXPECT_FLOAT_EQ(t.skewX, -0.5f * PI);
  EXPECT_FLOAT_EQ(t.skewY, PI);
}

TEST(TransformUtil, EaseValues) {
  // At progress 0.5 an ease of 1 runs ahead (0.75), -1 lags behind (0.25), and 2 is back at the
  // middle. An ease of 0 returns the progress unchanged.
  EXPECT_FLOAT_EQ(MathUtil::getEaseValue(0.5f, 1), 0.75f);
  EXPECT_FLOAT_EQ(MathUtil::getEaseValue(0.5f, -1), 0.25f);
  EXPECT_FLOAT_EQ(MathUtil::getEaseValue(0.5f, 2), 0.5f);
  EXPECT_FLOAT_EQ(MathUtil::getEaseValue(0.25f, 0), 0.25f);
}

TEST(TransformUtil, MatricesAndParents) {
  foundation::geom::Matrix m;
  m.setTo(-2, 0, 0, 3, 4, 5);
  RigTransform t;
  t.skewX = 0.3f;
  // The flags settle the signs of the scales. The same matrix with -2 gives a scaleX of 2 here and
  // of -2 when the first flag is false. The skew of 0.3 set before is kept.
  TransformUtil::matrixToTransform(m, t, true, true);
  EXPECT_EQ(t.scaleX, 2);
  EXPECT_EQ(t.scaleY, 3);
  EXPECT_EQ(t.skewX, 0.3f);
  EXPECT_EQ(t.x, 4);
  TransformUtil::matrixToTransform(m, t, false, true);
  EXPECT_EQ(t.scaleX, -2);

  RigTransform child(3, 4, 0.5f, 0.5f, 2, 2);
  // The text holds all six fields, so comparing it shows a change in any of them.
  const std::string before = child.toString();
  // A default parent has no offset, no turn and a scale of 1, so dividing by it changes nothing.
  child.divParent(RigTransform());
  EXPECT_EQ(child.toString(), before);
  // Relative to a parent moved by (1, 1), turned a quarter and scaled 2.
  RigTransform parent(1, 1, PI / 2, PI / 2, 2, 2);
  // With true the result comes back as a new transform and the child stays as it was.
  RigTransform fresh = child.divParent(parent, true);
  EXPECT_EQ(child.toString(), before);
  // The offset from the parent is (3 - 1, 4 - 1) = (2, 3). Turned back by a quarter it is (3, -2),
  // and divided by the scale 2 it is (1.5, -1).
  EXPECT_NEAR(fresh.x, 1.5f, 1e-5);
  EXPECT_NEAR(fresh.y, -1, 1e-5);
  EXPECT_FLOAT_EQ(fresh.scaleX, 1);
  EXPECT_FLOAT_EQ(fresh.skewX, 0.5f - PI / 2);
  EXPECT_EQ(RigTransform(1, 2, 3, 4, 5, 6).toString(), "x:1 y:2 skewX:3 skewY:4 scaleX:5 scaleY:6");
}

TEST(TransformUtil, Colours) {
  rig::objects::ColorTransformLite c(1, 1, 0.5f, 0), out;
  // Alpha comes first in the constructor and is not part of the colour. Green 0.5 is 127.5 of 255
  // and is cut to 7F.
  EXPECT_EQ(c.color(), 0xFF7F00);
  ColorTransformUtil::minus(c, ColorTransformUtil::originalColor, out);
  // Multipliers are subtracted one by one, 0.5 - 1 for green, so a difference may be negative.
  EXPECT_EQ(out.greenMultiplier, -0.5f);
  EXPECT_TRUE(ColorTransformUtil::isEqual(*ColorTransformUtil::cloneColor(c), c));
  EXPECT_FALSE(ColorTransformUtil::isEqual(c, ColorTransformUtil::originalColor));
}

TEST(BytesType, FirstFourBytes) {
  const std::vector<std::uint8_t> zip{0x50, 0x4B, 0x03, 0x04}, gif{0x47, 0x49, 0x46, 0x38},
      png{0x89, 'P', 'N', 'G'}, swf{'C', 'W', 'S', 9}, jpg{0xFF, 0xD8, 0xFF, 0xE0}, shortZip{0x50, 0x4B};
  EXPECT_EQ(BytesType::getType(zip), "zip");
  // Long enough, but not a known kind, which gives an empty string instead of an error.
  EXPECT_EQ(BytesType::getType(gif), "");
  EXPECT_EQ(BytesType::getType(png), "png");
  EXPECT_EQ(BytesType::getType(swf), "swf");
  EXPECT_EQ(BytesType::getType(jpg), "jpg");
  // Fewer than four bytes are not enough, even if they match the beginning of a known kind.
  EXPECT_EQ(BytesType::getType(shortZip), "");
  EXPECT_EQ(BytesType::getType({}), "");
}

TEST(RigDataCompare, FirstDifferenceIsThrown) {
  rig::objects::RigData a, b;
  a.name = "same";
  b.name = "same";
  // Makes an armature with a single bone, so the length is the one value that differs between
  // calls.
  auto armature = [](float length) {
    auto ad = std::make_shared<rig::objects::ArmatureData>();
    ad->initBoneDataList(1);
    auto bone = std::make_shared<rig::objects::BoneData>();
    bone->length = length;
    ad->addBoneData(bone, 0);
    return ad;
  };
  // NaN is unequal to itself under ==, yet two NaN lengths have to count as the same for the first
  // comparison to pass.
  a.addArmatureData(armature(std::numeric_limits<float>::quiet_NaN()));
  b.addArmatureData(armature(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(testsupport::errorText([&] { RigDataCompare().compare(&a, &b); }), "(nothing thrown)");
  b.armatureDataList()[0]->boneDataList()[0]->transform->x = 2;
  // The bone's x is 0 by default in the first record and 2 in the second; the message gives the
  // values in the order they were passed.
  EXPECT_EQ(testsupport::errorText([&] { RigDataCompare().compare(&a, &b); }), "0 != 2");
  b.addArmatureData(armature(1));
  // The differing x is still there, but the armature counts, 1 and 2, are reported first: list
  // sizes are compared before the entries.
  EXPECT_EQ(testsupport::errorText([&] { RigDataCompare().compare(&a, &b); }), "1 != 2");
}

}  // namespace
