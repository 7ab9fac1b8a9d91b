// How the two window programs fail: a display that is missing or does not
// answer ends them at once with its reason, and a window closed before the
// frame to save says why no screenshot was written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/window/WindowSupport.h"

namespace {

using windowtest::Child;
using windowtest::runDemo;
using windowtest::startProgram;
using windowtest::waitForProgram;
using windowtest::startXvfb;

// A TCP X display that takes connections and never says a word; closed
// when it goes.
struct SilentDisplay {
  int fd = -1;
  std::string name;
  SilentDisplay() {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    for (int number = 150; fd >= 0 && number < 400; ++number) {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
      if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(fd, 8) == 0) {
        name = "127.0.0.1:" + std::to_string(number);
        return;
      }
    }
  }
  ~SilentDisplay() {
    if (fd >= 0) close(fd);
  }
};

struct Program {
  const char* name;
  const char* path;
  std::vector<std::string> args;
};

const Program PROGRAMS[] = {{"m3", M3_TEST_M3, {"play", "1", "--window"}},
                            {"lumen-demo", M3_TEST_LUMEN_DEMO, {}}};

TEST(WindowFailure, AMissingOrSilentDisplayEndsAtOnceWithItsReason) {
  SilentDisplay silent;
  ASSERT_FALSE(silent.name.empty()) << "no free port for a silent display";
  struct Case {
    std::string display, reason;
  };
  const Case cases[] = {{"", "x11 not available"}, {silent.name, "does not answer"}};
  for (const Program& program : PROGRAMS)
    for (const Case& c : cases) {
      const std::string where = std::string(program.name) + " on DISPLAY=" + c.display;
      const std::string out = std::string(M3_TEST_BOARD_SCREENSHOT) + ".nodisplay.txt";
      // The time limit only bounds a hang; the program is expected to end
      // within a few seconds (the silent display is waited for 10 s).
      EXPECT_EQ(runDemo(c.display, program.args, 30, true, out, program.path), 1) << where;
      const std::string text = windowtest::readText(out);
      EXPECT_NE(text.find(std::string(program.name) + ": cannot open a window on DISPLAY=" + c.display + ": "),
                std::string::npos)
          << where << ": " << text;
      EXPECT_NE(text.find(c.reason), std::string::npos) << where << ": " << text;
    }
}

// Runs the program on the display and asks its window to close after a
// while (SDL turns SIGTERM into the close request); gives the exit code, -1
// when it did not end in time.
int runAndClose(const std::string& display, const Program& program, const std::vector<std::string>& args,
                const std::string& output) {
  const pid_t pid = startProgram(display, program.path, args, output);
  // Closed once its window shows frames (the first line is printed before).
  std::this_thread::sleep_for(std::chrono::seconds(6));
  kill(pid, SIGTERM);
  return waitForProgram(pid, 60);
}

}  // namespace

TEST(WindowFailure, AWindowClosedBeforeItsScreenshotSaysWhy) {
  Child server;
  const std::optional<std::string> display = startXvfb(server);
  ASSERT_TRUE(display) << "Xvfb did not start (scripts/setup.sh installs it)";
  for (const Program& program : PROGRAMS) {
    const std::string shot = std::string(M3_TEST_BOARD_SCREENSHOT) + ".closed.png";
    const std::string out = shot + ".txt";
    std::remove(shot.c_str());
    std::vector<std::string> args = program.args;
    for (const char* arg : {"--frames", "100000", "--screenshot"}) args.emplace_back(arg);
    args.push_back(shot);
    EXPECT_EQ(runAndClose(*display, program, args, out), 1) << program.name;
    const std::string text = windowtest::readText(out);
    EXPECT_NE(text.find(std::string(program.name) + ": screenshot not written: the window was closed after "),
              std::string::npos)
        << program.name << ": " << text;
    EXPECT_NE(text.find(" of 100000 frames, before the frame to save"), std::string::npos) << text;
    EXPECT_FALSE(std::ifstream(shot).good()) << program.name;
  }
}
