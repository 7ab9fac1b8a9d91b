#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "LoaderFixture.h"
#include "foundation/errors/Error.h"
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"

using foundation::Value;
using vantrel::loader::CoreResourceLoader;
using vantrel::loader::nativeLoaders::LocalResourceManager;
using vantrel::loader::nativeLoaders::ResourceLoadParams;
using vantrel::services::ConnectDialog;

namespace {

class CoreResourceLoaderTest : public loadertest::LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    // The lambda captures this, so it must not outlive the fixture; LoaderTest::TearDown clears
    // the transport. Tests may change failing in the middle of a load because the flag is read for
    // each request.
    host::net::HttpClient::setTransport([this](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
      sent.push_back(spec.url);
      if (failing) return std::make_shared<loadertest::ReadyRequest>(std::move(spec), 0, "Could not connect", "");
      // The body repeats the URL, so a decoder's record shows which download delivered it.
      // std::move is only a cast here: make_shared takes references, so the string is built from
      // the intact spec before the request takes it over.
      return std::make_shared<loadertest::ReadyRequest>(std::move(spec), 200, "", "net:" + spec.url);
    });
  }
  // The caller keeps the pointer because the loader rewrites flag on this same object, and the
  // tests read it back to see which source was chosen. Every item is called "id" unless the test
  // changes libId.
  std::shared_ptr<ResourceLoadParams> params(const std::string& flag, const std::shared_ptr<loadertest::RecordingDecoder>& decoder) {
    auto p = std::make_shared<ResourceLoadParams>();
    p->libId = "id";
    p->flag = flag;
    p->addDecoder(decoder);
    return p;
  }
  // isFinished alone does not tell how the load ended, so this also waits for one of the two
  // outcomes: a complete event or an offer to retry. A false result means the frame limit ran out
  // first.
  bool settled(CoreResourceLoader& loader, loadertest::LoaderEvents& events) {
    return framesUntil([&] { return loader.isFinished() && (events.completes > 0 || !ConnectDialog::offers().empty()); });
  }

  bool failing = false;
  std::vector<std::string> sent;
};

// Three items fail to download and differ only in the copies they have: a has a cached copy at
// version 1, b a built-in one at version 1, c none. Both copies are older than the configured
// version 2 and are still accepted.
TEST_F(CoreResourceLoaderTest, AFailedDownloadTakesAnyCachedCopyThenTheBuiltInOneElseWaitsForTheRetry) {
  failing = true;
  LocalResourceManager::saveOrUpdateFile("a.json", "cache-old", "1");
  builtIn({{"b.json", "1"}});
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto decoder = std::make_shared<loadertest::RecordingDecoder>();
  auto a = params("FORCE_NETWORK", decoder), b = params("FORCE_NETWORK", decoder), c = params("FORCE_NETWORK", decoder);
  c->libId = "c";
  loader.addLibWithParams("a.json", a);
  loader.addLibWithParams("b.json", b);
  loader.addLibWithParams("c.json", c);
  loader.start();
  ASSERT_TRUE(settled(loader, events)) << allLog();

  // The old cached copy and the built-in copy answer; nobody asks the player about them.
  EXPECT_EQ(a->flag, "FORCE_LOCAL");
  EXPECT_EQ(b->flag, "FORCE_EMBED");
  EXPECT_THAT(decoder->decoded, ::testing::UnorderedElementsAre("cache-old", "embed"));
  // Each failed download is reported to the decoder, even when a copy answers afterwards: a and b
  // both appear as "id", c under its own name.
  EXPECT_THAT(decoder->failedIds, ::testing::UnorderedElementsAre("id", "id", "c"));
  EXPECT_EQ(events.completes, 0);
  ASSERT_EQ(ConnectDialog::offers().size(), 1u);
  EXPECT_EQ(loader.errorItemCount(), 1u);
  EXPECT_NE(allLog().find("Can't load item c.json from network"), std::string::npos);

  // The player retries once the server answers again: only c is fetched anew.
  failing = false;
  // Forget the first round's URLs, so that the list below holds the retry's requests alone.
  sent.clear();
  ASSERT_TRUE(ConnectDialog::answer(true));
  ASSERT_TRUE(framesUntil([&] { return events.completes == 1; }));
  EXPECT_EQ(sent, (std::vector<std::string>{"http://res.test/c.json?v=2"}));
  EXPECT_EQ(decoder->decoded.back(), "net:http://res.test/c.json?v=2");
  EXPECT_EQ(loader.errorItemCount(), 0u);
  EXPECT_TRUE(ConnectDialog::offers().empty());
}

