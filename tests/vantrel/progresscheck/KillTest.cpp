// A session killed at random moments and started again on the same data
// folder loses no progress the player was shown, neither on the device nor
// on the server. The test runs its own binary as the session's program
// (the Driver test, active only with M3_PROGRESS_DRIVER set).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FrameRoutines.h"
#include "ServerModel.h"
#include "display/animation/Juggler.h"
#include "host/system/BuiltinResources.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "host/system/PreferencesStore.h"
#include "support/GameTestServer.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/LocalUserLevelsProcessor.h"
#include "vantrel/domain/LocalUserStore.h"
#include "vantrel/domain/M3LocalSyncProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/net/Method.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/net/methods/UserMethods.h"
#include "vantrel/services/SupportServices.h"

namespace progresscheck {
namespace {

using vantrel::domain::M3LocalUserDataProcessor;
using vantrel::net::ApiConnector;
using vantrel::net::ServerResponse;

constexpr const char* TOKEN = "tok-kill-SECRET";

M3LocalUserDataProcessor* store() { return M3LocalUserDataProcessor::getInstance(); }

// Four locations of three levels; past the first level each start reserves
// a life.
constexpr const char* LOCATIONS = R"([
    {"location":1,"levelBegin":1,"levelEnd":3,"exist":true},{"location":2,"levelBegin":4,"levelEnd":6,"exist":true},
    {"location":3,"levelBegin":7,"levelEnd":9,"exist":true},{"location":4,"levelBegin":10,"levelEnd":12,"exist":true}])";

// A reward claimed on the device: coins and a booster. Lives only ever
// drop in this session, so a life taken by a loss cannot come back unseen.
class ClaimReward : public vantrel::net::MethodWithParams {
 public:
  ClaimReward() : MethodWithParams("user.claimBonusReward", Value::map()) {}
  ServerResponse emulateServerResponse() override {
    store()->m3User()->addCoins(5);
    store()->m3User()->addBooster("wand", 1);
    return Value::map({{"response", Value::map()}});
  }
};

// The stars of each won level, by level number.
Value wonStars(const Value& levels) {
  Value won = Value::map();
  for (const Value& record : levels.asArray())
    if (record["completed"].toInt() == 1) won.set(record["level"].toString(), record["star"]);
  return won;
}

// The session's program: the local store and the connector on one data
// folder, started again after each kill.
class Session {
 public:
  Session(const std::string& folder, int port, std::string acks) : _acks(std::move(acks)) {
    ::setenv("TZ", "UTC", 1);
    host::system::DataFolder::setInternalPath(folder);
    host::system::DataFolder::setStandardPath("");
    host::system::PreferencesStore::reload();
    lumen::animation::Juggler::setCurrent(&_juggler);
    host::system::BuiltinResources::setFolder(M3_TEST_CONTENT_DIR);
    vantrel::domain::LocalDataHelper::resetPath();
    vantrel::domain::LocalDataHelper::mode = "qa";
    vantrel::domain::LocalDataProcessor::enabled = true;
    vantrel::domain::LocalData::init("app");
    vantrel::ApplicationConfig::getInstance()->init(Value::map({{"mobile", true}}));
    vantrel::PlatformInfo::setGameRunType("mobile");
    vantrel::PlatformInfo::setSocialPlatform("GP");
    auto* repository = vantrel::domain::M3Repository::getInstance();
    repository->gameStarted(true);
    repository->setGameConfig(Value::map({{"firstLevelsWithUnlimitedLife", 1},
                                          {"locations", vantrel::misc::JsonCodec::jsonDecode(LOCATIONS)}}));
    vantrel::net::ILocalUserStore::set(std::make_shared<vantrel::domain::LocalUserStore>());
    ApiConnector::openConnectDialog() = [] {};
    _connector = ApiConnector::getInstance();
    _connector->configure(std::string(TOKEN), "http://127.0.0.1:" + std::to_string(port) + "/m3api/", true);
    _connector->setup();
  }

  // Starts online as the mobile start-up does: what waits for upload goes
  // first, then the player comes from the server.
  // False when the server did not answer in time.
  bool start() {
    internet(true);
    frames(2);
    if (store()->m3Sync()->needSync()) {
      bool synced = false;
      _connector->call(std::make_shared<vantrel::net::methods::MethodUserSync>(false),
                       [&synced](const ServerResponse&) { synced = true; });
      if (!pump([&] { return synced; })) return false;
    }
    bool got = false;
    _connector->call(std::make_shared<vantrel::net::methods::MethodUserGet>(), [&got](const ServerResponse& reply) {
      got = true;
      if (reply["response"].isMap()) vantrel::domain::M3Repository::getInstance()->setUser(reply["response"]);
    });
    return pump([&] { return got && idle(); });
  }

