/*
 * Checks transforms, object lifetime, component callbacks and engine ownership against a headless
 * engine. Objects belong to the current engine's scene, so the engine has to exist before the
 * first object is created. A step gives an active component its update and then its lateUpdate;
 * Recorder writes those calls to a log whose order the tests compare, and Thrower fails on
 * purpose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/errors/ArgumentError.h"
#include "host/engine/Component.h"
#include "host/engine/Material.h"
#include "host/engine/Matrix4x4.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/Scene.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Shader.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"

using namespace host::engine;
using host::headless::HeadlessEngine;

namespace {

void expectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Keeps a reference to the caller's log, so the log must exist for as long as the component
// receives calls. onUpdate runs inside update and lets a test change the scene in the middle of a
// frame.
struct Recorder : Component {
  Recorder(SceneObject& o, std::vector<std::string>& log, std::string tag) : Component(o), log(log), tag(std::move(tag)) {}
  void update() override {
    log.push_back(tag + ".update");
    if (onUpdate) onUpdate();
  }
  void lateUpdate() override { log.push_back(tag + ".late"); }
  std::vector<std::string>& log;
  std::string tag;
  std::function<void()> onUpdate;
};

struct Thrower : Component {
  using Component::Component;
  void update() override { throw std::runtime_error("boom in update"); }
};

}  // namespace

TEST(Matrix4x4, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 0, -90}, {0, 0, 45}, {30, 0, 0}, {0, 60, 0}, {10, 20, 30}, {-45, 120, -170}};
  for (const Vector3& e : cases) {
    const Matrix4x4 r = Matrix4x4::rotation(e);
    // Compares matrices, not angles, because different Euler triples can describe the same
    // rotation.
    const Matrix4x4 back = Matrix4x4::rotation(r.eulerDegrees());
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(r.at(i, j), back.at(i, j), 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
  const Matrix4x4 m = Matrix4x4::trs({5, -3, 2}, {10, 20, 30}, {2, 3, 4});
  const Matrix4x4 id = m * m.inverse();
  // Three rows by four columns: rotation and scale must cancel to the identity, and the
  // translation column to 0.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(id.at(i, j), i == j ? 1.0f : 0.0f, 1e-5f);
}

TEST(Transform, WorldPlacementFollowsParentsAndPointsConvertBothWays) {
  HeadlessEngine engine;
  auto parent = SceneObject::create("parent");
  auto child = SceneObject::create("child");
  parent->transform().setLocalPosition({100, -50, 0});
  parent->transform().setLocalScale({2, 2, 2});
  parent->transform().setLocalEulerAngles({0, 0, 90});
  child->transform().setLocalPosition({10, 0, 0});
  child->transform().setParent(&parent->transform());
  // Local values are kept under the new parent.
  expectNear(child->transform().localPosition(), {10, 0, 0});
  // Rotated 90 degrees counter-clockwise and doubled: (10, 0) -> (0, 20).
  expectNear(child->transform().position(), {100, -30, 0});

  struct Case {
    // Traced for {1, 1, 0}: adding the child's offset gives (11, 1), doubling (22, 2), the quarter
    // turn (-2, 22), and the parent's position (98, -28).
    Vector3 local;
    Vector3 world;
  } cases[] = {{{0, 0, 0}, {100, -30, 0}}, {{5, 0, 0}, {100, -20, 0}}, {{0, 5, 0}, {90, -30, 0}}, {{1, 1, 0}, {98, -28, 0}}};
  for (const Case& c : cases) {
    expectNear(child->transform().transformPoint(c.local), c.world);
    expectNear(child->transform().inverseTransformPoint(c.world), c.local);
  }

  // Takes world values in spite of the parent's turn and scale. The local position behind (7, 8)
  // is (29, 46.5): doubled (58, 93), turned (-93, 58), moved by (100, -50).
  child->transform().setPositionAndRotation({7, 8, 0}, {0, 0, 0});
  expectNear(child->transform().position(), {7, 8, 0});
  expectNear(child->transform().eulerAngles(), {0, 0, 0});

  // Back at the root, the local values are again the world values.
  child->transform().setParent(nullptr);
  expectNear(child->transform().position(), child->transform().localPosition());
  EXPECT_THROW(parent->transform().setParent(&parent->transform()), foundation::errors::ArgumentError);
  // Links the pair again first, so that the next call would close a loop by putting a parent under
  // its own child.
  child->transform().setParent(&parent->transform());
  EXPECT_THROW(parent->transform().setParent(&child->transform()), foundation::errors::ArgumentError);
}

TEST(Transform, HasChangedReachesDescendantsEvenAfterTheyWereCleared) {
  HeadlessEngine engine;
  auto a = SceneObject::create("a");
  auto b = SceneObject::create("b");
  auto c = SceneObject::create("c");
  b->transform().setParent(&a->transform());
  c->transform().setParent(&b->transform());
  for (auto* o : {a.get(), b.get(), c.get()}) o->transform().setHasChanged(false);
  a->transform().setLocalPosition({1, 0, 0});
  EXPECT_TRUE(c->transform().hasChanged());
  // Only c is cleared; a and b keep their flags. A marking pass that stopped at the first object
  // already flagged would not get down to c.
  c->transform().setHasChanged(false);
  a->transform().setLocalPosition({2, 0, 0});  // a is still dirty from the last move
  EXPECT_TRUE(c->transform().hasChanged());
  expectNear(c->transform().position(), {2, 0, 0});
}

TEST(SceneObject, ActivationAndDestructionCoverTheSubtree) {
  HeadlessEngine engine;
  auto root = SceneObject::create("root");
  auto leaf = SceneObject::create("leaf");
  leaf->transform().setParent(&root->transform());
  std::vector<std::string> log;
  leaf->addComponent<Recorder>(log, "leaf");
  EXPECT_TRUE(leaf->activeInHierarchy());
  root->setActive(false);
  // The leaf's own switch is untouched and only its effective state follows the ancestor, yet that
  // is enough to keep its component from being called.
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  engine.step();
  EXPECT_TRUE(log.empty());
  root->setActive(true);

  const std::size_t before = engine.scene().objectCount();
  // Takes the leaf along, hence two objects fewer, and strips its components, which is why the
  // step at the end logs nothing.
  root->destroy();
  EXPECT_TRUE(leaf->destroyed());
  EXPECT_EQ(leaf->componentCount(), 0u);
  EXPECT_EQ(engine.scene().objectCount(), before - 2);
  // The handles stay usable.
  leaf->transform().setLocalPosition({1, 2, 3});
  leaf->transform().setParent(nullptr);
  EXPECT_EQ(leaf->transform().parent(), nullptr);
  root->destroy();
  engine.step();
  EXPECT_TRUE(log.empty());
}

TEST(Component, StepsRunInOrderAndChangesDuringAFrameTakeEffectSafely) {
  HeadlessEngine engine;
  std::vector<std::string> log;
  auto obj = SceneObject::create("o");
  auto other = SceneObject::create("other");
  auto* first = obj->addComponent<Recorder>(log, "a");
  other->addComponent<Recorder>(log, "b");
  // Changes the scene while the frame is running: c gets neither update nor lateUpdate in the
  // frame that adds it, and b, whose turn had not come yet, gets neither as well.
  first->onUpdate = [&] {
    obj->addComponent<Recorder>(log, "c");  // joins next frame
    other->destroy();                        // b is skipped from now on
    first->onUpdate = nullptr;
  };
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"a.update", "a.late"}));
  log.clear();
  first->setEnabled(false);
  engine.step();
  EXPECT_EQ(log, (std::vector<std::string>{"c.update", "c.late"}));
}

TEST(Component, AnExceptionIsCaughtReportedAndTheFrameGoesOn) {
  HeadlessEngine engine;
  std::vector<std::string> log;
  auto obj = SceneObject::create("o");
  obj->addComponent<Thrower>();
  obj->addComponent<Recorder>(log, "after");
  try {
    engine.step();
    FAIL() << "no FrameStepError";
  } catch (const host::headless::FrameStepError& e) {
    EXPECT_NE(std::string(e.what()).find("boom in update"), std::string::npos);
  }
  // The Recorder was added after the Thrower and still logged both calls, so step raises its error
  // only once the frame has run through.
  EXPECT_EQ(log, (std::vector<std::string>{"after.update", "after.late"}));
  engine.setFailOnFrameErrors(false);
  engine.step();
  // Two frames have thrown by now and the list holds one entry, so errors from the earlier frame
  // do not pile up.
  ASSERT_EQ(engine.scene().errors().size(), 1u);
  EXPECT_EQ(engine.scene().errors()[0], "boom in update");
}

TEST(Engine, OneBackEndAtATime) {
  EXPECT_EQ(Engine::tryCurrent(), nullptr);
  EXPECT_ANY_THROW(Engine::current());
  {
    HeadlessEngine engine;
    EXPECT_EQ(&Engine::current(), &engine);
    // The first engine is still alive here. The refused second one must leave nothing behind, as
    // there is no current engine after the block.
    EXPECT_ANY_THROW(HeadlessEngine second);
  }
  EXPECT_EQ(Engine::tryCurrent(), nullptr);
  EXPECT_ANY_THROW(SceneObject::create("x"));
}

TEST(Engine, TeardownFreesWhatTheSceneHeldLast) {
  // A renderer holding the last reference to a material and its texture.
  auto engine = std::make_unique<HeadlessEngine>();
  {
    auto obj = SceneObject::create("o");
    auto* r = obj->addComponent<MeshRenderer>();
    auto m = Material::create(Shader::find(Shader::SPRITE));
    const std::uint8_t px[4] = {1, 2, 3, 4};
    auto tex = Texture::fromPixels(1, 1, px);
    tex->setNativeHandle(7, engine->serial());  // as a back-end that uploaded it
    m->setMainTexture(tex);
    r->setSharedMaterial(m);
  }
  // The local handles ended with the block above, so what is left hangs on the scene: the
  // renderer, and through it the material and texture. Teardown has to let go of them while the
  // texture still carries a native handle stamped with this engine's serial.
  engine.reset();
  EXPECT_EQ(Engine::tryCurrent(), nullptr);
}
