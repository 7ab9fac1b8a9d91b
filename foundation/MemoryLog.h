#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ILogSink.h"

namespace foundation {

// The log sink that exists before (and without) a file log: keeps every
// line of the run in memory, oldest first, and is never trimmed, so that a
// report can still be built when no log file could be written.
class MemoryLog : public ILogSink {
 public:
  // The process-wide instance, made on first use.
  static MemoryLog& instance();

  // One log line: "[channel]" when a channel is given (no blank after it),
  // each value's text and one blank ("null " for a missing value), "\n".
  static std::string formatLine(std::optional<std::string_view> channel, const ValueArray& values);

  void handleCcLog(std::optional<std::string_view> channel, const ValueArray& values) override;
  // Kept as it is (no text, nothing allocated once the list has room) until
  // the lines are read; it then reads as handleCcLog would have written it.
  void handleDeferred(const DeferredLine& line) override;
  // There is no log file, so nothing to read back or pack.
  std::string getLogContent() override;
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool isError, bool withScreenshot) override;

  // Adds a line as it stands; a line feed is appended when it has none.
  void push(std::string line);
  // Every line so far. A line logged after this call shows in the returned
  // list only once lines() (or content()) is called again.
  const std::vector<std::string>& lines() const {
    if (!_pending.empty()) placeDeferred();
    return _lines;
  }
  // Every line joined, oldest first.
  std::string content() const;
  // Room for the lines a board logs, given at its set-up: the log keeps
  // every line, so over a long run its waiting lists grow, and they are
  // doubled here (when less than a board's share is left) rather than by
  // some move's line.
  void keepRoom();

 private:
  // A line logged since the last read: its text in _text, or a deferred
  // line. Lines wait this way rather than each as its own string, so that a
  // line logged at a high rate and never read costs no allocation once the
  // buffers have room; a read makes the strings, in order.
  struct Pending {
    std::size_t offset;
    std::size_t length;
    bool deferred;
    DeferredLine line;
  };
  // One line's text, as formatLine makes it, appended to `out`.
  static void appendLine(std::string& out, std::optional<std::string_view> channel, const ValueArray& values);
  // The process's instance's room for waiting lines from the start.
  static constexpr std::size_t FIRST_LINES_ROOM = 1024;
  // What keepRoom leaves free at least: waiting lines, and bytes of text.
  static constexpr std::size_t LINES_MARGIN = FIRST_LINES_ROOM / 2;
  static constexpr std::size_t TEXT_MARGIN = 4096;
  // Makes the pending lines' strings and appends them to _lines.
  void placeDeferred() const;

  mutable std::vector<std::string> _lines;
  mutable std::string _text;
  mutable std::vector<Pending> _pending;
};

}  // namespace foundation
