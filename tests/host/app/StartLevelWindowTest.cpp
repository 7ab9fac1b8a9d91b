// m3start opening a demo level through the level state, in a window under
// its own Xvfb and on the headless back-end: a move made by a synthetic drag
// on the board; after the swap, during the explosion and once settled the
// board's pixels are probed cell by cell against the model's board printed
// at the same timeline step.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef M3_TEST_LUMEN_DEMO
#define M3_TEST_LUMEN_DEMO M3_TEST_M3START
#endif
#include "host/window/WindowSupport.h"

namespace {

// The regular stones' body colours at their centre, as the board draws them.
const std::map<std::string, std::uint32_t> BODIES = {{"red", 0xEC7469},   {"orange", 0xF4A95E}, {"yellow", 0xF5DB5F},
                                                     {"green", 0x79CA76}, {"blue", 0x6C9FE8},   {"purple", 0xB37BE0}};

struct Cell {
  int x, y;
  std::string kind;
  int screenX, screenY;
  // Its picture sits whole in its cell (not exploding, swapping or falling).
  bool still = true;
};

// The printed boards of the run: "at start" (the last level's), "at step S"
// and "at shot".
std::map<std::string, std::vector<Cell>> boards(const std::string& path) {
  std::map<std::string, std::vector<Cell>> found;
  std::ifstream in(path);
  std::string line, current;
  while (std::getline(in, line)) {
    if (line.rfind("board ", 0) == 0) {
      current = line.substr(6, line.find(':') - 6);
      found[current].clear();  // a restarted level prints its board again
      continue;
    }
    if (line.rfind("cell ", 0) != 0 || current.empty()) continue;
    std::istringstream fields(line.substr(5));
    Cell cell;
    int still = 1;
    fields >> cell.x >> cell.y >> cell.kind >> cell.screenX >> cell.screenY >> still;
    cell.still = still != 0;
    found[current].push_back(cell);
  }
  return found;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::vector<std::string> kLevelArgs = {"--width", "800", "--height", "600", "--frames", "5000",
                                             "--ping-url", "http://127.0.0.1:9/ping", "--level", "1",
                                             "--drag-move", "--shot-after-start", "120"};

// The run moved the board and reports the move it dragged.
void expectAMoveWasPlayed(const std::map<std::string, std::vector<Cell>>& shown, const std::string& out) {
  ASSERT_EQ(shown.count("at start"), 1u) << out;
  ASSERT_EQ(shown.count("at shot"), 1u) << out;
  const auto& before = shown.at("at start");
  const auto& after = shown.at("at shot");
  ASSERT_EQ(before.size(), 49u) << "a 7 x 7 board";
  ASSERT_EQ(after.size(), before.size());
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) changed += before[i].kind != after[i].kind;
  // The swap moves two stones, but the board is random: the stones falling
  // into the match may come in the kinds that were there, so that a cleared
  // column reads as before. Only the cell the other stone moved into is sure
  // to differ (the window test checks the swap itself at its step).
  EXPECT_GE(changed, 1) << "the dragged move changed the board";
  EXPECT_NE(out.find("drag: "), std::string::npos);
  EXPECT_EQ(out.find("drag: none"), std::string::npos);
}

struct Probe {
  int regular = 0, still = 0, matching = 0;
  std::string misses;
};

// Every regular stone resting in its cell must show its kind's colour at
// the cell's centre; the others are in motion and skipped.
Probe probe(const std::string& png, const std::vector<Cell>& cells) {
  Probe found;
  const auto image = windowtest::readPng(png);
  if (!image) {
    found.misses = " no screenshot at " + png;
    return found;
  }
  for (const Cell& cell : cells) {
    const auto body = BODIES.find(cell.kind);
    if (body == BODIES.end()) continue;
    ++found.regular;
    if (!cell.still) continue;
    ++found.still;
    const std::uint32_t seen = windowtest::rgbAt(*image, cell.screenX, cell.screenY);
    if (windowtest::near(seen, body->second, 40))
      ++found.matching;
    else
      found.misses += " " + std::to_string(cell.x) + "," + std::to_string(cell.y) + " " + cell.kind;
  }
  return found;
}

int changedFrom(const std::vector<Cell>& before, const std::vector<Cell>& after) {
  int changed = 0;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) changed += before[i].kind != after[i].kind;
  return changed;
}

