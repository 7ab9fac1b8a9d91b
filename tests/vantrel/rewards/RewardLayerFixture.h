/*
 * Sets up a stage on which a reward overlay can be built, stepped frame by frame and observed.
 * SetUp() prepares the user, the recorders, the layers and the assets but no overlay; a test calls
 * build(), or make() if the templates are already registered. step() moves time on and numbers the
 * frames, so a sound, a landing and a changed count can be compared by frame. Freezing, unfreezing
 * and completion go into one list, which keeps their order. TearDown() ends an overlay that is
 * still there before it resets the assets it draws on.
 */
#pragma once
// The reward overlay on the headless display list: its templates, the lives
// and coins panels and seven booster buttons from a small library of its
// own, the icons from a small dialog atlas, the coin sparkle from the demo
// pack's common clips, and recorders for sounds, the wait screen and the
// repository's freeze events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../widgets/WidgetsFixture.h"
#include "animation/support/RigBundle.h"
#include "display/display/Quad.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/events/EventDispatcher.h"
#include "host/engine/Texture.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/booster/BoosterButton.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/RewardAnimationData.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/graphics/layers/RewardBoosterButton.h"
#include "vantrel/graphics/layers/RewardWithBoostersEffectsLayer.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/map/CoinsPanelLumen.h"
#include "vantrel/ui/map/LifesPanelLumen.h"

namespace rewardtest {

using vantrel::domain::RewardAnimationData;
using vantrel::graphics::layers::RewardEffectsLayer;
using vantrel::graphics::layers::RewardWithBoostersEffectsLayer;

// The macros join adjacent string literals, so every argument has to be a quoted literal, numbers
// included. RT_TEXT("tfCount") becomes a text layer whose instanceName is tfCount.
#define RT_TEXT(name) R"({"type":"text","instanceName":")" name R"(","width":60,"height":20,"fontFace":"Demo","align":"left"})"
#define RT_IMAGE(name, texture) R"({"type":"image","instanceName":")" name R"(","textureName":")" texture R"("})"
// The arguments are the x of the lives panel, the x of the coins panel and the y of the booster
// block. The four booster containers stand 150 apart, from 100 to 550, in both shapes.
#define RT_PANELS(lx, cx, by)                                                                                         \
  R"({"layers":[{"type":"sprite","instanceName":"PanelAddLifes","x":)" lx R"(,"y":20,"layers":[)"                      \
  RT_IMAGE("IconHeartBg", "icon_heart") "," RT_TEXT("tfLifesCount") "," RT_TEXT("tfFull") ","                        \
  RT_IMAGE("InfinityIcon", "icon_heart") "," RT_IMAGE("ButtonAdd", "icon_heart") "]},"                              \
  R"({"type":"sprite","instanceName":"PanelAddCoins","x":)" cx R"(,"y":20,"layers":[)"                                 \
  RT_IMAGE("IconCoinsBg", "icon_coin") "," RT_TEXT("tfCoinsCount") "," RT_IMAGE("ButtonAdd", "icon_coin") "]},"     \
  R"({"type":"sprite","instanceName":"BoostersBlock","y":)" by R"(,"layers":[)"                                        \
  R"({"type":"sprite","instanceName":"ContainerBooster_1","x":100},)"                                                 \
  R"({"type":"sprite","instanceName":"ContainerBooster_2","x":250},)"                                                 \
  R"({"type":"sprite","instanceName":"ContainerBooster_3","x":400},)"                                                 \
  R"({"type":"sprite","instanceName":"ContainerBooster_4","x":550}]}]})"
// One booster button as the board screen's templates give it.
#define RT_BUTTON                                                                                                      \
  R"({"layers":[{"type":"button","instanceName":"BoosterButton","layers":[)"                                         \
  R"({"type":"sprite","instanceName":"BoosterContent","layers":[)" RT_IMAGE("BoosterIcon", "icon_coin") ","        \
  R"({"type":"sprite","instanceName":"BoosterCount","layers":[)" RT_TEXT("tfCount") "]},"                           \
  R"({"type":"sprite","instanceName":"BoosterBtnAdd"}]},{"type":"sprite","instanceName":"BoosterGlow"},)"          \
  R"({"type":"sprite","instanceName":"ContainerAnimBoosterGlow"}]}]})"

// The two shapes differ only in these three positions, so a resize swaps the template without
// changing which elements exist.
inline const char* const LANDSCAPE = RT_PANELS("100", "400", "600");
inline const char* const PORTRAIT = RT_PANELS("50", "250", "1000");
// A layer template that lacks the coins panel.
inline const char* const NO_COINS =
    R"({"layers":[{"type":"sprite","instanceName":"PanelAddLifes","x":100,"y":20,"layers":[)" RT_IMAGE(
        "IconHeartBg", "icon_heart") "," RT_TEXT("tfLifesCount") "]}]}";

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The demo pack's common clips from their source, encoded and painted once:
// painting the atlas is slow under the sanitizers. Each test reads them into
// a factory of its own, since the asset manager's reset disposes a
// library's factory with its data.
inline std::shared_ptr<vantrel::loader::ExtLumenFactory> commonClips() {
  struct Encoded {
    std::vector<std::uint8_t> skeleton, atlas, pixels;
    int width = 0, height = 0;
  };
  // The lambda runs on the first call only, and later calls reuse its bytes. The atlas description
  // and the painted picture come from the same layout, so the regions match the pixels.
  static const Encoded encoded = [] {
    const auto source = contenttools::parseRigSource(
        readFile(std::filesystem::path(M3_SOURCE_DIR) / "content" / "bundles" / "common.rig"), "common");
    const auto layout = contenttools::layoutAtlas(source);
    return Encoded{contenttools::encodeSkeleton(source), contenttools::encodeAtlas(source, layout),
                   contenttools::paintAtlas(layout), layout.width, layout.height};
  }();
  rig::factory::GfxObject gfx;
  gfx.skeletonData = std::make_shared<host::zlib::AmfCompressedInput>(encoded.skeleton);
  gfx.textureData = std::make_shared<host::zlib::AmfCompressedInput>(encoded.atlas);
  gfx.textureAtlas = animtest::textureOf(encoded.width, encoded.height, encoded.pixels);
  auto common = std::make_shared<vantrel::loader::ExtLumenFactory>();
  common->readGfxObkect(gfx);
  return common;
}

// Every byte is 255, so all pixels are alike and at full value in each channel. A 64 x 64 texture
// takes 16384 bytes.
inline std::shared_ptr<lumen::textures::SubTexture> pixels(int w, int h) {
  return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255))));
}

