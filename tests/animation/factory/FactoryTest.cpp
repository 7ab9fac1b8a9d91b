// The armature factory: bundles registered by name, armatures built in the
// three display types, lookups that find nothing, and the display slots
// that place images and quads.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/display/DisplayFastSlot.h"
#include "animation/display/DisplayMeshFastSlot.h"
#include "animation/factory/DisplayFactory.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/mesh/CachedMeshArmature.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "animation/support/RigBundle.h"
#include "animation/textures/ITextureAtlas.h"
#include "animation/textures/LumenTextureAtlas.h"
#include "display/display/Image.h"
#include "display/display/MeshDisplay.h"
#include "display/display/MeshSprite.h"
#include "display/display/MeshSpriteGenerator.h"
#include "display/display/MeshSpritePlayer.h"
#include "display/display/Sprite.h"
#include "display/support/LumenScene.h"
#include "foundation/Callback.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "host/engine/Mesh.h"
#include "host/engine/SceneObject.h"
#include "support/ErrorText.h"

namespace {

using rig::display::DisplayFastSlot;
using rig::display::DisplayMeshFastSlot;
using rig::factory::DisplayFactory;
using rig::fast::FastArmature;

// Two armatures: "gem" (a slot switching between two images; slots are
// named after their bones, as timelines drive both) and "holder" (a slot
// showing "gem" as a child armature); "slider" moves its one image.
const char* kKit = R"(skeleton kit frameRate=24 version=1.0 transforms=local
image body shape=square color=#ff0000 w=20 h=10
image dot shape=circle color=#00ff00 w=8 h=8 pad=2
image bar shape=square color=#0000ff w=30 h=6
armature gem
bone root
bone body parent=root
bone bar parent=root
skin default
slot body parent=body z=0
display body type=image pX=10 pY=5
display dot type=image
slot bar parent=bar z=1
display bar type=image pX=15 pY=3
animation idle duration=12 loop=0
timeline root
key duration=12
timeline body
key duration=6 displayIndex=0
key duration=6 displayIndex=1
timeline bar
key duration=12
animation still duration=12 loop=0
timeline root
key duration=12
timeline body
key duration=12 displayIndex=0
armature holder
bone root
bone h parent=root
skin default
slot h parent=h z=0
display gem type=armature
animation idle duration=12
timeline root
key duration=12
timeline h
key duration=12
armature loop
bone root
bone l parent=root
skin default
slot l parent=l z=0
display loop type=armature
animation idle duration=12
timeline root
key duration=12
armature plain
bone root
bone p parent=root
skin default
slot p parent=p z=0
display body type=image pX=10 pY=5
animation idle duration=12
timeline root
key duration=12
armature slider
bone root
bone s parent=root
skin default
slot s parent=s z=0
display bar type=image pX=15 pY=3
animation slide duration=12
timeline root
key duration=12
timeline s
key duration=6 x=0
key duration=6 x=12
)";

// Swaps the first "skeleton kit", which is 12 characters long, so a second bundle can register
// beside the first instead of being refused as a duplicate. The source must hold that text:
// otherwise find gives npos and replace throws std::out_of_range.
std::string withName(const std::string& source, const std::string& name) {
  std::string s = source;
  s.replace(s.find("skeleton kit"), 12, "skeleton " + name);
  return s;
}

// The scene is declared before the factory, so it is built first and destroyed last, and displays
// made by the factory have a scene for their whole life. The listener captures this, so a Fixture
// must stay where it was built.
struct Fixture {
  displaytest::LumenScene scene;
  DisplayFactory factory;
  int completes = 0;

  Fixture() {
    // The listener has to be in place before the bundle is read: the tests check completes
    // straight after construction, so an event raised during the read must already be counted.
    factory.addEventListener(foundation::events::Event::COMPLETE,
                             foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++completes; }));
    factory.readGfxObkect(animtest::bundleFromSource(kKit));
  }
  // The body runs before the members are destroyed, so the factory is disposed while the scene is
  // still there.
  ~Fixture() { factory.dispose(); }
};

