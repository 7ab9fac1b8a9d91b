#include "mvc/framework/impl/Closure.h"

#include <memory>

namespace mvc::framework::impl {

Closure::Closure(Function function) : _function(std::move(function)) {}

foundation::Value Closure::make(Function function) { return foundation::Value(std::make_shared<Closure>(std::move(function))); }

foundation::Value Closure::call() const { return _function ? _function() : foundation::Value(); }

}  // namespace mvc::framework::impl
