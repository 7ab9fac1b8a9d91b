#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

MergeSwapViewAction::MergeSwapViewAction(std::shared_ptr<GameStone> stone, std::shared_ptr<GameStone> mergeStone) : _stone(std::move(stone)), _mergeStone(std::move(mergeStone)) {}
MergeSwapViewAction::~MergeSwapViewAction() = default;

float MergeSwapViewAction::getDuration() const { return SLIDE_TIME + MERGE_TIME; }

}  // namespace vantrel::game::timeline::actions::view
