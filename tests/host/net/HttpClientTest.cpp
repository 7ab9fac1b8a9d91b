// The HTTP client against a web server on the loopback interface: requests
// and answers as the server sees them, progress, errors, address and
// certificate checks, cancelling.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using host::net::FormField;
using host::net::HttpClient;
using host::net::HttpRequest;
using host::net::HttpRequestSpec;
using testsupport::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Polls until the request ends or the time is up. The final done() is read afresh, so a request
// that ends right at the limit still counts.
bool waitDone(const HttpRequest& request, std::chrono::milliseconds most = std::chrono::seconds(10)) {
  const auto end = Clock::now() + most;
  while (!request.done() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return request.done();
}

// Returns the request even when the wait runs out, with the failure already recorded; ASSERT
// cannot be used in a function that returns a value.
std::shared_ptr<HttpRequest> fetch(HttpRequestSpec spec) {
  auto request = HttpClient::send(std::move(spec));
  EXPECT_TRUE(waitDone(*request)) << "still running";
  return request;
}

HttpRequestSpec getOf(const std::string& url) {
  HttpRequestSpec spec;
  spec.url = url;
  return spec;
}

HttpRequestSpec postOf(const std::string& url) {
  HttpRequestSpec spec;
  spec.method = HttpRequestSpec::Method::Post;
  spec.url = url;
  return spec;
}

// A port on which nothing listens.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed port makes bind choose a free one, which getsockname then reads back. The socket
  // never listens and is closed before the number is used, so a connection to it is refused.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

constexpr std::size_t PIECE = 16 * 1024;

// Sends `total` bytes in pieces, with or without a length, a little apart
// so that the client sees them arrive.
void slowBody(LoopbackServer& server, const std::string& path, std::size_t total, bool withLength) {
  // The handler runs after slowBody has returned, so it holds copies of the size and the flag and
  // no references to them.
  server.on(path, [total, withLength](const httplib::Request&, httplib::Response& response) {
    auto piece = [](std::size_t n, httplib::DataSink& sink) {
      const std::string bytes(n, 'x');
      // The pause sets a lower bound on the transfer: 1 MiB is 64 pieces of 16 KiB, so at least
      // 192 ms.
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      return sink.write(bytes.data(), bytes.size());
    };
    if (withLength) {
      response.set_content_provider(total, "application/octet-stream",
                                    [piece](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                      return piece(std::min(length, PIECE), sink);
                                    });
    } else {
      // Made anew for each request and shared by copies of the provider, so the count carries on
      // from call to call.
      auto sent = std::make_shared<std::size_t>(0);
      response.set_chunked_content_provider("application/octet-stream",
                                            [total, piece, sent](std::size_t, httplib::DataSink& sink) {
                                              // Without a length, done() is what tells the client
                                              // that the body is complete.
                                              if (*sent >= total) {
                                                sink.done();
                                                return true;
                                              }
                                              // The last piece may be shorter, so the body comes
                                              // to exactly total bytes.
                                              const std::size_t n = std::min(total - *sent, PIECE);
                                              *sent += n;
                                              return piece(n, sink);
                                            });
    }
  });
}

// Writes one byte, then holds the answer open until the server stops.
void stallingBody(LoopbackServer& server, const std::string& path) {
  // The server is held by reference, so it has to outlive the answers it gives.
  server.on(path, [&server](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [&server](std::size_t offset, httplib::DataSink& sink) {
      // Offset 0 means nothing has been sent yet. The single byte lets a client see progress
      // before the stall.
      if (offset == 0) {
        sink.write("x", 1);
        return true;
      }
      // Wakes when the server stops, so a test that ends early need not sit out the 20 s.
      // Returning false breaks the answer off unfinished.
      server.waitUntilStopping(std::chrono::seconds(20));
      return false;
    });
  });
}

TEST(HttpClient, GetGivesStatusBodyAndResponseHeaders) {
  LoopbackServer server;
  server.on("/hello", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("X-Version", "7");
    response.set_header("Content-Encoding-Test", "none");
    response.set_content("hello", "text/plain");
  });
  auto ok = fetch(getOf(server.url("/hello?x=1")));
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(ok->status(), 200);
  EXPECT_TRUE(ok->succeeded());
  EXPECT_EQ(ok->body(), "hello");
  // Header names match without regard to case, and a header that is not there reads as empty.
  EXPECT_EQ(ok->header("x-version"), "7");
  EXPECT_EQ(ok->header("Content-Type"), "text/plain");
  EXPECT_EQ(ok->header("X-Missing"), "");
  EXPECT_DOUBLE_EQ(ok->progress(), 1.0);

  // An answer that is not a success is still an answer, not a transport error.
  auto missing = fetch(getOf(server.url("/nothing")));
  EXPECT_EQ(missing->error(), "");
  EXPECT_EQ(missing->status(), 404);
  EXPECT_FALSE(missing->succeeded());

  const auto seen = server.requests();
  // The request answered with 404 is recorded as well. path leaves out the query that target
  // keeps.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/hello");
  EXPECT_EQ(seen[0].target, "/hello?x=1");
  EXPECT_EQ(seen[0].body, "");
}

