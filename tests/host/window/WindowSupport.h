// What the window tests share: a virtual X server of the test's own, a
// program run on it with a time limit, a loopback ping server, output file
// names of the running test's own, and pixel reads of the PNG it saved.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/engine/Png.h"

namespace windowtest {

using Image = host::engine::Png::Image;

// The preloader's internet check on a loopback port of its own: every
// request answered 200 "ok", or (answer false) held unanswered until the
// server goes.
class PingServer {
 public:
  explicit PingServer(bool answer = true) : _answer(answer) {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    _port = ntohs(addr.sin_port);
    ::listen(_fd, 8);
    _thread = std::thread([this] { serve(); });
  }
  ~PingServer() {
    ::shutdown(_fd, SHUT_RDWR);
    ::close(_fd);
    _thread.join();
    for (int c : _held) ::close(c);
  }
  PingServer(const PingServer&) = delete;
  PingServer& operator=(const PingServer&) = delete;
  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/ping"; }
  int requests() const { return _requests; }

 private:
  void serve() {
    for (;;) {
      const int c = ::accept(_fd, nullptr, nullptr);
      if (c < 0) return;
      ++_requests;
      char buf[1024];
      (void)::recv(c, buf, sizeof buf, 0);
      if (!_answer) {
        _held.push_back(c);
        continue;
      }
      const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      (void)::send(c, reply, sizeof reply - 1, 0);
      ::close(c);
    }
  }
  bool _answer;
  int _fd = -1;
  int _port = 0;
  std::atomic<int> _requests{0};
  std::vector<int> _held;  // touched by the serving thread only until it is joined
  std::thread _thread;
};

// A file name of the running test's own, "Suite.Test" (a parameterised
// test's "/" made "_") and, when given, "-" and `what` (e.g. "window.png"):
// tests that ctest runs side by side never write one file. Outside a test,
// "test".
inline std::string testOutputName(const std::string& what = "") {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
  return what.empty() ? name : name + "-" + what;
}

// The same in `folder`.
inline std::string testOutputPath(const std::string& folder, const std::string& what = "") {
  return folder + "/" + testOutputName(what);
}

// A child process, ended when the handle goes.
struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

inline bool executable(const char* path) { return access(path, X_OK) == 0; }

// Starts Xvfb on a display number it picks itself (-displayfd), so parallel
// runs never race for one.
inline std::optional<std::string> startXvfb(Child& server) {
  const char* xvfb = "/usr/bin/Xvfb";
  if (!executable(xvfb)) return std::nullopt;
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  server.pid = fork();
  if (server.pid == 0) {
    // Ends with the test, also when the test is killed at its time limit.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    const int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (poll(&p, 1, 200) > 0) {
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
      if (number.find('\n') != std::string::npos) break;
    }
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
  if (number.empty()) return std::nullopt;
  return ":" + number;
}

// The data folder each started program was given, removed once it ended.
struct DataFolders {
  std::mutex lock;
  std::map<pid_t, std::string> byProgram;
  static DataFolders& get() {
    static DataFolders folders;
    return folders;
  }
};

// Starts the program with a display and the leak-check settings for it,
// its standard output (and with `quiet` its errors too) in `output`. A run
// given no --data gets a fresh data folder of its own: parallel tests never
// share saved settings, and none is left in the home folder.
inline pid_t startProgram(const std::string& display, const char* program, const std::vector<std::string>& args,
                          const std::string& output = "/dev/null", bool quiet = true) {
  std::string data;
  if (std::find(args.begin(), args.end(), "--data") == args.end()) {
    char pattern[] = "/tmp/m3-test-data-XXXXXX";
    if (mkdtemp(pattern)) data = pattern;
  }
  const pid_t pid = fork();
  if (pid < 0 && !data.empty()) std::filesystem::remove_all(data);
  if (pid > 0 && !data.empty()) {
    std::lock_guard<std::mutex> hold(DataFolders::get().lock);
    DataFolders::get().byProgram[pid] = data;
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!data.empty()) setenv("XDG_DATA_HOME", data.c_str(), 1);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    if (quiet) dup2(out, 2);
    setenv("DISPLAY", display.c_str(), 1);
    // No leak check for this one process: the GL driver that SDL loads
    // (Mesa, llvmpipe) keeps allocations past exit and is unloaded before
    // LeakSanitizer looks, so its reports come from an "unknown module" that
    // no suppression can name. Address and undefined-behaviour checks stay
    // on; the display list's own leaks are checked by its headless tests.
    std::string asan = "detect_leaks=0";
    if (const char* old = std::getenv("ASAN_OPTIONS")) asan = std::string(old) + ":" + asan;
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program, argv.data());
    _exit(127);
  }
  return pid;
}

