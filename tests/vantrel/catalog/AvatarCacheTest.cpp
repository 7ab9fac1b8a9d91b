/*
 * Checks how the avatar cache fetches pictures by address, shares them among requesters and
 * forgets them, and which picture an avatar view falls back to. A loopback web server supplies the
 * answers and counts the hits, while requesters write what they hear to one shared journal, so the
 * order and number of answers can be compared exactly. Most tests ask first, then start the
 * catalogue's main loader and step frames until it completes, then look at journal, cache and hit
 * counts. Some pictures skip the network and are handed straight to the cache's decode().
 */
#include <memory>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "LoopbackServer.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "host/engine/Texture.h"
#include "vantrel/loader/AvatarCacheLoader.h"
#include "display/display/Image.h"
#include "vantrel/social/SimulatedSocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/ui/map/AvatarLoader.h"

namespace {

using catalogtest::LoopbackServer;
using vantrel::loader::AvatarCacheLoader;

// A 2 x 2 RGBA picture.
const std::string PNG(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

// A view waiting for a photo: what it was told, in one log shared by all.
class Requester : public vantrel::loader::resourceDecoders::IResourceDecoder {
 public:
  // The journal is held by reference, so it has to outlive the requester; as a member of the test
  // fixture it stays until after TearDown.
  Requester(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}

  void decode(const foundation::Value& item, const std::string& url) override {
    // Kept so that tests can compare pointers: equal textures mean one shared object, not two
    // pictures that look alike.
    texture = item.as<lumen::textures::LumenTexture>();
    _journal.push_back(_name + " got " + url);
  }
  void failed(const std::string& url) override { _journal.push_back(_name + " failed " + url); }
  bool isInstantCompletion() const override { return true; }
  bool isCompleted() const override { return true; }
  foundation::events::IEventDispatcher* getEventDispatcher() override { return nullptr; }

  std::shared_ptr<lumen::textures::LumenTexture> texture;

 private:
  std::string _name;
  std::vector<std::string>& _journal;
};

class AvatarCacheTest : public catalogtest::CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    // The server has to stand before configure() below, because its base address becomes the
    // resource base.
    server = std::make_unique<LoopbackServer>();
    server->answer("photos/a.png", {200, PNG, "image/png"});
    server->answer("photos/b.png", {200, PNG, "image/png"});
    server->answer("photos/text.png", {200, "no picture here", "image/png"});
    configure(true, true, server->base());
    catalogue = catalogtest::TestCatalogue::make();
    // Not owned here: CatalogTest::TearDown calls destroy() on this shared instance.
    avatars = AvatarCacheLoader::getInstance();
  }
  void TearDown() override {
    // The loaders are stopped while the server still stands; the other order would take the server
    // away from under a running download.
    CatalogTest::TearDown();
    server.reset();
  }

  std::shared_ptr<Requester> requester(const std::string& name) { return std::make_shared<Requester>(name, journal); }
  // The server keys its answers by the path after its base, so photo("a.png") reaches the answer
  // registered as "photos/a.png".
  std::string photo(const std::string& name) const { return server->base() + "photos/" + name; }
  // Runs the main loader until every photo asked for has its answer.
  void run() { ASSERT_TRUE(startAndWait(catalogue->loader())); }

  std::unique_ptr<LoopbackServer> server;
  AvatarCacheLoader* avatars = nullptr;
  std::vector<std::string> journal;
};

TEST_F(AvatarCacheTest, OneDownloadServesEveryRequesterFirstCallerFirstThenAnswersFromMemory) {
  const std::string url = photo("a.png");
  auto first = requester("first");
  auto second = requester("second");
  avatars->loadImage(url, first);
  avatars->loadImage(url, second);
  // A request without a requester is allowed: it adds no line to the journal and no second
  // download.
  avatars->loadImage(url, nullptr);
  EXPECT_TRUE(journal.empty()) << "nothing loads before the main loader starts";
  EXPECT_TRUE(avatars->isPending(url));
  run();

  EXPECT_EQ(server->count("photos/a.png"), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"first got " + url, "second got " + url}));
  ASSERT_TRUE(first->texture);
  // Compares the pointers, so a second decode of the same bytes would fail here even though the
  // picture is equal.
  EXPECT_EQ(first->texture, second->texture);
  EXPECT_EQ(first->texture->width(), 2);
  EXPECT_EQ(avatars->countInCache(), 1u);
  EXPECT_FALSE(avatars->isPending(url));

  auto late = requester("late");
  avatars->loadImage(url, late);
  // There is no run() between the call and this check, so the answer has to come before
  // loadImage() returns.
  EXPECT_EQ(journal.back(), "late got " + url) << "a cached photo is answered inside the call";
  EXPECT_EQ(late->texture, first->texture);
  EXPECT_EQ(server->count("photos/a.png"), 1);
}

