// Avatar frames loading their pictures by address from a web server on
// loopback, through the avatar cache and the catalogue's main loader: the
// fallbacks, the address rule and one texture for every frame of an address.
#include <memory>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "LoopbackServer.h"
#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "support/DemoFonts.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "vantrel/loader/resourceDecoders/GraphicsFactoryDecoder.h"
#include "vantrel/loader/resourceDecoders/UITemplateDecoder.h"
#include "vantrel/social/SimulatedSocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/ui/AtlasArray.h"
#include "vantrel/ui/AtlasManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/map/AvatarHolder.h"
#include "vantrel/ui/map/AvatarLoader.h"

namespace {

using catalogtest::LoopbackServer;
using vantrel::loader::AvatarCacheLoader;
using vantrel::ui::map::AvatarHolderH;
using vantrel::ui::map::AvatarLoader;

// A 2 x 2 RGBA picture.
const std::string PNG(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

// A network whose default avatar is an address the test chooses.
class DefaultPhotoNetwork : public vantrel::social::SimulatedSocialApi {
 public:
  // Reads the field at the time of the call, so a test can change the default between cases
  // without installing a new network.
  std::string defaultAvatar() const override { return url; }
  std::string url;
};

// Adds to the catalogue fixture what avatar frames need: a web server, a network with a chosen
// default avatar, the dialog templates and two atlases. Tests create frames, call settle() until
// their pictures have arrived, then compare addresses, textures and download counts.
class AvatarFramesTest : public catalogtest::CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    server = std::make_unique<LoopbackServer>();
    server->answer("photos/a.png", {200, PNG, "image/png"});
    server->answer("photos/default.png", {200, PNG, "image/png"});
    server->answer("photos/yahoo/a.gif", {200, PNG, "image/png"});
    server->answer("photos/mbga/a.gif", {200, PNG, "image/png"});
    configure(true, true, server->base());
    catalogue = catalogtest::TestCatalogue::make();
    avatars = AvatarCacheLoader::getInstance();
    // The default's address needs the server's base, so it can be set no earlier than this; it
    // also has to be in place before a frame asks for its fallback.
    network->url = photo("default.png");
    vantrel::social::SocialApi::setInstance(network);
    // The frames' templates, their atlas and the UI atlas with the built-in picture.
    const std::string content = M3_TEST_CONTENT_DIR;
    vantrel::loader::resourceDecoders::UITemplateDecoder templates;
    templates.decode(foundation::Value(testsupport::packFile(content, "lumenLibs/allDialogLumen.zip")),
                     "lumenLibs/allDialogLumen.zip");
    vantrel::loader::resourceDecoders::GraphicsFactoryDecoder graphics;
    graphics.decode(foundation::Value(testsupport::packFile(content, "lumenLibs/dialogAtlas.zip")), "DIALOG_ATLAS");
    graphics.decode(foundation::Value(testsupport::packFile(content, "lumenLibs/uiAtlas.zip")), "UI_ATLAS");
    // decode() returning doesn't mean that an atlas can be used yet, so frames are stepped until
    // both are ready. Without this, builtIn() could look for its texture too early.
    ASSERT_TRUE(pump([] { return ready("DIALOG_ATLAS") && ready("UI_ATLAS"); }));
  }
  void TearDown() override {
    vantrel::ui::UITemplateManager::getInstance()->destroy();
    CatalogTest::TearDown();
    // Goes after the base has stopped the loaders, so that no running download loses its server.
    server.reset();
  }
  static bool ready(const char* name) {
    // The library may not be registered yet, so a null result counts as not ready and pump() goes
    // on.
    auto library = vantrel::loader::AssetManager::getByName(name);
    return library && library->isReady();
  }
  std::string photo(const std::string& name) const { return server->base() + "photos/" + name; }
  // Runs the main loader until no picture of these frames is on its way.
  void settle(const std::vector<std::shared_ptr<AvatarHolderH>>& frames) {
    // More than one round may be needed: when the first picture fails, the default is requested in
    // its turn. The limit keeps a frame that never settles from looping for ever.
    for (int round = 0; round < 4; ++round) {
      bool waiting = false;
      // An empty shown() means that nothing has been chosen yet, whether picture, default or
      // built-in icon. A disposed frame has no avatar() and doesn't hold up the others.
      for (const auto& f : frames) waiting |= f->avatar() && f->avatar()->shown().empty();
      if (!waiting) return;
      ASSERT_TRUE(startAndWait(catalogue->loader()));
    }
  }
  static std::shared_ptr<lumen::textures::LumenTexture> builtIn() {
    // Needs UI_ATLAS to be ready, which SetUp waits for.
    return vantrel::ui::AtlasManager::getInstance()->getAtlases("UI_ATLAS")->getTexture(AvatarLoader::ICON_NO_CONNECTION);
  }

  std::unique_ptr<LoopbackServer> server;
  std::shared_ptr<DefaultPhotoNetwork> network = std::make_shared<DefaultPhotoNetwork>();
  AvatarCacheLoader* avatars = nullptr;
};

