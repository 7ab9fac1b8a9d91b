/*
 * Collects log lines in two stages. Logging appends text to one shared buffer, or stores a
 * deferred formatter, and queues one record per line in arrival order. Reading turns the queued
 * records into strings and empties the queue, so even the const readers change the mutable members
 * and must not overlap other calls.
 */
#include "foundation/MemoryLog.h"

#include <algorithm>
#include <utility>

namespace foundation {

MemoryLog& MemoryLog::instance() {
  static MemoryLog& log = []() -> MemoryLog& {
    static MemoryLog made;
    // The first lines' room at once (lines mostly wait unread): the list
    // grows past it in a long run only, by doubling, as before.
    made._pending.reserve(FIRST_LINES_ROOM);
    return made;
  }();
  return log;
}

std::string MemoryLog::formatLine(std::optional<std::string_view> channel, const ValueArray& values) {
  std::string line;
  appendLine(line, channel, values);
  return line;
}

void MemoryLog::appendLine(std::string& out, std::optional<std::string_view> channel, const ValueArray& values) {
  if (channel) {
    out += '[';
    out += *channel;
    out += ']';
  }
  for (const Value& v : values) {
    if (v.isString())
      out += v.asString();
    else
      out += v.toString();  // none reads "null"
    out += ' ';
  }
  out += '\n';
}

void MemoryLog::handleCcLog(std::optional<std::string_view> channel, const ValueArray& values) {
  // An offset is kept rather than a pointer, because the buffer may move when it grows.
  const std::size_t offset = _text.size();
  appendLine(_text, channel, values);
  _pending.push_back(Pending{offset, _text.size() - offset, false, DeferredLine{}});
}

void MemoryLog::handleDeferred(const DeferredLine& line) { _pending.push_back(Pending{0, 0, true, line}); }

void MemoryLog::placeDeferred() const {
  for (const Pending& p : _pending) {
    if (!p.deferred)
      _lines.emplace_back(_text, p.offset, p.length);
    else
      _lines.push_back(formatLine(std::nullopt, ValueArray{Value(p.line.text())}));
  }
  // Records hold offsets into the text buffer, so both are emptied together; clearing only one
  // would make later offsets wrong.
  _pending.clear();
  _text.clear();
}

// With capacity 1024 and 600 lines waiting, 424 places are left, fewer than 512, so room grows to
// 2048. The second operand of max serves small buffers: doubling a capacity of 0 would reserve
// nothing.
void MemoryLog::keepRoom() {
  if (_pending.capacity() - _pending.size() < LINES_MARGIN)
    _pending.reserve(std::max(2 * _pending.capacity(), _pending.size() + 2 * LINES_MARGIN));
  if (_text.capacity() - _text.size() < TEXT_MARGIN)
    _text.reserve(std::max(2 * _text.capacity(), _text.size() + 2 * TEXT_MARGIN));
}

std::string MemoryLog::getLogContent() { return std::string(); }

std::optional<std::vector<std::uint8_t>> MemoryLog::getZippedLogs(bool, bool) { return std::nullopt; }

void MemoryLog::push(std::string line) {
  const std::size_t offset = _text.size();
  _text += line;
  // The empty test comes first because back() needs at least one character.
  if (line.empty() || line.back() != '\n') _text += '\n';
  _pending.push_back(Pending{offset, _text.size() - offset, false, DeferredLine{}});
}

std::string MemoryLog::content() const {
  if (!_pending.empty()) placeDeferred();
  std::string out;
  for (const auto& l : _lines) out += l;
  return out;
}

}  // namespace foundation
