// m3 replay plays a text back as its header says and compares the header
// before any move; m3 play --boosters records start boosters that replay;
// a replay with console cheats is named so and gets its own exit code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "apps/m3/Cli.h"
#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "content/pack/RunM3.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ShiftCheatAction.h"

namespace {

namespace fs = std::filesystem;
using m3::Cli;
using m3test::m3;
using m3test::Outcome;
using m3test::resultLine;

struct Scratch : m3test::Scratch {
  Scratch() : m3test::Scratch("m3_replay_header_test") {}
};

// The text with header field n (from 1) set to `value`.
std::string withHeaderField(const std::string& text, int n, const std::string& value) {
  // Each pass moves `from` just behind the next comma, so for n = 1 the loop does not run and the
  // field starts at 0. The search takes no notice of the ';' that ends the header, so n must lie
  // within the header's own fields.
  std::size_t from = 0;
  for (int k = 1; k < n; ++k) from = text.find(',', from) + 1;
  // The last header field ends at a ';' and the others at a comma, so both stop the search: field
  // 10 set to "2" turns ",-1;" into ",2;" and leaves the records alone. The value goes in as it
  // is, so one with a comma in it adds a field.
  const std::size_t to = text.find_first_of(",;", from);
  return text.substr(0, from) + value + text.substr(to == std::string::npos ? text.size() : to);
}

// A text without a line break comes back whole, as substr takes npos as "to the end".
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(M3Replay, TheHeaderIsPlayedAsItSaysAndComparedBeforeAnyMove) {
  Scratch scratch;
  ASSERT_EQ(m3({"play", "3", "--seed", "9", "--quiet", "--out", (scratch.path / "good").string()}).code, Cli::OK);
  const std::string good = scratch.read("good");
  const Outcome clean = m3({"replay", (scratch.path / "good").string(), "--quiet"});
  ASSERT_EQ(clean.code, Cli::OK) << clean.err;
  // The header is all that stands before the first ';'; the move records follow it.
  const std::string header = good.substr(0, good.find(';'));
  // No start booster, no reload, no ease index.
  ASSERT_TRUE(header.ends_with(",0,0,0,0,-1")) << good;

  // A lose streak, a reload and an ease index are played with, so the
  // game they recorded replays.
  std::string played = withHeaderField(withHeaderField(withHeaderField(good, 4, "3"), 9, "1"), 10, "2");
  // The moves are still those of the unedited game; only header fields 4, 9 and 10 differ.
  const Outcome applied = m3({"replay", scratch.file("applied", played), "--quiet"});
  EXPECT_EQ(applied.code, Cli::OK) << applied.err;
  // On this level the three values leave the outcome alone, so the result line must match the
  // unedited replay's.
  EXPECT_EQ(resultLine(applied.out), resultLine(clean.out));

  // The message quotes the file's path, so each case below must write its text to the same name,
  // "bad".
  const std::string refused = "m3: the replay '" + (scratch.path / "bad").string() + "' is refused: ";
  // The level version is field 5: four fields are cut off the front, each with its comma, then
  // everything from the next comma on. Taking it from a fresh recording keeps the cases right when
  // the level's version changes.
  std::string builtVersion = header;
  for (int n = 1; n < 5; ++n) builtVersion.erase(0, builtVersion.find(',') + 1);
  builtVersion.erase(builtVersion.find(','));
  struct Case {
    std::string text;
    std::string error;
  };
  // Each text spoils one thing in a good replay. The version with a "7" added differs from the
  // built one whatever that is. Seed "09" is refused although it equals 9 as a number, so the
  // seed's spelling counts. "-1,5" in the tenth field makes eleven. The last text keeps the header
  // and gives nine records for frame 40, so the ninth is the first past the limit of 8.
  const std::vector<Case> cases{
      {withHeaderField(good, 5, builtVersion + "7"),
       "its header's level version " + builtVersion + "7 is not the " + builtVersion +
           " that level 3 of the demo pack is played with"},
      {withHeaderField(good, 2, "7"), "its header's test group 7 is not the 0 that level 3"},
      {withHeaderField(good, 6, "2"), "its header's makeSuper 2 is not the 0 that level 3"},
      {withHeaderField(good, 3, "09"), "its header's seed 09 is not the 9 that level 3"},
      {withHeaderField(good, 10, "-1,5"), "its header has 11 fields, not 10"},
      // Read, it would be clamped to the largest level.
      {withHeaderField(good, 1, "99999999999"), "replay header: its level 99999999999 is too large for 32 bits"},
      {good.substr(0, good.find(';')) + ";7,40,0;7,40,0;7,40,0;7,40,0;7,40,0;7,40,0;7,40,0;7,40,0;7,40,0",
       "replay record 9: more than 8 records in frame 40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Run without --quiet, so that the empty output checked below shows the refusal came before
    // anything was printed.
    const Outcome run = m3({"replay", scratch.file("bad", c.text)});
    EXPECT_EQ(run.code, Cli::FAILED);
    // Only the start of the line is compared; some of the expected texts stop before the message
    // ends.
    EXPECT_TRUE(firstLine(run.err).starts_with(refused + c.error)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(M3Replay, StartBoostersChosenForPlayAreRecordedAndReplayed) {
  Scratch scratch;
  // The flags stand in header fields 6 to 8 in a fixed order: makeSuper, makeIceCream,
  // explodeSquare. The third case names explodeSquare first to show that the order on the command
  // line does not matter.
  for (const auto& [level, boosters, flags] :
       {std::tuple{"4", "makeSuper,makeIceCream", ",1,1,0,"}, std::tuple{"2", "explodeSquare", ",0,0,1,"},
        std::tuple{"7", "explodeSquare,makeSuper,makeIceCream", ",1,1,1,"}}) {
    SCOPED_TRACE(boosters);
    const std::string file = (scratch.path / "boosted").string();
    const Outcome play = m3({"play", level, "--seed", "9", "--boosters", boosters, "--quiet", "--out", file});
    ASSERT_EQ(play.code, Cli::OK) << play.err;
    const std::string text = scratch.read("boosted");
    // After the three flags come the reload 0 and the ease index -1, so makeSuper with
    // makeIceCream ends the header in ",1,1,0,0,-1".
    EXPECT_TRUE(text.substr(0, text.find(';')).ends_with(std::string(flags) + "0,-1")) << text;
    // The same level and seed without boosters, to compare with.
    ASSERT_EQ(m3({"play", level, "--seed", "9", "--quiet", "--out", (scratch.path / "plain").string()}).code,
              Cli::OK);
    // Only the records are compared, from the first ';' on. The headers differ by the flags anyway
    // and would hide boosters that were recorded but had no effect.
    EXPECT_NE(text.substr(text.find(';')), scratch.read("plain").substr(scratch.read("plain").find(';')))
        << "the boosters change the game";
    const Outcome again = m3({"replay", file, "--quiet"});
    EXPECT_EQ(again.code, Cli::OK) << again.err;
    EXPECT_EQ(resultLine(again.out), resultLine(play.out));
  }
  // One name that --boosters does not take, then three lists with an empty entry: after a trailing
  // comma, in an empty list and between two commas.
  for (const char* const list : {"bonusMoves", "makeSuper,", "", "makeSuper,,makeIceCream"}) {
    const Outcome run = m3({"play", "1", "--boosters", list, "--out", (scratch.path / "no").string()});
    EXPECT_EQ(run.code, Cli::USAGE) << list;
    EXPECT_TRUE(run.err.starts_with("m3: --boosters takes start boosters separated by commas")) << run.err;
  }
  // A replay takes its boosters from the header, so the option is a usage error there.
  EXPECT_EQ(m3({"replay", "x", "--boosters", "makeSuper"}).code, Cli::USAGE);
  // The four refused plays above all named this output file, and none may have created it.
  EXPECT_FALSE(fs::exists(scratch.path / "no"));
}

// The won level's bonuses go off next to a chest whose wait then starts a
// cycle of its own: the play-out's next pass must not start a second one
// while the explosion's cascade still runs.
TEST(M3Replay, AWonLevelWithAChestPlaysItsBonusesOutToTheEnd) {
  Scratch scratch;
  const std::string file = (scratch.path / "chest").string();
  // Level, seed and booster belong together: they lead to the won game this test needs, so
  // changing one can make it miss the case.
  const Outcome play = m3({"play", "17", "--seed", "16", "--boosters", "makeIceCream", "--quiet", "--out", file});
  ASSERT_EQ(play.code, Cli::OK) << play.err;
  // Without a win no bonuses go off, and the replay below would show nothing about them.
  EXPECT_TRUE(resultLine(play.out).starts_with("Result: won")) << play.out;
  const Outcome again = m3({"replay", file, "--quiet"});
  EXPECT_EQ(again.code, Cli::OK) << again.err;
  EXPECT_EQ(resultLine(again.out), resultLine(play.out));
}

TEST(M3Replay, AGameWithConsoleCheatsReplaysButIsNoCleanResult) {
  Scratch scratch;
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto level = pack.load(3);
  m3::HeadlessGame::prepare(*level);
  std::string text;
  {
    // The game lives only in this block, so it is gone before m3 plays the text back in this same
    // process.
    m3::HeadlessGame game(*level, 3, 5);
    ASSERT_TRUE(game.settle());
    // The player draws its moves from a generator of its own with a fixed seed, so each run of the
    // test makes the same moves.
    vantrel::game::generators::RandomGenerator choice;
    choice.initSeed(5);
    // Status 0 means the game is still going. The move count serves only to place the cheat.
    for (int move = 0; game.status() == 0; ++move) {
      // The console's shift cheat before the second move.
      if (move == 1)
        game.timeline->addAction(
            std::make_shared<vantrel::game::timeline::actions::ShiftCheatAction>(game.field->getStone(2, 2)), 0);
      ASSERT_TRUE(game.playRandomMove(choice));
      ASSERT_TRUE(game.settle());
    }
    text = m3::HeadlessGame::replayText();
  }
  // The cheat's record begins with 6 and the stone's place 2,2. This also catches a game that
  // ended before its second move, where no cheat would have been added.
  ASSERT_NE(text.find(";6,2,2,"), std::string::npos) << text;
  const std::string file = scratch.file("cheated", text);
  for (const bool quiet : {false, true}) {
    const Outcome run = quiet ? m3({"replay", file, "--quiet"}) : m3({"replay", file});
    // The moves do replay, but the exit code is neither OK nor FAILED, so a caller can tell a
    // cheated result from both.
    EXPECT_EQ(run.code, Cli::CHEATED) << run.err;
    EXPECT_TRUE(resultLine(run.out).ends_with(" moves used, played with cheats")) << run.out;
    EXPECT_EQ(run.err, "");
  }
  // Without the cheat's record the game does not replay.
  std::string clean = text;
  const std::size_t cheat = clean.find(";6,2,2,");
  // Cuts from the record's own ';' up to the next one, which stays as the separator: "a;6,2,2,x;b"
  // becomes "a;b". If it is the last record, the count runs past the end and erase stops there.
  clean.erase(cheat, clean.find(';', cheat + 1) - cheat);
  EXPECT_EQ(m3({"replay", scratch.file("clean", clean), "--quiet"}).code, Cli::FAILED);
}

}  // namespace
