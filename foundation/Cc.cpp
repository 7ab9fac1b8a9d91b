#include "foundation/Cc.h"
#include "foundation/LogWatch.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "foundation/ILogSink.h"
#include "foundation/MemoryLog.h"

namespace {

struct Wiring {
  foundation::IDebugConsole* console = nullptr;
  foundation::ILogSink* sink = nullptr;
  std::function<void(const std::string&)> hostLog;
  std::function<void(const std::string&)> watcher;
  // Every registered command, so that a console attached later gets the
  // commands registered at start-up; one per lower-cased name.
  std::vector<std::pair<std::string, foundation::ConsoleCommand>> commands;
  bool echo = false;
  bool muted = false;
  Wiring() {
    const char* env = std::getenv("M3_LOG_STDERR");
    echo = env && *env && std::strcmp(env, "0") != 0;
  }
};

Wiring& wiring() {
  static Wiring w;
  return w;
}

}  // namespace

namespace {
// The thread's kept list of values. `closed` is plain (never destroyed), so a
// line logged while the thread's objects are destroyed (or after) still
// finds the list gone and makes its own.
thread_local bool keptValuesBusy = false;
thread_local bool keptValuesClosed = false;
// Room for a long line's values from the thread's first line on: a line
// first logged late (a shuffle's tally) then takes no block in a move.
constexpr std::size_t KEPT_VALUES_ROOM = 16;
struct KeptValues {
  foundation::ValueArray list;
  KeptValues() { list.reserve(KEPT_VALUES_ROOM); }
  ~KeptValues() { keptValuesClosed = true; }
};
thread_local KeptValues keptValues;

// Strings that held a logged text past their own room, emptied, for the
// next long texts. Room for the spares from the thread's first line on, and
// each waits with a long line's room: a line first logged late (a refused
// swap's two stones) then takes no block in a move.
constexpr std::size_t SPARE_TEXTS = 8;
constexpr std::size_t SPARE_TEXT_ROOM = 256;
thread_local bool spareTextsClosed = false;
struct SpareTexts {
  std::vector<std::string> strings;
  SpareTexts() {
    strings.resize(SPARE_TEXTS);
    for (std::string& text : strings) text.reserve(SPARE_TEXT_ROOM);
  }
  ~SpareTexts() { spareTextsClosed = true; }
};
thread_local SpareTexts spareTexts;
// What a string holds without a block of its own.
const std::size_t OWN_ROOM = std::string().capacity();
}  // namespace

foundation::Value Cc::Packed::keptText(std::string_view text) {
  if (text.size() <= OWN_ROOM || spareTextsClosed || spareTexts.strings.empty())
    return foundation::Value(std::string(text));
  // The first spare with the room, else the largest (it grows).
  std::vector<std::string>& spares = spareTexts.strings;
  std::size_t pick = 0;
  for (std::size_t i = 0; i < spares.size(); ++i) {
    if (spares[i].capacity() >= text.size()) {
      pick = i;
      break;
    }
    if (spares[i].capacity() > spares[pick].capacity()) pick = i;
  }
  std::string room = std::move(spares[pick]);
  if (pick + 1 != spares.size()) spares[pick] = std::move(spares.back());
  spares.pop_back();
  room.assign(text);
  return foundation::Value(std::move(room));
}

foundation::ValueArray* Cc::Packed::take() {
  if (keptValuesBusy || keptValuesClosed) return new foundation::ValueArray();
  keptValuesBusy = true;
  return &keptValues.list;
}

void Cc::Packed::give(foundation::ValueArray* list) noexcept {
  if (list != &keptValues.list) {
    delete list;
    return;
  }
  if (!spareTextsClosed)
    for (foundation::Value& value : keptValues.list) {
      if (spareTexts.strings.size() >= SPARE_TEXTS) break;
      if (!value.isString() || value.asString().capacity() <= OWN_ROOM) continue;
      // The list's own value, emptied before the list is.
      auto& text = const_cast<std::string&>(value.asString());
      spareTexts.strings.push_back(std::move(text));
      spareTexts.strings.back().clear();
    }
  keptValues.list.clear();
  keptValuesBusy = false;
}

void Cc::entry(foundation::ConsoleLevel level, std::optional<std::string_view> channel,
               const foundation::ValueArray& values) {
  deliver(level, channel, values, false);
}

void Cc::debugValues(const foundation::ValueArray& values) {
  deliver(foundation::ConsoleLevel::Debug, std::nullopt, values, true);
}

void Cc::deliver(foundation::ConsoleLevel level, std::optional<std::string_view> channel,
                 const foundation::ValueArray& values, bool toHostLog) {
  Wiring& w = wiring();
  if (w.muted) return;
  if (w.watcher) w.watcher(foundation::MemoryLog::formatLine(channel, values));
  if (w.console) w.console->addEntry(level, channel, values);
  if (w.echo) {
    std::string line = foundation::MemoryLog::formatLine(channel, values);
    std::fprintf(stderr, "%s %s", foundation::consoleLevelName(level), line.c_str());
  }
  if (toHostLog && w.hostLog) {
    std::string text;
    for (const auto& v : values) {
      text += v.toString();  // none reads "null"
      text += ' ';
    }
    w.hostLog(text);
  }
  logSink().handleCcLog(channel, values);
}

void Cc::logDeferred(const foundation::DeferredLine& line) {
  Wiring& w = wiring();
  if (w.muted) return;
  if (w.watcher || w.console || w.echo) {
    log(line.text());
    return;
  }
  logSink().handleDeferred(line);
}

void Cc::addSlashCommand(const std::string& command, foundation::ConsoleCommand callback) {
  Wiring& w = wiring();
  std::string key = command;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto known = std::find_if(w.commands.begin(), w.commands.end(), [&](const auto& e) { return e.first == key; });
  if (known != w.commands.end()) {
    known->second = callback;
  } else {
    w.commands.emplace_back(std::move(key), callback);
  }
  if (w.console) w.console->registerCommand(command, std::move(callback));
}

std::string Cc::getAllLog(const std::string&) { return logSink().getLogContent(); }

std::optional<std::vector<std::uint8_t>> Cc::getAllLogBinary(bool isError, bool withScreenshot) {
  return logSink().getZippedLogs(isError, withScreenshot);
}

void Cc::visible(bool value) {
  if (auto* c = wiring().console) c->setVisible(value);
}

void Cc::setConsole(foundation::IDebugConsole* console) {
  Wiring& w = wiring();
  w.console = console;
  if (console)
    for (const auto& [name, handler] : w.commands) console->registerCommand(name, handler);
}
foundation::IDebugConsole* Cc::console() { return wiring().console; }

void Cc::setLogSink(foundation::ILogSink* sink) { wiring().sink = sink; }
foundation::ILogSink& Cc::logSink() {
  auto* s = wiring().sink;
  return s ? *s : foundation::MemoryLog::instance();
}

void Cc::setHostLog(std::function<void(const std::string&)> output) { wiring().hostLog = std::move(output); }
void Cc::setEchoToStderr(bool on) { wiring().echo = on; }
namespace foundation {
std::function<void(const std::string&)> setLogWatcher(std::function<void(const std::string&)> watcher) {
  return std::exchange(wiring().watcher, std::move(watcher));
}
}  // namespace foundation
bool Cc::echoToStderr() { return wiring().echo; }
void Cc::setMuted(bool on) { wiring().muted = on; }
bool Cc::muted() { return wiring().muted; }