TEST(ArmatureFactory, ReadsABundleUnderTheSkeletonName) {
  Fixture f;
  EXPECT_EQ(f.completes, 1);
  // ASSERT instead of EXPECT wherever the pointer is used further down: it leaves the test at
  // once, where EXPECT would carry on into a null dereference.
  ASSERT_TRUE(f.factory.getSkeletonData("kit"));
  auto atlas = f.factory.getTextureAtlas("kit");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->name(), "kit");
  ASSERT_TRUE(atlas->getRegion("body"));
  EXPECT_EQ(atlas->getRegion("body")->width, 20);
  // One shared sub-texture per name.
  auto* lumenAtlas = dynamic_cast<rig::textures::LumenTextureAtlas*>(atlas.get());
  ASSERT_TRUE(lumenAtlas);
  // Equality of the two pointers is the point here: a repeated lookup hands back the same
  // sub-texture object. An unknown name gives null rather than throwing.
  EXPECT_EQ(lumenAtlas->getTexture("dot"), lumenAtlas->getTexture("dot"));
  EXPECT_EQ(lumenAtlas->getTexture("none"), nullptr);
  EXPECT_EQ(f.factory.findFirstRigData(), f.factory.getSkeletonData("kit"));
}

TEST(ArmatureFactory, ASecondBundleOfTheSameNameThrowsAndTheFirstStays) {
  Fixture f;
  auto data = f.factory.getSkeletonData("kit");
  auto atlas = f.factory.getTextureAtlas("kit");
  // The bundle is refused as a whole. The earlier data and atlas pointers are still the registered
  // ones, no further COMPLETE is raised and the skeleton count stays at 1.
  EXPECT_THROW(f.factory.readGfxObkect(animtest::bundleFromSource(kKit)), foundation::errors::ArgumentError);
  EXPECT_EQ(f.factory.getSkeletonData("kit"), data);
  EXPECT_EQ(f.factory.getTextureAtlas("kit"), atlas);
  EXPECT_EQ(f.completes, 1);
  EXPECT_EQ(f.factory.skeletonDataCount(), 1u);
}

TEST(ArmatureFactory, RegistrationErrors) {
  Fixture f;
  auto unnamed = std::make_shared<rig::objects::RigData>();
  // Freshly made RigData has no name of its own and none is passed, so there is no key to register
  // it under. The same object is accepted below once "x" is given explicitly.
  EXPECT_EQ(testsupport::errorText([&] { f.factory.addSkeletonData(unnamed); }), "Unnamed data!");
  EXPECT_THROW(f.factory.addSkeletonData(nullptr, "x"), foundation::errors::ArgumentError);
  f.factory.addSkeletonData(unnamed, "x");
  EXPECT_EQ(f.factory.getSkeletonData("x"), unnamed);
  // A taken name is an error, not a replacement: the lookup that follows still finds the first
  // object under "x".
  EXPECT_THROW(f.factory.addSkeletonData(std::make_shared<rig::objects::RigData>(), "x"),
               foundation::errors::ArgumentError);
  EXPECT_EQ(f.factory.getSkeletonData("x"), unnamed);
  auto atlas = std::make_shared<rig::textures::LumenTextureAtlas>(nullptr, nullptr);
  EXPECT_EQ(testsupport::errorText([&] { f.factory.addTextureAtlas(atlas); }), "Unnamed data!");
  EXPECT_THROW(f.factory.addTextureAtlas(nullptr, "y"), foundation::errors::ArgumentError);
  // The fixture's bundle already put an atlas under "kit", so this fails on the duplicate name,
  // while the call above it fails on the null atlas.
  EXPECT_THROW(f.factory.addTextureAtlas(atlas, "kit"), foundation::errors::ArgumentError);
  // Removal is by the registered name, and a later lookup gives null instead of throwing.
  f.factory.removeSkeletonData("x");
  EXPECT_EQ(f.factory.getSkeletonData("x"), nullptr);
}

