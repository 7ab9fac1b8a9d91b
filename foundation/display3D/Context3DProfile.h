/*
 * Names two rendering profiles as string constants; compare their text, not their addresses.
 */
#pragma once

namespace foundation::display3D {

class Context3DProfile {
 public:
  static constexpr const char* BASELINE = "baseline";
  static constexpr const char* BASELINE_CONSTRAINED = "baselineConstrained";
};

}  // namespace foundation::display3D
