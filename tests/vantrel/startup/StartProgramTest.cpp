// m3start's whole start: online against the game test server in a window
// under its own Xvfb, and offline in a window and on the headless back-end,
// first from the demo pack's built-in copies and then from what the first
// run saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef M3_TEST_LUMEN_DEMO
// Without a demo path from the build, the path of m3start is used. The definition stands ahead of
// the project headers so that any of them using the macro finds it defined.
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"
#include "support/GameTestServer.h"
#include "vantrel/connector/ConnectorFixture.h"

namespace {

using foundation::Value;

// The size is passed to the child on its command line and also gives the pixel to inspect: the
// centre, (400, 300). Using the same constants for both keeps the sampled point in the middle when
// the size changes.
constexpr int W = 800;
constexpr int H = 600;
// The colour expected at the window's centre once the main menu is up, compared with a tolerance
// of 8.
constexpr std::uint32_t MENU_PANEL = 0x2f8f4f;

// A file that can't be opened gives an empty string instead of an error, so a child that wrote
// nothing shows up as a missing log line in the checks.
std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// mkdtemp writes the chosen name into the array it is given, which is why the pattern is a local
// char array and not a literal. If it fails the path is empty, and the destructor then removes
// nothing.
struct TempDir {
  std::string path;
  TempDir() {
    char pattern[] = "/tmp/m3-start-XXXXXX";
    path = ::mkdtemp(pattern) ? pattern : "";
  }
  ~TempDir() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
};

// Logs of the child go to its output.
struct ChildLogs {
  // The variable is set in this process and inherited by children, so the object has to exist
  // before runDemo starts one. The destructor unsets it, so later tests in the process don't see
  // it.
  ChildLogs() { ::setenv("M3_LOG_STDERR", "1", 1); }
  ~ChildLogs() { ::unsetenv("M3_LOG_STDERR"); }
};

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(StartProgram, OnlineTheLoginAndTheStartCallsReachTheServerAndTheMainMenuShows) {
  windowtest::Child xvfb;
  const auto display = windowtest::startXvfb(xvfb);
  if (!display) GTEST_SKIP() << "no Xvfb";
  TempDir data;
  ChildLogs logs;
  testsupport::GameTestServer server(std::chrono::seconds(115));
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port) + "/m3api";
  server.files["/m3api/static/static_files.json"] = readText(std::string(M3_TEST_CONTENT_DIR) + "/static_files.json");
  const std::string api = server.apiUrl();
  // The addresses are captured by value, so the rule doesn't depend on this function's locals. The
  // login reply names this same server as apiHost and its static folder as resources, which keeps
  // the calls after the login local. Calls not listed get an empty Value.
  server.rules = [api, base](const std::string& call, const Value&) -> Value {
    if (call == "mobile.login")
      return connectortest::json(R"({"response":{"mode":"release","appId":"m3demo","appType":"mobile","mobile":true,)"
                                 R"("socialPlatform":"GP","autostartLevelFromPreloader":1,"token":"tok-7f3a9c-SECRET",)"
                                 R"("apiHost":")" + api + R"(","resources":")" + base + R"(/static/","staticVersion":"1"}})");
    if (call == "sync.time") return connectortest::json(R"({"response":{"serverTime":1767085200000}})");
    if (call == "config.game") return connectortest::json(R"({"response":{"languages":{"en":"English"},"livesMax":5}})");
    if (call == "user.get") return connectortest::json(R"({"response":{"id":5,"lives":{"lives":5,"maxLives":5}}})");
    return Value();
  };
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/start-online-main-menu.png";
  const std::string out = data.path + "/out.txt";
  // A picture left by an earlier run would satisfy the pixel check even if this run saved none, so
  // it is deleted first. That there may be no such file doesn't matter.
  std::remove(shot.c_str());
  const int rc = windowtest::runDemo(*display,
                                     {"--width", std::to_string(W), "--height", std::to_string(H), "--frames", "20000",
                                      "--shot-after-start", "20", "--screenshot", shot, "--data", data.path + "/data",
                                      "--ping-url", api + "ping", "--api-url", api},
                                     110, true, out, M3_TEST_M3START);
  ASSERT_EQ(rc, 0) << readText(out);
  // Calls sent together arrive as one "commands" request, so a batch is opened into its command
  // names. The list then reads the same whether a call travelled alone or in a batch.
  std::vector<std::string> calls;
  for (const auto& got : server.received()) {
    if (got.call != "commands") calls.push_back(got.call);
    for (std::size_t i = 0; i < got.commands.size(); ++i) calls.push_back(got.commands[i]["command"].toString());
  }
  // This has to be an ASSERT, because the lines below index the list directly. Only the first two
  // positions are fixed; the configuration and the user merely have to be present.
  ASSERT_GE(calls.size(), 4u) << readText(out);
  EXPECT_EQ(calls[0], "mobile.login");
  EXPECT_EQ(calls[1], "sync.time");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "config.game"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "user.get"), calls.end());
  const std::string log = readText(out);
  EXPECT_NE(log.find("completeLoadVersions"), std::string::npos);
  EXPECT_NE(log.find("onFirstStateStarted"), std::string::npos);
  EXPECT_EQ(log.find("tok-7f3a9c-SECRET"), std::string::npos);  // the token never reaches a log
  const auto image = windowtest::readPng(shot);
  ASSERT_TRUE(image);
  EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*image, W / 2, H / 2), MENU_PANEL, 8))
      << std::hex << windowtest::rgbAt(*image, W / 2, H / 2);
}

