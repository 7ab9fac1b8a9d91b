// Mesh caches and cached-mesh armatures: every demo animation recorded as
// snapshots equals the mesh a live mesh armature writes; playback by
// progress, stops, missing recordings and sharing of one manager.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/cache/MeshAnimationCache.h"
#include "animation/cache/MeshAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/events/AnimationEvent.h"
#include "animation/factory/DisplayFactory.h"
#include "animation/fast/FastArmature.h"
#include "animation/mesh/CachedMeshAnimationState.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "animation/support/RigBundle.h"
#include "display/display/MeshSnapshot.h"
#include "display/display/MeshSprite.h"
#include "display/display/MeshSpritePlayer.h"
#include "display/events/Event.h"
#include "display/support/LumenScene.h"
#include "foundation/Callback.h"
#include "host/engine/Mesh.h"

namespace {

using rig::factory::DisplayFactory;
using rig::mesh::CachedMeshArmature;

// One drawn vertex: where, which texel, which colour.
struct Corner {
  float x, y, u, v;
  int r, g, b, a;
  // The comparison is exact, float by float, with no tolerance. NaN never equals NaN, so a corner
  // marked as broken fails the test even when both sides are broken in the same way.
  bool operator==(const Corner&) const = default;
};

// Used for failure messages, so that a mismatch shows both corners in full instead of raw bytes.
std::string text(const Corner& c) {
  std::ostringstream s;
  s << "(" << c.x << "," << c.y << " uv " << c.u << "," << c.v << " rgba " << c.r << "," << c.g << "," << c.b << ","
    << c.a << ")";
  return s.str();
}

// The triangles' corners in drawing order: the same picture whatever the
// vertex numbering.
template <class V, class U, class C>
std::vector<Corner> corners(const std::vector<int>& triangles, const V& vertices, const U& uvs, const C& colors) {
  std::vector<Corner> out;
  for (int i : triangles) {
    // A negative index turns into a huge unsigned value here, so the one range check below catches
    // indices that are too small as well as too large.
    const auto k = static_cast<std::size_t>(i);
    if (k >= vertices.size() || k >= uvs.size() || k >= colors.size()) {
      // A triangle pointing past any of the three arrays yields a NaN corner instead of being
      // skipped. The corner count stays equal to the index count, and the NaN makes the later
      // comparison fail at exactly that corner.
      out.push_back({NAN, NAN, NAN, NAN, -1, -1, -1, -1});
      continue;
    }
    out.push_back({vertices[k].x, vertices[k].y, uvs[k].x, uvs[k].y, colors[k].r, colors[k].g, colors[k].b, colors[k].a});
  }
  return out;
}

std::vector<Corner> corners(const host::engine::Mesh& mesh) {
  return corners(mesh.triangles(), mesh.vertices(), mesh.uvs(), mesh.colors());
}

// The arrays of a snapshot may be null, and each null one is read as empty. Without triangles the
// result is an empty list; with triangles but no vertices every index is out of range and gives a
// NaN corner. The static empties give the conditional expressions something to refer to, so no
// array is copied.
std::vector<Corner> corners(const lumen::display::MeshSnapshot& s) {
  static const std::vector<int> noTriangles;
  static const std::vector<host::engine::Vector3> noVertices;
  static const std::vector<host::engine::Vector2> noUVs;
  static const std::vector<host::engine::Color32> noColors;
  return corners(s.triangles ? *s.triangles : noTriangles, s.vertices ? *s.vertices : noVertices,
                 s.uv ? *s.uv : noUVs, s.colors32 ? *s.colors32 : noColors);
}

void expectSame(const std::vector<Corner>& got, const std::vector<Corner>& want, const std::string& where) {
  // A fatal assertion leaves only this helper, not the test that called it, so the caller's loop
  // goes on to its next frame. It must come before the loop, which indexes both lists by the size
  // of the first.
  ASSERT_EQ(got.size(), want.size()) << where;
  for (std::size_t i = 0; i < got.size(); ++i)
    if (!(got[i] == want[i])) {
      ADD_FAILURE() << where << ": corner " << i << " is " << text(got[i]) << ", live " << text(want[i]);
      // One differing corner is enough: stopping here keeps a shifted mesh from reporting each of
      // its corners.
      return;
    }
}

// The names come in the order of the armature's own animation list, which is also the order in
// which they are handed over for recording and then compared.
std::vector<std::string> animationNames(const rig::objects::ArmatureData& data) {
  std::vector<std::string> names;
  for (const auto& a : data.animationDataList()) names.push_back(a->name);
  return names;
}

const char* const FOLDER = M3_TEST_SKELETON_OUT;
constexpr int FRAME_RATE = 24;

// Two factories over the same bundle: recording disposes the recorded
// timelines, so the live armatures pose from a data set of their own.
struct DemoPair {
  // The scene is declared first and so destroyed last. Both factories are disposed in the
  // destructor body while it still exists.
  displaytest::LumenScene scene;
  DisplayFactory recorded, live;