TEST(ArmatureFactory, ABrokenAtlasStreamRegistersNothing) {
  displaytest::LumenScene scene;
  DisplayFactory factory;
  auto gfx = animtest::bundleFromSource(kKit);
  // Only the texture half is replaced, by three bytes that cannot be read as an atlas. The
  // skeleton half is still good, so the checks below show that it is not left registered without
  // its atlas.
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(std::vector<std::uint8_t>{1, 2, 3});
  EXPECT_ANY_THROW(factory.readGfxObkect(gfx));
  EXPECT_EQ(factory.getSkeletonData("kit"), nullptr);
  EXPECT_EQ(factory.getTextureAtlas("kit"), nullptr);
}

TEST(ArmatureFactory, DisplayTypes) {
  Fixture f;
  auto sprite = f.factory.buildFastArmature("gem", 0);
  ASSERT_TRUE(sprite);
  auto* container = dynamic_cast<lumen::display::Sprite*>(sprite->display());
  ASSERT_TRUE(container);
  EXPECT_EQ(container->name(), "Armature");
  EXPECT_FALSE(container->treeSortingEnabled());
  EXPECT_EQ(sprite->displayType, 0);
  EXPECT_EQ(sprite->name, "gem");
  EXPECT_EQ(sprite->factory, &f.factory);
  // "gem" has the two slots body and bar. The dot is a second display of the body slot, not a
  // slot, so it does not count here.
  ASSERT_EQ(sprite->getSlotDic()->size(), 2u);
  EXPECT_TRUE(dynamic_cast<DisplayFastSlot*>(sprite->getSlot("body")));
  // Both slots show an image; z-order puts the bar on top.
  ASSERT_EQ(container->numChildren(), 2);
  EXPECT_EQ(container->getChildAt(1), sprite->getSlot("bar")->display());

  auto mesh = f.factory.buildFastArmature("gem", 1);
  ASSERT_TRUE(mesh);
  auto* meshSprite = dynamic_cast<lumen::display::MeshSprite*>(mesh->display());
  ASSERT_TRUE(meshSprite);
  EXPECT_EQ(meshSprite->name(), "MeshArmature");
  EXPECT_TRUE(dynamic_cast<DisplayMeshFastSlot*>(mesh->getSlot("body")));
  // One quad for the body image and one for the bar. The dot, the body's second display, is not
  // among them while index 0 is showing.
  EXPECT_EQ(meshSprite->numDisplays(), 2);

  auto generator = f.factory.buildFastArmature("gem", 2);
  ASSERT_TRUE(generator);
  EXPECT_TRUE(dynamic_cast<lumen::display::MeshSpriteGenerator*>(generator->display()));
  // Display types 0, 1 and 2 give a Sprite, a MeshSprite and a MeshSpriteGenerator. A number
  // beyond them throws, unlike an unknown armature name, which gives null.
  EXPECT_EQ(testsupport::errorText([&] { f.factory.buildFastArmature("gem", 3); }), "Wrong display type");
  for (auto& a : {sprite, mesh, generator}) a->dispose();
}

