#pragma once
#include <functional>
#include <string>

namespace foundation {

// Sees every line that is logged through Cc, whatever the sink (none while
// muted): the tests watch the whole log for secrets through it. Null removes
// it; the one it replaces is returned.
std::function<void(const std::string&)> setLogWatcher(std::function<void(const std::string&)> watcher);

}  // namespace foundation