TEST(HttpClient, PostsFormsBytesAndMultipartAsTheServerSeesThem) {
  LoopbackServer server;
  server.on("/post", [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });

  HttpRequestSpec form = postOf(server.url("/post"));
  // A space becomes %20 and not +, and the & inside a value is escaped or it would start a new
  // field. Text outside ASCII is escaped byte by byte, so C3 A9 gives %C3%A9; an empty value keeps
  // its name and equals sign.
  form.body = HttpClient::urlEncode({{"name", "a b&c"}, {"empty", ""}, {"u", "\xC3\xA9=/"}});
  form.contentType = "application/x-www-form-urlencoded";
  EXPECT_EQ(form.body, "name=a%20b%26c&empty=&u=%C3%A9%3D%2F");
  EXPECT_TRUE(fetch(form)->succeeded());

  HttpRequestSpec raw = postOf(server.url("/post"));
  // The length is given because the text holds a zero byte: 7 characters of JSON, the zero and
  // 0xFF make 9. Built without it, the string would end after the JSON.
  raw.body = std::string("{\"a\":1}\0\xff", 9);
  raw.contentType = "application/json";
  EXPECT_TRUE(fetch(raw)->succeeded());

  HttpRequestSpec multipart = postOf(server.url("/post"));
  const std::string photo("\x89PNG\r\n\0\x01 bytes", 13);
  // One plain field, one file with binary content and one empty field, which must still arrive as
  // a part of its own.
  multipart.multipart = {{"uid", "42", false, ""}, {"photo", photo, true, "photo.zip"}, {"note", "", false, ""}};
  EXPECT_TRUE(fetch(multipart)->succeeded());

  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& s : seen) EXPECT_EQ(s.method, "POST");
  EXPECT_EQ(seen[0].body, form.body);
  EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[1].body, raw.body);
  EXPECT_EQ(seen[1].header("Content-Type"), "application/json");

  // A prefix test: rfind from position 0 can match at the start alone. The boundary itself is left
  // open.
  EXPECT_EQ(seen[2].header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
  ASSERT_EQ(seen[2].fields.size(), 3u);
  const auto* uid = seen[2].field("uid");
  const auto* file = seen[2].field("photo");
  const auto* note = seen[2].field("note");
  ASSERT_TRUE(uid && file && note);
  EXPECT_EQ(uid->content, "42");
  EXPECT_EQ(uid->fileName, "");
  EXPECT_EQ(file->content, photo);
  EXPECT_EQ(file->fileName, "photo.zip");
  EXPECT_EQ(note->content, "");
}

