#include "vantrel/game/timeline/actions/ShuffleEndAction.h"

namespace vantrel::game::timeline::actions {

ShuffleEndAction::ShuffleEndAction() = default;
ShuffleEndAction::~ShuffleEndAction() = default;

}  // namespace vantrel::game::timeline::actions
