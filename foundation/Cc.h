#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/IDebugConsole.h"
#include "foundation/Value.h"

namespace foundation {
class ILogSink;
struct DeferredLine;
}

// The one logging entry point. Every call hands its values first to the
// on-screen console (when one is attached) and then to the log sink (the
// file log once attached, the in-memory log before). Values are turned into
// text by the receivers, not here.
//
// Output on stderr: off by default so that tests stay quiet. Set the
// environment variable M3_LOG_STDERR to a non-empty value other than "0", or
// call setEchoToStderr(true), to see every entry there with its level.
class Cc {
 public:
  Cc() = default;

  template <class... A>
  static void log(A&&... values) {
    send(foundation::ConsoleLevel::Debug, std::nullopt, std::forward<A>(values)...);
  }
  template <class... A>
  static void logch(std::string_view channel, A&&... values) {
    send(foundation::ConsoleLevel::Debug, channel, std::forward<A>(values)...);
  }
  // Like log, and also writes the values to the host engine's log.
  template <class... A>
  static void debug(A&&... values) {
    const Packed packed(std::forward<A>(values)...);
    debugValues(packed.values());
  }
  template <class... A>
  static void debugch(std::string_view channel, A&&... values) {
    send(foundation::ConsoleLevel::Debug, channel, std::forward<A>(values)...);
  }
  template <class... A>
  static void infoch(std::string_view channel, A&&... values) {
    send(foundation::ConsoleLevel::Info, channel, std::forward<A>(values)...);
  }
  template <class... A>
  static void add(A&&... values) {
    send(foundation::ConsoleLevel::Info, std::nullopt, std::forward<A>(values)...);
  }
  template <class... A>
  static void warn(A&&... values) {
    send(foundation::ConsoleLevel::Warn, std::nullopt, std::forward<A>(values)...);
  }
  template <class... A>
  static void warnch(std::string_view channel, A&&... values) {
    send(foundation::ConsoleLevel::Warn, channel, std::forward<A>(values)...);
  }
  template <class... A>
  static void error(A&&... values) {
    send(foundation::ConsoleLevel::Error, std::nullopt, std::forward<A>(values)...);
  }
  template <class... A>
  static void errorch(std::string_view channel, A&&... values) {
    send(foundation::ConsoleLevel::Error, channel, std::forward<A>(values)...);
  }
  template <class... A>
  static void explode(A&&... values) {
    send(foundation::ConsoleLevel::Error, std::nullopt, std::forward<A>(values)...);
  }

  // A debug line with no channel that the in-memory log keeps unformatted
  // until read; any other reader (console, watcher, echo, file log) gets
  // its text at once, as from log.
  static void logDeferred(const foundation::DeferredLine& line);

  // Registers a console command; the handler gets the rest of the typed line.
  // A later registration under the same name (any case) replaces it. Commands
  // are kept, and handed to a console attached later.
  static void addSlashCommand(const std::string& command, foundation::ConsoleCommand callback);
  // The whole current log file; the splitter is not used.
  static std::string getAllLog(const std::string& splitter = std::string());
  static std::optional<std::vector<std::uint8_t>> getAllLogBinary(bool isError, bool withScreenshot);
  // Shows or hides the on-screen console.
  static void visible(bool value);

  // The common path of every logging operation.
  static void entry(foundation::ConsoleLevel level, std::optional<std::string_view> channel,
                    const foundation::ValueArray& values);
  static void debugValues(const foundation::ValueArray& values);

  // Wiring. The caller keeps the attached objects alive while attached.
  static void setConsole(foundation::IDebugConsole* console);
  static foundation::IDebugConsole* console();
  // Null puts the in-memory log back.
  static void setLogSink(foundation::ILogSink* sink);
  static foundation::ILogSink& logSink();
  // The host engine's own log output (written by debug only); none by default.
  static void setHostLog(std::function<void(const std::string&)> output);
  static void setEchoToStderr(bool on);
  static bool echoToStderr();
  // While muted nothing is logged anywhere: for work that repeats what was
  // just logged (a second, headless build of the level being played).
  static void setMuted(bool on);
  static bool muted();

 private:
  static void deliver(foundation::ConsoleLevel level, std::optional<std::string_view> channel,
                      const foundation::ValueArray& values, bool toHostLog);
  // One call's values, in a list kept per thread: logging a line then
  // allocates no list. A call made while another is delivered (from a sink
  // or a value's text) gets a list of its own. A text past a string's own
  // room is copied into the room an earlier call's text left, so a line with
  // a long word allocates nothing either.
  class Packed {
   public:
    template <class... A>
    explicit Packed(A&&... values) : _list(take()) {
      try {
        _list->reserve(sizeof...(A));
        (_list->emplace_back(packed(std::forward<A>(values))), ...);
      } catch (...) {
        give(_list);
        throw;
      }
    }
    ~Packed() { give(_list); }
    Packed(const Packed&) = delete;
    Packed& operator=(const Packed&) = delete;
    const foundation::ValueArray& values() const { return *_list; }

   private:
    template <class T>
    static decltype(auto) packed(T&& value) {
      using D = std::decay_t<T>;
      if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        const char* text = value;
        return keptText(text ? std::string_view(text) : std::string_view());
      }
      else if constexpr (std::is_same_v<D, std::string_view>)
        return keptText(value);
      else
        return std::forward<T>(value);
    }
    // The text as a value, in a spare string of the thread when one waits.
    static foundation::Value keptText(std::string_view text);
    static foundation::ValueArray* take();
    // The kept list's long texts go to the spares, then the list is emptied.
    static void give(foundation::ValueArray* list) noexcept;
    foundation::ValueArray* _list;
  };
  template <class... A>
  static void send(foundation::ConsoleLevel level, std::optional<std::string_view> channel, A&&... values) {
    const Packed packed(std::forward<A>(values)...);
    entry(level, channel, packed.values());
  }
};
