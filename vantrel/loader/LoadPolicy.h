#pragma once

namespace vantrel::loader {

// Which source a library is read from (the `flag` of a request).
struct LoadPolicy {
  static constexpr const char* AUTO = "AUTO";
  static constexpr const char* FORCE_NETWORK = "FORCE_NETWORK";
  static constexpr const char* NETWORK_CHECK_VERSION = "NETWORK_CHECK_VERSION";
  static constexpr const char* FORCE_EMBED = "FORCE_EMBED";
  static constexpr const char* FORCE_LOCAL = "FORCE_LOCAL";
};

}  // namespace vantrel::loader
