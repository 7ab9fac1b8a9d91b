/*
 * Defines the six fixed instances once and publishes their addresses through the named constants
 * and the lookup list, so pointer comparison works whichever way a caller obtained one.
 */
#include "vantrel/domain/Transition.h"

namespace vantrel::domain {

namespace {
const Transition none("none", false, false);
const Transition granny("granny", true, false);
const Transition sub("sub", true, true);
const Transition train("train", true, true);
const Transition bleep("bleep", true, true);
const Transition car("car", true, true);
}  // namespace

const Transition* const Transition::NONE = &none;
const Transition* const Transition::GRANNY = &granny;
const Transition* const Transition::SUB = &sub;
const Transition* const Transition::TRAIN = &train;
const Transition* const Transition::BLEEP = &bleep;
const Transition* const Transition::CAR = &car;

// The list holds pointers, not copies. It is built on the first call and shared afterwards, so the
// returned reference stays valid between calls.
const std::array<const Transition*, 6>& Transition::LIST() {
  static const std::array<const Transition*, 6> list{&none, &granny, &sub, &train, &bleep, &car};
  return list;
}

const Transition* Transition::getByName(const std::string& name) {
  for (const Transition* t : LIST())
    if (t->name == name) return t;
  return nullptr;
}

}  // namespace vantrel::domain