  explicit DemoPair(const std::string& skeleton) {
    // The bundle is made twice on purpose. Each factory reads its own, so timelines emptied on the
    // recording side stay intact on the live side.
    recorded.readGfxObkect(animtest::demoBundle(FOLDER, skeleton));
    live.readGfxObkect(animtest::demoBundle(FOLDER, skeleton));
  }
  ~DemoPair() {
    recorded.dispose();
    live.dispose();
  }
};

// For each armature of each demo skeleton, a generator records all animations into one manager, a
// cached armature is bound to that manager, and a live armature from the second factory replays
// each animation beside it. The snapshots are checked against the live mesh first, then the player
// against the snapshots.
TEST(MeshCache, EveryDemoAnimationRecordsTheMeshALiveArmatureWrites) {
  int compared = 0;
  for (const std::string& skeleton : animtest::demoSkeletonNames(FOLDER)) {
    DemoPair pair(skeleton);
    for (const auto& armatureData : pair.live.getSkeletonData(skeleton)->armatureDataList()) {
      const std::vector<std::string> names = animationNames(*armatureData);
      // Whole armatures: partial ones leave out slots whose name is not their
      // bone's (the hand's cuff), on both sides alike.
      auto generator = pair.recorded.buildFastArmature(armatureData->name, 2);
      ASSERT_TRUE(generator) << armatureData->name;
      auto manager = generator->enableAnimationCache(FRAME_RATE, &names, false);
      ASSERT_TRUE(std::dynamic_pointer_cast<rig::cache::MeshAnimationCacheManager>(manager));
      // The manager owns what playback needs from here on, so the generator can go before a single
      // snapshot is shown.
      generator->dispose();
      auto cached = pair.recorded.buildCachedMeshArmature(armatureData->name);
      ASSERT_TRUE(cached);
      // The binding has to come before the first gotoAndPlay below, since an armature without a
      // manager has nothing to show.
      manager->bindCacheUserArmature(cached.get());
      for (const std::string& name : names) {
        const std::string where = skeleton + "/" + armatureData->name + "/" + name;
        auto cache = std::dynamic_pointer_cast<rig::cache::MeshAnimationCache>(manager->getAnimationCache(name));
        ASSERT_TRUE(cache) << where;
        // A new live armature for each animation starts without any pose or state left by the
        // previous one.
        auto live = pair.live.buildFastArmature(armatureData->name, 1);
        live->animation()->gotoAndPlay(name, 0, -1, 1);
        cached->animation()->gotoAndPlay(name, 0, -1, 1);
        // Held by reference, so each advance in the loop below is seen without fetching the mesh
        // again.
        auto& liveMesh = static_cast<lumen::display::MeshSprite*>(live->display())->getMesh();
        // Without this check an empty recording would skip the loop and pass unnoticed.
        ASSERT_GT(cache->frameNum, 0) << where;
        for (int i = 0; i < cache->frameNum; ++i) {
          // The live armature moves before the comparison, so snapshot i is the pose at (i + 1) /
          // 24 s: snapshot 0 belongs to about 42 ms, not to time zero.
          live->advanceTime(1.0f / FRAME_RATE);
          expectSame(corners(*cache->frames[static_cast<std::size_t>(i)]), corners(liveMesh),
                     where + " frame " + std::to_string(i));
          ++compared;
        }
        // The cached armature's player shows the recording at the same times.
        cached->animation()->gotoAndStop(name, 0.5f * cached->animation()->lastAnimationState()->totalTime());
        live->animation()->gotoAndStop(name, 0.5f * live->animation()->lastAnimationState()->totalTime());
        const auto& shown = cache->getFrame(cached->animation()->lastAnimationState()->progress());
        ASSERT_TRUE(shown) << where;
        // The expected picture is the snapshot that the player's own progress selects. A live pose
        // would not do here, because the recording holds only whole intervals and half time may
        // fall between two of them.
        expectSame(corners(cached->meshSprite()->getMesh()), corners(*shown), where + " shown at half time");
        live->dispose();
      }
      cached->dispose();
    }
  }
  // Guards the loops themselves: with no skeletons found or no frames recorded, the test would
  // otherwise pass without comparing anything.
  EXPECT_GT(compared, 100);
}

// A skeleton of one armature whose image moves 10 units a frame over 24
// frames (a second at 24 frames a second), one animation of no length and
// one never recorded.
const char* kMover = R"(skeleton mover frameRate=24 version=1.0 transforms=local
image dot shape=square color=#ffffff w=4 h=4
armature m
bone root
bone dot parent=root
skin default
slot dot parent=dot z=0
display dot type=image pX=2 pY=2
animation run duration=24 loop=1
timeline root
key duration=24
timeline dot
key duration=24 x=0
key duration=0 x=240
animation flat duration=0 loop=1
timeline root
key duration=0
timeline dot
key duration=0
animation spare duration=24 loop=1
timeline root
key duration=24
timeline dot
key duration=24 x=5
)";

