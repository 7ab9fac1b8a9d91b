/*
 * Lets callers report a result without first checking whether a callback was given.
 */
#pragma once
#include "mvc/framework/api/Handlers.h"

namespace mvc::framework::impl {

class SafelyCallBack {
 public:
  static void safetyCall(const api::MessageCallback& callback, const api::ErrorPtr& error,
                         const foundation::Value& message);
};

}  // namespace mvc::framework::impl
