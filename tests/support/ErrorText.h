#pragma once
#include <functional>
#include <string>

#include "foundation/errors/Error.h"

namespace testsupport {

// The message of the foundation error that f throws, or "(nothing thrown)".
inline std::string errorText(const std::function<void()>& f) {
  try {
    f();
  } catch (const foundation::errors::Error& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

}  // namespace testsupport