// A complete recording and playback setup for the small skeleton above. The given animations are
// recorded through a short-lived generator, then one cached armature is bound to the resulting
// manager. By default "spare" is left out, which gives the tests an animation that exists but has
// no recording.
struct Mover {
  displaytest::LumenScene scene;
  DisplayFactory factory;
  std::shared_ptr<rig::cache::BaseAnimationCacheManager> manager;
  std::shared_ptr<CachedMeshArmature> armature;

  explicit Mover(std::vector<std::string> recorded = {"run", "flat"}) {
    factory.readGfxObkect(animtest::bundleFromSource(kMover));
    // The same list goes to the partial armature and to the recording below, so the generator is
    // built for just the animations it will record.
    auto generator = factory.buildPartialFastArmature("m", 2, recorded, false);
    manager = generator->enableAnimationCache(24, &recorded, false);
    // From here the recordings live on through the manager alone.
    generator->dispose();
    armature = factory.buildCachedMeshArmature("m");
    manager->bindCacheUserArmature(armature.get());
  }
  ~Mover() {
    // The armature goes before the factory that built it. Tests that build further armatures
    // dispose those themselves before this runs.
    armature->dispose();
    factory.dispose();
  }
  rig::cache::MeshAnimationCache& cache(const std::string& name) const {
    // The cast result is dereferenced unchecked, so this may be called only for a name that has
    // been recorded; the manager returns null for others.
    return *std::dynamic_pointer_cast<rig::cache::MeshAnimationCache>(manager->getAnimationCache(name));
  }
  const host::engine::Mesh& mesh() const { return armature->meshSprite()->getMesh(); }
  // The image's left edge, or NaN when nothing is shown.
  float shownX() const { return mesh().vertices().empty() || mesh().triangles().empty() ? NAN : mesh().vertices()[0].x; }
};

TEST(MeshCache, ProgressPicksTheSnapshot) {
  Mover m;
  const auto& run = m.cache("run");
  ASSERT_EQ(run.frameNum, 24);
  // The expected indices fit progress times the last index, cut to a whole number: 0.5 * 23 = 11.5
  // gives 11, and 1 * 23 gives 23, the last valid index rather than one past the end.
  for (const auto& [progress, index] : std::vector<std::pair<float, std::size_t>>{{0, 0}, {0.5f, 11}, {1, 23}})
    EXPECT_EQ(run.getFrame(progress), run.frames[index]) << progress;
  // The first frame is the pose one interval in; the last, the end pose.
  // (Times are whole milliseconds: 10 units a frame, give or take 0.2.)
  EXPECT_NEAR(corners(*run.frames[1])[0].x - corners(*run.frames[0])[0].x, 10, 0.2f);
  // An animation of zero length still gets a cache entry, only one without frames. Asking it for a
  // frame must answer null, as there is no index to pick.
  EXPECT_EQ(m.cache("flat").frameNum, 0);
  EXPECT_EQ(m.cache("flat").getFrame(0.5f), nullptr);
}

