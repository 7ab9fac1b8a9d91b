#include "vantrel/game/timeline/actions/view/ShowFlyToPanelAction.h"

#include "foundation/memory/SpareVectors.h"
#include "vantrel/graphics/FlyToPanelData.h"

namespace vantrel::game::timeline::actions::view {

namespace {
struct FlyListTag;
using FlyLists = foundation::memory::SpareVectors<std::shared_ptr<graphics::FlyToPanelData>, FlyListTag>;
}  // namespace

ShowFlyToPanelAction::ShowFlyToPanelAction(const FlyList& flyEffects) {
  if (flyEffects.empty()) return;
  _flyEffects = FlyLists::take();
  _flyEffects.assign(flyEffects.begin(), flyEffects.end());
}

ShowFlyToPanelAction::~ShowFlyToPanelAction() { FlyLists::give(_flyEffects); }

}  // namespace vantrel::game::timeline::actions::view
