// Every demo skeleton and atlas read back against its readable source.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "animation/objects/TransformFrame.h"
#include "animation/textures/TextureData.h"
#include "animation/utils/RigDataCompare.h"
#include "content/tools/rig/RigEncoder.h"
#include "host/zlib/AmfCompressedInput.h"

namespace {

namespace fs = std::filesystem;
using namespace rig::objects;
using contenttools::EncodeOptions;
using contenttools::SourceNode;
using contenttools::TransformMode;

// The sources give skews in degrees, the parsed data in radians.
constexpr double RAD = std::numbers::pi / 180;

// The sources as node trees, not yet encoded: the tests need them both as input for the encoder
// and as the expected values. Sorted because the order of a directory listing is not fixed.
std::vector<SourceNode> sources() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(M3_TEST_SKELETON_SOURCES))
    if (e.path().extension() == ".rig") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<SourceNode> out;
  for (const auto& f : files) out.push_back(contenttools::readRigSourceFile(f.string()));
  return out;
}

// A missing file is not an error here: the stream fails to open and the result is empty, so a
// caller has to check for that. Binary mode keeps the bytes from being translated as line ends.
std::vector<std::uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::shared_ptr<RigData> parseCompressed(const std::vector<std::uint8_t>& bytes) {
  host::zlib::AmfCompressedInput input(bytes);
  return ObjectDataParserAmf::parseSkeletonDataInput(input);
}

// Frames to whole milliseconds, rounding half up: 12 frames at 24 a second are 500, one frame is
// 41.67 and becomes 42. The rate must be above zero.
std::int32_t ms(double frames, double rate) { return static_cast<std::int32_t>(std::floor(frames * 1000 / rate + 0.5)); }
// A key left out of the source reads as an empty string, which is what the parsed records hold for
// a missing parent, blend mode or event.
std::string text(const SourceNode& n, const char* key) { return n.get(key) ? *n.get(key) : std::string(); }

// Keys left out of the source stand for the identity: 0 for offsets and skews, 1 for scales. The
// tolerance is the caller's, since it depends on how the file stores its transforms.
void expectTransform(const RigTransform& t, const SourceNode& n, double tolerance, const std::string& where) {
  EXPECT_NEAR(t.x, n.number("x", 0), tolerance) << where;
  EXPECT_NEAR(t.y, n.number("y", 0), tolerance) << where;
  EXPECT_NEAR(t.skewX, n.number("skX", 0) * RAD, tolerance) << where;
  EXPECT_NEAR(t.skewY, n.number("skY", 0) * RAD, tolerance) << where;
  EXPECT_NEAR(t.scaleX, n.number("scX", 1), tolerance) << where;
  EXPECT_NEAR(t.scaleY, n.number("scY", 1), tolerance) << where;
}

