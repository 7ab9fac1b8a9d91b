#pragma once
#include <string>
#include <vector>

namespace m3 {

// m3 without any argument: the game started as the title, by m3start
// (--title) beside the m3 program, in a window where there is a display,
// else (or when no window opens) headless up to its first state.
class TitleStart {
 public:
  static constexpr const char* PROGRAM = "m3start";
  // The headless run's cap; it ends a second after the first state started.
  static constexpr const char* HEADLESS_FRAMES = "6000";

  // The m3start beside `self` (m3's own path); empty when there is none.
  static std::string programBeside(const std::string& self);
  // The argument lists tried in order: the window's (with a display), then
  // the headless one.
  static std::vector<std::vector<std::string>> attempts(bool display);
  // Runs them until one succeeds; its exit code, or 1 (logged) when m3start
  // is missing or cannot be started.
  static int run(const std::string& self, bool display);
};

}  // namespace m3
