#include "vantrel/game/timeline/actions/view/RedrawCellsBackLayer.h"

namespace vantrel::game::timeline::actions::view {

RedrawCellsBackLayer::RedrawCellsBackLayer() = default;
RedrawCellsBackLayer::~RedrawCellsBackLayer() = default;

}  // namespace vantrel::game::timeline::actions::view
