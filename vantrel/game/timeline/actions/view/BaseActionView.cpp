#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

BaseActionView::BaseActionView() = default;
BaseActionView::~BaseActionView() = default;

}  // namespace vantrel::game::timeline::actions::view
