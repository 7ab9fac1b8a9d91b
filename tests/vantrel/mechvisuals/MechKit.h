/*
 * Builds a throwaway skeleton and its armature pools for visual tests, so that these know each
 * animation's length exactly. A test describes its armatures as data, load turns them into
 * skeleton text and a matching pool configuration, and the pools are then filled. The same
 * description is kept for later, when idle counts the pools and length looks up durations. Load
 * has to run after the base fixture's SetUp and before any visual is created.
 */
#pragma once
// The mechanic stones' visuals over a small skeleton of their own: one
// armature per pool id they ask for, each animation a known number of
// frames at 24 a second, once (loop 1) or without end (loop 0), and the
// numbered slots the flowers and triggers fill.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/gfx/ArmatureGfx.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/support/GraphicsFixture.h"

namespace mechvisualstest {

constexpr float kFrame = 1.0f / 24;

struct Anim {
  std::string name;
  int frames;
  int loop;
};
// The name serves both as the armature's name in the skeleton and as its pool id.
struct Arm {
  std::string name;
  std::vector<Anim> animations;
  // The default lets a test list only a name and animations for an armature without numbered
  // slots.
  std::vector<std::string> slots = {};
};

inline std::string kitSource(const std::vector<Arm>& armatures) {
  std::string text =
      "skeleton MechKit frameRate=24 version=1.0 transforms=local\n"
      "image disc shape=circle color=#ff0000 w=40 h=40\n"
      "image dot shape=circle color=#00ff00 w=8 h=8\n";
  for (const Arm& arm : armatures) {
    text += "armature " + arm.name + "\nbone root\nbone body parent=root\n";
    // Each slot hangs on a bone of its own with the same name, which the slot lines and timelines
    // below refer to.
    for (const auto& slot : arm.slots) text += "bone " + slot + " parent=root\n";
    text += "skin default\nslot body parent=body z=0\ndisplay disc type=image pX=20 pY=20\n";
    // The body lies at z 0, so the numbered slots stack above it in the order given.
    int z = 1;
    for (const auto& slot : arm.slots)
      text += "slot " + slot + " parent=" + slot + " z=" + std::to_string(z++) + "\ndisplay dot type=image pX=4 pY=4\n";
    for (const Anim& a : arm.animations) {
      const std::string frames = std::to_string(a.frames);
      // The body's two keys split the length so that they add up to it even when it is odd: 13
      // frames become 6 and 13 - 6 = 7.
      text += "animation " + a.name + " duration=" + frames + " loop=" + std::to_string(a.loop) +
              "\ntimeline root\nkey duration=" + frames + "\ntimeline body\nkey duration=" + std::to_string(a.frames / 2) +
              " scX=1 scY=1\nkey duration=" + std::to_string(a.frames - a.frames / 2) + " scX=1.2 scY=1.2\n";
      for (const auto& slot : arm.slots) text += "timeline " + slot + "\nkey duration=" + frames + "\n";
    }
  }
  return text;
}

class MechKitTest : public graphicstest::GraphicsTest {
 protected:
  // Call from SetUp with the kit's armatures.
  void load(std::vector<Arm> armatures) {
    // Kept first, because the skeleton text, the pool configuration, idle and length are all
    // derived from it.
    kit = std::move(armatures);
    // The skeleton is read before the pools are filled, since they build their armatures from it.
    factory->readGfxObkect(animtest::bundleFromSource(kitSource(kit)));
    readyKit();
    auto config = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    std::string text = "{";
    for (const Arm& arm : kit) {
      std::string names;
      for (const Anim& a : arm.animations) names += std::string(names.empty() ? "" : ", ") + "\"" + a.name + "\"";
      // The text starts as a lone brace, so a size above 1 means an entry is already there and a
      // comma is needed.
      text += std::string(text.size() > 1 ? "," : "") + "\"" + arm.name + R"(": {"type": "fast", "armature": ")" +
              arm.name + R"(", "animations": [)" + names + R"(], "count": 2})";
    }
    assets.appendConfig(*config, text + "}");
    vantrel::graphics::pools::ArmaturePool::init(config);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(1000);
    // ASSERT_TRUE leaves the function with a plain return, so load has to stay void.
    ASSERT_TRUE(vantrel::graphics::pools::ArmaturePool::failedIds().empty());
  }
  // Idle armatures by pool id: equal before and after a visual's life.
  std::map<std::string, std::size_t> idle() const {
    std::map<std::string, std::size_t> out;
    for (const Arm& arm : kit) out[arm.name] = vantrel::graphics::pools::ArmaturePool::getConcretePool(arm.name).size();
    return out;
  }
  // A null object counts as not playing.
  static bool playingNow(const vantrel::graphics::pools::ArmaturePoolObject* object) {
    return object && object->armature()->animation()->isPlaying();
  }
  // Takes the first animation of that name in any armature, so names should be unique within a
  // kit. For example, 12 frames give 12 / 24 = 0.5 s. An unknown name marks the test as failed and
  // returns 0, and the test runs on.
  float length(const std::string& animation) const {
    for (const Arm& arm : kit)
      for (const Anim& a : arm.animations)
        if (a.name == animation) return static_cast<float>(a.frames) * kFrame;
    ADD_FAILURE() << "no animation " << animation;
    return 0;
  }

  std::vector<Arm> kit;
  vantrel::graphics::StoneAssets assets;
};

}  // namespace mechvisualstest