TEST(HttpClient, RequestHeadersArriveInTheGivenOrder) {
  LoopbackServer server;
  HttpRequestSpec spec = postOf(server.url("/h"));
  spec.body = "{}";
  spec.headers = {{"Zeta", "1"}, {"Accept-Encoding", "gzip"}, {"X-M3ServerVersion", "unknown"}, {"Alpha", ""}, {"Mid", "a b"}};
  // Nothing is registered for this path, but the server records the request all the same, and the
  // answer does not matter here.
  fetch(spec);
  ASSERT_TRUE(server.waitForRequests(1));
  std::vector<std::pair<std::string, std::string>> ours;
  const auto seen = server.requests();
  // The transport adds headers of its own, so those not named in the request are skipped. The rest
  // keep their order of arrival, and comparing the whole list then checks names, values, order and
  // repeats at once.
  for (const auto& header : seen[0].headers) {
    for (const auto& wanted : spec.headers)
      if (header.first == wanted.first) ours.push_back(header);
  }
  // An empty value is sent as an empty header, not dropped.
  EXPECT_EQ(ours, spec.headers);

  // A value with a line break would smuggle in a header of its own.
  for (const host::net::Header& bad : std::vector<host::net::Header>{{"X-Token", "a\r\nX-Admin: 1"}, {"Bad:Name", "v"}, {"", "v"}}) {
    HttpRequestSpec injected = getOf(server.url("/h"));
    injected.headers = {bad};
    auto refused = fetch(injected);
    EXPECT_NE(refused->error(), "") << bad.first;
    EXPECT_EQ(refused->status(), 0);
  }
  // Still the one request from above: the refused headers stopped the others before anything was
  // sent.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpClient, ProgressMovesWhileALargeAnswerArrives) {
  for (bool withLength : {true, false}) {
    SCOPED_TRACE(withLength ? "with a length" : "chunked");
    LoopbackServer server;
    const std::size_t total = 1024 * 1024;
    slowBody(server, "/big", total, withLength);
    auto request = HttpClient::send(getOf(server.url("/big")));
    // A set keeps distinct values, so its size tells how often progress moved and its first
    // element is the lowest.
    std::set<double> seen;
    const auto end = Clock::now() + std::chrono::seconds(20);
    while (!request->done() && Clock::now() < end) {
      const double p = request->progress();
      EXPECT_GE(p, 0.0);
      EXPECT_LE(p, 1.0);
      seen.insert(p);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->body().size(), total);
    // Zero is what a request shows before any data arrives, so it does not count as movement.
    seen.erase(0.0);
    EXPECT_GE(seen.size(), 5u) << "progress barely moved";
    if (!seen.empty()) {
      // The lowest value above zero must be early in the transfer; a jump to nearly done would
      // fail. This holds for the chunked answer too, where the client is not told the total.
      EXPECT_LT(*seen.begin(), 0.5);
    }
  }
}

TEST(HttpClient, RefusedConnectionGivesTheTransportsText) {
  const int port = closedPort();
  auto request = fetch(getOf("http://127.0.0.1:" + std::to_string(port) + "/x"));
  // Status 0 stands for no answer at all, unlike the 404 above, which had a status and no error.
  EXPECT_EQ(request->status(), 0);
  EXPECT_NE(request->error().find(std::to_string(port)), std::string::npos) << request->error();
  EXPECT_EQ(request->body(), "");
  EXPECT_FALSE(request->succeeded());
}

