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

void MemoryLog::handleDeferred(const DeferredLine& line) { _deferred.push_back(Deferred{_lines.size(), line}); }

void MemoryLog::placeDeferred() const {
  std::vector<std::string> merged;
  merged.reserve(_lines.size() + _deferred.size());
  std::size_t next = 0;
  auto placeUpTo = [&](std::size_t before) {
    for (; next < _deferred.size() && _deferred[next].before <= before; ++next)
      merged.push_back(formatLine(std::nullopt, ValueArray{Value(_deferred[next].line.text())}));
  };
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    placeUpTo(i);
    merged.push_back(std::move(_lines[i]));
  }
  placeUpTo(_lines.size());
  _lines = std::move(merged);
  _deferred.clear();
}

std::string MemoryLog::getLogContent() { return std::string(); }

std::optional<std::vector<std::uint8_t>> MemoryLog::getZippedLogs(bool, bool) { return std::nullopt; }

void MemoryLog::push(std::string line) {
  if (line.empty() || line.back() != '\n') line += '\n';
  _lines.push_back(std::move(line));
}

std::string MemoryLog::content() const {
  if (!_deferred.empty()) placeDeferred();
  std::string out;
  for (const auto& l : _lines) out += l;
  return out;
}

}  // namespace foundation
