/*
 * Event type strings that the resource loader's notifications carry, kept as compile-time
 * constants.
 */
#pragma once

namespace vantrel::loader {

struct CoreResourceLoaderEvents {
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* ERROR = "error";
};

}  // namespace vantrel::loader