TEST(ArmatureFactory, MissingNamesAtlasesAndSkinsGiveEmptyResults) {
  Fixture f;
  EXPECT_EQ(f.factory.buildFastArmature("nope", 0), nullptr);
  EXPECT_EQ(f.factory.buildCachedMeshArmature("nope"), nullptr);
  EXPECT_EQ(f.factory.buildPartialFastArmature("nope", 0, {"idle"}, false), nullptr);
  // One unknown animation is enough to refuse the partial build, although "idle" exists in "gem".
  EXPECT_EQ(f.factory.buildPartialFastArmature("gem", 0, {"idle", "nope"}, false), nullptr);
  // After the display type come the skeleton name, the atlas name and the skin name. Here the
  // skeleton name is unknown, on the next line the atlas name; either one gives null.
  EXPECT_EQ(f.factory.buildFastArmature("gem", 0, "other"), nullptr);
  EXPECT_EQ(f.factory.buildFastArmature("gem", 0, "", "other"), nullptr);
  // The failed lookup stays cached: a later bundle holding the name does not help ...
  f.factory.readGfxObkect(animtest::bundleFromSource(withName(
      std::string(kKit).replace(std::string(kKit).find("armature gem"), 12, "armature nope"), "late")));
  EXPECT_EQ(f.factory.buildFastArmature("nope", 0), nullptr);
  // ... unless the data is named, which looks afresh.
  auto late = f.factory.buildFastArmature("nope", 0, "late");
  ASSERT_TRUE(late);
  // A skin the armature lacks: an armature without slots.
  auto bare = f.factory.buildFastArmature("gem", 0, "", "", "nope");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->slotList().empty());
  // Data registered without an atlas builds nothing.
  f.factory.addSkeletonData(f.factory.getSkeletonData("kit"), "alias");
  EXPECT_EQ(f.factory.buildFastArmature("gem", 0, "alias"), nullptr);
  EXPECT_TRUE(f.factory.buildFastArmature("gem", 0, "alias", "kit"));
  late->dispose();
  bare->dispose();
}

TEST(ArmatureFactory, TheFirstRegisteredSkeletonWinsForASharedArmatureName) {
  Fixture f;
  // Both skeletons now hold an armature "gem". A build without a skeleton name takes it from
  // "kit", registered first; passing "second" selects the other data together with its own atlas.
  f.factory.readGfxObkect(animtest::bundleFromSource(withName(kKit, "second")));
  auto gem = f.factory.buildFastArmature("gem", 0);
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->rigData(), f.factory.getSkeletonData("kit"));
  auto second = f.factory.buildFastArmature("gem", 0, "second");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->rigData(), f.factory.getSkeletonData("second"));
  // The armature holds its atlas through a different base type than the factory returns, so the
  // cast brings both to ITextureAtlas before the addresses are compared.
  EXPECT_EQ(dynamic_cast<rig::textures::ITextureAtlas*>(second->atlas.get()), f.factory.getTextureAtlas("second").get());
  gem->dispose();
  second->dispose();
}

TEST(ArmatureFactory, PivotsThatAreNotGivenCentreTheDisplay) {
  Fixture f;
  // On the frame when the region has one (dot: 8 × 8 drawn, 2 of padding).
  auto display = f.factory.generateDisplay(f.factory.getTextureAtlas("kit").get(), "dot", NAN, NAN);
  ASSERT_TRUE(display);
  EXPECT_FLOAT_EQ(display->pivotX(), 6);
  EXPECT_FLOAT_EQ(display->pivotY(), 6);
  auto given = f.factory.generateDisplay(f.factory.getTextureAtlas("kit").get(), "body", 1, 2);
  EXPECT_FLOAT_EQ(given->pivotX(), 1);
  EXPECT_FLOAT_EQ(given->pivotY(), 2);
  // A region the atlas lacks gives null, and so does a null atlas in the mesh variant below.
  EXPECT_EQ(f.factory.generateDisplay(f.factory.getTextureAtlas("kit").get(), "none", 0, 0), nullptr);
  EXPECT_EQ(f.factory.generateMeshDisplay(nullptr, "dot", 0, 0), nullptr);
  // Without a frame: half the texture.
  auto atlas = std::make_shared<rig::textures::LumenTextureAtlas>(
      std::dynamic_pointer_cast<lumen::textures::LumenTexture>(animtest::bundleFromSource(kKit).textureAtlas), nullptr);
  atlas->addRegion("plain", foundation::geom::Rectangle(0, 0, 10, 4));
  // One missing coordinate centres both axes. The region is 10 by 4, so the pivot becomes (5, 2)
  // and the given 3 is dropped.
  auto plain = f.factory.generateDisplay(atlas.get(), "plain", NAN, 3);
  EXPECT_FLOAT_EQ(plain->pivotX(), 5);
  EXPECT_FLOAT_EQ(plain->pivotY(), 2);
  // Rounds up to a power of two: 64 is one already and stays, 65 goes to 128, and 0 stays 0
  // instead of becoming 1.
  EXPECT_EQ(DisplayFactory::getNearest2N(0), 0);
  EXPECT_EQ(DisplayFactory::getNearest2N(64), 64);
  EXPECT_EQ(DisplayFactory::getNearest2N(65), 128);
}

