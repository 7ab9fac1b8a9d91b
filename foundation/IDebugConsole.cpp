/*
 * Turns a console level into a fixed string literal; a number outside the enum falls through to an
 * empty string.
 */
#include "foundation/IDebugConsole.h"

namespace foundation {

const char* consoleLevelName(ConsoleLevel level) {
  switch (level) {
    case ConsoleLevel::Debug: return "Debug";
    case ConsoleLevel::Info: return "Info";
    case ConsoleLevel::Warn: return "Warn";
    case ConsoleLevel::Error: return "Error";
    case ConsoleLevel::Fatal: return "Fatal";
  }
  return "";
}

}  // namespace foundation
