/*
 * Spreads the flights of a list of items over time and sends each to the panel that suits the
 * level. Execute notes the level's kind and a weak reference to its effects layer, then starts
 * each item at once or books it through Delayed. Every flight ends in delayFlying, which reads
 * those notes instead of the factory, so they must be set before the loop.
 */
#include "vantrel/game/timeline/actions/view/ShowFlyToPanelAction.h"

#include "display/game/Delayed.h"
#include "foundation/memory/SpareVectors.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

namespace {
// Never defined: it only gives this action's spare lists a pool type of their own.
struct FlyListTag;
using FlyLists = foundation::memory::SpareVectors<std::shared_ptr<graphics::FlyToPanelData>, FlyListTag>;
}  // namespace

ShowFlyToPanelAction::ShowFlyToPanelAction(const FlyList& flyEffects) {
  if (flyEffects.empty()) return;
  _flyEffects = FlyLists::take();
  _flyEffects.assign(flyEffects.begin(), flyEffects.end());
}

ShowFlyToPanelAction::~ShowFlyToPanelAction() { FlyLists::give(_flyEffects); }

void ShowFlyToPanelAction::execute() {
  _delays.clear();
  if (_flyEffects.empty() || !factory) return;
  _bossFight = factory->bossFightController && factory->bossFightController->isBossLevel();
  _bossAI = factory->bossAIController && factory->bossAIController->isBossLevel();
  _effects = factory->effects ? factory->effects->weak_from_this() : std::weak_ptr<foundation::Object>();
  // An expired weak pointer looks the same as one that was never set. This flag tells them apart:
  // with no layer at execute the target sound may still play, with a layer that has since gone
  // nothing does.
  _hadEffects = factory->effects != nullptr;
  for (std::size_t i = 0; i < _flyEffects.size(); ++i) {
    const int r = misc::GlobalRandom::instance().nextInt(STAGGER_SPREAD);
    // Item 3 with r = 10 waits 3 × 0.01 × 10 = 0.3 s. Item 0 always gets 0, and so does any item
    // that draws r = 0.
    const float delay = static_cast<float>(i) * STAGGER * static_cast<float>(r);
    _delays.push_back(delay);
    const ItemPtr& item = _flyEffects[i];
    // A zero wait flies within this call, without a trip through Delayed.
    if (delay == 0) {
      delayFlying(item);
      continue;
    }
    // The pending call owns the action, so the notes delayFlying reads are still there even if the
    // timeline has let the action go.
    auto self = sharedFromThis<ShowFlyToPanelAction>();
    Delayed::call0(delay, Delayed::Callback0::lambda([self, item] { self->delayFlying(item); }));
  }
}

void ShowFlyToPanelAction::delayFlying(const ItemPtr& item) {
  if (!item || !item->requirement) return;
  // The static cast holds because _effects is only ever filled from the factory's effects layer.
  auto effects = std::static_pointer_cast<graphics::layers::EffectsLayer>(_effects.lock());
  // A flight due after its level has ended starts nothing.
  if (_hadEffects && !effects) return;
  if (_bossFight) {
    if (effects) effects->showEffectToBossPanel(item);
    return;
  }
  playSound("target_fly");
  if (!effects) return;
  if (_bossAI)
    effects->showEffectToBossAIPanel(item);
  else
    effects->showEffectToPanel(item);
}

}  // namespace vantrel::game::timeline::actions::view