TEST(ArmatureFactory, ChildArmaturesOnlyInSpriteArmatures) {
  Fixture f;
  auto holder = f.factory.buildFastArmature("holder", 0);
  ASSERT_TRUE(holder);
  rig::fast::FastSlot* slot = holder->getSlot("h");
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->hasChildArmature);
  ASSERT_TRUE(slot->childArmature());
  EXPECT_EQ(slot->childArmature()->armatureData()->name, "gem");
  EXPECT_EQ(holder->childArmatureSlots().size(), 1u);
  holder->dispose();
  // The text before the colon is the animation being built. A full build names none, so the
  // message starts with the colon, while the partial build below puts "idle" in front. Mesh types
  // 1 and 2 both refuse child armatures.
  EXPECT_EQ(testsupport::errorText([&] { f.factory.buildFastArmature("holder", 1); }),
            ": Mesh armature doesn't support child armatures. Change armature type to 'fast'");
  EXPECT_EQ(testsupport::errorText([&] { f.factory.buildPartialFastArmature("holder", 2, {"idle"}, false); }),
            "idle: Mesh armature doesn't support child armatures. Change armature type to 'fast'");
}

TEST(ArmatureFactory, AnArmatureThatHoldsItselfStopsNesting) {
  Fixture f;
  // Only log lines written after this mark are searched, so output from building the fixture
  // cannot satisfy the check.
  const std::size_t mark = f.scene.logMark();
  auto loop = f.factory.buildFastArmature("loop", 0);
  ASSERT_TRUE(loop);
  int depth = 0;
  // (A child that plays hides the slot its animation leaves out: walk the
  // display lists.)
  for (rig::core::BaseArmature* a = loop.get(); a != nullptr; ++depth) {
    rig::fast::FastSlot* slot = a->getSlot("l");
    a = slot != nullptr ? dynamic_cast<rig::core::BaseArmature*>(slot->displayList()[0].get()) : nullptr;
  }
  // The outermost armature counts as 1 and sixteen more are nested inside it. The deepest one has
  // no child armature in its slot, which ends the recursion that "loop" showing itself would
  // otherwise never leave.
  EXPECT_EQ(depth, 17);
  EXPECT_TRUE(f.scene.logged(mark, "nests too deep"));
  loop->dispose();
}

// A slot that no timeline names still gets its quad: the mesh has room for
// every display, not only those the animations list.
TEST(ArmatureFactory, MeshArmaturesHoldSlotsNoTimelineNames) {
  Fixture f;
  auto plain = f.factory.buildFastArmature("plain", 1);
  ASSERT_TRUE(plain);
  auto* body = dynamic_cast<DisplayMeshFastSlot*>(plain->getSlot("p"));
  ASSERT_TRUE(body && body->meshDisplay());
  EXPECT_TRUE(body->meshDisplay()->active());
  // Six indices are two triangles, that is, exactly one quad for the one slot of "plain".
  EXPECT_EQ(static_cast<lumen::display::MeshSprite*>(plain->display())->getMesh().triangles().size(), 6u);
  plain->dispose();
}

