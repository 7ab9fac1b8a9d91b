// The map character on a map with checkpoints at levels 1, 5 and 9, drawn
// with the tests' own armature (this game shows none): where it stands,
// when it walks or jumps, which way it faces, its idle clock and its bubble.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "display/display/Stage.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/tween/Tween.h"
#include "host/engine/Texture.h"
#include "pollek/map/MapVisitFixture.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/ui/map/mainCharacter/MainCharacterLayer.h"
#include "vantrel/ui/map/mainCharacter/MainCharacterMotionClip.h"
#include "vantrel/ui/map/mainCharacter/MainCharactertSpeechBubble.h"

namespace maptest {
namespace {

using vantrel::loader::ExtLumenFactory;
using vantrel::loader::RigAnimationClip;
using vantrel::ui::map::mainCharacter::MainCharacterLayer;
using vantrel::ui::map::mainCharacter::MainCharacterMotionClip;
using foundation::geom::Point;

// The tests' armature "mapCharacter", encoded from its source.
std::shared_ptr<ExtLumenFactory> characterFactory() {
  // Goes from the rig source to a live factory without a prebuilt pack. The same layout is used to
  // paint the pixels and to encode the atlas, so the regions match the picture. A layout computed
  // twice could drift apart from it.
  const auto source = contenttools::readRigSourceFile(std::string(M3_TEST_MAP_SOURCES) + "/mapCharacter.rig");
  const auto layout = contenttools::layoutAtlas(source);
  const auto atlas = contenttools::paintAtlas(layout);
  // The painter's rows run from top to bottom, and the texture has to be told so or the figure
  // would come out upside down.
  auto native = host::engine::Texture::fromPixels(layout.width, layout.height, atlas,
                                                  host::engine::Texture::RowOrder::TopRowFirst);
  auto texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  auto factory = std::make_shared<ExtLumenFactory>();
  factory->gfxParseFiles(contenttools::encodeSkeleton(source), contenttools::encodeAtlas(source, layout), texture);
  return factory;
}

// The figure as a title draws it: the armature, idles it may refuse.
class ArmatureFigure : public MainCharacterMotionClip {
 public:
  // Takes shared ownership of the factory, since the armature is not built until drawGraphics
  // runs.
  explicit ArmatureFigure(std::shared_ptr<ExtLumenFactory> factory) : _factory(std::move(factory)) {}
  void drawGraphics() override {
    clip = std::make_shared<RigAnimationClip>();
    // Throws if the armature is missing, so that a broken source fails the test at once instead of
    // leaving an invisible figure.
    if (!clip->initialize(_factory, "mapCharacter")) throw std::runtime_error("no armature mapCharacter");
    clip->gotoAndPlay("stand");
    addChild(clip);
  }
  // Counts every request, refused ones included, and returns whether an idle was started. The
  // layer picks the next waiting time from that answer.
  bool playRandomIdle() override {
    ++idles;
    if (!refuse) clip->gotoAndPlay("wave", 1);
    return !refuse;
  }
  // Null until drawGraphics has made the clip, which means there is no place for a speech bubble
  // yet.
  rig::fast::FastArmature* getSpeechBubbleParentArmature() override { return clip ? clip->armature() : nullptr; }

  std::shared_ptr<RigAnimationClip> clip;
  int idles = 0;
  bool refuse = false;

 private:
  std::shared_ptr<ExtLumenFactory> _factory;
};

// Replaces only the step that creates the figure. Placement, walking and the idle clock remain
// those of MainCharacterLayer, which is what the tests examine.
class ArmatureLayer : public MainCharacterLayer {
 public:
  explicit ArmatureLayer(std::shared_ptr<ExtLumenFactory> factory) : _factory(std::move(factory)) {}
  void createCharacterMotionClip() override { _characterClip = std::make_shared<ArmatureFigure>(_factory); }
  // The cast holds because this layer's createCharacterMotionClip creates nothing but an
  // ArmatureFigure. It gives null while no figure exists.
  ArmatureFigure* figure() const { return static_cast<ArmatureFigure*>(characterClip()); }

