// m3 --title: headless games under the title's rules (its game constants over
// the title's level wiring), their replays marked so that they replay under
// the same rules, and the engine's path left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apps/m3/ContentPack.h"
#include "apps/m3/HeadlessGame.h"
#include "apps/m3/RuleSet.h"
#include "content/pack/RunM3.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "vantrel/DataSources.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace {

namespace fs = std::filesystem;
using m3::Cli;
using m3test::m3;
using m3test::Outcome;
using m3test::resultLine;

struct Scratch : m3test::Scratch {
  Scratch() : m3test::Scratch("m3_title_rules_test") {}
  std::string at(const std::string& name) const { return (path / name).string(); }
};

std::string headerOf(const std::string& text) { return text.substr(0, text.find(';')); }
std::string firstLineOf(const std::string& text) { return text.substr(0, text.find('\n')); }

std::vector<std::string> recordsOf(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, ';');) parts.push_back(part);
  if (!parts.empty()) parts.erase(parts.begin());
  return parts;
}

std::vector<std::string> fieldsOf(const std::string& record) {
  std::vector<std::string> fields;
  std::istringstream in(record);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// Everything but the "Replay:" line, which names the file.
std::string withoutReplayLine(const std::string& out) {
  const std::size_t at = out.rfind("Replay: ");
  return at == std::string::npos ? out : out.substr(0, at);
}

TEST(M3TitleRules, EveryDemoModePlaysToItsEndAlikeTwiceAndReplays) {
  Scratch scratch;
  struct Mode {
    const char* level;
    const char* kind;
  };
  for (const Mode& mode : {Mode{"1", "normal"}, Mode{"8", "hard"}, Mode{"9", "boss_fight"}, Mode{"41", "boss_ai"}}) {
    SCOPED_TRACE(std::string("level ") + mode.level);
    std::vector<std::string> outs, texts;
    for (const char* name : {"first", "second"}) {
      const Outcome play = m3({"play", mode.level, "--seed", "4", "--title", "--out", scratch.at(name)});
      ASSERT_EQ(play.code, Cli::OK) << play.err;
      EXPECT_EQ(play.err, "");
      outs.push_back(withoutReplayLine(play.out));
      texts.push_back(scratch.read(name));
    }
    EXPECT_TRUE(outs[0].starts_with(std::string("Level ") + mode.level)) << outs[0];
    EXPECT_NE(firstLineOf(outs[0]).find(std::string(", ") + mode.kind + "), "), std::string::npos) << outs[0];
    EXPECT_TRUE(firstLineOf(outs[0]).ends_with(", seed 4, the title's rules")) << outs[0];
    const std::string result = resultLine(outs[0]);
    EXPECT_TRUE(result.starts_with("Result: won") || result.starts_with("Result: lost")) << outs[0];
    EXPECT_EQ(outs[1], outs[0]);
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_TRUE(headerOf(texts[0]).ends_with(",-1,title")) << texts[0];

    // Played by what the text names, with or without the flag, to the same result.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"replay", scratch.at("first"), "--quiet"},
          std::vector<std::string>{"replay", scratch.at("first"), "--quiet", "--title"}}) {
      const Outcome again = m3(args);
      EXPECT_EQ(again.code, Cli::OK) << again.err;
      EXPECT_EQ(resultLine(again.out), result);
    }
  }
}

// The stone kinds' timings, kind by kind.
std::vector<std::pair<bool, float>> timings() {
  std::vector<std::pair<bool, float>> all;
  for (const vantrel::game::StoneType* kind : vantrel::game::StoneType::values())
    all.emplace_back(kind->waitForExplosion, kind->unlockFallDelay);
  return all;
}

