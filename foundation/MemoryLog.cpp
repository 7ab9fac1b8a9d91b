#include "foundation/MemoryLog.h"

#include <utility>

namespace foundation {

MemoryLog& MemoryLog::instance() {
  static MemoryLog log;
  return log;
}

std::string MemoryLog::formatLine(std::optional<std::string_view> channel, const ValueArray& values) {
  std::string line;
  if (channel) {
    line += '[';
    line += *channel;
    line += ']';
  }
  for (const Value& v : values) {
    line += v.toString();  // none reads "null"
    line += ' ';
  }
  line += '\n';
  return line;
}

void MemoryLog::handleCcLog(std::optional<std::string_view> channel, const ValueArray& values) {
  _lines.push_back(formatLine(channel, values));
}

std::string MemoryLog::getLogContent() { return std::string(); }

std::optional<std::vector<std::uint8_t>> MemoryLog::getZippedLogs(bool, bool) { return std::nullopt; }

void MemoryLog::push(std::string line) {
  if (line.empty() || line.back() != '\n') line += '\n';
  _lines.push_back(std::move(line));
}

std::string MemoryLog::content() const {
  std::string out;
  for (const auto& l : _lines) out += l;
  return out;
}

}  // namespace foundation
