// Every mechanics level of the demo pack drawn in a window: one screenshot
// per level (kept in the build tree for a developer to look at), the board's
// frame at the board's corner, and the posters and columns where they stand.
// One X server serves all levels; the programs run side by side.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

namespace fs = std::filesystem;
using windowtest::Child;
using windowtest::Image;
using windowtest::near;
using windowtest::readPng;
using windowtest::rgbAt;

constexpr int FRAMES = 3;
constexpr int AT_ONCE = 8;
constexpr int TIME_LIMIT = 150;
// The frame's cream and its outer corner piece, as the board atlas paints them.
constexpr std::uint32_t FRAME = 0xF7F0E1;
const std::pair<char, std::uint32_t> STONE_BODIES[] = {{'R', 0xEC7469}, {'O', 0xF4A95E}, {'Y', 0xF5DB5F},
                                                       {'G', 0x79CA76}, {'B', 0x6C9FE8}, {'P', 0xB37BE0}};

// The levels of main locations 3 and on: those that hold a mechanic beyond
// plain stones, ice and holes (bonus locations, 1001 and on, are not among them).
std::vector<int> mechanicsLevels() {
  std::vector<int> out;
  for (const auto& location : fs::directory_iterator(fs::path(M3_SOURCE_DIR) / "content" / "levels")) {
    const std::string name = location.path().filename().string();
    if (name.rfind("location_", 0) != 0 || std::stoi(name.substr(9)) < 3 || std::stoi(name.substr(9)) > 1000) continue;
    for (const auto& file : fs::directory_iterator(location.path())) {
      const std::string level = file.path().stem().string();
      if (level.rfind("level_", 0) == 0) out.push_back(std::stoi(level.substr(6)));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// `m3 play L --window` started without waiting, its output (both streams)
// in a file of its own.
pid_t start(const std::string& display, int level, const std::string& shot, const std::string& output) {
  const std::string number = std::to_string(level), frames = std::to_string(FRAMES);
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    setenv("DISPLAY", display.c_str(), 1);
    // As runDemo: the GL driver's allocations defeat the leak check of this one process.
    std::string asan = "detect_leaks=0";
    if (const char* old = std::getenv("ASAN_OPTIONS")) asan = std::string(old) + ":" + asan;
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(M3_TEST_M3, M3_TEST_M3, "play", number.c_str(), "--seed", "5", "--window", "--frames", frames.c_str(),
          "--screenshot", shot.c_str(), nullptr);
    _exit(127);
  }
  return pid;
}

struct LevelRun {
  int level;
  std::string shot, output;
  pid_t pid = -1;
  int code = -1;
};

// Runs every level, AT_ONCE at a time; a run past the time limit is killed
// and counts as failed (-1).
void runAll(const std::string& display, std::vector<LevelRun>& runs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TIME_LIMIT);
  std::size_t next = 0, running = 0, done = 0;
  while (done < runs.size()) {
    while (running < AT_ONCE && next < runs.size()) {
      runs[next].pid = start(display, runs[next].level, runs[next].shot, runs[next].output);
      ++next;
      ++running;
    }
    for (LevelRun& run : runs) {
      if (run.pid <= 0) continue;
      int status = 0;
      if (waitpid(run.pid, &status, WNOHANG) == run.pid) {
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        run.pid = -1;
        --running;
        ++done;
      } else if (std::chrono::steady_clock::now() > deadline) {
        kill(run.pid, SIGKILL);
        waitpid(run.pid, &status, 0);
        run.pid = -1;
        --running;
        ++done;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The board's rows as the program printed them after its last frame.
std::vector<std::string> cellRows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  bool cells = false;
  for (std::string line; std::getline(in, line);) {
    if (cells && !line.empty() && line.find(':') == std::string::npos) rows.push_back(line);
    if (line == "cells:") cells = true;
    if (cells && line.rfind("screenshot:", 0) == 0) cells = false;
  }
  return rows;
}

bool isStone(std::uint32_t rgb) {
  for (const auto& [letter, body] : STONE_BODIES)
    if (near(rgb, body, 30)) return true;
  return false;
}

// Board probes of the layers these files own, by level: window offsets from
// the board's top-left corner and the colour expected there.
struct Probe {
  int x, y;
  std::uint32_t rgb;
  const char* what;
};
const std::map<int, std::vector<Probe>>& layerProbes() {
  static const std::map<int, std::vector<Probe>> probes{
      // The plain column on (3,2)-(3,4) at level 2, the progress one on (6,6)-(7,6).
      {34,
       {{3 * 64 + 32, 2 * 64 + 32, 0x9E93BF, "the column's top tile"},
        {3 * 64 + 32, 3 * 64 + 32, 0x9E93BF, "the column's middle tile"},
        {6 * 64 + 32, 6 * 64 + 32, 0xC39064, "the progress column's tile"},
        {7 * 64 + 32, 6 * 64 + 32, 0xC39064, "the progress column's other tile"}}},
  };
  return probes;
}

// A poster shows through the gaps the rounded ice leaves at cell corners.
constexpr std::uint32_t POSTER = 0xE79BBE;

TEST(MechanicsLevelsWindow, EveryMechanicsLevelIsDrawnWithItsFrameAndItsLayers) {
  const std::vector<int> levels = mechanicsLevels();
  ASSERT_GE(levels.size(), 50u) << "the demo pack's mechanics levels";
  Child server;
  const std::optional<std::string> display = windowtest::startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  const fs::path dir = fs::path(M3_TEST_SHOT_DIR);
  fs::create_directories(dir);
  std::vector<LevelRun> runs;
  for (int level : levels) {
    LevelRun run;
    run.level = level;
    run.shot = (dir / ("level_" + std::to_string(level) + ".png")).string();
    run.output = (dir / ("level_" + std::to_string(level) + ".txt")).string();
    std::remove(run.shot.c_str());
    runs.push_back(run);
  }
  runAll(*display, runs);

  for (const LevelRun& run : runs) {
    SCOPED_TRACE("level " + std::to_string(run.level) + " (" + run.output + ")");
    const std::string text = windowtest::readText(run.output);
    ASSERT_EQ(run.code, 0) << text;
    // Cleanly: no sanitizer report, no error of the program.
    for (const char* bad : {"runtime error", "Sanitizer", "m3: ", "[ERROR]"})
      EXPECT_EQ(text.find(bad), std::string::npos) << bad << " in:\n" << text;
    const std::vector<std::string> rows = cellRows(text);
    ASSERT_FALSE(rows.empty()) << text;
    const std::optional<Image> image = readPng(run.shot);
    ASSERT_TRUE(image) << "no screenshot at " << run.shot;
    // The camera's section stands centred in the window, as m3 places it.
    const windowtest::BoardPlace place =
        windowtest::boardPlace(text, *image, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    const int ox = place.originX, oy = place.originY;
    ASSERT_GE(ox + place.x * 64, 12);
    ASSERT_GE(oy + place.y * 64, 12);
    // The frame's outer corner piece sits just outside the first cell of the top row.
    const int first = static_cast<int>(rows[0].find_first_not_of('#'));
    ASSERT_GE(first, 0);
    const std::uint32_t corner = rgbAt(*image, ox + 64 * first - 6, oy - 6);
    EXPECT_TRUE(near(corner, FRAME, 24)) << "the frame's corner at cell " << first << ",0: " << std::hex << corner;
    // And its top line runs along that cell's upper edge.
    const std::uint32_t line = rgbAt(*image, ox + 64 * first + 32, oy - 6);
    EXPECT_TRUE(near(line, FRAME, 24)) << "the frame's top line: " << std::hex << line;
    auto probes = layerProbes().find(run.level);
    if (probes != layerProbes().end())
      for (const Probe& probe : probes->second) {
        const std::uint32_t got = rgbAt(*image, ox + probe.x, oy + probe.y);
        EXPECT_TRUE(near(got, probe.rgb, 24)) << probe.what << ": " << std::hex << got;
        EXPECT_FALSE(isStone(got)) << probe.what;
      }
  }
  // Level 35: some inner cell corner shows a poster's picture.
  const auto shot35 = std::find_if(runs.begin(), runs.end(), [](const LevelRun& r) { return r.level == 35; });
  ASSERT_NE(shot35, runs.end());
  const std::vector<std::string> rows = cellRows(windowtest::readText(shot35->output));
  const std::optional<Image> image = readPng(shot35->shot);
  if (image && !rows.empty()) {
    const int columns = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    const windowtest::BoardPlace place = windowtest::boardPlace(windowtest::readText(shot35->output), *image, columns, height);
    const int ox = place.originX, oy = place.originY;
    int pink = 0;
    for (int y = 1; y < height; ++y)
      for (int x = 1; x < columns; ++x) pink += near(rgbAt(*image, ox + 64 * x, oy + 64 * y), POSTER, 24);
    EXPECT_GE(pink, 2) << "the poster under the ice";
  }
}

}  // namespace
