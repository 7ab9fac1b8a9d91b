/*
 * Stores console entries and command handlers in memory; names are lowercased both when
 * registering and when looking up, so their case never matters.
 */
#include "host/MemoryConsole.h"

#include <cctype>

namespace host {

namespace {
std::string lower(const std::string& s) {
  std::string out = s;
  // std::tolower is undefined for negative values, hence the unsigned char cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

void MemoryConsole::addEntry(foundation::ConsoleLevel level, std::optional<std::string_view> channel,
                             const foundation::ValueArray& values) {
  _entries.push_back(Entry{level, channel ? std::string(*channel) : std::string(DEFAULT_CHANNEL), values});
}

void MemoryConsole::registerCommand(const std::string& name, foundation::ConsoleCommand handler) {
  // Registering a name again replaces its handler.
  _commands[lower(name)] = std::move(handler);
}

foundation::ConsoleCommand MemoryConsole::command(const std::string& name) const {
  auto it = _commands.find(lower(name));
  return it == _commands.end() ? foundation::ConsoleCommand() : it->second;
}

bool MemoryConsole::runCommand(const std::string& name, const std::string& arguments) const {
  // This is a copy, so a handler may re-register its own name while running.
  auto handler = command(name);
  if (!handler) return false;
  handler(arguments);
  return true;
}

}  // namespace host