 private:
  std::shared_ptr<ExtLumenFactory> _factory;
};

// The title's map with the character's layer.
class CharacterMap : public VisitedMap {
 public:
  // Has to be set before the visit starts, because createMainCharacterLayer hands it to the new
  // layer.
  std::shared_ptr<ExtLumenFactory> factory;
  std::shared_ptr<ArmatureLayer> layer;
  // The engine's own layer, which draws no figure.
  bool plain = false;
  std::shared_ptr<MainCharacterLayer> plainLayer;
  // Keeps a typed pointer to the layer it returns, so that tests can reach it after the map has
  // taken it in. Depending on plain, just one of layer and plainLayer is filled.
  std::shared_ptr<lumen::display::Sprite> createMainCharacterLayer() override {
    if (plain) return plainLayer = std::make_shared<MainCharacterLayer>();
    layer = std::make_shared<ArmatureLayer>(factory);
    return layer;
  }
};

// Sets up a map of ten levels with three checkpoints, and can visit it repeatedly within one test.
struct MainCharacter : MapVisit {
  std::shared_ptr<ExtLumenFactory> factory;

  void SetUp() override {
    MapVisit::SetUp();
    factory = characterFactory();
    // This id is static and outlives a map, which is how one visit knows where the last one left
    // the figure. It is reset here and in TearDown so that no test starts from another's
    // checkpoint.
    MainCharacterLayer::_previousCharacterCheckpointId = 0;
    // Location 1 holds levels 1..10, with checkpoints at 1, 5 and 9 only.
    vantrel::location::LocationManager::parseLocations(Value::array({
        Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(10)}, {"exist", Value(true)}}),
        Value::map({{"location", Value(2)}, {"levelBegin", Value(11)}, {"levelEnd", Value(14)}, {"exist", Value(true)}}),
    }));
    Value layers = Value::array({Value::map({{"type", Value("image")}, {"instanceName", Value("back")},
                                             {"textureName", Value("back")}})});
    // Places the level holders on a rising line: level 1 at y = 1380, level 10 at y = 300.
    for (int n = 1; n <= 10; ++n) layers.push(sprite("lvl" + std::to_string(n), 300, 1500 - 120.f * n));
    // The checkpoints lie away from the level holders, so a figure placed on a label instead of on
    // its checkpoint would be noticed.
    for (auto [n, x, y] : {std::tuple{1, 100.f, 1500.f}, {5, 400.f, 1100.f}, {9, 250.f, 600.f}})
      layers.push(sprite("mainCharacterCheckpoint" + std::to_string(n), x, y));
    const std::string ui = json(Value::map({{"layers", layers}}));
    bundle = bundleBytes(&ui, 640, 1600);
    // Drops a library already registered under this name. Otherwise visitWithCharacter would find
    // it and not load the bundle built above.
    vantrel::loader::AssetManager::removeAssetLibrary(BUNDLE);
  }
  static constexpr const char* BUNDLE = "lumenLocations/location1/location1.zip";
  std::string bundle;
  void TearDown() override {
    MainCharacterLayer::_previousCharacterCheckpointId = 0;
    MapVisit::TearDown();
    // Comes last, after the base class has cleared up, because figures on the map draw from this
    // factory's armature.
    factory->dispose();
  }

  // The player: levels 1..furthest-1 won, furthest open (on location 2 when beyond 10).
  void reached(int furthest) {
    // For example, reached(7) records levels 1 to 6 with 3 stars and level 7 as open without any.
    Value played = Value::array({});
    for (int n = 1; n < furthest; ++n) played.push(level(n, 3));
    played.push(level(furthest, 0, false));
    Value locations = Value::array({Value::map({{"location", Value(1)}})});
    // Levels beyond 10 belong to location 2, so the player must own that location as well.
    if (furthest > 10) locations.push(Value::map({{"location", Value(2)}}));
    livingPlayer(played, 5, Value::map({{"locations", locations}}));
  }
  CharacterMap& visitWithCharacter(bool plain = false) {
    // Ends an earlier visit first, so a test can call this again to play the next visit of the
    // same run. The map is stopped and detached from the states before the pointer to it is
    // dropped.
    if (map) {
      map->unlockStateAssets();
      map->stop();
      states->currentState(nullptr);
      map.reset();
    }
    // The last visit's end released the bundle.
    if (!vantrel::loader::AssetManager::getByName(BUNDLE)) load(BUNDLE, bundle);
    auto state = std::make_shared<CharacterMap>();
    // Both settings must be in place before visit, which creates the layer.
    state->factory = factory;
    state->plain = plain;
    visit(1, state);
    return static_cast<CharacterMap&>(*map);
  }
  // Compares within half a pixel, which leaves room for float rounding in positions.
  static void expectAt(const MainCharacterMotionClip& figure, const Point& point) {
    EXPECT_NEAR(figure.x(), point.x, 0.5f);
    EXPECT_NEAR(figure.y(), point.y, 0.5f);
  }
};