// The runs offline, first from the built-in copies, then from what the first
// one saved; each reads the built-in version list.
struct OfflineRun {
  // The log line that tells which source the run started from.
  const char* expected;
};
// The order is part of the test: the second entry holds only after a first run has saved its
// replies in the same data directory.
constexpr OfflineRun OFFLINE_RUNS[] = {{"Game is offline, create from template"},
                                       {"Game is offline, load from local storage"}};

// Besides its own source line, each run must list a version manifest that isn't empty. The pattern
// with "0 " directly after the colon and space matches a count of zero but not one such as 10. The
// first state must start exactly once, so a repeated start fails as well as a missing one.
void expectOfflineStart(const std::string& log, const OfflineRun& run) {
  EXPECT_NE(log.find(run.expected), std::string::npos) << log;
  EXPECT_NE(log.find("Version manifest static_files.json: "), std::string::npos) << log;
  EXPECT_EQ(log.find("Version manifest static_files.json: 0 "), std::string::npos) << log;
  EXPECT_NE(log.find("completeLoadVersions"), std::string::npos) << log;
  EXPECT_EQ(countOf(log, "<< onFirstStateStarted"), 1u) << log;
  EXPECT_EQ(log.find("start stopped"), std::string::npos) << log;
}

TEST(StartProgram, OfflineInAWindowTheFirstRunAndTheNextReachTheMainMenu) {
  windowtest::Child xvfb;
  const auto display = windowtest::startXvfb(xvfb);
  if (!display) GTEST_SKIP() << "no Xvfb";
  TempDir data;
  ChildLogs logs;
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  int n = 0;
  // The data directory lives outside the loop, so the second run finds what the first one saved.
  // The picture number rises with each run, so both pictures are kept, as start-offline-1.png and
  // start-offline-2.png.
  for (const OfflineRun& run : OFFLINE_RUNS) {
    SCOPED_TRACE(run.expected);
    const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/start-offline-" + std::to_string(++n) + ".png";
    const std::string out = data.path + "/out.txt";
    std::remove(shot.c_str());
    // Nothing listens on the ping address: the check fails at once.
    const int rc = windowtest::runDemo(*display,
                                       {"--width", std::to_string(W), "--height", std::to_string(H), "--frames",
                                        "20000", "--shot-after-start", "20", "--screenshot", shot, "--data",
                                        data.path + "/data", "--ping-url", "http://127.0.0.1:9/ping"},
                                       90, true, out, M3_TEST_M3START);
    ASSERT_EQ(rc, 0) << readText(out);
    expectOfflineStart(readText(out), run);
    const auto image = windowtest::readPng(shot);
    ASSERT_TRUE(image);
    EXPECT_TRUE(windowtest::near(windowtest::rgbAt(*image, W / 2, H / 2), MENU_PANEL, 8))
        << std::hex << windowtest::rgbAt(*image, W / 2, H / 2);
  }
}

// The same two runs as in the window, checked by their logs alone. No display is needed, so this
// test also runs where the window tests are skipped for lack of Xvfb.
TEST(StartProgram, OfflineTheFirstRunStartsFromTheBuiltInCopiesAndTheNextFromItsSavedReplies) {
  TempDir data;
  ChildLogs logs;
  for (const OfflineRun& run : OFFLINE_RUNS) {
    SCOPED_TRACE(run.expected);
    const std::string out = data.path + "/out.txt";
    // The internet check fails at once (nothing listens there). The first
    // state's libraries load in wall time, so the run ends a few frames after
    // it started, however long that takes.
    const int rc = windowtest::runDemo("", {"--headless", "--frames", "0", "--shot-after-start", "5", "--draws",
                                            data.path + "/draws.txt", "--data", data.path + "/data",
                                            "--ping-url", "http://127.0.0.1:9/ping"},
                                       90, true, out, M3_TEST_M3START);
    ASSERT_EQ(rc, 0) << readText(out);
    expectOfflineStart(readText(out), run);
  }
}

}  // namespace