TEST(MeshCache, RecordingDisposesTheRecordedTimelines) {
  Mover m;
  auto data = m.factory.getSkeletonData("mover")->getArmatureDataByName("m");
  EXPECT_TRUE(data->getAnimationData("run")->timelineList().empty());
  // The length outlives the timelines: 24 frames at 24 a second are 1000 ms.
  EXPECT_EQ(data->getAnimationData("run")->duration, 1000);
  // An animation that was not recorded keeps its timelines, which is what allows it to be recorded
  // later by appending.
  EXPECT_FALSE(data->getAnimationData("spare")->timelineList().empty());
}

TEST(MeshCache, PlaysStopsAndCompletes) {
  Mover m;
  int completes = 0;
  m.armature->addEventListener(rig::events::AnimationEvent::COMPLETE,
                               lumen::events::EventListener::lambda([&](lumen::events::Event*) { ++completes; }));
  ASSERT_TRUE(m.armature->animation()->gotoAndPlay("run", -1, -1, 1));
  // The first snapshot is the reference for all distances below. It already stands one interval
  // into the movement, at about 10 units.
  const float first = m.shownX();
  EXPECT_FALSE(std::isnan(first));
  m.armature->advanceTime(0.5f);
  // Progress 0.5 selects index 11, and 11 intervals of 10 units lie between it and the first
  // snapshot.
  EXPECT_NEAR(m.shownX() - first, 110, 0.2f);  // frame 11
  // 0.5 s and 0.6 s make 1.1 s, past the end of the one-second animation, so this step must
  // complete it exactly once.
  m.armature->advanceTime(0.6f);
  EXPECT_EQ(completes, 1);
  const float last = m.shownX();
  // The distance is 23 * 10 = 230 and not the full 240, because the first snapshot is not at the
  // start of the movement.
  EXPECT_NEAR(last - first, 230, 0.2f);
  // Completed: a real step changes nothing; a zero step while the
  // controller still plays shows the last frame again.
  m.armature->meshSprite()->setMeshSnapshot(m.cache("run").frames[0]);
  m.armature->advanceTime(0.016f);
  EXPECT_FLOAT_EQ(m.shownX(), first);
  m.armature->advanceTime(0);
  EXPECT_FLOAT_EQ(m.shownX(), last);
  // Advancing after the end, by a real step or by zero, must not send the event a second time.
  EXPECT_EQ(completes, 1);

  // A normalized time moves the clock without showing it ...
  rig::core::BaseAnimation& animation = *m.armature->animation();
  animation.gotoAndPlay("run");
  const float start = m.shownX();
  animation.gotoAndStop("run", 0, 0.5f);
  // The animation lasts one second, so the normalized 0.5 is also 0.5 s on the clock.
  EXPECT_FLOAT_EQ(m.armature->animation()->lastAnimationState()->currentTime(), 0.5f);
  EXPECT_FLOAT_EQ(m.shownX(), start);
  // The state is stopped, so this advance must not bring the skipped frame onto the mesh either.
  m.armature->advanceTime(0.5f);
  EXPECT_FLOAT_EQ(m.shownX(), start);
  // ... a plain time shows its frame at once.
  animation.gotoAndStop("run", 0.25f);
  // 23 * 0.25 = 5.75 is cut to index 5, which lies 50 units from the first snapshot.
  EXPECT_NEAR(m.shownX() - first, static_cast<float>(10 * static_cast<int>(23 * 0.25f)), 0.2f);
}

