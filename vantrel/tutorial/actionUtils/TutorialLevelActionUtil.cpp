/*
 * Connects a utility to the level being played. After injection, postConstruct walks from the
 * tutorial manager to the state manager and its current state, and takes that state's injector,
 * which fromLevel() then searches for board services. The step arrives separately through
 * constructor().
 */
#include "vantrel/tutorial/actionUtils/TutorialLevelActionUtil.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/steps/TutorialLevelSteps.h"

namespace vantrel::tutorial::actionUtils {

// postConstruct is tagged once, on the base: the injector calls it through
// the virtual slot, so this class's override runs exactly once.
INJECT_CLASS(TutorialLevelActionUtil, "com.tramlo.vantrel.tutorial.actionUtils.TutorialLevelActionUtil",
             "com.tramlo.vantrel.tutorial.actionUtils.TutorialActionUtil",
             R"({"vars":[{"name":"_tutorialManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.tutorial.ITutorialManager"},)"
             R"({"name":"_tutorialView","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.tutorial.ITutorialView"}]})")
    .ctor<>()
    .field("_tutorialManager", &TutorialLevelActionUtil::_tutorialManager)
    .field("_tutorialView", &TutorialLevelActionUtil::_tutorialView);

TutorialLevelActionUtil::TutorialLevelActionUtil() = default;
TutorialLevelActionUtil::~TutorialLevelActionUtil() = default;

// The base version is not called, so _inited has to be set here as well.
void TutorialLevelActionUtil::postConstruct() {
  _inited = true;
  auto* stateManager = _tutorialManager ? _tutorialManager->stateManager() : nullptr;
  auto* level = stateManager ? dynamic_cast<state::LevelState*>(stateManager->currentState().get()) : nullptr;
  // Outside a level state this is null, and fromLevel() then gives null for any type.
  _injector = level ? level->injector() : nullptr;
}

// A step of another kind leaves _constructor null, so utilities test it before use.
void TutorialLevelActionUtil::constructor(steps::TutorialActionStepsBase* value) {
  _constructor = dynamic_cast<steps::TutorialLevelSteps*>(value);
}

}  // namespace vantrel::tutorial::actionUtils
