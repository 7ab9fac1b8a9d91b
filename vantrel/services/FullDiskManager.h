#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace vantrel::services {

// Tells the player the disk is full when a write failed for that reason, or
// when too little space is left for one.
class FullDiskManager {
 public:
  FullDiskManager() = delete;

  static constexpr std::uint64_t MB = 1024 * 1024;
  // A write must leave this much free.
  static constexpr std::uint64_t MIN_FREE = 5 * MB;
  // With this much free once, the disk is not measured again.
  static constexpr std::uint64_t PLENTY = 200 * MB;

  // True (and the callback told) when the error is a file error whose
  // message mentions the disk.
  static bool checkIsFullDiskException(const std::exception& error, const std::string& description);
  static void setCallback(std::function<void(const std::string&)> callback);
  static void registerFullDiskErrorCallback(std::function<void(const std::string&)> handler) {
    setCallback(std::move(handler));
  }
  // True when `bytes` more leave at least MIN_FREE, measured in whole
  // megabytes; else the callback hears "Only <free bytes> bytes of free space
  // remaining..." and the answer is false. Once PLENTY was free, or the
  // measurement failed (a warning), every later check passes unmeasured.
  static bool checkFreeSpace(std::uint64_t bytes);

  // What measures the free bytes of the data folder's disk; none: it failed.
  using Probe = std::function<std::optional<std::uint64_t>()>;
  static void setProbe(Probe probe);
  // Measures again from the next check, with the data folder's disk.
  static void reset();
};

}  // namespace vantrel::services