// The parsed records, field by field, against the source lines.
void expectMatchesSource(const RigData& data, const SourceNode& skeleton) {
  const double rate = skeleton.number("frameRate", 0);
  // Global files come back through divisions: allow for float rounding.
  const double tolerance = contenttools::sourceMode(skeleton) == TransformMode::Global ? 2e-4 : 1e-6;
  EXPECT_EQ(data.name, skeleton.name);
  const auto armatures = skeleton.all("armature");
  // The count is asserted before the lists are walked by index, here and at each level below, so a
  // short list ends this helper instead of being read past its end. An ASSERT leaves only the
  // helper; the calling test goes on.
  ASSERT_EQ(data.armatureDataList().size(), armatures.size());
  for (std::size_t a = 0; a < armatures.size(); ++a) {
    const SourceNode& as = *armatures[a];
    const ArmatureData& ad = *data.armatureDataList()[a];
    const std::string where = skeleton.name + "/" + as.name;
    EXPECT_EQ(ad.name, as.name);
    ASSERT_EQ(ad.boneDataList().size(), as.all("bone").size()) << where;
    for (const SourceNode* b : as.all("bone")) {
      const BoneData* bd = ad.getBoneData(b->name);
      ASSERT_TRUE(bd) << where << b->name;
      EXPECT_EQ(bd->parent, text(*b, "parent"));
      // A bone without a length reads back as NaN, not 0, so a missing length can be told from a
      // real zero.
      if (b->get("length")) {
        EXPECT_EQ(bd->length, static_cast<float>(b->number("length", 0)));
      } else {
        EXPECT_TRUE(std::isnan(bd->length));
      }
      // Bones with a parent in the armature take the identity bind pose.
      if (bd->parent.empty()) {
        expectTransform(*bd->transform, *b, 1e-6, where + "/" + b->name);
      } else {
        EXPECT_EQ(bd->transform->toString(), RigTransform().toString()) << where << b->name;
      }
    }
    const auto skins = as.all("skin");
    ASSERT_EQ(ad.skinDataList().size(), skins.size());
    for (std::size_t k = 0; k < skins.size(); ++k) {
      const SkinData& sd = *ad.skinDataList()[k];
      EXPECT_EQ(sd.name, skins[k]->name);
      const auto slots = skins[k]->all("slot");
      ASSERT_EQ(sd.slotDataList().size(), slots.size());
      for (std::size_t s = 0; s < slots.size(); ++s) {
        const SlotData& slot = *sd.slotDataList()[s];
        EXPECT_EQ(slot.name, slots[s]->name);
        EXPECT_EQ(slot.parent, text(*slots[s], "parent"));
        EXPECT_EQ(slot.zOrder, slots[s]->number("z", 0));
        EXPECT_EQ(slot.blendMode, text(*slots[s], "blendMode"));
        const auto displays = slots[s]->all("display");
        ASSERT_EQ(slot.displayDataList().size(), displays.size());
        for (std::size_t d = 0; d < displays.size(); ++d) {
          const DisplayData& dd = *slot.displayDataList()[d];
          EXPECT_EQ(dd.name, displays[d]->name);
          EXPECT_EQ(dd.type, text(*displays[d], "type"));
          // The source numbers are doubles and the pivot holds floats, so they are narrowed first;
          // a value such as 0.1 would otherwise never compare equal.
          EXPECT_EQ(*dd.pivot, foundation::geom::Point(static_cast<float>(displays[d]->number("pX", 0)),
                                                       static_cast<float>(displays[d]->number("pY", 0))));
          EXPECT_EQ(dd.transformMatrix->tx, displays[d]->number("x", 0));
        }
      }
    }
    const auto animations = as.all("animation");
    ASSERT_EQ(ad.animationDataList().size(), animations.size());
    for (std::size_t n = 0; n < animations.size(); ++n) {
      const SourceNode& ns = *animations[n];
      const AnimationData& an = *ad.animationDataList()[n];
      const std::string at = where + "/" + ns.name;
      EXPECT_EQ(an.name, ns.name);
      // The length is rounded once from the whole number of frames and not summed from the keys,
      // so it can differ by some milliseconds from their total.
      EXPECT_EQ(an.duration, ms(ns.number("duration", 1), rate)) << at;
      EXPECT_EQ(an.playTimes, ns.number("loop", 1)) << at;
      EXPECT_EQ(an.fadeTime, static_cast<float>(ns.number("fadeInTime", 0))) << at;
      const auto frames = ns.all("frame");
      ASSERT_EQ(an.frameList().size(), frames.size());
      for (std::size_t f = 0; f < frames.size(); ++f) {
        EXPECT_EQ(an.frame(f)->duration, ms(frames[f]->number("duration", 1), rate)) << at;
        EXPECT_EQ(an.frame(f)->event, text(*frames[f], "event")) << at;
      }
      const auto timelines = ns.all("timeline");
      ASSERT_EQ(an.timelineList().size(), timelines.size());
      // One timeline in the source becomes two parsed ones at the same index and with the same
      // name: one for the bone's transforms, one for the slot's display and colour.
      ASSERT_EQ(an.slotTimelineList().size(), timelines.size());
      for (std::size_t t = 0; t < timelines.size(); ++t) {
        const TransformTimeline& tt = *an.timelineList()[t];
        const SlotTimeline& st = *an.slotTimelineList()[t];
        EXPECT_EQ(tt.name, timelines[t]->name);
        EXPECT_EQ(st.name, timelines[t]->name);
        const auto keys = timelines[t]->all("key");
        ASSERT_EQ(tt.frameList().size(), keys.size());
        // Positions add up the rounded durations. Three keys of one frame at 24 a second start at
        // 0, 42 and 84, although two frames rounded in one go are 83. Working positions out from
        // the frame count would fail here.
        std::int32_t position = 0;
        for (std::size_t k = 0; k < keys.size(); ++k) {
          const SourceNode& key = *keys[k];
          const std::string kat = at + "/" + tt.name + "#" + std::to_string(k);
          EXPECT_EQ(tt.frame(k)->duration, ms(key.number("duration", 0), rate)) << kat;
          EXPECT_EQ(tt.frame(k)->position, position) << kat;
          position += tt.frame(k)->duration;
          EXPECT_EQ(st.frame(k)->displayIndex, key.number("displayIndex", 0)) << kat;
          // One multiplier is enough for the key to have a colour, and those left out count as 100
          // percent. "rM=50 aM=50" gives alpha and red 0.5, green and blue 1. With none of the
          // four there is no colour record at all.
          if (key.get("aM") || key.get("rM") || key.get("gM") || key.get("bM")) {
            ASSERT_TRUE(st.frame(k)->color) << kat;
            EXPECT_FLOAT_EQ(st.frame(k)->color->alphaMultiplier, static_cast<float>(key.number("aM", 100) / 100)) << kat;
            EXPECT_FLOAT_EQ(st.frame(k)->color->redMultiplier, static_cast<float>(key.number("rM", 100) / 100)) << kat;
            EXPECT_FLOAT_EQ(st.frame(k)->color->greenMultiplier, static_cast<float>(key.number("gM", 100) / 100)) << kat;
            EXPECT_FLOAT_EQ(st.frame(k)->color->blueMultiplier, static_cast<float>(key.number("bM", 100) / 100)) << kat;
          } else {
            EXPECT_FALSE(st.frame(k)->color) << kat;
          }
          // The easing is compared only if the parsed value is a number, the key names one and the
          // animation tweens by itself. In the other cases the two may differ, and nothing is
          // checked. The default of 10 is not reached, as the key is known to be there.
          if (!std::isnan(tt.frame(k)->tweenEasing) && key.get("tweenEasing") && an.autoTween) {
            EXPECT_EQ(tt.frame(k)->tweenEasing, static_cast<float>(key.number("tweenEasing", 10))) << kat;
          }
          expectTransform(*tt.frame(k)->transform, key, tolerance, kat);
        }
      }
    }
  }
}

