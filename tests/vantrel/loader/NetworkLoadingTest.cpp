/*
 * Checks how NativeNetworkLoader sends requests and judges replies: headers, body encoding, gzip,
 * timeouts, the limit on parallel items, disposal and sound decoding. The fixture starts one
 * loader, and fetch queues a request on it and copies the item's complete or error event into an
 * Outcome that the test polls while stepping frames. Tests of real traffic use a loopback server,
 * whose handlers can be held to keep transfers open; tests of exact timing or header order replace
 * the transport. One test goes through CoreResourceLoader to show that bad replies fall back to
 * the stored copies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <string>

#include "LoaderFixture.h"
#include "foundation/events/ErrorEvent.h"
#include "host/audio/AudioDecoder.h"
#include "vantrel/sound/SoundExt.h"
#include "host/zlib/Gzip.h"
#include "support/LoopbackServer.h"
#include "vantrel/loader/nativeLoaders/NativeNetworkLoader.h"
#include "vantrel/net/RequestData.h"

using foundation::Value;
using vantrel::loader::nativeLoaders::ILoadingItem;
using vantrel::loader::nativeLoaders::NativeNetworkLoader;
using vantrel::loader::nativeLoaders::NetworkLoadingItem;
using vantrel::net::RequestData;

namespace {

// Packs text as a server would. Adding 16 to MAX_WBITS makes zlib write a gzip wrapper instead of
// its own format.
std::string gzip(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // Room for the worst case plus some spare, so a single deflate call with Z_FINISH can write the
  // whole stream. The unused tail is cut off below.
  std::string out(deflateBound(&z, text.size()) + 32, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// What one network source delivered.
struct Outcome {
  std::string content;
  std::string error;
  // Either string being non-empty counts as an answer, so a test can wait for success and failure
  // alike. This works for empty bodies because the item reports them as an error with text.
  bool done() const { return !content.empty() || !error.empty(); }
};

class NetworkLoadingTest : public loadertest::LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    // A recognisable value for the version header. It is static, and LoaderTest::TearDown sets it
    // back to "unknown".
    NetworkLoadingItem::SERVER_VERSION = "sv7";
    source = std::make_shared<NativeNetworkLoader>("net");
    // Five is the number of items allowed to load at once, which AtMostFiveItemsLoadAtOnce relies
    // on.
    source->start(5);
  }
  void TearDown() override {
    // Items are dropped while the transport and scheduler still exist; the base class clears those
    // afterwards.
    source->removeAll();
    source.reset();
    LoaderTest::TearDown();
  }
  // Queues a request and keeps what its item reports.
  std::shared_ptr<ILoadingItem> fetch(std::shared_ptr<RequestData> request, Outcome& out) {
    // The listeners are attached after queuing, so this depends on the item reporting in a later
    // frame and not from within addLoadItem. The Outcome is held by reference and must stay at its
    // address until the item has ended.
    auto item = source->addLoadItem(request);
    // Captures the raw pointer so that the listener does not own the item it is attached to.
    listeners.push_back(foundation::events::EventListener::lambda([&out, item = item.get()](foundation::events::Event&) {
      const Value content = item->content();
      out.content = content.isString() ? content.asString() : "<object>";
    }));
    item->addEventListener("complete", listeners.back());
    listeners.push_back(foundation::events::EventListener::lambda([&out](foundation::events::Event& e) {
      // The cast relies on items dispatching "error" with an ErrorEvent.
      out.error = static_cast<foundation::events::ErrorEvent&>(e).text;
    }));
    item->addEventListener("error", listeners.back());
    return item;
  }
  std::shared_ptr<NativeNetworkLoader> source;
  std::vector<foundation::events::EventListener> listeners;
};

// The request's data decides its form: none gives a GET, a map a form post, a string a raw body,
// and a map holding FormBytes a multipart upload. Only the form and the raw post carry the game's
// headers.
TEST_F(NetworkLoadingTest, PostsCarryTheGameHeadersFirstAndDownloadsAndUploadsCarryNone) {
  testsupport::LoopbackServer server;
  for (const char* path : {"/get", "/form", "/json", "/upload"})
    server.on(path, [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });

  Outcome get, form, json, upload;
  auto getRequest = std::make_shared<RequestData>(server.url("/get"));
  // A header added to a GET is not sent, as the check on the received request shows.
  getRequest->addHeader("X-Caller", "1");
  fetch(getRequest, get);
  auto formRequest = std::make_shared<RequestData>(server.url("/form"));
  // Shows the encoding: the space becomes %20 and the null value an empty one, giving a=x%20y&n=.
  formRequest->data = Value::map({{"a", "x y"}, {"n", Value()}});
  formRequest->addHeader("X-Caller", "1");
  fetch(formRequest, form);
  auto jsonRequest = std::make_shared<RequestData>(server.url("/json"));
  jsonRequest->data = Value(std::string(R"({"k":1})"));
  jsonRequest->addHeader("X-M3ServerVersion", "mine");
  fetch(jsonRequest, json);
  auto uploadRequest = std::make_shared<RequestData>(server.url("/upload"));
  uploadRequest->data = Value::map({{"log", Value(std::make_shared<vantrel::net::FormBytes>("PK.."))}, {"who", "me"}});
  fetch(uploadRequest, upload);
  ASSERT_TRUE(framesUntil([&] { return get.done() && form.done() && json.done() && upload.done(); }));

  std::map<std::string, testsupport::SeenRequest> seen;
  // The four requests run in parallel and may arrive in any order, so they are looked up by path.
  for (const auto& request : server.requests()) seen[request.path] = request;
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(get.content, "ok");
  EXPECT_EQ(seen["/get"].method, "GET");
  EXPECT_FALSE(seen["/get"].hasHeader("X-M3ServerVersion"));
  EXPECT_FALSE(seen["/get"].hasHeader("Accept-Encoding"));
  EXPECT_FALSE(seen["/get"].hasHeader("X-Caller"));
  // The game's headers arrive ahead of the caller's.
  std::vector<std::pair<std::string, std::string>> formHeaders;
  // Keeps the three headers of interest in order of arrival and leaves out those the HTTP client
  // adds itself.
  for (const auto& header : seen["/form"].headers)
    if (header.first == "Accept-Encoding" || header.first == "X-M3ServerVersion" || header.first == "X-Caller")
      formHeaders.push_back(header);
  EXPECT_EQ(seen["/form"].method, "POST");
  EXPECT_EQ(formHeaders, (std::vector<std::pair<std::string, std::string>>{
                             {"Accept-Encoding", "gzip"}, {"X-M3ServerVersion", "sv7"}, {"X-Caller", "1"}}));
  EXPECT_EQ(seen["/form"].body, "a=x%20y&n=");
  // A caller's header of the same name replaces the game's.
  EXPECT_EQ(seen["/json"].method, "POST");
  // Counting matters because a lookup by name would not reveal that both the game's value and the
  // caller's were sent.
  EXPECT_EQ(std::count_if(seen["/json"].headers.begin(), seen["/json"].headers.end(),
                          [](const auto& header) { return header.first == "X-M3ServerVersion"; }),
            1);
  EXPECT_EQ(seen["/json"].header("X-M3ServerVersion"), "mine");
  EXPECT_EQ(seen["/json"].body, R"({"k":1})");
  EXPECT_EQ(seen["/upload"].method, "POST");
  EXPECT_FALSE(seen["/upload"].hasHeader("X-M3ServerVersion"));
  EXPECT_FALSE(seen["/upload"].hasHeader("Accept-Encoding"));
  const testsupport::SeenField* log = seen["/upload"].field("log");
  const testsupport::SeenField* who = seen["/upload"].field("who");
  ASSERT_TRUE(log && who);
  // The byte field named log arrives as a file called log.zip, while the plain string beside it is
  // an ordinary field.
  EXPECT_EQ(log->fileName, "log.zip");
  EXPECT_EQ(log->content, "PK..");
  EXPECT_EQ(who->content, "me");
}

TEST_F(NetworkLoadingTest, GameHeadersGoOutBeforeTheCallersInOrder) {
  std::vector<host::net::Header> headers;
  host::net::HttpClient::setTransport([&](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
    // Copied before the spec is moved into the request. Reading the spec itself shows the complete
    // list, without anything a real client would add.
    headers = spec.headers;
    return std::make_shared<loadertest::ReadyRequest>(std::move(spec), 200, "", "ok");
  });
  auto request = std::make_shared<RequestData>("http://api.test/m3api/");
  // Any data turns the request into a post; without it the game's headers would not be there to
  // compare.
  request->data = Value(std::string("{}"));
  request->addHeader("Content-Type", "application/json");
  request->addHeader("X-A", "1");
  // A repeated name replaces the earlier value, so X-A goes out once, as 2.
  request->addHeader("X-A", "2");
  Outcome out;
  fetch(request, out);
  ASSERT_TRUE(framesUntil([&] { return out.done(); }));
  EXPECT_EQ(headers, (std::vector<host::net::Header>{{"Accept-Encoding", "gzip"},
                                                      {"X-M3ServerVersion", "sv7"},
                                                      {"Content-Type", "application/json"},
                                                      {"X-A", "2"}}));
}

TEST_F(NetworkLoadingTest, OnlyMarkedGzipRepliesAreInflatedAndNeverPastTheCap) {
  testsupport::LoopbackServer server;
  const std::string packed = gzip("inflated text");
  // Inflates to one byte more than the limit, the smallest size that has to be refused, while the
  // packed body stays small.
  const std::string bomb = gzip(std::string(host::zlib::Gzip::MAX_INFLATED + 1, 'a'));
  server.on("/marked", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content(packed, "text/plain");
  });
  // The same packed bytes without the Content-Encoding header must arrive untouched, since the
  // header and not the content asks for inflating.
  server.on("/unmarked", [&](const httplib::Request&, httplib::Response& res) { res.set_content(packed, "text/plain"); });
  // The opposite case: the header promises gzip but the body is plain, and it is passed through as
  // it is.
  server.on("/notgzip", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content("plain text", "text/plain");
  });
  server.on("/bomb", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content(bomb, "text/plain");
  });
  server.on("/cut", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    // Half the stream keeps its gzip beginning, so it is taken for gzip and then ends too early,
    // which is an error and not plain text.
    res.set_content(packed.substr(0, packed.size() / 2), "text/plain");
  });
  server.on("/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
  server.on("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("not here", "text/plain");
  });
  struct Case {
    const char* path;
    std::string content;
    std::string error;
  };
  // Each case expects either content or an error, with the other left empty. The requests add
  // ?v=1, yet the URLs in the error texts end before the query.
  const Case cases[] = {
      {"/marked", "inflated text", ""},
      {"/unmarked", packed, ""},
      {"/notgzip", "plain text", ""},
      {"/bomb", "", "gzip body inflates past the limit: " + server.url("/bomb")},
      {"/cut", "", "broken gzip body: " + server.url("/cut")},
      {"/empty", "", "Content is empty"},
      {"/missing", "", "HTTP error 404"},
  };
  // Sized once in advance: fetch keeps a reference to each element, and a growing vector would
  // move them.
  std::vector<Outcome> outs(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    fetch(std::make_shared<RequestData>(server.url(cases[i].path) + "?v=1"), outs[i]);
  ASSERT_TRUE(framesUntil([&] { return std::all_of(outs.begin(), outs.end(), [](const Outcome& o) { return o.done(); }); }));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_EQ(outs[i].content, cases[i].content);
    EXPECT_EQ(outs[i].error, cases[i].error);
  }
  // Failed items count as finished too, so errors do not keep the loader busy.
  EXPECT_TRUE(source->isAllFinished());
}

// The timeout follows the engine's clock, so the test covers twenty seconds without waiting for
// them. The query must reach the server but stay out of the error text and both logs.
TEST_F(NetworkLoadingTest, AStalledDownloadTimesOutAfterTwentySecondsWithoutItsQuery) {
  testsupport::LoopbackServer server;
  server.on("/m3api/", [&](const httplib::Request&, httplib::Response& res) {
    // Keeps the reply back until release, so the transfer is open while the clock is moved on.
    server.hold();
    res.set_content("late", "text/plain");
  });
  Outcome out;
  auto item = fetch(std::make_shared<RequestData>(server.url("/m3api/?token=SECRET42&x=1")), out);
  // Makes sure the request has really reached the server before the long frames begin.
  ASSERT_TRUE(framesUntil([&] { return server.held() == 1; }));
  EXPECT_EQ(server.requests()[0].target, "/m3api/?token=SECRET42&x=1");
  // 19 s of the engine's clock without progress: still waiting.
  for (int i = 0; i < 19; ++i) frame(1.0);
  EXPECT_FALSE(out.done());
  EXPECT_FALSE(item->isLoaded());
  // Two more one-second frames bring the silent time to about 21 s, past the limit of 20.
  for (int i = 0; i < 2; ++i) frame(1.0);
  EXPECT_EQ(out.error, "[NETWORK] : Timeout error for " + server.url("/m3api/"));
  EXPECT_TRUE(item->isLoaded());
  EXPECT_TRUE(source->isAllFinished());
  // Lets the waiting handler return once the item has already given up.
  server.release();
  EXPECT_THAT(hostLog(), ::testing::HasSubstr("[NETWORK] :" + server.url("/m3api/") + "\n"));
  EXPECT_THAT(hostLog() + allLog(), ::testing::Not(::testing::HasSubstr("SECRET42")));
}

TEST_F(NetworkLoadingTest, ProgressRestartsTheTwentySeconds) {
  std::shared_ptr<loadertest::StalledRequest> request;
  host::net::HttpClient::setTransport([&](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
    // The test keeps its own pointer to the request, to set its progress and answer it while the
    // loader is using it.
    request = std::make_shared<loadertest::StalledRequest>(std::move(spec));
    return request;
  });
  Outcome out;
  fetch(std::make_shared<RequestData>("http://res.test/big.zip"), out);
  // The request is only created once frames run, so two short ones pass before the pointer is
  // checked.
  frame();
  frame();
  ASSERT_TRUE(request);
  for (int i = 0; i < 15; ++i) frame(1.0);
  // Fifteen seconds pass before this change and fifteen after it. The total of 30 s is over the
  // limit, but the silence since the last progress is not, so the item must still be waiting.
  request->progressValue = 0.5;
  for (int i = 0; i < 15; ++i) frame(1.0);
  EXPECT_FALSE(out.done());
  request->answer("PK");
  frame();
  EXPECT_EQ(out.content, "PK");
}

TEST_F(NetworkLoadingTest, AtMostFiveItemsLoadAtOnce) {
  testsupport::LoopbackServer server;
  // The number in the path comes back in the body, so PK7 in the last outcome shows that replies
  // are matched to their own requests.
  server.onMatch(R"(/lib/(\d+)\.zip)", [&](const httplib::Request&, httplib::Response& res, const std::smatch& lib) {
    server.hold();
    res.set_content("PK" + lib[1].str(), "application/zip");
  });
  std::vector<Outcome> outs(8);
  for (int i = 0; i < 8; ++i) fetch(std::make_shared<RequestData>(server.url("/lib/" + std::to_string(i) + ".zip")), outs[i]);
  ASSERT_TRUE(framesUntil([&] { return server.held() == 5; }));
  // Frames give the loader the chance to start a sixth item, and the short sleep gives such a
  // request time to reach the server. Without both, the count of five could merely be early.
  for (int i = 0; i < 20; ++i) frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(server.requests().size(), 5u);
  EXPECT_EQ(source->activeCount(), 5u);
  // Frees the five held handlers; as those items end, the remaining three get their turn.
  server.release();
  ASSERT_TRUE(framesUntil([&] { return std::all_of(outs.begin(), outs.end(), [](const Outcome& o) { return o.done(); }); }));
  EXPECT_EQ(server.requests().size(), 8u);
  EXPECT_EQ(outs[7].content, "PK7");
}

TEST_F(NetworkLoadingTest, ADisposedItemEndsWithoutComplete) {
  std::shared_ptr<loadertest::StalledRequest> request;
  host::net::HttpClient::setTransport([&](host::net::HttpRequestSpec spec) -> std::shared_ptr<host::net::HttpRequest> {
    request = std::make_shared<loadertest::StalledRequest>(std::move(spec));
    return request;
  });
  Outcome out;
  auto item = fetch(std::make_shared<RequestData>("http://res.test/a.json"), out);
  frame();
  frame();
  ASSERT_TRUE(request);
  // dispose is called on the concrete type, so the cast relies on addLoadItem having created a
  // NetworkLoadingItem.
  std::static_pointer_cast<NetworkLoadingItem>(item)->dispose();
  // The reply arrives after disposal and must be dropped: neither complete nor error may reach the
  // listeners.
  request->answer("late");
  frame();
  frame();
  EXPECT_FALSE(out.done());
  // isLoaded therefore means that the item has ended, not that it delivered something.
  EXPECT_TRUE(item->isLoaded());
}

}  // namespace

namespace {

// Each library gets a different bad reply: a an oversized gzip body, b a status 500, c an empty
// body. The cached copy answers for a and the built-in one for b; c has neither and leads to the
// retry offer.
TEST_F(NetworkLoadingTest, BadRepliesEndInFailedLoadsThatFallBackToTheCopies) {
  testsupport::LoopbackServer server;
  const std::string bomb = gzip(std::string(host::zlib::Gzip::MAX_INFLATED + 1, '{'));
  server.on("/res/a.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Encoding", "gzip");
    res.set_content(bomb, "application/json");
  });
  server.on("/res/b.json", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("<html>oops</html>", "text/html");
  });
  server.on("/res/c.json", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
  // The base address is known only once the server exists, so the configuration from SetUp is
  // replaced here, before the loader is created.
  configure(true, server.url("/res/"));
  vantrel::loader::nativeLoaders::LocalResourceManager::saveOrUpdateFile("a.json", "cached", "1");
  builtIn({{"b.json", "1"}});
  vantrel::loader::CoreResourceLoader loader("main");
  loadertest::LoaderEvents events(loader);
  auto decoder = std::make_shared<loadertest::RecordingDecoder>();
  for (const char* lib : {"a.json", "b.json", "c.json"}) loader.addLib(lib, lib, decoder, "FORCE_NETWORK");
  loader.start();
  ASSERT_TRUE(framesUntil([&] { return !vantrel::services::ConnectDialog::offers().empty(); })) << allLog();
  EXPECT_THAT(decoder->decoded, ::testing::UnorderedElementsAre("cached", "embed"));
  EXPECT_EQ(loader.errorItemCount(), 1u);
  EXPECT_EQ(events.completes, 0);
  // Nothing broken reached the cache.
  resetLists();
  // The old cached text is still there, so the refused body did not overwrite it. The built-in
  // answer for b was not copied into the cache either.
  EXPECT_EQ(vantrel::loader::nativeLoaders::LocalResourceManager::getFile("a.json"), "cached");
  EXPECT_FALSE(vantrel::loader::nativeLoaders::LocalResourceManager::hasFile("b.json"));
  EXPECT_THAT(hostLog(), ::testing::HasSubstr("gzip body inflates past the limit"));
  EXPECT_THAT(hostLog(), ::testing::HasSubstr("HTTP error 500"));
  EXPECT_THAT(hostLog(), ::testing::HasSubstr("Content is empty !"));
}

}  // namespace

// A successful reply is not enough for a sound: the bytes must also decode. Both files are served
// normally, and only the one without MPEG frames ends in an error.
TEST_F(NetworkLoadingTest, DownloadedSoundsAreDecodedAsMpegAudioOrRefused) {
  std::string why;
  // Decoding depends on what the machine offers, so its absence skips the test with the reason
  // instead of failing it.
  if (!host::audio::AudioDecoder::mpegAvailable(&why)) GTEST_SKIP() << why;
  // Silent MPEG-1 layer III frames: a header, empty side information and data.
  std::string silence;
  // Twelve frames in a row give the decoder a stream long enough for the length check below.
  for (int i = 0; i < 12; ++i) {
    std::string frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC0);
    silence += frame;
  }
  testsupport::LoopbackServer server;
  server.on("/music.mp3", [&](const httplib::Request&, httplib::Response& res) { res.set_content(silence, "audio/mpeg"); });
  server.on("/broken.mp3", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(4000, 'x'), "audio/mpeg");
  });
  Outcome music, broken;
  auto item = fetch(std::make_shared<RequestData>(server.url("/music.mp3")), music);
  fetch(std::make_shared<RequestData>(server.url("/broken.mp3")), broken);
  ASSERT_TRUE(framesUntil([&] { return music.done() && broken.done(); }));
  EXPECT_EQ(music.error, "");
  // A decoded sound is an object and not a string, so the Outcome holds only "<object>" and the
  // sound has to be taken from the item.
  auto sound = item->content().as<vantrel::sound::SoundExt>();
  ASSERT_TRUE(sound);
  EXPECT_GT(sound->soundLength(), 0.2);
  EXPECT_EQ(broken.error, "Failed to decode sound " + server.url("/broken.mp3"));
}