// With no copy anywhere, AUTO goes to the network and fails. Declining the offer gives one cancel,
// no complete, and an emptied error list.
TEST_F(CoreResourceLoaderTest, DecliningTheRetryCancelsTheLoad) {
  failing = true;
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto decoder = std::make_shared<loadertest::RecordingDecoder>();
  loader.addLibWithParams("c.json", params("AUTO", decoder));
  loader.start();
  ASSERT_TRUE(settled(loader, events));
  ASSERT_TRUE(ConnectDialog::answer(false));
  EXPECT_EQ(events.cancels, 1);
  EXPECT_EQ(events.completes, 0);
  EXPECT_EQ(loader.errorItemCount(), 0u);
}

TEST_F(CoreResourceLoaderTest, ForceNetworkOfflineStaysAutomaticForTheRetry) {
  failing = true;
  // The connection flag and the transport are separate switches. The flag makes the loader give up
  // FORCE_NETWORK for AUTO, and failing makes the download that c still needs fail; both are
  // turned back before the retry.
  vantrel::app::InternetExtension::setConnectionAvaliable(false);
  LocalResourceManager::saveOrUpdateFile("a.json", "cache-old", "1");
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto decoder = std::make_shared<loadertest::RecordingDecoder>();
  auto a = params("FORCE_NETWORK", decoder);
  auto c = params("FORCE_NETWORK", decoder);
  loader.addLibWithParams("a.json", a);
  loader.addLibWithParams("c.json", c);
  loader.start();
  ASSERT_TRUE(settled(loader, events));
  EXPECT_EQ(a->flag, "AUTO");  // the old cached copy, read offline without a download
  EXPECT_EQ(c->flag, "AUTO");
  EXPECT_EQ(decoder->decoded, (std::vector<std::string>{"cache-old"}));

  // Back online, the retry still decides automatically: c has no copy, so it downloads.
  vantrel::app::InternetExtension::setConnectionAvaliable(true);
  failing = false;
  ConnectDialog::answer(true);
  ASSERT_TRUE(framesUntil([&] { return events.completes == 1; }));
  EXPECT_EQ(c->flag, "AUTO");
  EXPECT_EQ(decoder->decoded.back(), "net:http://res.test/c.json?v=2");
}

TEST_F(CoreResourceLoaderTest, IgnoredErrorsNeverHoldUpComplete) {
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto decoder = std::make_shared<loadertest::RecordingDecoder>();
  // Takes the place of the transport from SetUp, so sent stays empty in this test.
  host::net::HttpClient::setTransport([](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
    // Worked out before the spec is moved into the request.
    const bool photo = spec.url.find("photo") != std::string::npos;
    return std::make_shared<loadertest::ReadyRequest>(std::move(spec), photo ? 404 : 200, "", photo ? "" : "ok");
  });
  // The photo's 404 still reaches the decoder as a failure for "friend", but it neither raises an
  // offer nor delays complete.
  loader.addPhoto("https://cdn.test/photo.jpg", "friend", decoder);
  loader.addLib("x.json", "x", decoder);
  loader.start();
  EXPECT_EQ(loader.networkLoader()->maxConnections(), CoreResourceLoader::MAX_CONNECTIONS);
  ASSERT_TRUE(framesUntil([&] { return events.completes > 0; }));
  EXPECT_EQ(events.completes, 1);
  EXPECT_TRUE(ConnectDialog::offers().empty());
  EXPECT_EQ(decoder->decoded, (std::vector<std::string>{"ok"}));
  EXPECT_EQ(decoder->failedIds, (std::vector<std::string>{"friend"}));
  EXPECT_NE(allLog().find("Item has ignoreErrors flag. Skipping"), std::string::npos);
}