TEST(DemoSkeletons, BuiltFilesReadBackAsTheirSources) {
  const auto all = sources();
  ASSERT_GE(all.size(), 4u);  // the stones, the effects, the board atlas, the hand
  for (const SourceNode& skeleton : all) {
    const fs::path out = fs::path(M3_TEST_SKELETON_OUT) / skeleton.name;
    // Stops at a missing or empty file, which readFile does not report itself, before the parser
    // is given no bytes.
    const auto built = readFile(out.string() + ".ske");
    ASSERT_FALSE(built.empty()) << skeleton.name;
    // The build's files are what the encoder writes: nothing stale.
    EXPECT_EQ(built, contenttools::encodeSkeleton(skeleton)) << skeleton.name;
    const auto data = parseCompressed(built);
    expectMatchesSource(*data, skeleton);

    // Two parses of one armature, through zlib and without, sealed and dynamic.
    EncodeOptions plain;
    plain.compress = false;
    plain.dynamicObjects = true;
    // The second RigData is a temporary. It lives to the end of the full expression, so its
    // pointer is good for the whole call.
    rig::utils::RigDataCompare().compare(data.get(),
                                         ObjectDataParserAmf::parseSkeletonDataBytes(contenttools::encodeSkeleton(skeleton, plain)).get());
  }
}