// The started program's exit code, or -1 when it did not end within
// `timeoutSeconds` (then it is killed).
inline int waitForProgram(pid_t pid, int timeoutSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  {
    auto& folders = DataFolders::get();
    std::lock_guard<std::mutex> hold(folders.lock);
    if (auto at = folders.byProgram.find(pid); at != folders.byProgram.end()) {
      std::error_code ignored;
      std::filesystem::remove_all(at->second, ignored);
      folders.byProgram.erase(at);
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the program with a display; gives its exit code, or -1 when it did
// not end in time. The time asked is what an idle machine needs with room to
// spare; the whole suite runs side by side on every core, where a sanitized
// run can take twice that, so it gets twice that. Children die with the test.
inline int runDemo(const std::string& display, const std::vector<std::string>& args, int timeoutSeconds,
            bool quiet = false, const std::string& output = "/dev/null", const char* program = M3_TEST_LUMEN_DEMO) {
  return waitForProgram(startProgram(display, program, args, output, quiet), 2 * timeoutSeconds);
}

// Where m3's window puts board cell (0, 0): the camera's section it printed
// ("section: X,Y WxH") stands centred in the window; without that line the
// whole board of `columns` x `rows` does.
struct BoardPlace {
  int originX = 0, originY = 0;  // the window pixel of cell (0, 0)'s top-left corner
  int x = 0, y = 0, width = 0, height = 0;  // the section, in cells
};

inline BoardPlace boardPlace(const std::string& output, const Image& image, int columns, int rows) {
  BoardPlace place{0, 0, 0, 0, columns, rows};
  const std::size_t at = output.find("section: ");
  if (at != std::string::npos)
    std::sscanf(output.c_str() + at, "section: %d,%d %dx%d", &place.x, &place.y, &place.width, &place.height);
  place.originX = (image.width - place.width * 64) / 2 - place.x * 64;
  place.originY = (image.height - place.height * 64) / 2 - place.y * 64;
  return place;
}

inline std::optional<Image> readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return host::engine::Png::decode(bytes);
}

inline std::uint32_t rgbAt(const Image& image, int x, int y) {
  const std::uint8_t* px =
      &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
  return static_cast<std::uint32_t>(px[0] << 16 | px[1] << 8 | px[2]);
}

inline bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0})
    if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > tolerance) return false;
  return true;
}

// The box around the pixels that pass the test; width 0 when none does.
struct PixelBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int width() const { return right < left ? 0 : right - left + 1; }
  int height() const { return bottom < top ? 0 : bottom - top + 1; }
  float cx() const { return (left + right) / 2.f; }
  float cy() const { return (top + bottom) / 2.f; }
};
template <class Test>
PixelBox boxWhere(const Image& image, Test test) {
  PixelBox b;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (test(rgbAt(image, x, y))) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

// A text file read whole; empty when unreadable.
// Pixels of two equal-sized pictures whose colours differ by more than the tolerance.
inline int differingPixels(const Image& a, const Image& b, int tolerance = 40) {
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) n += !near(rgbAt(a, x, y), rgbAt(b, x, y), tolerance);
  return n;
}

// The share of pixels whose colours differ by more than the tolerance; 1 for
// pictures of other sizes.
inline double differingShare(const Image& a, const Image& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return 1;
  return static_cast<double>(differingPixels(a, b, tolerance)) / (static_cast<double>(a.width) * a.height);
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The body colour at a regular stone's centre, by the board text's symbol.
inline const std::map<char, std::uint32_t> STONE_BODIES = {{'R', 0xEC7469}, {'O', 0xF4A95E}, {'Y', 0xF5DB5F},
                                                           {'G', 0x79CA76}, {'B', 0x6C9FE8}, {'P', 0xB37BE0}};

// One settled board of a game as m3 printed it: per row, per cell, the
// stone's symbol and its mark.
struct SettledBoard {
  int move = 0;
  std::vector<std::string> symbols, marks;
};

// Every "settled after move N:" board of m3's output in `path`, in order;
// the "Result: " line goes to `result` when given.
inline std::vector<SettledBoard> readSettledBoards(const std::string& path, std::string* result = nullptr) {
  std::ifstream in(path);
  std::vector<SettledBoard> boards;
  bool inBoard = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("settled after move ", 0) == 0) {
      boards.push_back({std::stoi(line.substr(19)), {}, {}});
      inBoard = true;
      continue;
    }
    if (result && line.rfind("Result: ", 0) == 0) *result = line;
    // "  3  G  O* R| ...": the row number, then three characters a cell.
    if (!inBoard || line.size() < 5 || line[0] != ' ' || !std::isdigit(static_cast<unsigned char>(line[2]))) {
      if (inBoard && !boards.back().symbols.empty()) inBoard = false;
      continue;
    }
    std::string symbols, marks;
    for (std::size_t at = 5; at < line.size(); at += 3) {
      symbols += line[at];
      marks += at + 1 < line.size() ? line[at + 1] : ' ';
    }
    boards.back().symbols.push_back(symbols);
    boards.back().marks.push_back(marks);
  }
  return boards;
}

}  // namespace windowtest