TEST_F(MainCharacter, StandsAtTheHighestCheckpointNotAboveTheFurthestLevel) {
  // One earlier checkpoint and furthest level, with the checkpoint to stand at and whether the
  // figure walks there or is placed at once.
  struct Case {
    const char* what;
    int previous;  // checkpoint of an earlier visit; 0: the run's first
    int furthest;
    int standsAt;
    bool walks;
  };
  const Case cases[] = {
      {"the run's first visit is put there at once, progress or not", 0, 7, 5, false},
      {"a later visit walks on from the last checkpoint", 5, 9, 9, true},
      {"beyond the map it jumps to the last checkpoint", 5, 12, 9, false},
      {"a previous checkpoint missing from the map: put there at once", 3, 9, 9, false},
      {"the range's lowest level: put there at once", 5, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Imitates an earlier visit by writing the remembered checkpoint directly.
    MainCharacterLayer::_previousCharacterCheckpointId = c.previous;
    reached(c.furthest);
    auto& shown = visitWithCharacter();
    ASSERT_TRUE(shown.layer);
    auto* figure = shown.layer->figure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->parent(), shown.layer.get());
    // The new checkpoint is remembered right away, even when the walk to it has not begun.
    EXPECT_EQ(MainCharacterLayer::_previousCharacterCheckpointId, c.standsAt);
    const auto target = shown.layer->getPointByCheckpointIndex(c.standsAt);
    ASSERT_TRUE(target);
    // A walk tween exists only in the walking case, so its presence tells a walk from a direct
    // placement.
    EXPECT_EQ(figure->walkTween() != nullptr, c.walks);
    if (c.walks) {
      expectAt(*figure, *shown.layer->getPointByCheckpointIndex(c.previous));
      // Five seconds cover the longest case: a wait below 2.5 s and a walk of about 522 px, which
      // takes some 1.04 s.
      run(5);
    }
    expectAt(*figure, *target);
    EXPECT_FALSE(figure->walking());
  }
}

// After level 9 is reached the next visit of the run walks the figure from 5
// to 9: it waits 1 to 2.5 s, then walks the distance at 500 px/s.
TEST_F(MainCharacter, AWalkWaitsOneToTwoAndAHalfSecondsThenTakesItsDistanceAtFiveHundredPixelsASecond) {
  // The first visit puts the figure at checkpoint 5, the highest one not above 7. The second, with
  // level 9 reached, then has a way to go.
  reached(7);
  visitWithCharacter();
  reached(9);
  auto& shown = visitWithCharacter();
  auto* figure = shown.layer->figure();
  const Point from = *shown.layer->getPointByCheckpointIndex(5), to = *shown.layer->getPointByCheckpointIndex(9);
  ASSERT_TRUE(figure->walkTween());
  const float delay = figure->walkTween()->getDelay();
  EXPECT_GE(delay, 1.0f);
  EXPECT_LT(delay, 2.5f);
  // From (400, 1100) to (250, 600) in the template is 150 across and 500 up, about 522 px, hence
  // roughly 1.04 s.
  EXPECT_NEAR(figure->walkTween()->getDuration(), std::hypot(to.x - from.x, to.y - from.y) / 500, 1e-4);
  float left = -1, arrived = -1;
  bool walked = false;
  // Samples the walk every 0.05 s, so the times found can be a step late. The tolerance of 0.1 s
  // below allows for that.
  for (float t = 0; t < 5; t += 0.05f) {
    scene.frame(0.05);
    walked |= figure->walking();
    // Takes the first moment at which the figure is more than half a pixel from its start.
    if (left < 0 && std::hypot(figure->x() - from.x, figure->y() - from.y) > 0.5f) left = t;
    // Arrival counts only after departure. Without that condition, the waiting time, when the
    // figure stands still, could pass for an arrival.
    if (arrived < 0 && left >= 0 && !figure->walking()) arrived = t;
  }
  EXPECT_TRUE(walked);
  EXPECT_NEAR(left, delay, 0.1f);
  EXPECT_NEAR(arrived, delay + figure->walkTween()->getDuration(), 0.1f);
  expectAt(*figure, to);
  // The delay is 1 + 1.5 x a draw in [0, 1).
  for (int i = 0; i < 200; ++i) {
    // Repeated draws check the bounds: a draw of 0 gives 1 s, and one just below 1 stays under 2.5
    // s.
    const float d = shown.layer->getRandomDelayBeforeTranslating();
    EXPECT_GE(d, 1.0f);
    EXPECT_LT(d, 2.5f);
  }
}

