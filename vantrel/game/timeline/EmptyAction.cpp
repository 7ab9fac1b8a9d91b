/*
 * Adds no behaviour to BaseAction, whose cycle lock still applies.
 */
#include "vantrel/game/timeline/EmptyAction.h"

namespace vantrel::game::timeline {

EmptyAction::EmptyAction() = default;
EmptyAction::~EmptyAction() = default;

}  // namespace vantrel::game::timeline
