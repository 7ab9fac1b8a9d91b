#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"

namespace vantrel::game::timeline::actions {

FallStonesSetLockAction::FallStonesSetLockAction(bool lock) : _lock(lock) {}
FallStonesSetLockAction::~FallStonesSetLockAction() = default;

}  // namespace vantrel::game::timeline::actions