TEST(HttpClient, OnlyWebAddressesAreFetched) {
  LoopbackServer server;
  const std::string port = std::to_string(server.port());
  // Covers other schemes, in capitals too, an address without a scheme, an empty one, and a scheme
  // with no host.
  for (const std::string& url : std::vector<std::string>{"file:///etc/hostname", "ftp://127.0.0.1:" + port + "/", "FILE:///etc/passwd",
                                "gopher://127.0.0.1:" + port + "/", "127.0.0.1:" + port + "/", "", "http://"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(HttpClient::isWebAddress(url), false);
    auto request = fetch(getOf(url));
    EXPECT_EQ(request->error(), "Only http and https addresses are fetched");
    EXPECT_EQ(request->body(), "");
  }
  EXPECT_TRUE(HttpClient::isWebAddress("HTTPS://example.org/"));
  EXPECT_TRUE(server.requests().empty());

  // A move to another web address is followed; a move to a file is not.
  server.on("/moved", [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(server.url("/here")); });
  server.on("/here", [](const httplib::Request&, httplib::Response& response) { response.set_content("here", "text/plain"); });
  server.on("/to-file", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
  auto followed = fetch(getOf(server.url("/moved")));
  EXPECT_EQ(followed->status(), 200);
  EXPECT_EQ(followed->body(), "here");
  auto toFile = fetch(getOf(server.url("/to-file")));
  EXPECT_NE(toFile->error(), "");
  // The text looked for is what a local password file would normally contain, so its contents must
  // not turn up as a body.
  EXPECT_EQ(toFile->body().find("root"), std::string::npos);
  EXPECT_FALSE(toFile->succeeded());
}

TEST(HttpClient, HttpsTrustsOnlyTheGivenAuthority) {
  LoopbackServer server(LoopbackServer::Scheme::Https);
  server.on("/secret", [](const httplib::Request&, httplib::Response& response) { response.set_content("sealed", "text/plain"); });
  HttpClient::setCaFile("");
  auto untrusted = fetch(getOf(server.url("/secret")));
  EXPECT_NE(untrusted->error(), "");
  EXPECT_EQ(untrusted->status(), 0);
  EXPECT_EQ(untrusted->body(), "");

  // The file is set on the class and not on a request, so it applies to the fetches that follow
  // until it is changed again.
  HttpClient::setCaFile(server.caFile());
  auto trusted = fetch(getOf(server.url("/secret")));
  EXPECT_EQ(trusted->error(), "");
  EXPECT_EQ(trusted->body(), "sealed");
  // The certificate names 127.0.0.1 only.
  auto otherName = fetch(getOf("https://localhost:" + std::to_string(server.port()) + "/secret"));
  EXPECT_NE(otherName->error(), "");
  HttpClient::setCaFile("");
  // The trusted fetch alone got as far as sending a request; the other two ended while the
  // connection was being set up.
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpClient, CancelEndsAStalledTransferPromptly) {
  LoopbackServer server;
  stallingBody(server, "/stall");
  auto request = HttpClient::send(getOf(server.url("/stall")));
  // Waits for the stalling answer's first byte, so that the cancel meets a transfer under way and
  // not one still connecting.
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (request->progress() == 0 && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_GT(request->progress(), 0.0);
  EXPECT_FALSE(request->done());
  const auto cancelled = Clock::now();
  request->cancel();
  // The server would hold the answer for 20 s.
  ASSERT_TRUE(waitDone(*request, std::chrono::seconds(5)));
  EXPECT_LT(Clock::now() - cancelled, std::chrono::seconds(5));
  EXPECT_EQ(request->error(), "The transfer was cancelled");
  // One byte had arrived, but a cancelled request does not hand out a partial body.
  EXPECT_EQ(request->body(), "");

  // The transport's own time-out ends a stall too.
  HttpRequestSpec timed = getOf(server.url("/stall"));
  // Well below both the server's 20 s hold and the 10 s that fetch waits, so the time-out is what
  // ends the request.
  timed.timeoutSeconds = 0.3;
  auto timedOut = fetch(timed);
  EXPECT_NE(timedOut->error(), "");
}

TEST(HttpClient, DestroyingARequestMidTransferIsSafe) {
  LoopbackServer server;
  stallingBody(server, "/stall");
  // 4 MiB is 256 pieces at 3 ms or more, at least 768 ms, so the transfer is still running after
  // the longer wait of 50 ms.
  slowBody(server, "/big", 4 * 1024 * 1024, true);
  for (const char* path : {"/stall", "/big"}) {
    // No wait drops the request while it is barely started; 50 ms leaves time for data to be
    // arriving.
    for (int wait : {0, 50}) {
      auto request = HttpClient::send(getOf(server.url(path)));
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
      const auto start = Clock::now();
      // Gives up the test's reference without a cancel, and must return long before the stalled
      // answer would end.
      request.reset();
      EXPECT_LT(Clock::now() - start, std::chrono::seconds(5)) << path;
    }
  }
}

TEST(HttpClient, AnAnswerLargerThanTheLimitFails) {
  LoopbackServer server;
  // Both bodies far exceed the limit of 1000 bytes set below. The first announces its size up
  // front; the chunked one can be caught only by counting what arrives.
  slowBody(server, "/length", 64 * 1024, true);
  slowBody(server, "/chunked", 64 * 1024, false);
  for (const char* path : {"/length", "/chunked"}) {
    HttpRequestSpec spec = getOf(server.url(path));
    spec.maxBodyBytes = 1000;
    auto request = fetch(spec);
    EXPECT_EQ(request->error(), "The answer is larger than 1000 bytes") << path;
    EXPECT_EQ(request->body(), "");
  }
}

// Finishes inside its constructor, with no transfer behind it, so done() is already true when the
// caller receives the request.
class CannedRequest : public HttpRequest {
 public:
  explicit CannedRequest(HttpRequestSpec spec) : HttpRequest(std::move(spec), NoTransfer{}) {
    // The parameter spec hides the method of that name and has been moved from, so the address is
    // read through this->spec().
    finish(201, "", "canned " + this->spec().url, {{"X-Canned", "yes"}});
  }
};

TEST(HttpClient, TransportCanBeReplacedAndRestored) {
  HttpClient::setTransport([](HttpRequestSpec spec) { return std::make_shared<CannedRequest>(std::move(spec)); });
  auto canned = HttpClient::get("http://example.invalid/a", 1);
  EXPECT_TRUE(canned->done());
  EXPECT_EQ(canned->status(), 201);
  EXPECT_EQ(canned->body(), "canned http://example.invalid/a");
  EXPECT_EQ(canned->header("x-canned"), "yes");
  // The transport belongs to the class, so it is put back here or later tests would get canned
  // answers; the fetch from a live server below shows that it was.
  HttpClient::setTransport(nullptr);

  LoopbackServer server;
  server.on("/real", [](const httplib::Request&, httplib::Response& response) { response.set_content("real", "text/plain"); });
  EXPECT_EQ(fetch(getOf(server.url("/real")))->body(), "real");
}

}  // namespace
