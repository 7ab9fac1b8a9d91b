#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Callback.h"
#include "foundation/Value.h"

namespace foundation {

// Levels of the on-screen debug console, numbered as the console numbers them.
enum class ConsoleLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Fatal = 4 };

// Name of a level ("Debug" ... "Fatal").
const char* consoleLevelName(ConsoleLevel level);

// Handler of a typed console command; gets the rest of the typed line.
using ConsoleCommand = Callback<void(const std::string&)>;

// The on-screen debug console as Cc sees it. How entries are shown, how
// many are kept and how values become text is the console's business; an
// entry without a channel goes to the console's own default channel.
class IDebugConsole {
 public:
  virtual ~IDebugConsole() = default;
  virtual void addEntry(ConsoleLevel level, std::optional<std::string_view> channel, const ValueArray& values) = 0;
  virtual void setVisible(bool visible) = 0;
  // Registers a command under its lower-cased name, replacing an earlier one.
  virtual void registerCommand(const std::string& name, ConsoleCommand handler) = 0;
};

}  // namespace foundation
