/*
 * Gives callers a distinct type to catch, apart from other InjectorErrors.
 */
#pragma once
#include "inject/errors/InjectorError.h"

namespace inject::errors {

class InjectorInterfaceConstructionError : public InjectorError {
 public:
  using InjectorError::InjectorError;
};

}  // namespace inject::errors