TEST_F(AvatarCacheTest, AFailureIsToldToEveryWaitingRequesterAndTheNextCallTriesAgain) {
  const std::string url = photo("missing.png");
  // The test keeps no pointer to this requester, so it has to be kept alive behind loadImage()
  // until the answer comes.
  avatars->loadImage(url, requester("first"));
  avatars->loadImage(url, requester("second"));
  run();
  EXPECT_EQ(journal, (std::vector<std::string>{"first failed " + url, "second failed " + url}));
  EXPECT_EQ(avatars->countInCache(), 0u);
  EXPECT_FALSE(avatars->isPending(url));
  EXPECT_TRUE(vantrel::services::ConnectDialog::offers().empty()) << "a photo never asks the player to retry";

  server->answer("photos/missing.png", {200, PNG, "image/png"});
  avatars->loadImage(url, requester("again"));
  run();
  // Two hits: the failed download and the repeat. Had the failure been remembered, the count would
  // have stayed at 1.
  EXPECT_EQ(server->count("photos/missing.png"), 2);
  EXPECT_EQ(journal.back(), "again got " + url);
  EXPECT_EQ(avatars->countInCache(), 1u);
}

TEST_F(AvatarCacheTest, SomethingThatIsNoPictureIsLoggedAndRefused) {
  // Downloaded: the bytes do not decode.
  const std::string url = photo("text.png");
  avatars->loadImage(url, requester("view"));
  run();
  EXPECT_EQ(journal, (std::vector<std::string>{"view failed " + url}));
  EXPECT_EQ(avatars->countInCache(), 0u);

  // Handed over as something other than a picture.
  const std::string other = photo("b.png");
  avatars->loadImage(other, requester("other"));
  // Stands in for the loader's delivery, with a string where a texture is expected. No run() is
  // needed, as the waiting requester is told within this call.
  avatars->decode(foundation::Value("no picture"), other);
  EXPECT_EQ(journal.back(), "other failed " + other);
  EXPECT_TRUE(logged("AvatarCacheLoader texture is null " + other + " data:no picture"));
  EXPECT_EQ(avatars->countInCache(), 0u);
  EXPECT_FALSE(avatars->isPending(other));
}

TEST_F(AvatarCacheTest, UnloadAllWhileAPhotoLoadsKeepsTheRequestForTheNewCache) {
  avatars->loadImage(photo("a.png"), nullptr);
  run();
  auto old = avatars->getCached(photo("a.png"));
  // Shows that a.png really was cached, so its absence at the end is the work of unloadAll().
  ASSERT_TRUE(old);

  const std::string url = photo("b.png");
  avatars->loadImage(url, requester("view"));
  // Falls between request and delivery: the cached a.png goes, while the request for b.png and its
  // requester stay.
  avatars->unloadAll();
  EXPECT_EQ(avatars->countInCache(), 0u);
  EXPECT_TRUE(avatars->isPending(url));
  run();
  EXPECT_EQ(journal, (std::vector<std::string>{"view got " + url}));
  // Counts b.png alone; a surviving a.png would make it 2.
  EXPECT_EQ(avatars->countInCache(), 1u);
  EXPECT_TRUE(avatars->getCached(url));
  EXPECT_FALSE(avatars->getCached(photo("a.png")));
}

TEST_F(AvatarCacheTest, OnlyWebAddressesAreFetched) {
  // The address of a photo the server does have, but without a scheme. If the loader completed
  // such an address by itself, the request would show up in server->hits().
  const std::string local = "127.0.0.1:" + std::to_string(server->port()) + "/photos/a.png";
  const std::vector<std::string> refused = {
      "file:///etc/passwd", "ftp://" + local,    "photos/a.png",        "lumenLibs/fonts.zip",
      "//" + local,         "x?http://" + local, "javascript:alert(1)",
  };
  for (const std::string& url : refused) {
    // Emptied for each address so that one refusal is the whole journal. After the loop the last
    // refusal is still there, which is why the empty address below leaves the size at 1.
    journal.clear();
    avatars->loadImage(url, requester("view"));
    EXPECT_EQ(journal, (std::vector<std::string>{"view failed " + url})) << url;
    EXPECT_FALSE(avatars->isPending(url)) << url;
  }
  avatars->loadImage("", requester("silent"));
  EXPECT_EQ(journal.size(), 1u) << "an empty address gets no answer";

  auto* loader = catalogue->loader();
  // Looked at before the loader starts, while anything wrongly queued would still be in one of the
  // three sources.
  EXPECT_TRUE(catalogtest::queued(loader->networkLoader()).empty());
  EXPECT_TRUE(catalogtest::queued(loader->embedLoader()).empty());
  EXPECT_TRUE(catalogtest::queued(loader->localLoader()).empty());
  loader->start();
  // Steps a fixed 50 frames of 0.01 s, half a second on the loader's clock, rather than waiting
  // for a completion that an empty queue need not bring.
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_TRUE(server->hits().empty());
}