TEST_F(CoreResourceLoaderTest, ARepeatedRequestSharesTheItemAndItsDecodersDecodeAgain) {
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto first = std::make_shared<loadertest::RecordingDecoder>();
  auto second = std::make_shared<loadertest::RecordingDecoder>();
  auto item = loader.addLib("x.json", "x", first, "FORCE_NETWORK");
  loader.start();
  ASSERT_TRUE(framesUntil([&] { return events.completes == 1; }));
  // No frame runs between this call and the size checks, so the decoding happens inside addLib.
  // The first decoder goes from one to two results, the newcomer gets its first, and the single
  // download serves both.
  EXPECT_EQ(loader.addLib("x.json", "x", second, "FORCE_NETWORK"), item);
  EXPECT_EQ(first->decoded.size(), 2u);
  EXPECT_EQ(second->decoded.size(), 1u);
  EXPECT_EQ(sent.size(), 1u);
  // The source reports again a little later without reading anything.
  ASSERT_TRUE(framesUntil([&] { return events.completes == 2; }));
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(CoreResourceLoaderTest, OnlyAMobileBuildWritesTheCache) {
  for (bool mobile : {false, true}) {
    SCOPED_TRACE(mobile);
    // Both passes start from an empty cache. The folder goes first and the lists are reset after
    // it, so no list still describes deleted files.
    host::system::FileLayer::removeTree(folder + "/resources");
    resetLists();
    configure(mobile);
    // The second pass can take the name "main" again because the first loader is destroyed at the
    // end of its pass.
    CoreResourceLoader loader("main");
    loadertest::LoaderEvents events(loader);
    auto decoder = std::make_shared<loadertest::RecordingDecoder>();
    loader.addLib("x.json", "x", decoder);
    loader.addImage("pic.png", "pic", decoder);
    loader.start();
    ASSERT_TRUE(framesUntil([&] { return events.completes == 1; }));
    resetLists();
    EXPECT_EQ(LocalResourceManager::hasFile("x.json"), mobile);
  }
}

TEST_F(CoreResourceLoaderTest, CompleteWaitsForDecodersThatFinishLater) {
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  // False makes each decode leave one unit of work open, so two libraries leave the count at 2.
  auto slow = std::make_shared<loadertest::RecordingDecoder>(false);
  loader.addLib("x.json", "x", slow);
  loader.addLib("y.json", "y", slow);
  loader.start();
  ASSERT_TRUE(framesUntil([&] { return slow->decoded.size() == 2; }));
  // Extra frames give a premature complete the chance to show itself.
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_FALSE(loader.isFinished());
  EXPECT_EQ(events.completes, 0);
  EXPECT_LT(loader.getProgress(), 1.0 + 1e-9);
  // Clears the open work and dispatches complete synchronously, which is why the loader's own
  // event is expected without another frame.
  slow->finishWork();
  EXPECT_EQ(events.completes, 1);
  EXPECT_TRUE(loader.isAllDecodersFinished());
}

TEST_F(CoreResourceLoaderTest, NamesAreUniqueWhileRegistered) {
  auto first = std::make_unique<CoreResourceLoader>("main");
  EXPECT_EQ(CoreResourceLoader::getLoader("main"), first.get());
  try {
    CoreResourceLoader again("main");
    FAIL();
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Loader with name main already exits");
  }
  // The name is released by destroy, while the object itself is still held by first.
  first->destroy();
  EXPECT_EQ(CoreResourceLoader::getLoader("main"), nullptr);
  CoreResourceLoader reused("main");
  // A loader with nothing queued reports full progress, not zero.
  EXPECT_EQ(reused.getProgress(), 1);
}

// An unrecognised flag yields a null item and a log line. The loader still counts as finished, so
// one bad entry cannot leave it waiting.
TEST_F(CoreResourceLoaderTest, AnUnknownPolicyQueuesNothing) {
  CoreResourceLoader loader("main");
  auto decoder = std::make_shared<loadertest::RecordingDecoder>();
  EXPECT_EQ(loader.addLib("x.json", "x", decoder, "SOMETIMES"), nullptr);
  loader.start();
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(loader.isFinished());
  EXPECT_NE(allLog().find("Never suposed to be here"), std::string::npos);
}

TEST_F(CoreResourceLoaderTest, ADamagedCachedCopyIsDownloadedAgainInsteadOfStoppingTheGame) {
  LocalResourceManager::saveOrUpdateFile("x.json", "cache", "2");
  // Overwrites the bytes on disk without going through LocalResourceManager, so its record of the
  // file stays as it was.
  host::system::FileLayer::replace(folder + "/resources/x.json", "garbage", folder + "/resources/t");
  // The check list still names the file, so the cache claims it; the read then refuses it.
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto decoder = std::make_shared<loadertest::RecordingDecoder>();
  loader.addLib("x.json", "x", decoder, "FORCE_LOCAL");
  loader.start();
  ASSERT_TRUE(framesUntil([&] { return events.completes == 1; })) << allLog();
  EXPECT_EQ(decoder->decoded, (std::vector<std::string>{"net:http://res.test/x.json?v=2"}));
  resetLists();
  // The fresh download has replaced the damaged copy, so the next start finds a readable file.
  EXPECT_EQ(LocalResourceManager::getFile("x.json"), "net:http://res.test/x.json?v=2");
  EXPECT_NE(allLog().find("Critical ! Can't load local item x.json"), std::string::npos);
}

TEST_F(CoreResourceLoaderTest, ADecoderThatThrowsOnBadContentIsLoggedAndTheLoadGoesOn) {
  // Overrides decode alone; failed is inherited and keeps recording, which lets the test see that
  // the exception became a failure for x while y was decoded normally.
  struct Throwing : loadertest::RecordingDecoder {
    void decode(const Value&, const std::string&) override { throw foundation::errors::Error("bad bundle"); }
  };
  CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto bad = std::make_shared<Throwing>();
  auto good = std::make_shared<loadertest::RecordingDecoder>();
  loader.addLib("x.zip", "x", bad);
  loader.addLib("y.json", "y", good);
  loader.start();
  ASSERT_TRUE(framesUntil([&] { return events.completes == 1; }));
  EXPECT_EQ(bad->failedIds, (std::vector<std::string>{"x"}));
  EXPECT_EQ(good->decoded.size(), 1u);
  EXPECT_NE(allLog().find("Can't decode x.zip: bad bundle"), std::string::npos);
}

}  // namespace
