#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Value.h"

namespace foundation {

// A debug line kept as a formatter and a few numbers, for a line logged at
// a high rate (every move) that is seldom read: a sink that keeps lines
// makes its text only when read.
struct DeferredLine {
  void (*format)(std::string& out, const int* values) = nullptr;
  int values[4] = {};

  std::string text() const {
    std::string out;
    if (format != nullptr) format(out, values);
    return out;
  }
};

// Where Cc's lines end up besides the console: the game's file log, or the
// in-memory log until one is attached. A sink never throws to the logger.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  // One logged call; no channel for the operations without one.
  virtual void handleCcLog(std::optional<std::string_view> channel, const ValueArray& values) = 0;
  // A deferred line, as logged with its text as the one value; a sink that
  // keeps lines may keep it as it is and make the text when read.
  virtual void handleDeferred(const DeferredLine& line) { handleCcLog(std::nullopt, ValueArray{Value(line.text())}); }
  // The whole current log file; empty when there is none.
  virtual std::string getLogContent() = 0;
  // The zipped logs, or none when nothing could be packed.
  virtual std::optional<std::vector<std::uint8_t>> getZippedLogs(bool isError, bool withScreenshot) = 0;
};

}  // namespace foundation
