/*
 * Finds the start program beside this one and runs it as a child process, once per argument list,
 * until a run exits with 0. Each child is waited for before the next starts, and the last exit
 * code is handed back when none succeeds.
 */
#include "apps/m3/TitleStart.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

extern char** environ;

namespace m3 {

std::string TitleStart::programBeside(const std::string& self) {
  std::error_code error;
  // Symbolic links are resolved first, so an m3 started through a link looks beside the real
  // program, not beside the link.
  std::filesystem::path path = std::filesystem::canonical(self, error);
  if (error) path = std::filesystem::absolute(self, error);
  const std::filesystem::path program = path.parent_path() / PROGRAM;
  return ::access(program.c_str(), X_OK) == 0 ? program.string() : std::string();
}

std::vector<std::vector<std::string>> TitleStart::attempts(bool display) {
  std::vector<std::vector<std::string>> list;
  if (display) list.push_back({"--title"});
  list.push_back({"--title", "--headless", "--frames", HEADLESS_FRAMES});
  return list;
}

int TitleStart::run(const std::string& self, bool display) {
  const std::string program = programBeside(self);
  if (program.empty()) {
    std::cerr << "m3: no " << PROGRAM << " beside " << self << " to start the game with\n";
    return 1;
  }
  int code = 1;
  const auto list = attempts(display);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::vector<std::string> words{program};
    words.insert(words.end(), list[i].begin(), list[i].end());
    // argv points into the strings of words, so words must not change before the spawn; the null
    // entry marks the end of the list.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
      std::cerr << "m3: cannot start " << program << "\n";
      return 1;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so it is repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and counts as 1.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    if (code == 0) return 0;
    if (i + 1 < list.size()) std::cerr << "m3: no window could be opened; starting headless instead\n";
  }
  return code;
}

}  // namespace m3
