#pragma once
#include "foundation/Value.h"

namespace mvc::framework::api {
class IInjector;
}

namespace mvc::framework::impl {

// Whether every guard approves. A guard is a Closure (refuses on false or
// no result), a class (instantiated, then asked) or an object with an
// "approve" member (refuses only on false).
class GuardsApprove {
 public:
  static bool call(const foundation::ValueArray& guards, api::IInjector* injector = nullptr);
};

}  // namespace mvc::framework::impl
