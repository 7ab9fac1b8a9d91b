#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/IDebugConsole.h"

namespace host {

// The on-screen debug console where no screen console exists: keeps the
// entries it is given, with their level and channel, and the registered
// commands, so that tools and tests can look at them.
class MemoryConsole : public foundation::IDebugConsole {
 public:
  static constexpr const char* DEFAULT_CHANNEL = "Default";

  struct Entry {
    foundation::ConsoleLevel level;
    std::string channel;
    foundation::ValueArray values;
  };

  void addEntry(foundation::ConsoleLevel level, std::optional<std::string_view> channel,
                const foundation::ValueArray& values) override;
  void setVisible(bool visible) override { _visible = visible; }
  void registerCommand(const std::string& name, foundation::ConsoleCommand handler) override;

  const std::vector<Entry>& entries() const { return _entries; }
  void clear() { _entries.clear(); }
  bool visible() const { return _visible; }
  // The handler under a name (any case), or an empty callback.
  foundation::ConsoleCommand command(const std::string& name) const;
  // Runs a typed line's command with the rest of the line; false when unknown.
  bool runCommand(const std::string& name, const std::string& arguments) const;

 private:
  std::vector<Entry> _entries;
  std::map<std::string, foundation::ConsoleCommand> _commands;
  bool _visible = false;
};

}  // namespace host
