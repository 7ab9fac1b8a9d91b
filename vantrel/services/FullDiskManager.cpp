#include "vantrel/services/FullDiskManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/system/FileLayer.h"

namespace vantrel::services {

namespace {
std::function<void(const std::string&)>& callback() {
  static std::function<void(const std::string&)> c;
  return c;
}
}  // namespace

bool FullDiskManager::checkIsFullDiskException(const std::exception& error, const std::string& description) {
  if (!dynamic_cast<const host::system::FileError*>(&error)) return false;
  std::string message = error.what();
  std::transform(message.begin(), message.end(), message.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (message.find("disk") == std::string::npos) return false;
  if (callback()) callback()(description);
  return true;
}

void FullDiskManager::setCallback(std::function<void(const std::string&)> c) { callback() = std::move(c); }

}  // namespace vantrel::services
