#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Callback.h"
#include "foundation/Value.h"

namespace foundation::errors {
class Error;
}

namespace mvc::framework::api {

// A lifecycle or message handler: called without arguments. Handlers have an
// identity, so registering the same one twice can be refused.
using Handler = foundation::Callback<void()>;

using ErrorPtr = std::shared_ptr<foundation::errors::Error>;

// Completion of a message run: the error (null on success) and the message
// (none when nobody handled it).
using MessageCallback = std::function<void(const ErrorPtr& error, const foundation::Value& message)>;

// Completion of a lifecycle transition: the error (null on success) and the
// transition's name.
using LifecycleCallback = std::function<void(const ErrorPtr& error, const std::string& transitionName)>;

}  // namespace mvc::framework::api
