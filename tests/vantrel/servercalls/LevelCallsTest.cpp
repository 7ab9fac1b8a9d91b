/*
 * Sends level calls through the fixture's connector, offline against the local store and online
 * against the test server, and checks what they leave behind. In the larger test a table row sets
 * up connection, lives and server record, makes its call, then compares the reply, the stored
 * levels, locations and lives, and the analytics events. The store carries over between rows, so
 * expected values build on the rows above. The smaller test hands error replies straight to the
 * call objects and looks at the parameters they would send.
 */
#include "ServerCallsFixture.h"
#include "vantrel/domain/UserLocalTimestamp.h"
#include "vantrel/net/SignatureUtil.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/net/methods/MailMethods.h"

namespace servercalls {
namespace {

using namespace vantrel::net::methods;
using Fault = testsupport::GameTestServer::Fault;

using LevelCalls = ServerCalls;

// Level number → completed/stars, for the levels of the row's interest.
std::string levelsText(const Value& levels, std::initializer_list<int> numbers) {
  std::string out;
  for (int lv : numbers) {
    // A level without a record keeps the dash, so "3:-" in a row means level 3 must not have been
    // opened, while "3:0/0" means it is open but not won.
    std::string one = std::to_string(lv) + ":-";
    for (const Value& r : levels.asArray())
      if (r["level"].toInt() == lv)
        one = std::to_string(lv) + ":" + std::to_string(r["completed"].toInt()) + "/" + std::to_string(r["star"].toInt());
    out += one + " ";
  }
  return out;
}
std::string locationsText(const Value& locations) {
  std::string out;
  for (const Value& r : locations.asArray()) out += r["location"].toString() + (r["completed"].toBool() ? "+" : "") + " ";
  return out;
}
// Which of the answer's optional parts are there.
std::string partsText(const Value& answer) {
  std::string out;
  // The order of this list fixes the order of the text, whatever order the answer has, so a row's
  // expected parts must be written in the same sequence.
  for (const char* key : {"openedLv", "rewardBonusLocation", "openedBonusLv", "rewardLocation", "bonusRewards"})
    if (answer.has(key)) out += std::string(key) + " ";
  return out;
}
// The presence of the key counts, not its value: a record with needSync set to false would still
// be reported as marked.
bool anyMarked(const Value& records) {
  for (const Value& r : records.asArray())
    if (r.has("needSync")) return true;
  return false;
}

// Play and Close first send a begin and then end or leave the level. The others are a single call;
// EndOnly sends the end with no begin before it, which is how the missing entry is reached.
enum class Op { Begin, Play, Close, Booster, Top, EndOnly };

// Rows run in order on one store, so moving or inserting one shifts the results below it. Lives
// show the chain: 3 at first, 2 after the loss, still 2 through the wins, 1 after leaving a level,
// then refilled and down to 4 after the next loss. Likewise the bonus location 1001 opened by the
// three-star win on level 3 is what the later rows on 100001 and 100002 play in.
TEST_F(LevelCalls, ScenariosOfOneLevelOnAndOffline) {
  const struct Row {
    const char* what;
    Op op;
    int lv;
    bool won;
    int stars;
    // The members from here on have defaults, but rows are filled by position, so a row that needs
    // a late one must spell out those before it.
    bool online = false;
    int freeLevels = 1;
    Fault fault = Fault::None;
    bool fullLives = false;
    bool serverWon = false;
    const char* booster = "";
    // Expected: the answer's parts (or a text the error holds), the row's
    // levels, the locations, lives/reserved, analytics.
    const char* parts = "";
    // Empty means the call has to succeed; otherwise the text only needs to occur somewhere in the
    // reply's message.
    const char* error = "";
    const char* levels = "";
    const char* locations = "1 ";
    const char* lives = "";
    const char* tracked = "";
  } rows[] = {
      {"a start within the free first levels reserves no life", Op::Begin, 2, false, 0, false, 5, Fault::None, false,
       false, "", "", "", "2:0/0 ", "1 ", "3/0"},
      {"a start past them reserves one; the loss takes it", Op::Play, 2, false, 0, false, 1, Fault::None, false, false,
       "", "", "", "2:0/0 3:- ", "1 ", "2/0"},
      {"a win opens the next level and gives the reserved life back", Op::Play, 2, true, 2, false, 1, Fault::None,
       false, false, "", "openedLv ", "", "2:1/2 3:0/0 ", "1 ", "2/0"},
      {"the last level completes the location and opens the next", Op::Play, 3, true, 2, false, 1, Fault::None, false,
       false, "", "openedLv rewardLocation ", "", "3:1/2 4:0/0 ", "1+ 2 ", "2/0", "LocationComplete:1 "},
      {"reaching the bonus location's stars opens it once", Op::Play, 3, true, 3, false, 1, Fault::None, false, false,
       "", "openedLv rewardBonusLocation openedBonusLv rewardLocation ", "", "3:1/3 4:0/0 ", "1+ 2 1001 ", "2/0"},
      {"the same win again opens no bonus location", Op::Play, 3, true, 3, false, 1, Fault::None, false, false, "",
       "openedLv rewardLocation ", "", "3:1/3 ", "1+ 2 1001 ", "2/0"},
      {"the first start of a location's first level is tracked", Op::Play, 4, true, 1, false, 1, Fault::None, false,
       false, "", "openedLv ", "", "4:1/1 5:0/0 ", "1+ 2 1001 ", "2/0", "LocationStart:2 "},
      {"a bonus level opens the next bonus level", Op::Play, 100001, true, 3, false, 1, Fault::None, false, false, "",
       "openedLv ", "", "100001:1/3 100002:0/0 ", "1+ 2 1001 ", "2/0", "LocationStart:1001 "},
      {"the last bonus level grants its rewards and opens nothing", Op::Play, 100002, true, 3, false, 1, Fault::None,
       false, false, "", "bonusRewards ", "", "100002:1/3 100003:- ", "1+ 2 1001+ ", "2/0", "LocationComplete:1001 "},
      {"its rewards come the first time only", Op::Play, 100002, true, 3, false, 1, Fault::None, false, false, "", "",
       "", "100002:1/3 ", "1+ 2 1001+ ", "2/0"},
      {"leaving a level takes the reserved life and counts a loss", Op::Close, 5, false, 0, false, 1, Fault::None,
       false, false, "", "", "", "5:0/0 ", "1+ 2 1001+ ", "1/0"},
      {"the first life of a full set starts the restoring time", Op::Play, 5, false, 0, false, 1, Fault::None, true,
       false, "", "", "", "5:0/0 ", "1+ 2 1001+ ", "4/0"},
      {"a level end without the level's entry changes nothing", Op::EndOnly, 50, true, 3, false, 1, Fault::None, false,
       false, "", "", "No level found!", "50:- ", "1+ 2 1001+ ", "4/0"},
      {"a booster is spent", Op::Booster, 5, false, 0, false, 1, Fault::None, false, false, "wand", "", "", "5:0/0 ",
       "1+ 2 1001+ ", "4/0"},
      {"an unknown booster is refused", Op::Booster, 5, false, 0, false, 1, Fault::None, false, false, "hammer", "",
       "Unknown booster hammer used", "5:0/0 ", "1+ 2 1001+ ", "4/0"},
      {"the level's top offline has no friends", Op::Top, 5, false, 0, false, 1, Fault::None, false, false, "", "", "",
       "5:0/0 ", "1+ 2 1001+ ", "4/0"},
      {"online the server answers and the records count as synchronised", Op::Play, 5, true, 2, true, 1, Fault::None,
       false, false, "", "", "", "5:1/2 6:0/0 ", "1+ 2 1001+ ", "4/0"},
      {"a loss online on a level the server knows as won keeps the win", Op::Play, 6, false, 0, true, 1, Fault::None,
       false, true, "", "openedLv ", "", "6:1/3 7:0/0 ", "1+ 2 1001+ ", "3/0"},
      {"a dropped connection answers from the kept answer, applied once", Op::Play, 7, true, 1, true, 1, Fault::Drop,
       false, false, "", "openedLv ", "", "7:1/1 8:0/0 ", "1+ 2 1001+ ", "3/0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Levels up to this number start without reserving a life. With 5, level 2 leaves lives at
    // "3/0"; with 1, level 2 already reserves one. Play and Close expect a reserved life, so their
    // rows need a level above the row's number.
    gameConfig(row.freeLevels);
    if (connector->online() != row.online) goOnline(row.online);
    ASSERT_EQ(connector->online(), row.online);
    if (row.fullLives) store->m3User()->restoreLifes();
    if (row.serverWon) {
      // The lock is held to the end of this block, so the win is recorded in the server's model as
      // one change, before the row sends any call.
      std::lock_guard<std::mutex> lock(model.mutex);
      Value record = model.level(row.lv);
      record.set("completed", 1);
      record.set("scores", 300);
      record.set("star", 3);
    }
    // Taken after the switch to online, so requests caused by that switch are not counted as this
    // row's. It later serves as the index of the row's first request in the received list.
    const auto before = server->count();
    const double now = vantrel::domain::UserLocalTimestamp::serverTimeMs();
    const int wandBefore = store->m3User()->getBoosters()["wand"].toInt();
    // Events are gathered by the fixture across calls; without clearing, a row would also see
    // those of the rows before it.
    tracked.clear();
    Value reply;
    switch (row.op) {
      case Op::Begin:
        reply = call(std::make_shared<MethodLevelBegin>(row.lv, 0, false, false));
        EXPECT_EQ(text(reply["response"]), "{}");
        break;
      case Op::Play:
      case Op::Close:
        ASSERT_FALSE(call(std::make_shared<MethodLevelBegin>(row.lv, 0, false, false)).has("error"));
        EXPECT_EQ(lives()["livesReserved"].toInt(), 1) << "a life is reserved while the level runs";
        // Scripted only after the begin has been answered, so the fault hits the level's end and
        // not its start.
        if (row.fault != Fault::None) server->script({row.fault, "", 500});
        reply = row.op == Op::Close ? call(std::make_shared<MethodLevelClose>(row.lv))
                                    : call(std::make_shared<MethodLevelEnd>(row.lv, 100 * row.stars, row.stars, row.won, 0));
        break;
      // No begin precedes this, so level 50 has no entry in the store and the end is refused with
      // "No level found!".
      case Op::EndOnly: reply = call(std::make_shared<MethodLevelEnd>(row.lv, 100, row.stars, row.won, 0)); break;
      case Op::Booster: reply = call(std::make_shared<MethodLevelBooster>(row.lv, row.booster, false)); break;
      case Op::Top:
        reply = call(std::make_shared<MethodLevelTop>("FB", row.lv, std::vector<std::string>{"f1", "f2"}));
        EXPECT_EQ(text(reply["response"]), R"({"friends":[]})");
        break;
    }
    if (*row.error) {
      EXPECT_NE(reply["message"].toString().find(row.error), std::string::npos) << text(reply);
    } else {
      ASSERT_FALSE(reply.has("error")) << text(reply);
      // The parts are compared for Play rows only; what other rows hold there has no effect.
      if (row.op == Op::Play) { EXPECT_EQ(partsText(reply["response"]), row.parts); }
    }
    // The text for the level and its successor is cut to the length of the expectation, so a row
    // may name just the first. For level 3 with "3:1/3 " six characters are compared and level 4
    // is ignored; "2:0/0 3:- " checks both.
    EXPECT_EQ(levelsText(store->levelsArr, {row.lv, row.lv + 1}).substr(0, std::string(row.levels).size()), row.levels);
    EXPECT_EQ(locationsText(store->locations()->locations()), row.locations);
    EXPECT_EQ(std::to_string(lives()["lives"].toInt()) + "/" + std::to_string(lives()["livesReserved"].toInt()),
              row.lives);
    // Joined in the order they came, so both sequence and number matter, and an empty expectation
    // means that no event may be tracked at all.
    std::string events;
    for (const auto& e : tracked) events += e + " ";
    EXPECT_EQ(events, row.tracked);

    // Written at once, not only with the next periodic write (online the
    // server's reply changes the records again afterwards).
    if (!row.online) {
      EXPECT_EQ(text(verifiedFile("user.get#data")["lives"]), text(lives()));
      EXPECT_EQ(text(verifiedFile("user.get#data")["boosters"]), text(store->m3User()->getBoosters()));
      EXPECT_EQ(text(verifiedFile("user.get#levels")["levels"]), text(store->levelsArr));
    }

    const Value answer = reply["response"];
    if (row.fullLives) {
      // The comparison is exact to the millisecond: the time read before the call, rounded to a
      // whole number, must be the one written when the first life leaves the full set. Both the
      // answer and the store have to carry it.
      EXPECT_EQ(answer["lives"]["livesRestored"].toNumber(), std::floor(now + 0.5)) << text(answer["lives"]);
      EXPECT_EQ(lives()["livesRestored"].toNumber(), std::floor(now + 0.5));
    }
    if (row.op == Op::Close) { EXPECT_EQ(answer["ended"]["loseStreak"].toInt(), 1); }
    if (row.op == Op::Booster && !*row.error) {
      EXPECT_TRUE(answer["changed"].toBool());
      // Compared with the count read before the call, so the check does not depend on how many
      // wands the player started with.
      EXPECT_EQ(answer["boosters"]["wand"].toInt(), wandBefore - 1);
    }
    if (!row.online && row.op == Op::Play) {
      EXPECT_EQ(answer["currency"]["coins"].toInt(), store->m3User()->getCurrency()["coins"].toInt());
      EXPECT_TRUE(answer["boosters"].isMap() && answer["lives"].isMap()) << "the turbo data goes with the answer";
    }
    if (row.online && row.fault == Fault::None) {
      const auto got = server->received();
      // Stops here if nothing was sent, since the loop below would otherwise have no request to
      // check.
      ASSERT_GT(got.size(), before);
      bool signedEnd = false;
      for (std::size_t i = before; i < got.size(); ++i) {
        EXPECT_TRUE(got[i].signatureOk);
        for (const auto& name : got[i].signedCalls) signedEnd = signedEnd || name == "level.end";
      }
      EXPECT_TRUE(signedEnd) << "the server checked the result's signature";
      EXPECT_FALSE(anyMarked(store->levelsArr)) << "the server's reply leaves no level waiting for sync";
      EXPECT_FALSE(anyMarked(store->locations()->locations()));
    }
    if (row.fault == Fault::Drop) {
      // The drop itself must take the connector offline, and the player still gets an answer whose
      // coins agree with the store.
      EXPECT_FALSE(connector->online());
      EXPECT_EQ(answer["currency"]["coins"].toInt(), store->m3User()->getCurrency()["coins"].toInt());
      EXPECT_EQ(store->levels()->findLevel(row.lv)["attempts"].toInt(), 1) << "the start counted once";
    }
  }
  // Two rows win level 100002, the last bonus level, but only the first may pay. A second grant
  // would give 110 here.
  EXPECT_EQ(store->m3User()->getCurrency()["coins"].toInt(), 60) << "the bonus location's 50 coins, once";
}

TEST_F(LevelCalls, AnErrorReplyChangesNothingAndIsLogged) {
  // Changes a level record before the snapshot, so that handling the error as if it were a success
  // would have something to alter.
  store->levels()->incrementLevelTries(2);
  MethodLevelEnd end(2, 0, 0, false, 0);
  const std::string levelsBefore = text(store->levelsArr);
  const auto mark = logMark();
  end.checkServerResponse(json(R"({"error":{"code":500,"message":"down"}})"));
  EXPECT_TRUE(logged("Bad data recieved", mark));
  EXPECT_EQ(text(store->levelsArr), levelsBefore);
  store->locations()->updateCatShowed(1, true);
  const std::string locationsBefore = text(store->locations()->locations());
  // A new mark, so the line logged for the first error cannot satisfy this check. The two replies
  // also differ in form: an object with code and message above, a plain string here.
  const auto catMark = logMark();
  vantrel::net::methods::MethodLocationCatShowed(1).checkServerResponse(json(R"({"error":"response_error"})"));
  EXPECT_TRUE(logged("Bad data recieved", catMark));
  EXPECT_EQ(text(store->locations()->locations()), locationsBefore) << "the mark stays after an error";

  // Parameters as sent, with the result's signature over its four values.
  Value params = Value::map();
  MethodLevelEnd(4, 300, 2, true, 6).addParamsIntoDictionary(params);
  // The signed text is level, scores, stars and result joined without separators: 4, 300, 2 and
  // true give "43002true", followed by the salt. The last argument, 6, is not part of it.
  EXPECT_EQ(params["sig"].toString(), testsupport::GameTestServer::md5("43002true" + vantrel::net::SignatureUtil::salt()));
  std::string keys;
  // The expected list is not alphabetical, so the test also pins the order in which the parameters
  // are walked.
  for (const auto& [key, value] : params.asMap()) keys += key + " ";
  EXPECT_EQ(keys, "lv scores star completed sig testAB simpleCombCount combineBonusCount failGoalMissed failCombMissed ");
  EXPECT_EQ(MethodLevelTop("FB", 3, {}).maxTries(), 5);
  EXPECT_TRUE(MethodLevelBooster(3, "wand", true).delayed());
  EXPECT_EQ(text(Value(MethodLevelBegin(3, 0, false, true).emulateServerResponse())), "null")
      << "a level whose file is not on the device is the server's to answer";
}

}  // namespace
}  // namespace servercalls