// Sounds by name, with the frame they were asked for in.
class RecordingSounds : public vantrel::sound::SoundManager {
 public:
  void playSound(const std::string& id) override { played.push_back({id, *frame}); }
  struct Played {
    std::string id;
    int frame;
    // Lets a test compare a sound and its frame in one expectation.
    bool operator==(const Played&) const = default;
  };
  std::vector<Played> played;
  // Points at the test's running frame counter, so each sound takes the number current when it is
  // asked for. It must be set before the first playSound(), which reads through it unchecked;
  // SetUp() does that.
  const int* frame = nullptr;
};

struct RewardLayerTest : widgetstest::WidgetsTest {
  std::shared_ptr<vantrel::app::ApplicationLayers> layers;
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs = std::make_shared<testsupport::RecordingDialogManager>();
  std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
  // Null until make() runs, and the helpers below read through it unchecked. A test that gets its
  // overlay elsewhere leaves it null.
  std::shared_ptr<RewardWithBoostersEffectsLayer> overlay;
  vantrel::domain::M3Repository* m3 = nullptr;
  // What the repository and the overlay told, in order.
  std::vector<std::string> events;
  // Counts the calls of step() in this test. What happens before the first step carries 0.
  int frameNo = 0;

  void SetUp() override {
    WidgetsTest::SetUp();
    tween::Tween::destroy();
    m3 = vantrel::domain::M3Repository::getInstance();
    // The starting point for the expectations in the tests: no boosters, 100 coins and 3 of 5
    // lives.
    m3->setUser(foundation::Value::map(
        {{"boosters", foundation::Value::map()},
         {"currency", foundation::Value::map({{"coins", foundation::Value(100)}})},
         {"lives", foundation::Value::map({{"lives", foundation::Value(3)}, {"maxLives", foundation::Value(5)}})}}));
    m3->dialogManager(dialogs);
    sounds->frame = &frameNo;
    m3->soundManager(sounds);
    // The state decides where booster buttons go: outside a level they fill the places from the
    // first, in a level a board booster keeps its own place.
    m3->currentStateName("map_state");
    for (const char* type : {vantrel::domain::UIEvent::FREEZE_PANELS, vantrel::domain::UIEvent::UNFREEZE_PANELS})
      m3->addEventListener(type, foundation::events::EventListener::lambda(
                                     [this](foundation::events::Event& e) { events.push_back(e.type()); }));
    layers = vantrel::app::ApplicationLayers::create();
    scene.root->addChild(layers);
    // Runs last because an override may step the scene while it loads, and the repository and the
    // layers are in place by then. The virtual call reaches the override since SetUp() runs after
    // construction.
    loadAssets();
  }
  // Small atlases of the test's own and the pack's common clips.
  virtual void loadAssets() {
    // The regions of an atlas cover the same pixels; the tests tell pictures apart by name, not by
    // look. Each region has to lie within the 64 x 64 texture that atlas() makes.
    atlas("UI_ATLAS", R"(<SubTexture name="icon_heart" x="0" y="0" width="40" height="40"/>)"
                      R"(<SubTexture name="icon_coin" x="0" y="0" width="40" height="40"/>)");
    atlas("DIALOG_ATLAS", R"(<SubTexture name="coin_one" x="0" y="0" width="20" height="20"/>)"
                          R"(<SubTexture name="Life" x="0" y="0" width="20" height="20"/>)"
                          R"(<SubTexture name="wand" x="0" y="0" width="20" height="20"/>)");
    auto common = std::make_shared<vantrel::loader::AssetsLibrary>();
    common->setFactory(commonClips());
    vantrel::loader::AssetManager::addLibrary("COMMON", common);
  }
  void TearDown() override {
    // Null when the test never built an overlay or released it itself.
    if (overlay) {
      // Flights are ended first, then the overlay leaves its layer and is disposed. All of this
      // comes before AssetManager::reset(), which disposes the data its icons and sparkles come
      // from.
      overlay->forceComplete();
      overlay->removeFromParent();
      overlay->dispose();
    }
    overlay.reset();
    layers->removeFromParent();
    vantrel::loader::AssetManager::reset();
    // The repository is a shared instance that outlives the test, while the sound recorder points
    // at this test's frame counter, so the repository must not keep it.
    m3->soundManager(nullptr);
    m3->dialogManager(nullptr);
    WidgetsTest::TearDown();
  }
  // Registers one atlas under a library of the same name. The regions are bare SubTexture
  // elements, since the enclosing element is added here.
  static void atlas(const char* name, const std::string& regions) {
    auto library = std::make_shared<vantrel::loader::AssetsLibrary>(name);
    library->internalRegisterAtlas(
        std::make_shared<lumen::textures::TextureAtlas>(pixels(64, 64), "<TextureAtlas>" + regions + "</TextureAtlas>"));
    vantrel::loader::AssetManager::addLibrary(name, library);
  }
  // The overlay built from the given layer templates, as the injector makes it.
  void build(const char* landscape = LANDSCAPE, const char* portrait = PORTRAIT) {
    // The template manager is shared, and a test may build more than once, so earlier templates go
    // before the new ones are registered.
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    // All seven booster templates get the same button layout; only their names differ.
    library({{RewardEffectsLayer::TEMPLATE_LANDSCAPE, landscape},
             {RewardEffectsLayer::TEMPLATE_PORTRAIT, portrait},
             {RewardWithBoostersEffectsLayer::TEMPLATE_BOOSTER_FIRE, RT_BUTTON},
             {RewardWithBoostersEffectsLayer::TEMPLATE_BOOSTER_SWORD, RT_BUTTON},
             {RewardWithBoostersEffectsLayer::TEMPLATE_BOOSTER_GHOST, RT_BUTTON},
             {RewardWithBoostersEffectsLayer::TEMPLATE_BOOSTER_CANDY, RT_BUTTON},
             {RewardWithBoostersEffectsLayer::TEMPLATE_BOOSTER_SUPER, RT_BUTTON},
             {RewardWithBoostersEffectsLayer::TEMPLATE_BOOSTER_CREAM, RT_BUTTON},
             {RewardWithBoostersEffectsLayer::TEMPLATE_BOOSTER_SQUARE, RT_BUTTON}},
            RewardEffectsLayer::TEMPLATE_LIBRARY);
    make();
  }
  // Expects the templates and atlases to be registered already. No injector is involved, so
  // postConstruct() is called by hand, and the listener adds one COMPLETE entry each time this
  // overlay completes.
  void make() {
    overlay = std::make_shared<RewardWithBoostersEffectsLayer>();
    overlay->postConstruct();
    overlay->addEventListener(RewardEffectsLayer::COMPLETE, lumen::events::EventListener::lambda([this](lumen::events::Event*) {
                                events.push_back(RewardEffectsLayer::COMPLETE);
                              }));
  }
  // A reward item of a dialog: an 80 x 80 square at (x, y).
  std::shared_ptr<lumen::display::Quad> item(float x, float y) {
    // Its centre lies 40 further in each direction, so an item at (600, 300) starts a flight at
    // (640, 340).
    auto quad = std::make_shared<lumen::display::Quad>(80, 80);
    quad->x(x);
    quad->y(y);
    scene.root->addChild(quad);
    return quad;
  }
  // Takes the count before the item, the other way round from RewardAnimationData. The item may be
  // null, for a reward that has nothing to fly from.
  static std::shared_ptr<RewardAnimationData> reward(const std::string& name, int count,
                                                     std::shared_ptr<lumen::display::DisplayObject> from) {
    return std::make_shared<RewardAnimationData>(name, std::move(from), count);
  }
  void frames(float seconds) {
    // Gives about 60 steps a second, and a positive time gives at least one. The sum of floats can
    // be off by a step, so leave some room when comparing frame numbers across this call.
    for (float t = 0; t < seconds; t += 1.f / 60) step();
  }
  void step() {
    // Counted up before the scene runs, so what happens within a frame is recorded with that
    // frame's number.
    ++frameNo;
    scene.frame(1.0 / 60);
  }
  bool onTop() const { return overlay->parent() == layers->dialogLayerTop.get(); }
  // Counts since the start of the test or the last events.clear().
  int completes() const { return static_cast<int>(std::count(events.begin(), events.end(), RewardEffectsLayer::COMPLETE)); }
  // Reads the text on the panel, not the user's record, so a frozen panel still gives the old
  // count.
  std::string coinsShown() const { return overlay->_coinsPanel->_countTf->text(); }
  std::string livesShown() const { return overlay->_lifesPanel->_countTf->text(); }
  // Tells the panels about a change; tests alter the user's record first and then call this.
  void userUpdate() { m3->dispatchUserUpdate(); }
};

}  // namespace rewardtest
