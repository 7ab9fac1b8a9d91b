/*
 * Fills a template slot with one side's hero: injection runs postConstruct, which builds a
 * BossAIHeroContainer, injects it in turn and hands it the side stored by setHeroType, so the side
 * must be set before the slot is injected.
 */
#include "vantrel/ui/field/lumenImp/bossAI/BossAICharacterConianter.h"

#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAIHeroContainer.h"

namespace vantrel::ui::field::lumenImp::bossAI {

INJECT_CLASS(BossAICharacterConianter, "com.tramlo.vantrel.ui.field.lumenImp.bossAI.BossAICharacterConianter",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement",
             R"({"vars":[{"name":"_injector","metadata":[{"name":"I","value":[]}],"type":"inject.Injector"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_injector", &BossAICharacterConianter::_injector)
    .method("postConstruct", &BossAICharacterConianter::postConstruct);

BossAICharacterConianter::BossAICharacterConianter() = default;
BossAICharacterConianter::~BossAICharacterConianter() = default;

void BossAICharacterConianter::postConstruct() {
  // Injected again (a new layout), it replaces its hero rather than stacking a second one.
  if (_heroLumenView) {
    _heroLumenView->removeFromParent(false);
    _heroLumenView->dispose();
  }
  _heroLumenView = std::make_shared<BossAIHeroContainer>();
  addChild(_heroLumenView);
  // The new holder is injected before setHero, so that its own postConstruct has run by the time
  // the hero for _character is made.
  updatePanelsInjection();
  _heroLumenView->setHero(_character);
}

// Does nothing until both the holder and the injector are there.
void BossAICharacterConianter::updatePanelsInjection() {
  if (_heroLumenView && _injector) _injector->injectInto(_heroLumenView);
}

}  // namespace vantrel::ui::field::lumenImp::bossAI
