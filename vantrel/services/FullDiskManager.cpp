/*
 * Guards disk writes in two ways that share one callback: checkIsFullDiskException classifies an
 * error after a failed write, and checkFreeSpace measures before one. The probe and the settled
 * flag live in one function-local state; once settled is set, the probe is not called until
 * setProbe or reset clears it.
 */
#include "vantrel/services/FullDiskManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/Cc.h"
#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"

namespace vantrel::services {

namespace {
std::function<void(const std::string&)>& callback() {
  static std::function<void(const std::string&)> c;
  return c;
}

std::optional<std::uint64_t> measureDataFolder() {
  std::error_code error;
  const auto space = std::filesystem::space(host::system::DataFolder::internalPath(), error);
  // A failed query becomes an empty result, which checkFreeSpace treats as unknown rather than as
  // zero bytes free.
  if (error) return std::nullopt;
  return static_cast<std::uint64_t>(space.available);
}

struct FreeSpace {
  FullDiskManager::Probe probe = measureDataFolder;
  bool settled = false;
};
FreeSpace& freeSpace() {
  static FreeSpace f;
  return f;
}
}  // namespace

bool FullDiskManager::checkIsFullDiskException(const std::exception& error, const std::string& description) {
  if (!dynamic_cast<const host::system::FileError*>(&error)) return false;
  std::string message = error.what();
  // The character goes through unsigned char because tolower is undefined for negative values,
  // which bytes outside ASCII can give.
  std::transform(message.begin(), message.end(), message.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (message.find("disk") == std::string::npos) return false;
  if (callback()) callback()(description);
  return true;
}

void FullDiskManager::setCallback(std::function<void(const std::string&)> c) { callback() = std::move(c); }

bool FullDiskManager::checkFreeSpace(std::uint64_t bytes) {
  FreeSpace& state = freeSpace();
  if (state.settled) return true;
  const std::optional<std::uint64_t> measured = state.probe ? state.probe() : std::nullopt;
  if (!measured) {
    Cc::warnch("FullDiskManager", "free space could not be measured; not checked again");
    state.settled = true;
    return true;
  }
  // Rounded down: 7.9 MB measured counts as 7 MB, so a 2 MB write passes with exactly 5 MB left
  // and one byte more fails.
  const std::uint64_t free = *measured / MB * MB;
  // Only later checks are skipped; this request is still compared below.
  if (free >= PLENTY) state.settled = true;
  // The first test keeps the unsigned subtraction from wrapping round to a huge number when more
  // is asked for than is free.
  if (free >= bytes && free - bytes >= MIN_FREE) return true;
  if (callback()) callback()("Only " + std::to_string(free) + " bytes of free space remaining...");
  return false;
}

void FullDiskManager::setProbe(Probe probe) {
  // An empty probe selects the data folder measurement, which is how reset restores it; the
  // callback is left in place.
  freeSpace().probe = probe ? std::move(probe) : Probe(measureDataFolder);
  freeSpace().settled = false;
}

void FullDiskManager::reset() { setProbe(nullptr); }

}  // namespace vantrel::services
