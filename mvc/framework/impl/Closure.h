#pragma once
#include <functional>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace mvc::framework::impl {

// An operation without arguments that travels inside a Value: the function
// form of a guard or a hook.
class Closure : public foundation::Object {
 public:
  using Function = std::function<foundation::Value()>;

  explicit Closure(Function function);
  // A Value holding a new closure.
  static foundation::Value make(Function function);

  foundation::Value call() const;

 private:
  Function _function;
};

}  // namespace mvc::framework::impl
