/*
 * Checks that two console commands toggle the switches which make a call report an outdated client
 * or static-data version. The fixture adds a console to the connector fixture, the command manager
 * hooks its commands up, and a fresh call shows which version numbers would be sent. No connector
 * is started, because the version parameters are written straight into a map.
 */
#include "ConnectorFixture.h"
#include "host/MemoryConsole.h"
#include "vantrel/admin/M3ConsoleManager.h"
#include "vantrel/net/methods/UserMethods.h"

namespace connectortest {
namespace {

using vantrel::net::Method;

class ConsoleSwitchesTest : public ConnectorTest {
 protected:
  void SetUp() override {
    ConnectorTest::SetUp();
    Cc::setConsole(&console);
  }
  void TearDown() override {
    // Detached before the console, a member of this fixture, is destroyed.
    Cc::setConsole(nullptr);
    ConnectorTest::TearDown();
  }
  host::MemoryConsole console;
};

TEST_F(ConsoleSwitchesTest, TheCommandsFlipTheOutdatedVersionSwitchesAndTheClientSwitchWins) {
  vantrel::PlatformInfo::setGameRunType("canvas");
  vantrel::ApplicationConfig::getInstance()->init(Value::map({{"version", "v9"}, {"staticVersion", "s3"}}));
  vantrel::admin::M3ConsoleManager manager;
  // The number 1 in flVer or stVer means that the switch replaced the configured version. In the
  // second row the static switch is still on from the first, yet st_ver is back to "s3", because
  // the client switch hides it.
  struct Case {
    const char* command;
    const char* logged;
    Value flVer, stVer;
  };
  // Each row runs one more command on top of the rows before it.
  const Case cases[] = {
      {"softUpdStatic", "Method.__staticVersionMakeOld is now = true", Value("v9"), Value(1)},
      {"softUpdClient", "Method.__versionMakeOld is now = true", Value(1), Value("s3")},
      {"softupdstatic", "Method.__staticVersionMakeOld is now = false", Value(1), Value("s3")},
      {"SOFTUPDCLIENT", "Method.__versionMakeOld is now = false", Value("v9"), Value("s3")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(console.runCommand(c.command, ""));
    // LogLines puts a space after each value, hence the extra one here.
    EXPECT_EQ(log.lines.back(), std::string(c.logged) + " ");
    vantrel::net::methods::MethodUserSetLanguage call("de");
    Value map = Value::map();
    call.addVersionParamsIntoDictionary(map);
    EXPECT_EQ(map["fl_ver"], c.flVer);
    EXPECT_EQ(map["st_ver"], c.stVer);
  }
}

}  // namespace
}  // namespace connectortest