TEST(StartLevelWindow, ADragOnTheBoardPlaysAMoveAndTheSettledPicturesMatchTheModel) {
  windowtest::Child server;
  const auto display = windowtest::startXvfb(server);
  if (!display) GTEST_SKIP() << "no Xvfb";
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string shot = std::string(M3_TEST_SHOT_DIR) + "/start-level-1.png";
  const std::string out = shot + ".txt";
  const std::string data = std::string(M3_TEST_SHOT_DIR) + "/start-level-data";
  std::filesystem::remove_all(data);
  std::remove(shot.c_str());
  // On the demo level the swap takes 28 steps and its three stones
  // explode over the next twenty.
  const std::string afterSwap = std::string(M3_TEST_SHOT_DIR) + "/start-level-1-step28.png";
  const std::string exploding = std::string(M3_TEST_SHOT_DIR) + "/start-level-1-step34.png";
  for (const auto& file : {shot, afterSwap, exploding}) std::remove(file.c_str());
  std::vector<std::string> args = kLevelArgs;
  args.insert(args.end(), {"--screenshot", shot, "--data", data, "--step-shot", "28", "--step-shot", "34"});
  ASSERT_EQ(windowtest::runDemo(*display, args, 150, true, out, M3_TEST_M3START), 0) << readAll(out);
  const std::string text = readAll(out);
  const auto shown = boards(out);
  expectAMoveWasPlayed(shown, text);
  ASSERT_EQ(shown.count("at step 28"), 1u) << text;
  ASSERT_EQ(shown.count("at step 34"), 1u) << text;
  const auto& before = shown.at("at start");

  // After the swap: the model holds the two stones swapped.
  EXPECT_EQ(changedFrom(before, shown.at("at step 28")), 2) << text;
  // During the explosion: the matched stones are still shown, exploding.
  const Probe during = probe(exploding, shown.at("at step 34"));
  EXPECT_GE(during.regular - during.still, 3) << "three stones exploding";

  const std::vector<std::pair<std::string, std::string>> shots = {
      {"at step 28", afterSwap}, {"at step 34", exploding}, {"at shot", shot}};
  for (const auto& [board, png] : shots) {
    const Probe found = probe(png, shown.at(board));
    EXPECT_GE(found.still, 30) << board << found.misses;
    EXPECT_EQ(found.matching, found.still) << board << ": cells drawn otherwise than the model holds:" << found.misses;
  }
  // Once settled nothing moves; at most the idle flares blink (three stones).
  const Probe settled = probe(shot, shown.at("at shot"));
  EXPECT_LE(settled.regular - settled.still, 3);
}

// Restarts tear each level down (the sanitizer build fails the run on a
// listener, pool or timer left behind) before the move is played.
TEST(StartLevelHeadless, AfterRestartsTheMoveIsPlayedAndTheRunEndsCleanly) {
  std::filesystem::create_directories(M3_TEST_SHOT_DIR);
  const std::string draws = std::string(M3_TEST_SHOT_DIR) + "/start-level-1-draws.txt";
  const std::string out = draws + ".out";
  const std::string data = std::string(M3_TEST_SHOT_DIR) + "/start-level-headless-data";
  std::filesystem::remove_all(data);
  std::vector<std::string> args = kLevelArgs;
  args.insert(args.begin(), "--headless");
  // Headless frames outrun the start's wall-time waits: the run ends on its
  // shot, not on a frame budget.
  *(std::find(args.begin(), args.end(), "--frames") + 1) = "0";
  args.insert(args.end(), {"--draws", draws, "--data", data, "--restarts", "2"});
  ASSERT_EQ(windowtest::runDemo("", args, 150, true, out, M3_TEST_M3START), 0) << readAll(out);
  const std::string text = readAll(out);
  int starts = 0;
  for (auto at = text.find("level started: lvl1"); at != std::string::npos; at = text.find("level started: lvl1", at + 1))
    ++starts;
  EXPECT_EQ(starts, 3) << text;
  expectAMoveWasPlayed(boards(out), text);
  // The swap was heard: the level's sounds come from its pack.
  EXPECT_NE(text.find("12_swap.mp3"), std::string::npos);
}

}  // namespace