TEST_F(AvatarCacheTest, UnloadFromCacheForgetsOnePhotoAndGetAvatarsSkipsTheDefaultOne) {
  vantrel::social::SocialApi::setInstance(nullptr);
  const std::string defaultAvatar = vantrel::social::SocialApi::getInstance()->defaultAvatar();
  // The photos go straight into the cache without a download. The default one arrives between the
  // others, so the check below shows both that it is skipped and that a.png still comes before
  // b.png.
  for (const std::string& url : {photo("a.png"), defaultAvatar, photo("b.png")}) catalogtest::arrivePhoto(url);
  EXPECT_EQ(avatars->countInCache(), 3u);
  EXPECT_EQ(avatars->getAvatars(10, false).size(), 3u);
  const auto friends = avatars->getAvatars(10, true);
  EXPECT_EQ(friends, (std::vector<AvatarCacheLoader::TexturePtr>{avatars->getCached(photo("a.png")),
                                                                 avatars->getCached(photo("b.png"))}));
  // The first argument is an upper limit: 10 gave all 3 photos above, 1 gives one of the two
  // friends, and 0 gives none.
  EXPECT_EQ(avatars->getAvatars(1, true).size(), 1u);
  EXPECT_TRUE(avatars->getAvatars(0, false).empty());

  avatars->unloadFromCache(photo("a.png"));
  // An address that was not cached changes nothing, so the count goes from 3 to 2 and not lower.
  avatars->unloadFromCache(photo("never.png"));
  EXPECT_EQ(avatars->countInCache(), 2u);
  EXPECT_FALSE(avatars->getCached(photo("a.png")));
}

}  // namespace

namespace {

// A network whose default avatar is a photo of the test server.
// Runs the loader while one of the avatars' photos is still on its way.
#define SETTLE(...)                                                              \
  for (int round = 0; round < 4; ++round) {                                      \
    bool waiting = false;                                                        \
    for (const std::string& url : {__VA_ARGS__}) waiting |= avatars->isPending(url); \
    if (!waiting) break;                                                         \
    run();                                                                       \
  }

// Replaces just the default avatar's address; the rest of the network's behaviour stays that of
// the simulated one.
class DefaultPhotoNetwork : public vantrel::social::SimulatedSocialApi {
 public:
  explicit DefaultPhotoNetwork(std::string url) : _url(std::move(url)) {}
  std::string defaultAvatar() const override { return _url; }

 private:
  std::string _url;
};

TEST_F(AvatarCacheTest, AnAvatarShowsItsPhotoAtItsSizeElseTheNetworksDefaultElseTheNoConnectionIcon) {
  vantrel::social::SocialApi::setInstance(std::make_shared<DefaultPhotoNetwork>(photo("b.png")));
  struct Offline {
    // Runs on leaving the test, even when an ASSERT returns early from the loop.
    ~Offline() { vantrel::social::SocialApi::setInstance(nullptr); }
  } offline;
  struct Case {
    const char* name;
    std::string url;
    std::string shown;
  } cases[] = {
      {"its photo", photo("a.png"), photo("a.png")},
      {"a missing photo: the default", photo("gone.png"), photo("b.png")},
      {"not a web address: the default", "file:///etc/passwd", photo("b.png")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int completions = 0;
    auto avatar = std::make_shared<vantrel::ui::map::AvatarLoader>(c.url, 100, 100, [&] { ++completions; });
    // The default is asked for after the first photo has failed, so one run may not be enough. In
    // the third case b.png is already cached from the second, so nothing is pending and the loader
    // isn't started.
    SETTLE(c.url, photo("b.png"));
    EXPECT_EQ(avatar->shown(), c.shown);
    // One completion even when the first address failed: the failure leads on to the default and
    // isn't reported as an end of its own.
    EXPECT_EQ(completions, 1);
    ASSERT_NE(avatar->picture(), nullptr);
    // The served picture is 2 x 2, so 100 shows that it was stretched to the size asked for.
    EXPECT_FLOAT_EQ(avatar->picture()->width(), 100);
    EXPECT_FLOAT_EQ(avatar->picture()->height(), 100);
    avatar->dispose();
  }
  // Without a default that loads, the icon stands in; a disposed avatar hears nothing more.
  server->answer("photos/b.png", {404, "", "text/plain"});
  // The cases above left b.png in the cache; without this it would be answered from memory and the
  // 404 would not be seen.
  avatars->unloadAll();
  int completions = 0;
  auto avatar = std::make_shared<vantrel::ui::map::AvatarLoader>(photo("gone.png"), 50, 50, [&] { ++completions; });
  SETTLE(photo("gone.png"), photo("b.png"));
  EXPECT_EQ(avatar->shown(), vantrel::ui::map::AvatarLoader::NO_CONNECTION_TEXTURE);
  EXPECT_EQ(completions, 1);
  auto late = std::make_shared<vantrel::ui::map::AvatarLoader>(photo("a.png"), 50, 50, [&] { ++completions; });
  late->dispose();
  SETTLE(photo("a.png"));
  // Both avatars share this counter, so 1 means that the disposed one added nothing although its
  // photo was still loaded.
  EXPECT_EQ(completions, 1);
}

#undef SETTLE

}  // namespace
