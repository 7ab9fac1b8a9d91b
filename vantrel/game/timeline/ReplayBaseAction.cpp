/*
 * Marks the action's kind at construction, so the timeline need not work it out later.
 */
#include "vantrel/game/timeline/ReplayBaseAction.h"

namespace vantrel::game::timeline {

ReplayBaseAction::ReplayBaseAction() { timelineKind |= KIND_KNOWN | KIND_REPLAY | KIND_RECORDED_INPUT; }
ReplayBaseAction::~ReplayBaseAction() = default;

}  // namespace vantrel::game::timeline