TEST_F(MainCharacter, WalksTakeTheirLengthOverFiveHundredAndOneFiveHundredthAtLeast) {
  struct Case {
    float dx, dy;
    float seconds;
  };
  // 250 px take 250 / 500 = 0.5 s, and so does the diagonal of 150 and 200, whose length is also
  // 250. A step of 0.3 px would take 0.0006 s and is raised to 1 / 500 = 0.002 s, as is a walk of
  // no length, so the tween never gets a zero duration.
  for (const Case& c : {Case{250, 0, 0.5f}, Case{150, 200, 0.5f}, Case{0.3f, 0, 1.0f / 500}, Case{0, 0, 1.0f / 500}}) {
    auto figure = std::make_shared<MainCharacterMotionClip>();
    figure->init();
    scene.root->addChild(figure);
    figure->x(100);
    figure->y(100);
    // A delay of 0 starts the walk at once, so the second run below covers all of it.
    figure->moveTo(Point(100 + c.dx, 100 + c.dy), 0);
    ASSERT_TRUE(figure->walkTween());
    EXPECT_NEAR(figure->walkTween()->getDuration(), c.seconds, 1e-5) << c.dx << "," << c.dy;
    run(1);
    EXPECT_NEAR(figure->x(), 100 + c.dx, 0.01f);
    EXPECT_NEAR(figure->y(), 100 + c.dy, 0.01f);
    figure->removeFromParent(true);
  }
}

// The placeholder square spans -20..20: its left edge on the stage decides.
TEST_F(MainCharacter, AFigureWhoseLeftEdgeIsInTheRightHalfIsMirrored) {
  // Half of the stage's width is the line at which the figure turns round.
  const float half = static_cast<float>(repository->stageWidth()) / 2;
  struct Case {
    float x;
    float scale;
  };
  // At half + 19.5 the left edge lies half a pixel left of the middle and the figure keeps its
  // scale of 1. At half + 20 the edge is exactly on the middle, which already counts as the right
  // half and gives -1.
  for (const Case& c : {Case{20, 1}, Case{half + 19.5f, 1}, Case{half + 20, -1}, Case{2 * half - 20, -1}}) {
    auto figure = std::make_shared<MainCharacterMotionClip>();
    figure->init();
    scene.root->addChild(figure);
    figure->x(c.x);
    figure->pickProperOrientation();
    EXPECT_EQ(figure->scaleX(), c.scale) << c.x;
    figure->removeFromParent(true);
  }
}

TEST_F(MainCharacter, ALayerThatDrawsNoFigureThrowsOverrideMeOnceACheckpointExists) {
  // This visit only provides a running map with checkpoints, against which a bare layer is then
  // initialized by hand.
  reached(7);
  visitWithCharacter();
  auto layer = std::make_shared<MainCharacterLayer>();
  try {
    // With level 7 reached, checkpoint 5 applies, so the layer asks for a figure and runs into the
    // base class's unimplemented creator.
    layer->initialize(map.get());
    ADD_FAILURE() << "no error";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Override me!");
  }
  layer->dispose();
  // A map whose levels 6..8 have no checkpoint: nothing to draw, nothing thrown.
  vantrel::location::LocationManager::parseLocations(Value::array({
      Value::map({{"location", Value(1)}, {"levelBegin", Value(6)}, {"levelEnd", Value(8)}, {"exist", Value(true)}}),
  }));
  reached(7);
  // The plain layer would throw here if it tried to create a figure, so finishing the visit
  // already proves that it did not.
  auto& shown = visitWithCharacter(true);
  ASSERT_TRUE(shown.plainLayer);
  EXPECT_EQ(shown.plainLayer->characterClip(), nullptr);
  // The layer joins the scroll container even when it has no figure to show.
  EXPECT_EQ(shown.plainLayer->parent(), map->locationContainer()->scrollContainer());
}

