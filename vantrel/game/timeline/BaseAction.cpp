/*
 * Marks each action's kind and stores its factory before the initComplete hook runs.
 */
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline {

BaseAction::BaseAction() { timelineKind |= KIND_KNOWN | KIND_BASE; }
BaseAction::~BaseAction() = default;

void BaseAction::init(ActionsFactory* value) {
  factory = value;
  initComplete();
}

}  // namespace vantrel::game::timeline