  // With `offline`, the device loses and regains its connection now and then.
  void run(int steps, unsigned seed, bool offline) {
    std::mt19937 random(seed);
    for (int i = 0; i < steps; ++i) {
      if (offline && i % 7 == 5) internet(!vantrel::services::NativeAppHelper::internetAvailable());
      if (random() % 2 == 0) {
        bool answered = false;
        _connector->call(std::make_shared<ClaimReward>(), [this, &answered](const ServerResponse& reply) {
          answered = true;
          if (reply.has("error")) return;
          // What the player now sees is saved before it is shown.
          store()->flush();
          acknowledge();
        });
        pump([&] { return answered; });
      } else {
        // The level calls save what they change themselves.
        const int lv = nextLevel(random);
        const bool won = random() % 4 != 0;
        const int stars = 1 + static_cast<int>(random() % 3);
        bool begun = false, ended = false;
        _connector->call(std::make_shared<vantrel::net::methods::MethodLevelBegin>(lv, 0, false, false),
                         [&begun](const ServerResponse&) { begun = true; });
        pump([&] { return begun; });
        _connector->call(std::make_shared<vantrel::net::methods::MethodLevelEnd>(lv, 100 * stars, stars, won, 0),
                         [this, &ended](const ServerResponse& reply) {
                           ended = true;
                           if (!reply.has("error")) acknowledge();
                         });
        pump([&] { return ended; });
      }
      frames(static_cast<int>(random() % 30));
    }
    internet(true);
    pump([&] { return idle() && !store()->m3Sync()->needSync(); });
  }

  // The highest level open on the device; past the last one, a replay, so
  // that a round stays short.
  static int nextLevel(std::mt19937& random) {
    int last = 1;
    for (const Value& record : store()->levelsArr.asArray()) last = std::max(last, record["level"].toInt());
    return last <= LAST_LEVEL ? last : 1 + static_cast<int>(random() % LAST_LEVEL);
  }
  static constexpr int LAST_LEVEL = 12;
  static Value summary() {
    Value user = store()->userData;
    Value won = wonStars(store()->levelsArr);
    return Value::map({{"coins", user["currency"]["coins"]}, {"wand", user["boosters"]["wand"]},
                       {"lives", user["lives"]["lives"]}, {"won", won}});
  }