TEST(MeshCache, NothingRecordedShowsNothing) {
  Mover m;
  rig::core::BaseAnimation& animation = *m.armature->animation();
  animation.gotoAndPlay("run");
  // Something has to be on show first, otherwise the blank mesh expected below would prove nothing
  // about clearing.
  EXPECT_FALSE(std::isnan(m.shownX()));
  // Recorded without frames, not recorded, or not an animation at all.
  ASSERT_TRUE(animation.gotoAndPlay("flat"));
  // The call succeeds and returns a state although there is no frame; only the mesh is emptied.
  EXPECT_TRUE(std::isnan(m.shownX()));
  m.armature->advanceTime(0.1f);
  // Brings the image back, so that the next blank result is caused by "spare" and not left over
  // from "flat".
  animation.gotoAndPlay("run");
  ASSERT_TRUE(animation.gotoAndPlay("spare"));
  EXPECT_TRUE(std::isnan(m.shownX()));
  m.armature->advanceTime(0.5f);
  // Time passing must not bring back the old picture while the current animation has no recording.
  EXPECT_TRUE(std::isnan(m.shownX()));
  // An unknown name differs from an unrecorded one: it yields no state at all.
  EXPECT_EQ(animation.gotoAndPlay("none"), nullptr);
  EXPECT_EQ(animation.gotoAndStop("none", 0), nullptr);
  // No manager bound at all.
  auto unbound = m.factory.buildCachedMeshArmature("m");
  ASSERT_TRUE(unbound->animation()->gotoAndPlay("run", -1, -1, -99999));
  unbound->advanceTime(0.3f);
  // Playing and advancing without a manager is allowed and leaves the mesh without triangles.
  EXPECT_TRUE(unbound->meshSprite()->getMesh().triangles().empty());
  unbound->dispose();
}

TEST(MeshCache, AppendingExtendsTheSharedManager) {
  // Only "run" is recorded at first, so the manager can be seen to grow afterwards.
  Mover m({"run"});
  auto other = m.factory.buildCachedMeshArmature("m");
  m.manager->bindCacheUserArmature(other.get());
  EXPECT_EQ(m.manager->getAnimationCache("spare"), nullptr);
  const std::vector<std::string> missing{"spare"};
  // The generator for the missing animation is built from the same data. This works because
  // "spare" was not recorded before and still has its timelines.
  auto temporary = m.factory.buildPartialFastArmature("m", 2, missing, false);
  // The manager passed in comes back, extended in place. A new one would leave the armatures bound
  // earlier without the added animation.
  ASSERT_EQ(other->appendAnimationCache(m.manager, temporary.get(), &missing), m.manager);
  temporary->dispose();
  EXPECT_TRUE(other->enableCache());
  EXPECT_EQ(m.cache("spare").frameNum, 24);
  // Every armature bound to the manager plays it.
  for (auto* a : {m.armature.get(), other.get()}) {
    a->animation()->gotoAndPlay("spare");
    EXPECT_EQ(static_cast<rig::mesh::CachedMeshAnimationState*>(a->animation()->lastAnimationState())->meshCache(),
              &m.cache("spare"));
  }
  // Neither armature has been advanced since it started, so both show the same snapshot.
  EXPECT_FLOAT_EQ(m.shownX(), other->meshSprite()->getMesh().vertices()[0].x);
  other->dispose();
}

TEST(MeshCache, OneDrawCallPerLayerOfOneAtlas) {
  Mover m;
  // The first entry is the fixture's own armature; the three added below belong to this test.
  std::vector<std::shared_ptr<CachedMeshArmature>> armatures{m.armature};
  for (int i = 0; i < 3; ++i) {
    armatures.push_back(m.factory.buildCachedMeshArmature("m"));
    m.manager->bindCacheUserArmature(armatures.back().get());
  }
  for (std::size_t i = 0; i < armatures.size(); ++i) {
    armatures[i]->animation()->gotoAndPlay("run");
    // The offsets 0, 20, 40 and 60 keep the images, each 4 units high, from overlapping.
    armatures[i]->display()->y(static_cast<float>(20 * i));
    m.scene.root->addChild(armatures[i]->displayObject());
    // One armature alone gives the figure to compare with: a single draw call, which must not grow
    // when three more are added.
    if (i == 0) {
      m.scene.frame();
      EXPECT_EQ(m.scene.draws().size(), 1u);
    }
  }
  m.scene.frame();
  EXPECT_EQ(m.scene.draws().size(), 1u);
  // Starts at 1 because the fixture's destructor disposes the armature at index 0.
  for (std::size_t i = 1; i < armatures.size(); ++i) armatures[i]->dispose();
}

}  // namespace