TEST(DemoSkeletons, GlobalAndLocalFormsGiveTheSameLocalFrames) {
  for (const SourceNode& skeleton : sources()) {
    // The same source is written twice, with transforms relative to the parent and with global
    // ones. The parser has to turn the global form back into local frames, so both must give the
    // same numbers.
    EncodeOptions local, global;
    local.mode = TransformMode::Local;
    global.mode = TransformMode::Global;
    const auto a = parseCompressed(contenttools::encodeSkeleton(skeleton, local));
    const auto b = parseCompressed(contenttools::encodeSkeleton(skeleton, global));
    // The loops take their bounds from the first parse and index the second with them, relying on
    // both having the shape of their common source.
    for (std::size_t n = 0; n < a->armatureDataList().size(); ++n)
      for (std::size_t m = 0; m < a->armatureDataList()[n]->animationDataList().size(); ++m) {
        const AnimationData& la = *a->armatureDataList()[n]->animationDataList()[m];
        const AnimationData& ga = *b->armatureDataList()[n]->animationDataList()[m];
        for (std::size_t t = 0; t < la.timelineList().size(); ++t)
          for (std::size_t k = 0; k < la.timelineList()[t]->frameList().size(); ++k) {
            const RigTransform& x = *la.timelineList()[t]->frame(k)->transform;
            const RigTransform& y = *ga.timelineList()[t]->frame(k)->transform;
            const std::string at = skeleton.name + "/" + la.name + "/" + la.timelineList()[t]->name;
            // Offsets can be much larger numbers than radians or scales, and floats round in
            // proportion to size, so they get the wider tolerance. Skews are compared as they are:
            // two angles a full turn apart would fail.
            EXPECT_NEAR(x.x, y.x, 2e-3) << at;
            EXPECT_NEAR(x.y, y.y, 2e-3) << at;
            EXPECT_NEAR(x.skewX, y.skewX, 1e-4) << at;
            EXPECT_NEAR(x.skewY, y.skewY, 1e-4) << at;
            EXPECT_NEAR(x.scaleX, y.scaleX, 1e-4) << at;
            EXPECT_NEAR(x.scaleY, y.scaleY, 1e-4) << at;
          }
      }
  }
}

TEST(DemoSkeletons, AtlasesReadBackAsTheirLayouts) {
  for (const SourceNode& skeleton : sources()) {
    // The layout is worked out again from the source, so the built atlas is held against the
    // places the layout gives now.
    const auto layout = contenttools::layoutAtlas(skeleton);
    const fs::path out = fs::path(M3_TEST_SKELETON_OUT) / skeleton.name;
    host::zlib::AmfCompressedInput input(readFile(out.string() + ".atlas"));
    const auto map = ObjectDataParserAmf::parseTextureAtlasDataFromInput(input);
    EXPECT_EQ(map->find("__name")->asString(), skeleton.name);
    // The atlas name is an entry of the same map under "__name", hence the one extra: five places
    // make six entries.
    ASSERT_EQ(map->size(), layout.places.size() + 1);
    for (const auto& p : layout.places) {
      auto texture = map->find(p.name)->as<rig::textures::TextureData>();
      ASSERT_TRUE(texture) << p.name;
      EXPECT_EQ(texture->region, foundation::geom::Rectangle(p.x, p.y, p.width, p.height)) << p.name;
      EXPECT_EQ(texture->frame.has_value(), p.pad > 0) << p.name;
      if (p.pad > 0) {
        // The frame is given relative to the region and reaches out by the padding on each side. A
        // 30 by 40 region with a pad of 2 has the frame (−2, −2, 34, 44). Without padding there is
        // no frame.
        EXPECT_EQ(*texture->frame, foundation::geom::Rectangle(-p.pad, -p.pad, p.width + 2 * p.pad, p.height + 2 * p.pad));
      }
      // A region may end exactly on the atlas edge but not go past it.
      EXPECT_LE(p.x + p.width, layout.width);
      EXPECT_LE(p.y + p.height, layout.height);
    }
    // Checks that the image is there; its size and pixels are not read.
    EXPECT_TRUE(fs::exists(out.string() + ".png"));
  }
}

}  // namespace
