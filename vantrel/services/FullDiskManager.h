#pragma once
#include <exception>
#include <functional>
#include <string>

namespace vantrel::services {

// Tells the player the disk is full when a write failed for that reason.
class FullDiskManager {
 public:
  FullDiskManager() = delete;

  // True (and the callback told) when the error is a file error whose
  // message mentions the disk.
  static bool checkIsFullDiskException(const std::exception& error, const std::string& description);
  static void setCallback(std::function<void(const std::string&)> callback);
};

}  // namespace vantrel::services
