/*
 * Routes Cc's static logging calls into a MemoryConsole and reads back the recorded entries, the
 * visibility flag and the commands. The console is a local handed over by pointer, so Cc is used
 * only between setting it and resetting it to null.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Cc.h"
#include "host/MemoryConsole.h"

using foundation::ConsoleLevel;

TEST(MemoryConsole, RecordsEntriesWithLevelAndChannel) {
  host::MemoryConsole console;
  Cc::setConsole(&console);
  Cc::logch("App", "Data path ", "/d");
  Cc::warn("careful");
  Cc::visible(true);
  // Detached before the checks, so Cc holds no pointer to the local console once it goes out of
  // scope.
  Cc::setConsole(nullptr);

  ASSERT_EQ(console.entries().size(), 2u);
  EXPECT_EQ(console.entries()[0].level, ConsoleLevel::Debug);
  EXPECT_EQ(console.entries()[0].channel, "App");
  ASSERT_EQ(console.entries()[0].values.size(), 2u);
  EXPECT_EQ(console.entries()[0].values[1].asString(), "/d");
  EXPECT_EQ(console.entries()[1].level, ConsoleLevel::Warn);
  EXPECT_EQ(console.entries()[1].channel, host::MemoryConsole::DEFAULT_CHANNEL);
  EXPECT_TRUE(console.visible());
}

TEST(MemoryConsole, CommandsAreKeptByLowerCasedNameAndReplaced) {
  host::MemoryConsole console;
  std::string got;
  console.registerCommand("Give", foundation::ConsoleCommand::lambda([&](const std::string& a) { got = "first " + a; }));
  console.registerCommand("GIVE", foundation::ConsoleCommand::lambda([&](const std::string& a) { got = "second " + a; }));
  EXPECT_TRUE(console.runCommand("give", "100 coins"));
  EXPECT_EQ(got, "second 100 coins");
  EXPECT_FALSE(console.runCommand("take", ""));
}
