/*
 * Turns each Cc log call into one formatted line that a test can search or count.
 */
#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/MemoryLog.h"

// Collects the lines Cc writes while it lives.
class LogCapture : public foundation::ILogSink {
 public:
  LogCapture() { Cc::setLogSink(this); }
  // Leaves no sink at all, not the one before, so two captures must not overlap: the first to end
  // would silence the other.
  ~LogCapture() override { Cc::setLogSink(nullptr); }

  void handleCcLog(std::optional<std::string_view> channel, const foundation::ValueArray& values) override {
    lines.push_back(foundation::MemoryLog::formatLine(channel, values));
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }

  // Counts lines, not occurrences: a line holding the text twice adds one.
  int count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }

  std::vector<std::string> lines;
};
