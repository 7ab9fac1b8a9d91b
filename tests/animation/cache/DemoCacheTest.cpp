// Every demo animation recorded into a frame cache, frame by frame against a
// live armature posed at the same times, for sprite and mesh-sprite armatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "animation/cache/AnimationCache.h"
#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/cache/SlotFrameCache.h"
#include "animation/cache/SlotTimelineCache.h"
#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "animation/support/CacheFixture.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "host/headless/HeadlessEngine.h"
#include "host/zlib/AmfCompressedInput.h"

namespace {

namespace fs = std::filesystem;
using rig::cache::SlotTimelineCache;

// Parses the sources afresh on each call, from readable text through the encoder and the zlib
// input, so the two parameter runs share no data and a skin set in one does not reach the other.
// Sorting is needed because directory_iterator gives its entries in no fixed order.
std::vector<std::shared_ptr<rig::objects::RigData>> demoSkeletons() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(M3_TEST_SKELETON_SOURCES))
    if (e.path().extension() == ".rig") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<rig::objects::RigData>> out;
  for (const auto& f : files) {
    const auto encoded = contenttools::encodeSkeleton(contenttools::readRigSourceFile(f.string()), {});
    host::zlib::AmfCompressedInput input(encoded);
    out.push_back(rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input));
  }
  return out;
}

class DemoCache : public testing::TestWithParam<int> {};

TEST_P(DemoCache, RecordedFramesEqualLivePosing) {
  const int displayType = GetParam();
  host::headless::HeadlessEngine engine;  // mesh sprites make their meshes through it
  constexpr int kRate = 30;
  int animations = 0, compared = 0;
  for (const auto& skeleton : demoSkeletons()) {
    for (const auto& armatureData : skeleton->armatureDataList()) {
      // Done before either armature is built, so that both start from the same skin choice.
      armatureData->setSkinData(std::nullopt);
      for (const auto& animation : armatureData->animationDataList()) {
        const std::string where = skeleton->name + "/" + armatureData->name + "/" + animation->name;
        SCOPED_TRACE(where);
        // Fresh armatures for each, so that both start from the same history.
        auto generator = cachetest::build(armatureData, displayType);
        const std::vector<std::string> names{animation->name};
        // The list keeps the recording to this one animation, so the generator has recorded
        // nothing else before it.
        auto manager = generator->enableAnimationCache(kRate, &names, false);
        ASSERT_NE(manager, nullptr);
        auto cache = std::dynamic_pointer_cast<rig::cache::AnimationCache>(manager->getAnimationCache(animation->name));
        ASSERT_NE(cache, nullptr);
        // With zero frames the loop below would pass without comparing anything.
        ASSERT_GT(cache->frameNum, 0);
        ++animations;

        auto live = cachetest::build(armatureData, displayType);
        live->animation()->gotoAndPlay(animation->name, 0, -1, 1);
        for (int k = 0; k < cache->frameNum; ++k) {
          // Step first, then compare: frame k holds the pose after k + 1 steps, so frame 0 belongs
          // to 1/30 s and frame 29 to 1 s.
          live->advanceTime(1.0f / kRate);
          for (const auto& timeline : cache->slotTimelineCacheList) {
            const rig::fast::FastSlot* slot = live->getSlot(timeline->name);
            ASSERT_NE(slot, nullptr) << timeline->name;
            const rig::cache::SlotFrameCache& frame = *timeline->frameCacheList.at(k)->asSlotFrame();
            const std::string at = timeline->name + " frame " + std::to_string(k);
            // Exact equality works because the live armature takes the same steps of 1/30 s.
            // Jumping straight to (k + 1) / 30 could round differently.
            EXPECT_EQ(frame.globalTransformMatrix, *slot->globalTransformMatrix()) << at;
            EXPECT_EQ(frame.displayIndex, slot->displayIndex()) << at;
            // A slot whose colour has not changed records a null colour. The continue also passes
            // over the counter, so compared counts coloured frames only.
            if (!slot->colorChanged()) {
              EXPECT_EQ(frame.colorTransform, nullptr) << at;
              continue;
            }
            ASSERT_NE(frame.colorTransform, nullptr) << at;
            const auto& c = slot->colorTransform();
            // A tint of alpha alone must be the shared table entry itself, compared by address:
            // alpha 0.5 with the rest at 1 has to be the pointer that alphaEntry(0.5) returns.
            // With another multiplier off 1, the values are compared instead.
            if (c.redMultiplier == 1 && c.greenMultiplier == 1 && c.blueMultiplier == 1) {
              EXPECT_EQ(frame.colorTransform, SlotTimelineCache::alphaEntry(c.alphaMultiplier)) << at;
            } else {
              EXPECT_EQ(frame.colorTransform->alphaMultiplier, c.alphaMultiplier) << at;
              EXPECT_EQ(frame.colorTransform->redMultiplier, c.redMultiplier) << at;
              EXPECT_EQ(frame.colorTransform->greenMultiplier, c.greenMultiplier) << at;
              EXPECT_EQ(frame.colorTransform->blueMultiplier, c.blueMultiplier) << at;
            }
            ++compared;
          }
        }
      }
    }
  }
  // These floors keep an empty source folder, or demos without a coloured slot, from passing with
  // nothing compared.
  EXPECT_GE(animations, 20);
  EXPECT_GT(compared, 0);
}

// The lambda names whatever is not 0 MeshSprite, so a third value would need a name of its own:
// gtest wants the suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(DisplayTypes, DemoCache, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param == 0 ? "Sprite" : "MeshSprite"; });

}  // namespace