 private:
  void acknowledge() {
    const std::string line = vantrel::misc::JsonCodec::jsonEncode(summary()).value_or("{}") + "\n";
    const int fd = ::open(_acks.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return;
    (void)!::write(fd, line.data(), line.size());
    ::close(fd);
  }
  static void internet(bool on) { vantrel::services::NativeAppHelper::internetAvailable() = on; }
  bool idle() const { return !_connector->isWaiting() && _connector->queue().empty(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      _connector->advanceTime(0.1f);
      testsupport::stepRoutines();
      _juggler.advanceTime(0.1f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Generous: the suite runs many tests at once on a loaded machine.
  bool pump(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < until) frames(1);
    return done();
  }

  std::string _acks;
  lumen::animation::Juggler _juggler;
  ApiConnector* _connector = nullptr;
};

// M3_PROGRESS_DRIVER = "folder port acks mode seed"; mode "online" plays
// online, "mixed" also offline, "check" starts, synchronises and writes the
// player's summary.
TEST(ProgressDriver, Session) {
  const char* setting = ::getenv("M3_PROGRESS_DRIVER");
  if (!setting) GTEST_SKIP() << "run by the kill test";
  std::istringstream in(setting);
  std::string folder, acks, mode;
  int port = 0;
  unsigned seed = 0;
  in >> folder >> port >> acks >> mode >> seed;
  Session session(folder, port, acks);
  const bool started = session.start();
  if (mode == "check" && !started) ::_exit(3);
  if (mode != "check") {
    session.run(200, seed, mode == "mixed");
  } else {
    std::ofstream(acks) << vantrel::misc::JsonCodec::jsonEncode(Session::summary()).value_or("{}");
  }
  ::_exit(0);  // the kill never lets a session end cleanly either
}

std::size_t lineCount(const std::string& path) {
  std::ifstream in(path);
  std::size_t count = 0;
  for (std::string line; std::getline(in, line);) ++count;
  return count;
}

std::vector<Value> lines(const std::string& path) {
  std::vector<Value> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    Value value = vantrel::misc::JsonCodec::jsonDecode(line);
    if (value.isMap()) out.push_back(value);  // a line cut by the kill is not an acknowledgement
  }
  return out;
}


TEST(KilledSession, KeepsEveryAcknowledgedProgressOnTheDeviceAndTheServer) {
  char pattern[] = "/tmp/m3-kill-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  const std::string acks = folder + "/acks.txt";
  const std::string out = folder + "/summary.json";
  ServerModel model;
  Value modelLives = model.user["lives"];
  modelLives.set("lives", 100);
  modelLives.set("maxLives", 100);
  model.locations = vantrel::misc::JsonCodec::jsonDecode(LOCATIONS);
  testsupport::GameTestServer server(std::chrono::seconds(120), 5000);
  server.rules = [&model](const std::string& call, const Value& params) { return model.answer(call, params); };

  auto spawn = [&](const std::string& mode, const std::string& file, unsigned seed) {
    const std::string setting = folder + "/data " + std::to_string(server.port) + " " + file + " " + mode + " " +
                                std::to_string(seed);
    // Everything the child needs is made before the fork: after it, only
    // calls that take no lock run.
    const bool traced = ::getenv("M3_PROGRESS_TRACE") != nullptr;
    const std::string log = traced ? folder + "/log-" + std::to_string(seed) : "/dev/null";
    std::vector<std::string> environment{"M3_PROGRESS_DRIVER=" + setting};
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("M3_PROGRESS_DRIVER=", 0) != 0) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    char name[] = "driver";
    char filter[] = "--gtest_filter=ProgressDriver.Session";
    char* argv[] = {name, filter, nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int sink = ::open(log.c_str(), O_WRONLY | O_CREAT, 0644);
      ::dup2(sink, 1);
      if (traced) ::dup2(sink, 2);
      ::execve("/proc/self/exe", argv, envp.data());
      ::_exit(127);
    }
    return pid;
  };

  auto trace = [&] {
    for (const auto& got : server.received()) {
      std::string line = got.call;
      for (const Value& e : got.commands.isArray() ? got.commands.asArray() : foundation::ValueArray{})
        line += " " + e["command"].toString() + ":" + e["level"].toString();
      std::cerr << line << "\n";
    }
    std::cerr << "kept " << folder << "\n";
  };

  std::mt19937 random(20261230);
  std::size_t shownInAll = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::size_t before = lineCount(acks);
    const pid_t pid = spawn(round % 2 ? "mixed" : "online", acks, random());
    ASSERT_GT(pid, 0);
    // The kill comes at a random moment after the session showed something
    // new, however slowly a loaded machine runs it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (lineCount(acks) <= before && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 700));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the session ended before its kill; status " << status;

    // Started again, synchronised, and asked what the player has.
    const pid_t check = spawn("check", out, 0);
    ::waitpid(check, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check session did not finish its synchronisation; status " << status;
    const std::vector<Value> acknowledged = lines(acks);
    shownInAll = acknowledged.size();
    if (acknowledged.empty()) continue;
    const Value device = lines(out).at(0);
    const Value onServer = model.snapshot();
    const Value serverWon = wonStars(onServer["levels"]);
    // Coins and boosters only grow in this session: the last shown is the least.
    const Value& last = acknowledged.back();
    EXPECT_GE(device["coins"].toInt(), last["coins"].toInt());
    EXPECT_GE(device["wand"].toInt(), last["wand"].toInt());
    // Lives only drop: a loss shown, even just before the kill, keeps its life taken.
    EXPECT_LE(device["lives"].toInt(), last["lives"].toInt()) << "a life taken by a shown loss came back";
    for (const Value& shown : acknowledged)
      for (const auto& [level, stars] : shown["won"].asMap()) {
        EXPECT_GE(device["won"][level].toInt(-1), stars.toInt()) << "level " << level << " lost on the device";
        EXPECT_GE(serverWon[level].toInt(-1), stars.toInt()) << "level " << level << " lost on the server";
      }
    // After the synchronisation the server holds what the device holds.
    EXPECT_EQ(onServer["currency"]["coins"].toInt(), device["coins"].toInt());
    EXPECT_EQ(onServer["boosters"]["wand"].toInt(), device["wand"].toInt());
    EXPECT_EQ(onServer["lives"]["lives"].toInt(), device["lives"].toInt());
    EXPECT_EQ(vantrel::misc::JsonCodec::jsonEncode(serverWon), vantrel::misc::JsonCodec::jsonEncode(device["won"]));
    if (HasFailure()) {
      if (::getenv("M3_PROGRESS_TRACE")) trace();
      return;
    }
  }
  EXPECT_GE(shownInAll, 8u) << "the kills came before the session showed anything";
  if (::getenv("M3_PROGRESS_TRACE")) return trace();
  host::system::FileLayer::removeTree(folder);
}

}  // namespace
}  // namespace progresscheck
