/*
 * Loads levels whose boss_ai goal carries a testData block and checks that a key the block does
 * not know stops the whole load, with the key named in the message. JSON and XML levels both go
 * through DataSources::parseData, and each reader reports the failure as its own error type. A
 * goal built without a reader shows the error underneath.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/misc/JsonFormatError.h"
#include "foundation/misc/XMLParseError.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/UnitDataKeyError.h"

namespace {

using vantrel::DataSources;
using vantrel::game::requirements::LevelRequirement;

// The block is spliced in as raw text, so it must be a complete JSON value.
std::string jsonLevel(const std::string& testData) {
  return R"({"schema":{"width":3,"height":3,"cells":[{"x":0,"y":0,"cfg":{}}]},"balance":{},"requirements":[)"
         R"({"type":"moves","count":5},{"type":"boss_ai","count":1,"bossSettings":{"testData":)" +
         testData + "}}]}";
}

// Only E is caught: an error of another type leaves the helper and fails the test, so the type is
// checked along with the message.
template <class E>
std::string failure(const std::string& text) {
  DataSources level;
  try {
    level.parseData(text);
  } catch (const E& e) {
    return e.what();
  }
  return "read";
}

// Keys must match whole: type04 is not taken for type4, and type18 is refused although
// type17Result is read.
TEST(BadBossInput, ATestBlockKeyWithoutAFieldFailsTheLevelLoad) {
  struct Case {
    const char* testData;
    const char* result;
  } cases[] = {
      {R"({"ckQueue":true,"type4":0.5,"type17Result":2,"userSessions":[]})", "read"},
      {R"({"ckQueue":true,"typ4":0.5})", "Level description: Error parse unit data key:typ4"},
      {R"({"type18":1})", "Level description: Error parse unit data key:type18"},
      {R"({"type04":1})", "Level description: Error parse unit data key:type04"},
  };
  for (const Case& c : cases) EXPECT_EQ(failure<vantrel::misc::JsonFormatError>(jsonLevel(c.testData)), c.result) << c.testData;

  const std::string xml =
      R"(<level><schema><width>3</width><height>3</height><activeWidth>3</activeWidth><activeHeight>3</activeHeight><cell><posX>0</posX><posY>0</posY><cfg><random_type>1</random_type></cfg></cell></schema><balance><stones random="1"><red percent="50" level="1"/><blue percent="50" level="1"/></stones></balance><requirements id="req">)"
      R"(<requirement type="boss_ai" count="1"><bossSettings>{"testData":{"wins":1}}</bossSettings></requirement>)"
      R"(</requirements></level>)";
  EXPECT_EQ(failure<vantrel::misc::XMLParseError>(xml), "Level description: Error parse unit data key:wins");

  // Built directly, the goal raises the record's own error.
  EXPECT_THROW(LevelRequirement(foundation::Value::map(
                   {{"type", "boss_ai"}, {"bossSettings", R"({"testData":{"nope":1}})"}})),
               vantrel::game::requirements::UnitDataKeyError);
}

}  // namespace
