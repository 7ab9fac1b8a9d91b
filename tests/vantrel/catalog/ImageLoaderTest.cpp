/*
 * Loads pictures by address from a loopback server and checks what ImageLoader shows, how it
 * reports the result and when it lets go of the texture. load() creates a loader whose completion
 * callback appends a line to `calls`, and waitCalls() runs frames until enough lines are there.
 * Loaders of the same address share locks in AssetManager, which decide when a texture may be
 * freed. The last test repeats the picture and lock checks for the image and button classes built
 * on an address.
 */
#include <memory>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "LoopbackServer.h"
#include "display/display/Button.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/ui/ButtonByURL.h"
#include "vantrel/ui/ImageByURL.h"
#include "vantrel/ui/ImageLoader.h"

namespace {

using catalogtest::LoopbackServer;
using vantrel::loader::AssetManager;
using vantrel::ui::ImageLoader;

// A 2 x 2 RGBA picture.
const std::string PNG(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

class ImageLoaderTest : public catalogtest::CatalogTest {
 protected:
  void SetUp() override {
    CatalogTest::SetUp();
    // The server comes before configure(), since its address contains a port that is known only
    // once it runs.
    server = std::make_unique<LoopbackServer>();
    server->answer("misc/crossPromo/a/icon.png", {200, PNG, "image/png"});
    server->answer("misc/broken.png", {200, "no picture here", "image/png"});
    configure(true, true, server->base());
  }
  // Loaders go first, while the asset registry and the server still exist, and the server goes
  // last. Those a test has already disposed are skipped.
  void TearDown() override {
    for (auto& loader : loaders)
      if (!loader->isDisposed()) loader->dispose();
    loaders.clear();
    CatalogTest::TearDown();
    server.reset();
  }

  // A loader whose completions are written to `calls`.
  std::shared_ptr<ImageLoader> load(const std::string& url, float maxWidth = 0, float maxHeight = 0,
                                    ImageLoader::TexturePtr fallback = nullptr) {
    // The callback takes the address by value, so it remains valid after the caller's string is
    // gone. The loader is also kept in `loaders`, which lets a caller ignore the returned pointer
    // without ending the load.
    auto loader = std::make_shared<ImageLoader>(
        url, maxWidth, maxHeight, [this, url](bool ok) { calls.push_back(url + (ok ? " loaded" : " failed")); },
        fallback);
    loaders.push_back(loader);
    return loader;
  }
  // Frames until `count` completions came (or a while passed).
  bool waitCalls(std::size_t count) {
    // Returns false when the limit runs out first. It counts from the start of `calls`, so a test
    // that loads several times clears the list before waiting for one more.
    return pump([&] { return calls.size() >= count; }, 2000);
  }
  // Relative addresses are below the resource address; absolute ones as given.
  std::string icon() const { return "misc/crossPromo/a/icon.png"; }

  std::unique_ptr<LoopbackServer> server;
  std::vector<std::shared_ptr<ImageLoader>> loaders;
  // One line per completion, in the order they came: the address as passed to load(), followed by
  // " loaded" or " failed".
  std::vector<std::string> calls;
};

TEST_F(ImageLoaderTest, AnEmptyAddressLoadsNothingAndNeverCallsBack) {
  auto loader = load("");
  // Runs a good number of frames so that a late callback or request would have time to show up.
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(loader->numChildren(), 0);
  EXPECT_FALSE(loader->getTexture());
  EXPECT_FALSE(AssetManager::hasLocks(""));
  EXPECT_TRUE(server->paths().empty());
  EXPECT_FALSE(vantrel::loader::CoreResourceLoader::getLoader(ImageLoader::LOADER_NAME))
      << "no loader is made for nothing";
}

TEST_F(ImageLoaderTest, SizesAPictureByItsLimitsAndKeepsTheOtherDimension) {
  struct Case {
    float maxWidth, maxHeight, width, height;
  };
  // The picture is 2 x 2 and a limit of 0 means none. With 100 and 0 the width becomes 100 while
  // the height stays 2: the other side is not scaled along.
  const std::vector<Case> cases = {{100, 0, 100, 2}, {0, 30, 2, 30}, {0, 0, 2, 2}, {40, 10, 40, 10}};
  for (const Case& c : cases) {
    calls.clear();
    auto loader = load(server->base() + icon(), c.maxWidth, c.maxHeight);
    // Asked for before the picture has arrived, so the loader has to remember it. The expected
    // pivot of 1 is half the texture's width of 2, even where the image is stretched to 100.
    loader->alignImagePivot("center", "center");
    ASSERT_TRUE(waitCalls(1));
    EXPECT_EQ(calls, (std::vector<std::string>{server->base() + icon() + " loaded"}));
    ASSERT_TRUE(loader->image()) << c.maxWidth << "x" << c.maxHeight;
    EXPECT_EQ(loader->image()->parent(), loader.get());
    EXPECT_FLOAT_EQ(loader->image()->width(), c.width) << c.maxWidth << "x" << c.maxHeight;
    EXPECT_FLOAT_EQ(loader->image()->height(), c.height) << c.maxWidth << "x" << c.maxHeight;
    EXPECT_FLOAT_EQ(loader->image()->pivotX(), 1) << "centred on the texture";
  }
  // The relative form is fetched below the resource address.
  calls.clear();
  load(icon());
  ASSERT_TRUE(waitCalls(1));
  EXPECT_EQ(calls, (std::vector<std::string>{icon() + " loaded"}));
}

TEST_F(ImageLoaderTest, TwoLoadersOfOneAddressKeepTheTextureUntilBothAreDisposed) {
  const std::string url = server->base() + icon();
  auto first = load(url);
  auto second = load(url);
  // Both locks are there before anything has arrived: a loader locks its address when it is
  // created, not when its texture comes.
  EXPECT_EQ(AssetManager::lockCount(url), 2);
  ASSERT_TRUE(waitCalls(2));
  // The test keeps its own pointers, so it can still look at these objects after the loaders have
  // dropped them. A freed texture shows as an empty texture() inside.
  auto firstTexture = first->getTexture();
  auto secondTexture = second->getTexture();
  ASSERT_TRUE(firstTexture && secondTexture);

  first->dispose();
  EXPECT_EQ(AssetManager::lockCount(url), 1);
  EXPECT_FALSE(first->getTexture());
  EXPECT_TRUE(firstTexture->texture()) << "another holder still locks the address";
  EXPECT_TRUE(secondTexture->texture());

  second->dispose();
  EXPECT_FALSE(AssetManager::hasLocks(url));
  EXPECT_FALSE(secondTexture->texture()) << "the last holder frees its texture";
}

TEST_F(ImageLoaderTest, AFailedLoadWithoutFallbackLogsTheWarningLeavesItEmptyAndStillCallsBack) {
  const std::string missing = server->base() + "misc/none.png";
  auto loader = load(missing);
  ASSERT_TRUE(waitCalls(1));
  EXPECT_EQ(calls, (std::vector<std::string>{missing + " failed"})) << "a waiting caller is told";
  // The text is compared as it is logged, so this line and the loader's message have to change
  // together.
  EXPECT_TRUE(logged("ImageLoader failed to load " + missing + ", fallbackTexture isists = false"));
  EXPECT_EQ(loader->numChildren(), 0);
  EXPECT_FALSE(loader->getTexture());

  // With a fallback, the fallback is shown at the given size.
  calls.clear();
  // Four by four pixels with four bytes each, 64 bytes in total.
  std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
  auto fallback = lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(
      host::engine::Texture::fromPixels(4, 4, rgba, host::engine::Texture::RowOrder::TopRowFirst)));
  // The address is still the missing one. The width limit of 50 applies to the fallback too, and
  // its height stays at its own 4.
  auto withFallback = load(missing, 50, 0, fallback);
  ASSERT_TRUE(waitCalls(1));
  EXPECT_TRUE(logged("fallbackTexture isists = true"));
  ASSERT_TRUE(withFallback->image());
  EXPECT_EQ(withFallback->image()->texturePtr(), fallback);
  EXPECT_FLOAT_EQ(withFallback->image()->width(), 50);
  EXPECT_FLOAT_EQ(withFallback->image()->height(), 4);

  // Bytes that are no picture end the same way.
  calls.clear();
  // The server answers this with status 200 and an image type, so the failure comes from reading
  // the bytes and not from the request.
  auto broken = load(server->base() + "misc/broken.png");
  ASSERT_TRUE(waitCalls(1));
  EXPECT_EQ(calls.back(), server->base() + "misc/broken.png failed");
  EXPECT_EQ(broken->numChildren(), 0);
}

TEST_F(ImageLoaderTest, JustLoadTextureCallsBackWithTheTextureButShowsNothing) {
  auto loader = load(server->base() + icon());
  // Set right after creation, before the picture can arrive; the texture is then available through
  // getTexture() but no child is added.
  loader->justLoadTexture(true);
  ASSERT_TRUE(waitCalls(1));
  EXPECT_EQ(calls.back(), server->base() + icon() + " loaded");
  ASSERT_TRUE(loader->getTexture());
  EXPECT_FLOAT_EQ(loader->getTexture()->width(), 2);
  EXPECT_EQ(loader->numChildren(), 0);
}

TEST_F(ImageLoaderTest, APictureArrivingAfterDisposeIsDroppedWithoutACall) {
  const std::string url = server->base() + icon();
  auto loader = load(url);
  // Disposing releases the lock at once, but the request goes on. The test therefore waits until
  // the server was asked and the loader has finished, then runs more frames, before it concludes
  // that no call came.
  loader->dispose();
  EXPECT_FALSE(AssetManager::hasLocks(url));
  auto* images = vantrel::loader::CoreResourceLoader::getLoader(ImageLoader::LOADER_NAME);
  ASSERT_TRUE(images);
  ASSERT_TRUE(pump([&] { return server->count("misc/crossPromo/a/icon.png") == 1 && images->isFinished(); }));
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(loader->numChildren(), 0);
}

TEST_F(ImageLoaderTest, ImageAndButtonByAddressShowTheLoadedPicture) {
  const std::string url = server->base() + icon();
  auto image = std::make_shared<vantrel::ui::ImageByURL>(url);
  auto button = std::make_shared<vantrel::ui::ButtonByURL>(url, true);
  int clicks = 0;
  button->onClickCallback = [&] { ++clicks; };
  // These two objects are not in `loaders`, so the test waits for them directly and disposes them
  // itself at the end.
  ASSERT_TRUE(pump([&] { return image->image() && button->button(); }));
  EXPECT_FLOAT_EQ(image->image()->width(), 2);
  image->alignImagePivot("center", "center");
  EXPECT_FLOAT_EQ(image->image()->pivotX(), 1);
  EXPECT_EQ(button->button()->upState(), button->texture());
  button->button()->dispatchEventWith(lumen::events::Event::TRIGGERED, true);
  EXPECT_EQ(clicks, 1);
  // The image and the button each hold a lock on the shared address, hence 2.
  EXPECT_EQ(AssetManager::lockCount(url), 2);
  image->dispose();
  button->dispose();
  EXPECT_FALSE(AssetManager::hasLocks(url)) << "the inner loaders let go of the address";

}

}  // namespace
