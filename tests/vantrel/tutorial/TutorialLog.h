/*
 * Chains a log watcher in front of the present one for the lifetime of an object, so that a test
 * can search what was logged.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/LogWatch.h"

namespace tutorialtest {

// Collects every logged line while it lives.
class LogLines {
 public:
  LogLines() {
    _previous = foundation::setLogWatcher([this](const std::string& line) {
      lines.push_back(line);
      if (_previous) _previous(line);
    });
  }
  // Nested objects must end in reverse order, or a dead watcher is put back.
  ~LogLines() { foundation::setLogWatcher(_previous); }

  bool has(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;

 private:
  std::function<void(const std::string&)> _previous;
};

}  // namespace tutorialtest