TEST_F(AvatarFramesTest, AFrameShowsItsPictureElseTheNetworksDefaultElseTheBuiltInOne) {
  struct Case {
    const char* what;
    std::string url;
    std::string defaultAvatar;  // "" keeps the server's default picture
    std::string shown;          // "" for the built-in picture
    // Expected hits by server path. Paths left out aren't checked, and a count of 0 states that
    // the server must not be asked at all.
    std::vector<std::pair<std::string, int>> downloads;
  };
  // The path as the server counts it, whereas the cases ask for the full address through photo().
  const std::string gone = "photos/gone.png";
  // The counts follow the chain of fallbacks. A missing picture costs one hit and its default
  // another; when the address is itself the failing default, a single hit shows that it isn't
  // tried twice. The plain gif has 0 hits because it is replaced before any download.
  const std::vector<Case> cases = {
      {"a good picture", photo("a.png"), "", photo("a.png"), {{"photos/a.png", 1}}},
      {"a failing one: the default", photo("gone.png"), "", photo("default.png"),
       {{gone, 1}, {"photos/default.png", 1}}},
      {"the default fails too: the built-in", photo("gone.png"), photo("nodefault.png"), "",
       {{gone, 1}, {"photos/nodefault.png", 1}}},
      {"the address is the failing default: built-in at once", photo("nodefault.png"), photo("nodefault.png"), "",
       {{"photos/nodefault.png", 1}}},
      {"an empty address: the default", "", "", photo("default.png"), {{"photos/default.png", 1}}},
      {"a gif: the default", photo("a.gif"), "", photo("default.png"), {{"photos/a.gif", 0}}},
      {"a gif from yahoo stays", photo("yahoo/a.gif"), "", photo("yahoo/a.gif"), {{"photos/yahoo/a.gif", 1}}},
      {"a gif from mbga stays", photo("mbga/a.gif"), "", photo("mbga/a.gif"), {{"photos/mbga/a.gif", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case has to start from an empty cache and zero hits. The second case already loads
    // default.png, so without this the empty address would find it in memory and its expected 1
    // download would be 0.
    avatars->unloadAll();
    server->clearHits();
    // Set before setAvatar(), which may turn to the default straight away, as it does for an empty
    // address.
    network->url = c.defaultAvatar.empty() ? photo("default.png") : c.defaultAvatar;
    auto frame = std::make_shared<AvatarHolderH>();
    frame->setAvatar("friend", c.url);
    settle({frame});
    AvatarLoader* loader = frame->avatar();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->shown(), c.shown.empty() ? AvatarLoader::ICON_NO_CONNECTION : c.shown);
    ASSERT_TRUE(loader->picture());
    // Here the texture is compared too, as the icon's name alone wouldn't show that the atlas
    // picture is in use.
    if (c.shown.empty()) { EXPECT_EQ(loader->texture(), builtIn()); }
    // Stretched to the template's box.
    EXPECT_FLOAT_EQ(loader->picture()->width(), frame->pictureWidth());
    EXPECT_FLOAT_EQ(loader->picture()->height(), frame->pictureHeight());
    for (const auto& [path, count] : c.downloads) EXPECT_EQ(server->count(path), count) << path;
    frame->dispose();
  }
}

TEST_F(AvatarFramesTest, TwoFramesOfOneAddressShareOneDownloadAndOneTexture) {
  auto first = std::make_shared<AvatarHolderH>();
  auto second = std::make_shared<AvatarHolderH>();
  first->setAvatar("a", photo("a.png"));
  second->setAvatar("b", photo("a.png"));
  settle({first, second});
  EXPECT_EQ(server->count("photos/a.png"), 1);
  ASSERT_TRUE(first->avatar()->texture());
  // Compares pointers: the two frames hold the same texture object, and the next check shows that
  // it is the cache's own.
  EXPECT_EQ(first->avatar()->texture(), second->avatar()->texture());
  EXPECT_EQ(first->avatar()->texture(), avatars->getCached(photo("a.png")));
  // One frame going leaves the texture to the other and to the cache.
  first->dispose();
  EXPECT_EQ(second->avatar()->texture(), avatars->getCached(photo("a.png")));
  auto third = std::make_shared<AvatarHolderH>();
  third->setAvatar("c", photo("a.png"));
  // No settle() comes before this check, so the texture has to be in place when setAvatar()
  // returns.
  EXPECT_EQ(third->avatar()->texture(), second->avatar()->texture()) << "answered from memory";
  EXPECT_EQ(server->count("photos/a.png"), 1);
  // A frame disposed while its picture loads hears nothing.
  auto late = std::make_shared<AvatarHolderH>();
  late->setAvatar("d", photo("default.png"));
  // Disposed before the loader starts, so the request is still open at this point.
  late->dispose();
  ASSERT_TRUE(startAndWait(catalogue->loader()));
  // Disposing takes away the frame, not the request: the picture is still downloaded and cached
  // for later frames.
  EXPECT_TRUE(avatars->getCached(photo("default.png")));
  EXPECT_FALSE(late->avatar());
}

// Calls the rule directly, so nothing is downloaded and the addresses need not exist.
TEST_F(AvatarFramesTest, TheAddressRule) {
  network->url = "https://net.example/default.png";
  struct Case {
    // The address as given, and the one that should be used in its place.
    std::string url, fixed;
  } cases[] = {
      {"", "https://net.example/default.png"},
      {"https://a.example/p.png", "https://a.example/p.png"},
      {"https://a.example/p.gif", "https://net.example/default.png"},
      {"https://a.example/p.gif?size=2", "https://net.example/default.png"},
      {"https://img.yahoo.example/p.gif", "https://img.yahoo.example/p.gif"},
      {"https://mbga.example/p.gif", "https://mbga.example/p.gif"},
  };
  // The query in "p.gif?size=2" doesn't hide the gif, which still gives way to the default. The
  // two exempt names are in the host here and in the path in the frame test above; either place
  // lets a gif through.
  for (const Case& c : cases) EXPECT_EQ(AvatarLoader::fixAvatarUrl(c.url), c.fixed) << c.url;
}

}  // namespace
