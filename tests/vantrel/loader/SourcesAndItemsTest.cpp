/*
 * Drives the coroutine scheduler and the three item loaders (network, local storage, built-in
 * resources) one frame at a time and checks what their items end up holding. A test builds a
 * RequestData with request(), hands it to a loader through addLoadItem, and calls start with a
 * limit before frames are advanced. Network traffic is answered by a transport set on HttpClient,
 * while the other two loaders read files that the test writes first. Errors arrive as events, so
 * errorOf has to be attached before the frames that may raise them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "LoaderFixture.h"
#include "foundation/events/ErrorEvent.h"
#include "display/textures/NativeTextureWrapper.h"
#include "host/engine/Png.h"
#include "host/engine/Texture.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/nativeLoaders/NativeEmbedLoader.h"
#include "vantrel/loader/nativeLoaders/NativeLocalLoader.h"
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"
#include "vantrel/net/RequestData.h"

using foundation::Value;
using vantrel::loader::nativeLoaders::guessType;
using vantrel::loader::nativeLoaders::ILoadingItem;
using vantrel::loader::nativeLoaders::LocalResourceManager;
using vantrel::loader::nativeLoaders::NativeEmbedLoader;
using vantrel::loader::nativeLoaders::NativeLocalLoader;
using vantrel::loader::nativeLoaders::NativeNetworkLoader;
using vantrel::loader::nativeLoaders::ResourceLoadParams;
using vantrel::net::RequestData;
using vantrel::services::CoroutineScheduler;
using vantrel::services::Yield;

namespace {

class SourcesAndItemsTest : public loadertest::LoaderTest {
 protected:
  // The path serves twice: inside the URL and as localUrl, the name under which the tests store
  // cached and built-in files. The v=2 query agrees with the "2" passed to saveOrUpdateFile.
  // Leaving type empty lets the extension decide the kind.
  std::shared_ptr<RequestData> request(const std::string& path, std::optional<std::string> type = std::nullopt) {
    auto r = std::make_shared<RequestData>("http://res.test/" + path + "?v=2");
    r->localUrl = path;
    r->libData = std::make_shared<ResourceLoadParams>();
    r->libData->type = type;
    return r;
  }
  // The item's last error text, or "" while it has none.
  std::string& errorOf(ILoadingItem& item) {
    // The listener writes through this reference long after the call returns. That works because
    // std::map never moves its elements on insertion, so later errorOf calls leave earlier
    // references valid; a container that relocates its elements would break them.
    auto& text = errors[&item];
    listeners.push_back(foundation::events::EventListener::lambda(
        [&text](foundation::events::Event& e) { text = static_cast<foundation::events::ErrorEvent&>(e).text; }));
    item.addEventListener("error", listeners.back());
    return text;
  }
  // Being a fixture member, this outlives the loaders and items declared inside a test body, so an
  // error raised while those are torn down still has a string to write to.
  std::map<ILoadingItem*, std::string> errors;
  std::vector<foundation::events::EventListener> listeners;
};

// Trace by update(frame, seconds): frame 1 runs a0; frame 2 runs inner0, then a1, which waits half
// a second from 1.1; frame 3 at 1.4 runs nothing; frame 4 at 1.6 runs inner1 and a2; frame 5 runs
// a3, which ends the outer routine.
TEST_F(SourcesAndItemsTest, SchedulerStepsEachRoutineAtTheNextUpdateAfterItsWait) {
  auto& scheduler = CoroutineScheduler::instance();
  std::vector<std::string> steps;
  int a = 0;
  // Lives outside the routine because a later step waits on it and the test reads its finished
  // flag after the routine has moved on.
  std::shared_ptr<vantrel::services::CoroutineNode> inner;
  CoroutineScheduler::StartCoroutine([&]() -> std::optional<Yield> {
    steps.push_back("a" + std::to_string(a));
    // The counter moves on before the case runs, so the next resume enters the following case. A
    // returned Yield says when to resume, and nullopt ends the routine.
    switch (a++) {
      case 0:
        // Started from inside a step: first stepped one update later.
        inner = CoroutineScheduler::StartCoroutine([&, n = 0]() mutable -> std::optional<Yield> {
          steps.push_back("inner" + std::to_string(n));
          // The first step runs in frame 2, so a wait of two frames resumes it in frame 4,
          // skipping frame 3.
          if (n++ == 0) return Yield::waitFrames(2);
          return std::nullopt;
        });
        return Yield::none();
      case 1:
        return Yield::waitSeconds(0.5);
      case 2:
        // The inner routine has already ended earlier in this same update, yet the wait still
        // costs one update: a3 comes in frame 5, not in frame 4.
        return Yield::waitFor(inner);
      default:
        return std::nullopt;
    }
  });
  // Starting a routine runs none of its code; the first step waits for an update.
  EXPECT_TRUE(steps.empty());
  scheduler.update(1, 1.0);
  EXPECT_EQ(steps, (std::vector<std::string>{"a0"}));
  scheduler.update(2, 1.1);  // a waited one frame; inner steps first (newest first)
  EXPECT_EQ(steps, (std::vector<std::string>{"a0", "inner0", "a1"}));
  scheduler.update(3, 1.4);
  scheduler.update(4, 1.6);  // inner resumes at frame 4 and ends; a's half second is over
  EXPECT_EQ(steps, (std::vector<std::string>{"a0", "inner0", "a1", "inner1", "a2"}));
  EXPECT_TRUE(inner->finished);
  scheduler.update(5, 1.7);
  EXPECT_EQ(steps.back(), "a3");
  EXPECT_FALSE(scheduler.HasCoroutines());

  // This routine would yield forever, so it can end only by being stopped. It is stopped before
  // its first update, and the last step staying "a3" shows that its body never ran.
  CoroutineScheduler::StartCoroutine([&]() -> std::optional<Yield> {
    steps.push_back("stopped");
    return Yield::none();
  });
  scheduler.StopAllCoroutines();
  scheduler.update(6, 1.8);
  EXPECT_EQ(steps.back(), "a3");
}

TEST_F(SourcesAndItemsTest, NothingLoadsBeforeStartAndMinusOneLiftsTheLimit) {
  int sent = 0;
  // The stalled requests stay open, so the active count is not lowered by finished downloads and
  // shows how many items were started together.
  host::net::HttpClient::setTransport([&](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
    ++sent;
    return std::make_shared<loadertest::StalledRequest>(std::move(spec));
  });
  NativeNetworkLoader source("n");
  // A source without items counts as finished with full progress, so callers waiting on an empty
  // source do not hang.
  EXPECT_TRUE(source.isAllFinished());
  EXPECT_EQ(source.getProgress(), 1);
  for (int i = 0; i < 9; ++i) source.addLoadItem(request("f" + std::to_string(i) + ".zip"));
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(sent, 0);
  // Queued items already count as loading, although start has not been called and nothing was
  // sent.
  EXPECT_TRUE(source.isLoading());
  source.start(-1);
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(sent, 9);
  EXPECT_EQ(source.activeCount(), 9u);

  // loadNow starts the items of an id past the limit.
  NativeNetworkLoader limited("m");
  // With a limit of 1, a.zip takes the single slot and b.zip has to wait. loadNow then raises the
  // active count to 2 without ending the first item.
  limited.start(1);
  limited.addLoadItem(request("a.zip"));
  auto urgent = limited.addLoadItem(request("b.zip"));
  urgent->id("urgent");
  limited.loadNow("urgent");
  EXPECT_EQ(limited.activeCount(), 2u);
  EXPECT_TRUE(urgent->isLoading());
  source.removeAll();
  limited.removeAll();
}

TEST_F(SourcesAndItemsTest, ABuiltInBundleArrivesAfterItsSimulatedProgress) {
  // The list maps a request's local path to built-in resources. An entry with "files" describes a
  // bundle of named members under a common path, while the "file" entry names one resource, here
  // one that does not exist.
  write(pack + "/Embed/embed_resources",
        R"({"gfx/ui.zip": {"resource_path": "Ui/", "files": {"atlas.xml": "atlas"}},
            "gone.json": {"type": "file", "resource_path": "Nothing/here"}})");
  // Has to follow the write, so that the loader works from the list just written and not from one
  // read earlier.
  resetLists();
  NativeEmbedLoader source("e");
  source.start(5);
  auto bundle = source.addLoadItem(request("gfx/ui.zip"));
  auto gone = source.addLoadItem(request("gone.json"));
  std::string& goneError = errorOf(*gone);
  int progress = 0;
  auto counter = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++progress; });
  bundle->addEventListener("progress", counter);
  ASSERT_TRUE(framesUntil([&] { return source.isAllFinished(); }, 3000, 0.011));
  // A range and not an exact number, because the count of progress events depends on how the frame
  // times fall against the simulated steps.
  EXPECT_GE(progress, 24);
  EXPECT_LE(progress, 26);
  EXPECT_TRUE(std::dynamic_pointer_cast<vantrel::loader::IAssetWrapper>(bundle->content().asObject()));
  EXPECT_EQ(bundle->httpStatus(), 200);
  EXPECT_EQ(goneError, "Cant load gone.json. Game resources are damaged or missed");
  // A missing built-in resource is final: the item reports its error and still counts as loaded.
  // Otherwise isAllFinished above would never become true. The local loader differs, leaving a
  // failed item unloaded.
  EXPECT_TRUE(gone->isLoaded());
}

TEST_F(SourcesAndItemsTest, CachedCopiesAreReadByKindAndSoundsAreRefused) {
  LocalResourceManager::saveOrUpdateFile("a.json", "{}", "2");
  LocalResourceManager::saveOrUpdateFile("s.mp3", "ID3", "2");
  LocalResourceManager::saveOrUpdateFile("p.png", "not a picture", "2");
  NativeLocalLoader source("l");
  source.start(5);
  auto text = source.addLoadItem(request("a.json"));
  auto sound = source.addLoadItem(request("s.mp3"));
  auto picture = source.addLoadItem(request("p.png"));
  auto missing = source.addLoadItem(request("m.json"));
  std::string& soundError = errorOf(*sound);
  std::string& pictureError = errorOf(*picture);
  std::string& missingError = errorOf(*missing);
  // Waits for the three errors and not for isAllFinished, which stays false here because failed
  // reads are taken up again.
  ASSERT_TRUE(framesUntil([&] { return !soundError.empty() && !pictureError.empty() && !missingError.empty(); }));
  EXPECT_EQ(text->content().asString(), "{}");
  EXPECT_EQ(soundError, "Sounds from local storage not supported");
  EXPECT_EQ(pictureError, "Failed to decode image p.png");
  EXPECT_FALSE(missingError.empty());
  // A failed read is neither loaded nor loading, so the source tries it again.
  EXPECT_FALSE(sound->isLoaded());
  EXPECT_FALSE(source.isAllFinished());
  source.removeAll();
}

// Makes a one-colour picture with four bytes per pixel, so 3 by 2 needs 24 bytes. The result is
// copied by iterator range because PNG data contains zero bytes, at which a C string conversion
// would stop.
std::string pngBytes(int width, int height) {
  host::engine::Png::Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<std::size_t>(width * height * 4), 200);
  const auto bytes = host::engine::Png::encode(image);
  return std::string(bytes.begin(), bytes.end());
}

// The three origins deliver widths 3, 4 and 5, so a picture that came from the wrong loader shows
// up as a wrong number.
TEST_F(SourcesAndItemsTest, PicturesArriveAsTexturesFromEveryOrigin) {
  host::net::HttpClient::setTransport([](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
    return std::make_shared<loadertest::ReadyRequest>(std::move(spec), 200, "", pngBytes(3, 2));
  });
  LocalResourceManager::saveOrUpdateFile("cached.png", pngBytes(4, 4), "2");
  write(pack + "/Embed/embed_resources", R"({"built.png": {"type": "file", "resource_path": "Res/pic"}})");
  write(pack + "/Res/pic.png", pngBytes(5, 1));
  // The companion with the _a suffix supplies the alpha texture that is checked at the end; the
  // list names just the main picture.
  write(pack + "/Res/pic_a.png", pngBytes(5, 1));
  resetLists();
  NativeNetworkLoader network("n");
  NativeLocalLoader local("l");
  NativeEmbedLoader embed("e");
  for (vantrel::loader::nativeLoaders::NativeLoaderBase* source :
       std::initializer_list<vantrel::loader::nativeLoaders::NativeLoaderBase*>{&network, &local, &embed})
    source->start(5);
  auto downloaded = network.addLoadItem(request("http.png"));
  auto cached = local.addLoadItem(request("cached.png"));
  auto built = embed.addLoadItem(request("built.png"));
  ASSERT_TRUE(framesUntil([&] { return network.isAllFinished() && local.isAllFinished() && embed.isAllFinished(); }));
  // Gives -1 when the content is not a texture wrapper, so a wrong kind fails the comparison
  // instead of dereferencing null.
  auto width = [](const std::shared_ptr<ILoadingItem>& item) {
    auto wrapper = item->content().as<lumen::textures::NativeTextureWrapper>();
    return wrapper ? wrapper->mainTex()->width() : -1;
  };
  EXPECT_EQ(width(downloaded), 3);
  EXPECT_EQ(width(cached), 4);
  EXPECT_EQ(width(built), 5);
  EXPECT_TRUE(built->content().as<lumen::textures::NativeTextureWrapper>()->alphaTex());
  lumen::textures::NativeTextureWrapper::destroyAllTextures();
}

TEST_F(SourcesAndItemsTest, TheKindComesFromTheForcedTypeElseTheExtension) {
  // The first row covers two rules: the extension is matched without regard to case, and the query
  // is ignored, so ".zip" after the question mark does not make it binary. Unlisted, absent or
  // empty extensions fall back to text, which is why a.jpeg is text while a.jpg is an image.
  const std::pair<const char*, const char*> cases[] = {
      {"http://x/a/B.PNG?v=3.zip", "image"}, {"a.jpg", "image"}, {"a.jpeg", "text"},   {"a.json", "text"},
      {"snd/a.mp3", "sound"},                {"a.ogg", "sound"}, {"lib.zip", "binary"}, {"old.swf", "binary"},
      {"noextension", "text"},               {"a.", "text"},
  };
  for (const auto& [url, kind] : cases) EXPECT_EQ(guessType(RequestData(url)), kind) << url;
  RequestData forced("a.zip");
  // The requests in the table set no libData, so guessType has to cope without it. Here the forced
  // type wins over .zip, which alone would give "binary".
  forced.libData = std::make_shared<ResourceLoadParams>();
  forced.libData->type = "image";
  EXPECT_EQ(guessType(forced), "image");
}

}  // namespace
