// `m3 play --window`'s options. The in-process runner has no window
// back-end (only the m3 program links it), so a valid window play says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/m3/Cli.h"
#include "content/pack/RunM3.h"

namespace {

using m3::Cli;
using m3test::m3;

// Runs each command line and compares its exit code and a piece of its error text. Wrong options
// must give USAGE. The last two rows are valid, so they get through the option checks and end in
// FAILED at the missing window back-end, which shows that the checks do not refuse too much.
TEST(M3WindowOptions, WrongCombinationsAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    int code;
    // A part of the message, looked for anywhere in the error text, so the wording around it may
    // change.
    const char* err;
  };
  // The sizes probe the edges of WIDTHxHEIGHT: a missing height, a third number, a width of 63, a
  // height of 8193 and a leading sign are all refused, while 720x1280 passes. --bonus-shots is
  // tried without --auto-moves, then without --screenshot, and then with all it needs but a bad
  // value: "20,2" falls, "2" is a single step and "0,5" starts at zero. A new option needs a row
  // for each option it depends on.
  const Case cases[] = {
      {{"play", "1", "--frames", "3"}, Cli::USAGE, "--frames and --screenshot need --window"},
      {{"play", "1", "--screenshot", "x.png"}, Cli::USAGE, "--frames and --screenshot need --window"},
      {{"board", "1", "--window"}, Cli::USAGE, "belong to the play command"},
      {{"play", "1", "--window", "--moves", "auto"}, Cli::USAGE, "belong to headless play"},
      {{"play", "1", "--window", "--frames", "0"}, Cli::USAGE, "--frames must be a number"},
      {{"play", "1", "--window", "--frames"}, Cli::USAGE, "needs a value"},
      {{"play", "1", "--window-size", "800x600"}, Cli::USAGE, "--window-size needs --window"},
      {{"play", "1", "--board-screen"}, Cli::USAGE, "--board-screen needs --window"},
      {{"play", "1", "--window", "--wand-tap"}, Cli::USAGE, "--wand-tap needs --window and --board-screen"},
      {{"play", "1", "--window", "--window-size", "800"}, Cli::USAGE, "--window-size must be WIDTHxHEIGHT"},
      {{"play", "1", "--window", "--window-size", "800x600x2"}, Cli::USAGE, "--window-size must be WIDTHxHEIGHT"},
      {{"play", "1", "--window", "--window-size", "63x600"}, Cli::USAGE, "--window-size must be WIDTHxHEIGHT"},
      {{"play", "1", "--window", "--window-size", "800x8193"}, Cli::USAGE, "--window-size must be WIDTHxHEIGHT"},
      {{"play", "1", "--window", "--window-size", "-800x600"}, Cli::USAGE, "--window-size must be WIDTHxHEIGHT"},
      {{"play", "1", "--window", "--window-size", "+800x600"}, Cli::USAGE, "--window-size must be WIDTHxHEIGHT"},
      {{"play", "1", "--window", "--screenshot", "x.png", "--bonus-shots", "2,20"}, Cli::USAGE,
       "--bonus-shots needs --window, --screenshot and --auto-moves"},
      {{"play", "1", "--window", "--auto-moves", "--bonus-shots", "2,20"}, Cli::USAGE,
       "--bonus-shots needs --window, --screenshot and --auto-moves"},
      {{"play", "1", "--window", "--auto-moves", "--screenshot", "x.png", "--bonus-shots", "20,2"}, Cli::USAGE,
       "--bonus-shots must be two rising frame steps"},
      {{"play", "1", "--window", "--auto-moves", "--screenshot", "x.png", "--bonus-shots", "2"}, Cli::USAGE,
       "--bonus-shots must be two rising frame steps"},
      {{"play", "1", "--window", "--auto-moves", "--screenshot", "x.png", "--bonus-shots", "0,5"}, Cli::USAGE,
       "--bonus-shots must be two rising frame steps"},
      {{"play", "1", "--window", "--draw-every", "5"}, Cli::USAGE, "--draw-every needs --fixed-frames"},
      {{"play", "1", "--window", "--fixed-frames", "--draw-every", "0"}, Cli::USAGE, "--draw-every must be a number"},
      {{"play", "1", "--window"}, Cli::FAILED, "this build of m3 has no window back-end"},
      {{"play", "1", "--window", "--window-size", "720x1280"}, Cli::FAILED, "this build of m3 has no window back-end"},
  };
  for (const Case& c : cases) {
    const m3test::Outcome run = m3(c.args);
    // A failure is labelled with the last argument only, which several rows share; the error text
    // printed by the next check helps to tell them apart.
    EXPECT_EQ(run.code, c.code) << c.args.back();
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

TEST(M3WindowOptions, TheHelpExplainsTheWindow) {
  const m3test::Outcome play = m3({"play", "--help"});
  EXPECT_NE(play.out.find("--window"), std::string::npos);
  // The line break and the indent are part of the expected text, so wrapping this help paragraph
  // differently fails the test even if the words stay.
  EXPECT_NE(play.out.find("more\n                   than 20 units"), std::string::npos) << play.out;
  // The general help has to name the window too, not just the play command's own.
  EXPECT_NE(m3({"--help"}).out.find("--window"), std::string::npos);
}

}  // namespace
