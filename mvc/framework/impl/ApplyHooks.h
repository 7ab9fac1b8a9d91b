#pragma once
#include "foundation/Value.h"

namespace mvc::framework::api {
class IInjector;
}

namespace mvc::framework::impl {

// Runs every hook in order: a Closure is called, a class is instantiated and
// hooked, an object has its "hook" member called.
class ApplyHooks {
 public:
  static void call(const foundation::ValueArray& hooks, api::IInjector* injector = nullptr);
};

}  // namespace mvc::framework::impl