TEST(M3TitleRules, TheTitlesStoneTimingsHoldInItsGameAndOnlyThere) {
  Scratch scratch;
  // The same seed and seeded player: the games agree move by move until a
  // flower is destroyed. The title holds the stones above it 0.52 s where
  // the engine holds them 0.15 s, so the same next move comes 37 frames later.
  ASSERT_EQ(m3({"play", "22", "--seed", "2", "--quiet", "--out", scratch.at("engine")}).code, Cli::OK);
  ASSERT_EQ(m3({"play", "22", "--seed", "2", "--quiet", "--title", "--out", scratch.at("title")}).code, Cli::OK);
  const std::vector<std::string> engine = recordsOf(scratch.read("engine"));
  const std::vector<std::string> title = recordsOf(scratch.read("title"));
  std::size_t n = 0;
  while (n < engine.size() && n < title.size() && engine[n] == title[n]) ++n;
  ASSERT_GT(n, 0u);
  ASSERT_LT(n, engine.size());
  ASSERT_LT(n, title.size());
  const std::vector<std::string> e = fieldsOf(engine[n]);
  const std::vector<std::string> t = fieldsOf(title[n]);
  ASSERT_EQ(e.size(), 7u) << engine[n];
  ASSERT_EQ(t.size(), 7u) << title[n];
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 5), std::vector<std::string>(e.begin(), e.begin() + 5));
  EXPECT_EQ(std::stoi(t[5]) - std::stoi(e[5]), 37) << engine[n] << " / " << title[n];

  // The title's text with its mark taken off plays under the engine's
  // rules, and its moves then fall out of step: refused, not replayed.
  std::string unmarked = scratch.read("title");
  unmarked.erase(unmarked.find(",title"), 6);
  const Outcome stripped = m3({"replay", scratch.file("unmarked", unmarked), "--quiet"});
  EXPECT_EQ(stripped.code, Cli::FAILED);
  EXPECT_NE(stripped.err.find("its moves do not replay on level 22 as they were recorded"), std::string::npos)
      << stripped.err;

  // In the level: the title's constants, and its timings only while a
  // game of its rules lives.
  const auto before = timings();
  ASSERT_EQ(vantrel::game::StoneType::FLOWER->unlockFallDelay, 0.15f);
  m3::ContentPack pack(M3_TEST_CONTENT_DIR);
  auto level = pack.load(22);
  m3::HeadlessGame::prepare(*level);
  {
    m3::HeadlessGame game(m3::RuleSet::Title, *level, 22, 2);
    EXPECT_EQ(game.rules(), m3::RuleSet::Title);
    ASSERT_NE(dynamic_cast<pollek::configurations::PollekGameConstants*>(game.factory->constants), nullptr);
    EXPECT_EQ(game.factory->constants->moveClass(), "com.tramlo.pollek.game.PollekMotionMove");
    EXPECT_EQ(vantrel::game::StoneType::FLOWER->unlockFallDelay, 0.52f);
    EXPECT_TRUE(vantrel::game::StoneType::SWIRL->waitForExplosion);
  }
  EXPECT_EQ(timings(), before);
  m3::HeadlessGame game(*level, 22, 2);
  EXPECT_EQ(game.rules(), m3::RuleSet::Engine);
  EXPECT_EQ(game.factory->constants, nullptr);
}

TEST(M3TitleRules, TheFlagAgainstTheTextOrOutsideHeadlessCommandsIsRefused) {
  Scratch scratch;
  ASSERT_EQ(m3({"play", "3", "--seed", "9", "--quiet", "--out", scratch.at("engine")}).code, Cli::OK);
  // The engine's text has the ten fields it always had.
  const std::string header = headerOf(scratch.read("engine"));
  EXPECT_EQ(fieldsOf(header).size(), 10u) << header;
  const Outcome insisted = m3({"replay", scratch.at("engine"), "--title"});
  EXPECT_EQ(insisted.code, Cli::USAGE);
  EXPECT_EQ(insisted.err, "m3: the replay '" + scratch.at("engine") +
                              "' was recorded under the engine's rules, not under the title's rules that --title "
                              "asks for; replay it without --title\n");
  EXPECT_EQ(insisted.out, "");

  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{{{"levels", "--title"}, "--title belongs to the play, replay and board commands"},
                                         {{"play", "--window", "--title"}, "--title belongs to headless play"}}) {
    const Outcome run = m3(c.args);
    EXPECT_EQ(run.code, Cli::USAGE) << c.args[0];
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
  // The board a title's game starts on, its heading saying so.
  const Outcome board = m3({"board", "22", "--seed", "2", "--title"});
  ASSERT_EQ(board.code, Cli::OK) << board.err;
  const Outcome plain = m3({"board", "22", "--seed", "2"});
  std::string expected = plain.out;
  expected.insert(expected.find('\n'), ", the title's rules");
  EXPECT_EQ(board.out, expected);
  for (const char* command : {"play", "replay", "board"})
    EXPECT_NE(m3({command, "--help"}).out.find("--title"), std::string::npos) << command;
}

}  // namespace