TEST(ArmatureFactory, PartialArmatures) {
  Fixture f;
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    // "still" uses only the body's first display: no bar, no dot.
    auto fixed = f.factory.buildPartialFastArmature("gem", type, {"still"}, false);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->getSlot("bar"), nullptr);
    ASSERT_TRUE(fixed->getSlot("body"));
    const auto& displays = fixed->getSlot("body")->displayList();
    // The list keeps a place for the dot although it was not built. Frames address displays by
    // index, so dropping the empty entry would shift whatever follows it.
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_TRUE(displays[0]);
    EXPECT_FALSE(displays[1]);
    // Playing another animation builds nothing more without allowChange.
    fixed->animation()->gotoAndPlay("idle");
    EXPECT_FALSE(fixed->getSlot("body")->displayList()[1]);

    auto growing = f.factory.buildPartialFastArmature("gem", type, {"still"}, true);
    ASSERT_TRUE(growing);
    // With allowChange the slot for the bar exists from the start, only without a display, whereas
    // the fixed armature above has no such slot at all. Playing "idle" then fills the empty
    // places.
    ASSERT_TRUE(growing->getSlot("bar"));
    EXPECT_FALSE(growing->getSlot("bar")->displayList()[0]);
    EXPECT_FALSE(growing->getSlot("body")->displayList()[1]);
    growing->animation()->gotoAndPlay("idle");
    EXPECT_TRUE(growing->getSlot("bar")->displayList()[0]);
    EXPECT_TRUE(growing->getSlot("body")->displayList()[1]);
    // The list grows in the order of building: "still" from the construction, then "idle" when it
    // was first played.
    EXPECT_EQ(growing->buildedAnimations(), (std::vector<std::string>{"still", "idle"}));
    // The body's late display shows when its frame comes; a mesh armature
    // has room for the quad built late.
    growing->advanceTime(0.3f);
    rig::fast::FastSlot* body = growing->getSlot("body");
    EXPECT_EQ(body->displayIndex(), 1);
    EXPECT_EQ(body->currentDisplay(), body->displayList()[1]);
    if (type == 1) {
      EXPECT_EQ(static_cast<lumen::display::MeshSprite*>(growing->display())->numDisplays(), 2);
    }
    fixed->dispose();
    growing->dispose();
  }
}

TEST(ArmatureFactory, CachedMeshArmatureCarriesTheAtlasTexture) {
  Fixture f;
  auto cached = f.factory.buildCachedMeshArmature("gem");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->name, "gem");
  // The factory hands out the atlas as an ITextureAtlas, so the cast reaches its texture. The
  // cached mesh must point at that same texture object, not at a copy.
  auto* atlas = dynamic_cast<lumen::textures::TextureAtlas*>(f.factory.getTextureAtlas("kit").get());
  EXPECT_EQ(cached->meshSprite()->texture(), atlas->texture().get());
  cached->dispose();
}

TEST(ArmatureFactory, DisposeWithoutDataLeavesTheRecordsAlive) {
  displaytest::LumenScene scene;
  DisplayFactory factory;
  factory.readGfxObkect(animtest::bundleFromSource(kKit));
  auto data = factory.getSkeletonData("kit");
  auto gem = data->getArmatureDataByName("gem");
  // With false the factory forgets its entries but leaves their contents alone. The local pointers
  // would keep the objects alive either way, so the test looks at the bone and armature lists,
  // which a disposing of the data would be expected to empty.
  factory.dispose(false);
  EXPECT_EQ(factory.getSkeletonData("kit"), nullptr);
  EXPECT_EQ(factory.getTextureAtlas("kit"), nullptr);
  EXPECT_FALSE(data->armatureDataList().empty());
  EXPECT_FALSE(gem->boneDataList().empty());
}

// Display slots.

TEST(DisplaySlots, SwitchingDisplaysReusesTheHiddenImage) {
  Fixture f;
  auto gem = f.factory.buildFastArmature("gem", 0);
  auto* container = dynamic_cast<lumen::display::Sprite*>(gem->display());
  rig::fast::FastSlot* body = gem->getSlot("body");
  auto* first = body->display();
  ASSERT_TRUE(first);
  // Remembered before the switch so that the second image can be checked to stand at exactly the
  // index the first had. Otherwise a change of image could alter what is drawn over what.
  const int place = container->getChildIndex(first);
  body->changeDisplayIndex(1);
  auto* second = body->display();
  ASSERT_NE(second, first);
  EXPECT_FALSE(first->sceneObject().activeSelf());
  // The hidden image stays a child of the container and is merely inactive, so switching back
  // needs no new image.
  EXPECT_EQ(first->parent(), container);
  EXPECT_EQ(container->getChildIndex(second), place);
  // The visible image is put at index 0 so that the check at the end can tell that the returning
  // image takes the place of the one it replaces.
  container->setChildIndex(second, 0);
  body->changeDisplayIndex(0);
  EXPECT_EQ(body->display(), first);
  EXPECT_TRUE(first->sceneObject().activeSelf());
  EXPECT_FALSE(second->sceneObject().activeSelf());
  EXPECT_EQ(container->getChildIndex(first), 0);
  gem->dispose();
}

