// Level results applied on the device by the local processors agree with
// what the test server, keeping the same rules, answers to the level calls
// sent online.
#include <chrono>
#include <thread>

#include "support/FrameRoutines.h"
#include "../localdata/LocalDataFixture.h"
#include "ServerModel.h"
#include "support/GameTestServer.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"

namespace progresscheck {
namespace {

using vantrel::net::ApiConnector;

// Location 1 holds levels 1 to 3, and its bonus location needs 7 stars from them. The rows below
// give level 2 two stars and level 3 first two, then three, so level 1 has to start with two:
// 2+2+2 = 6 falls short, 2+2+3 = 7 opens location 1001.
constexpr const char* LOCATIONS = R"([
    {"location":1,"levelBegin":1,"levelEnd":3,"exist":true,"bonusLocation":1001},
    {"location":1001,"levelBegin":100001,"levelEnd":100002,"exist":true,"isBonus":true,"needStars":7},
    {"location":2,"levelBegin":4,"levelEnd":6,"exist":true}])";

// Plays each result twice from the same starting record, once through the local processors and
// once over the connector to ServerModel, so that the two outcomes can be compared.
class LevelTable : public localdata::LocalStore {
 protected:
  void SetUp() override {
    LocalStore::SetUp();
    store->loadFromResponse(userReply(), true);
    repository->setGameConfig(Value::map({{"restoreDelaySec", 1800}, {"locations", localdata::json(LOCATIONS)}}));
    // A deep copy, because Value copies share their contents; the server's changes must not show
    // up in the device's record.
    model.user = ServerModel::copy(userReply()["response"]);
    model.locations = localdata::json(LOCATIONS);
    server = std::make_unique<testsupport::GameTestServer>();
    server->rules = [this](const std::string& call, const Value& params) { return model.answer(call, params); };
    vantrel::PlatformInfo::setGameRunType("canvas");
    ApiConnector* connector = ApiConnector::getInstance();
    connector->configure(std::string("tok-table"), server->apiUrl(), false);
    connector->setup();
  }
  void TearDown() override {
    // The connector and its coroutines go before the server they talk to, and all of them before
    // the base fixture takes down the store.
    if (auto* connector = ApiConnector::getInstance()) connector->destroy();
    vantrel::services::CoroutineScheduler::instance().StopAllCoroutines();
    server.reset();
    LocalStore::TearDown();
  }

  // The level's end on the device, in the order the level calls apply it.
  void localLevelEnd(int lv, bool won, int score, int stars) {
    auto* levels = store->levels();
    auto* locations = store->locations();
    levels->updateLevelParams(lv, won, score, stars);
    // Called for a win as well; checkReservedLives then settles the life by the result. The lives
    // comparison in the test holds both steps to the server's rule, where a loss costs one life
    // and a win none.
    store->m3User()->removeLife();
    store->m3User()->checkReservedLives(!won);
    if (won) localdata::openAfterWin(*levels, *locations, lv);
  }
  // The server's answer to the same level end, sent online.
  Value serverLevelEnd(int lv, bool won, int score, int stars) {
    Value reply;
    ApiConnector::getInstance()->call(vantrel::net::Methods::makeLevelEnd(lv, score, stars, won, 0),
                                      [&reply](const vantrel::net::ServerResponse& r) { reply = r; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    // The reply arrives through work done on this thread, so the loop has to step the connector
    // and the routines itself. If none comes within eight seconds, the caller's isMap check fails.
    while (reply.isNone() && std::chrono::steady_clock::now() < until) {
      ApiConnector::getInstance()->advanceTime(0.02f);
      testsupport::stepRoutines();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return reply["response"];
  }

  // Level number → completed and stars; location id → completed.
  static std::string levelsText(const Value& levels) {
    // Level 3 won with two stars reads "3:1/2 ". Records are taken in list order, so both sides
    // must also open levels in the same order; scores are not compared.
    std::string text;
    for (const Value& r : levels.asArray())
      text += r["level"].toString() + ":" + std::to_string(r["completed"].toInt()) + "/" +
              std::to_string(r["star"].toInt()) + " ";
    return text;
  }
  static std::string locationsText(const Value& locations) {
    std::string text;
    for (const Value& r : locations.asArray())
      text += r["location"].toString() + (r["completed"].toBool() ? "+" : "") + " ";
    return text;
  }

  ServerModel model;
  std::unique_ptr<testsupport::GameTestServer> server;
};

TEST_F(LevelTable, LocalResultsMatchTheServersAnswers) {
  // The rows build on one another: each starts from the record the one before left, so changing or
  // moving a row alters what the later ones expect.
  const struct {
    const char* what;
    int level;
    bool won;
    int stars;
    const char* locationsAfter;
  } rows[] = {
      {"a loss counts and costs a life", 2, false, 0, "1 "},
      {"a win opens the next level", 2, true, 2, "1 "},
      {"the last level with too few stars completes the location and opens the next", 3, true, 2, "1+ 2 "},
      {"reaching the star threshold later opens the bonus location", 3, true, 3, "1+ 2 1001 "},
      {"a bonus level opens the next bonus level", 100001, true, 3, "1+ 2 1001 "},
      {"the last bonus level completes its location and opens nothing", 100002, true, 3, "1+ 2 1001+ "},
      {"a loss on a won level keeps its stars", 1, false, 0, "1+ 2 1001+ "},
      {"a win in the next location", 4, true, 1, "1+ 2 1001+ "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    localLevelEnd(row.level, row.won, 100 * row.stars, row.stars);
    const Value online = serverLevelEnd(row.level, row.won, 100 * row.stars, row.stars);
    ASSERT_TRUE(online.isMap()) << "no answer from the server";
    EXPECT_EQ(levelsText(store->levelsArr), levelsText(online["levels"]));
    EXPECT_EQ(locationsText(store->locations()->locations()), locationsText(online["locations"]));
    // A fixed expectation besides the comparison, so that the two sides cannot pass by making the
    // same mistake.
    EXPECT_EQ(locationsText(online["locations"]), row.locationsAfter);
    EXPECT_EQ(store->m3User()->getLives()["lives"].toInt(), model.snapshot()["lives"]["lives"].toInt());
  }
  // Each call went in a batch of its own, carrying the result.
  const auto got = server->received();
  // The loop waits for each answer before the next call, so no two results share a batch. The last
  // row, level 4 won with one star, is checked in full.
  ASSERT_EQ(got.size(), std::size(rows));
  const Value& last = got.back().commands[0];
  EXPECT_TRUE(got.back().signatureOk);
  EXPECT_EQ(got.back().signedCalls, std::vector<std::string>{"level.end"}) << "the result's own signature";
  EXPECT_EQ(last["command"].toString(), "level.end");
  EXPECT_EQ(last["lv"].toInt(), 4);
  EXPECT_EQ(last["completed"].toBool(), true);
  EXPECT_EQ(last["star"].toInt(), 1);
}

}  // namespace
}  // namespace progresscheck
