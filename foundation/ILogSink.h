#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Value.h"

namespace foundation {

// Where Cc's lines end up besides the console: the game's file log, or the
// in-memory log until one is attached. A sink never throws to the logger.
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  // One logged call; no channel for the operations without one.
  virtual void handleCcLog(std::optional<std::string_view> channel, const ValueArray& values) = 0;
  // The whole current log file; empty when there is none.
  virtual std::string getLogContent() = 0;
  // The zipped logs, or none when nothing could be packed.
  virtual std::optional<std::vector<std::uint8_t>> getZippedLogs(bool isError, bool withScreenshot) = 0;
};

}  // namespace foundation