TEST(DisplaySlots, ColourAlphaAndCacheGeneratorMode) {
  Fixture f;
  auto gem = f.factory.buildFastArmature("gem", 0);
  rig::fast::FastSlot* body = gem->getSlot("body");
  auto* image = dynamic_cast<lumen::display::Image*>(body->display());
  ASSERT_TRUE(image);
  // The order is alpha, red, green, blue. Red 1 gives FF, green 0.5 gives 127.5, cut to 7F, and
  // blue 0 gives 00. Alpha is not mixed into the colour but set on the image separately.
  body->updateDisplayColor(0.5f, 1, 0.5f, 0, true);
  EXPECT_EQ(image->color(), 0xFF7F00u);
  EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(body->colorTransform().greenMultiplier, 0.5f);

  body->cacheGeneratorMode(true);
  // Kept by value: a reference could follow the image's matrix and the later comparison would then
  // hold whatever happened.
  const foundation::geom::Matrix before = image->transformationMatrix();
  body->updateDisplayColor(1, 0, 0, 1, true);
  body->updateDisplayBlendMode("add");
  // In generator mode the slot's own matrix may still change, but colour, alpha, blend mode and
  // position no longer reach the image. The 50 added here arrives only after the mode is switched
  // off and updateTransform runs again.
  body->globalTransformMatrix()->tx += 50;
  body->updateTransform();
  EXPECT_EQ(image->color(), 0xFF7F00u);
  EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
  EXPECT_NE(image->blendMode(), "add");
  EXPECT_FLOAT_EQ(image->transformationMatrix().tx, before.tx);
  body->cacheGeneratorMode(false);
  body->updateTransform();
  EXPECT_FLOAT_EQ(image->transformationMatrix().tx, body->globalTransformMatrix()->tx);
  gem->dispose();
}

TEST(DisplaySlots, MeshQuadsFollowTheSlotAndStayInTheSprite) {
  Fixture f;
  auto gem = f.factory.buildFastArmature("gem", 1);
  auto* sprite = dynamic_cast<lumen::display::MeshSprite*>(gem->display());
  auto* body = dynamic_cast<DisplayMeshFastSlot*>(gem->getSlot("body"));
  ASSERT_TRUE(body && body->meshDisplay());
  lumen::display::MeshDisplay* quad = body->meshDisplay();
  EXPECT_TRUE(quad->active());
  EXPECT_EQ(quad->parent, sprite);
  EXPECT_EQ(body->getDisplayIndex(), 0);
  body->changeDisplayIndex(1);
  // A quad that is no longer shown is switched off but stays in the sprite. meshDisplay() now
  // gives the quad of the dot, so the first one is reachable only through the pointer kept above.
  EXPECT_FALSE(quad->active());
  EXPECT_EQ(quad->parent, sprite);
  EXPECT_TRUE(body->meshDisplay()->active());
  body->updateDisplayColor(0.5f, 1, 0, 0, true);
  // Each quad has four vertex colours in a row and offset counts quads, so 4 * offset is the
  // quad's first vertex: offset 2 would start at entry 8.
  const host::engine::Color32 c = sprite->colorArray()[static_cast<std::size_t>(4 * body->meshDisplay()->offset)];
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0);
  // Disposing the slot does not take its quads away. The sprite still holds three: the body, the
  // dot shown after it, and the bar.
  body->dispose();
  EXPECT_EQ(quad->parent, sprite);
  EXPECT_EQ(sprite->numDisplays(), 3);
  gem->dispose();
}

