#pragma once

namespace mvc::framework::api {

class LifecycleState {
 public:
  static constexpr const char* UNINITIALIZED = "uninitialized";
  static constexpr const char* INITIALIZING = "initializing";
  static constexpr const char* ACTIVE = "active";
  static constexpr const char* SUSPENDING = "suspending";
  static constexpr const char* SUSPENDED = "suspended";
  static constexpr const char* RESUMING = "resuming";
  static constexpr const char* DESTROYING = "destroying";
  static constexpr const char* DESTROYED = "destroyed";
};

}  // namespace mvc::framework::api
