/*
 * A trigger that does nothing when switched on or off, usable where an ICommandTrigger is
 * required.
 */
#pragma once
#include "mvc/extensions/commandCenter/api/ICommandTrigger.h"

namespace mvc::extensions::commandCenter::impl {

class NullCommandTrigger : public api::ICommandTrigger {
 public:
  void activate() override {}
  void deactivate() override {}
};

}  // namespace mvc::extensions::commandCenter::impl