TEST(DisplaySlots, ACachedMeshArmatureStoppedOnAFrameUploadsIt) {
  Fixture f;
  const std::vector<std::string> names{"slide"};
  // The armature the cache is made from is held by this test only until the end of the statement.
  // The manager is kept and serves the armatures bound to it in the loop.
  auto manager = f.factory.buildFastArmature("slider", 1)->enableAnimationCache(24, &names, false);
  ASSERT_TRUE(manager);
  auto meshOf = [](const FastArmature& a) -> const host::engine::Mesh& {
    return static_cast<lumen::display::MeshSprite*>(a.display())->getMesh();
  };
  // The second key of "slide" starts at frame 6, or 0.25 s. So 0 falls in the first key, with x =
  // 0, and 0.4 s, frame 9.6, in the second, with x = 12.
  for (const float time : {0.0f, 0.4f}) {
    SCOPED_TRACE(time);
    // Stopped as the board stops its pooled armatures, against one played there.
    auto stopped = f.factory.buildFastArmature("slider", 1);
    auto played = f.factory.buildFastArmature("slider", 1);
    for (FastArmature* a : {stopped.get(), played.get()}) {
      manager->bindCacheUserArmature(a);
      a->setEnableCache(true);
    }
    // A copy, as meshOf returns a reference to the live mesh and the vertices are about to be
    // rewritten.
    const auto before = meshOf(*stopped).vertices();
    stopped->animation()->gotoAndStop("slide", time);
    played->animation()->gotoAndPlay("slide", 0);
    played->advanceTime(time);
    // Without this the comparison could pass with both armatures computing their pose the ordinary
    // way, and would say nothing about cached frames.
    ASSERT_TRUE(played->animation()->lastAnimationState()->isUseCache());
    // Shows that the reference armature really uploaded something new. If both meshes were still
    // as built, the equality below would hold for the wrong reason.
    EXPECT_NE(meshOf(*played).vertices(), before);
    EXPECT_EQ(meshOf(*stopped).vertices(), meshOf(*played).vertices());
    EXPECT_EQ(meshOf(*stopped).triangles(), meshOf(*played).triangles());
    stopped->dispose();
    played->dispose();
  }
}

TEST(DisplaySlots, DisposingASpriteSlotDisposesItsImages) {
  Fixture f;
  auto gem = f.factory.buildFastArmature("gem", 0);
  // Holding the image here keeps the object readable after the slot has let go of it. In contrast
  // to the quads of a mesh slot, the image's scene object is destroyed with the slot.
  auto image = std::dynamic_pointer_cast<lumen::display::DisplayObject>(gem->getSlot("body")->displayList()[0]);
  ASSERT_TRUE(image);
  gem->getSlot("body")->dispose();
  EXPECT_TRUE(image->sceneObject().destroyed());
  gem->dispose();
}

// Headless draw calls: a mesh armature is one call, and armatures of one
// atlas on one layer merge into one.
TEST(ArmatureFactory, ArmaturesOfOneAtlasBatchTogether) {
  Fixture f;
  std::vector<std::shared_ptr<FastArmature>> armatures;
  for (int type : {1, 0}) {
    for (int i = 0; i < 3; ++i) {
      auto a = f.factory.buildFastArmature("gem", type);
      a->display()->x(static_cast<float>(40 * i));
      armatures.push_back(a);
      f.scene.root->addChild(a->displayObject());
      // The list is cleared after each display type, so this runs for the first armature of both:
      // one armature alone must already be a single draw call.
      if (armatures.size() == 1) {
        f.scene.frame();
        EXPECT_EQ(f.scene.draws().size(), 1u) << "one mesh armature";
      }
    }
    f.scene.frame();
    EXPECT_EQ(f.scene.draws().size(), 1u) << "display type " << type;
    for (auto& a : armatures) {
      // Taken out of the scene before the next display type is built, so that its draw calls are
      // counted without these three.
      a->displayObject()->removeFromParent();
      a->dispose();
    }
    armatures.clear();
  }
}

}  // namespace