// The first idle comes 5 to 10 s after initialize; a refused one is tried
// again 2 to 3 s later.
TEST_F(MainCharacter, IdlesComeFiveToTenSecondsApartAndARefusedOneTwoToThreeSecondsLater) {
  reached(7);
  auto& shown = visitWithCharacter();
  auto* layer = shown.layer.get();
  auto* figure = layer->figure();
  // A small first step moves the layer's clock to 0.01, and the idle time is drawn from there.
  // This is why the bounds below are 5.01 and 10.01.
  layer->advanceTime(0.01f);
  const float first = layer->timeToIdle();
  EXPECT_GE(first, 5.01f);
  EXPECT_LT(first, 10.01f);
  // Stops 0.02 s short of the due time, and the next step of 0.03 s passes it by 0.01 s.
  layer->advanceTime(first - 0.01f - 0.02f);
  EXPECT_EQ(figure->idles, 0);
  layer->advanceTime(0.03f);
  EXPECT_EQ(figure->idles, 1);
  EXPECT_EQ(figure->clip->getCurrentState(), "wave");
  // timeToIdle is a moment on the layer's clock, not a remaining time, so the current clock has to
  // be subtracted to get the wait.
  const float now = first + 0.01f;
  EXPECT_GE(layer->timeToIdle() - now, 5.0f);
  EXPECT_LT(layer->timeToIdle() - now, 10.0f);
  // From here on the figure turns idles down. The attempt is still counted, but the next one is
  // due after 2 to 3 s instead of 5 to 10.
  figure->refuse = true;
  const float due = layer->timeToIdle();
  // A hair past the due time: the clock sums float steps.
  layer->advanceTime(due - now + 1e-4f);
  EXPECT_EQ(figure->idles, 2);
  EXPECT_GE(layer->timeToIdle() - due, 2.0f - 1e-3f);
  EXPECT_LT(layer->timeToIdle() - due, 3.0f);
}

// The bubble goes into the armature's slot "1" in place of its display; a
// figure without an armature shows none.
TEST_F(MainCharacter, TheSpeechBubbleStandsInTheArmaturesSlot) {
  reached(7);
  auto& shown = visitWithCharacter();
  auto* figure = shown.layer->figure();
  auto* slot = figure->clip->armature()->getSlot("1");
  ASSERT_TRUE(slot);
  // Remembers the slot's own display, to show that the bubble replaces it.
  const auto* before = slot->display();
  EXPECT_TRUE(figure->addSpeechBubble("hello"));
  ASSERT_TRUE(figure->speechBubble());
  EXPECT_EQ(figure->speechBubble()->messageText(), "hello");
  EXPECT_NE(slot->display(), before);
  // The bubble is not the slot's display itself but a child of the object that is placed there.
  EXPECT_EQ(figure->speechBubble()->parent(), slot->display());
  // Half a second is enough for the opening animation to bring the bubble to full height.
  run(0.5);
  EXPECT_NEAR(figure->speechBubble()->scaleY(), 1, 1e-3) << "popped up";
  figure->removeSpeechBubble();
  EXPECT_EQ(figure->speechBubble(), nullptr);
  // This figure has no armature to hold a bubble, so adding one is refused with false and does not
  // fail.
  auto plain = std::make_shared<MainCharacterMotionClip>();
  EXPECT_FALSE(plain->addSpeechBubble("hello"));
  // Finding the prefix at position 0 means the chosen text key starts with it. The rest of the key
  // is random and left open.
  EXPECT_EQ(plain->getRandomSpeechBubbleText().rfind("location_character_bubble_text_", 0), 0u);
}

}  // namespace
}  // namespace maptest
