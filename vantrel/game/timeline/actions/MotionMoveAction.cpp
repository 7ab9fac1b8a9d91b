/*
 * Builds the move object that plays a stone's steps, from a class name supplied by the game
 * constants. prepare runs the name lookup at set-up and execute runs it again in play, so the
 * result the first leaves in the factory serves the second. An unknown class or a missing injector
 * does not stop the motion, since defaults and the factory's own services fill the gaps.
 */
#include "vantrel/game/timeline/actions/MotionMoveAction.h"

#include "foundation/Cc.h"
#include "foundation/memory/InternedText.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

using core::controllers::motion::MotionMove;

MotionMoveAction::MotionMoveAction(std::shared_ptr<GameStone> motion) : _motion(std::move(motion)) {}
MotionMoveAction::~MotionMoveAction() = default;

// Locks by default, even with no factory or builder data; oldMode alone lifts it.
bool MotionMoveAction::lockCycle() const {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

const std::string& MotionMoveAction::moveClassName(ActionsFactory& factory) {
  static const std::string& fallback = foundation::memory::internedText(DEFAULT_MOVE_CLASS);
  if (!factory.constants) return fallback;
  // The cached name belongs to one constants object, so a factory given different constants looks
  // it up again.
  if (factory.moveClassOf != factory.constants || !factory.moveClass) {
    factory.moveClass = &foundation::memory::internedText(factory.constants->moveClass());
    factory.moveClassOf = factory.constants;
  }
  return *factory.moveClass;
}

void MotionMoveAction::prepare(ActionsFactory& factory) {
  const std::string& name = moveClassName(factory);
  // Checked after the lookup, so the name is cached even for a level without an injector.
  if (!factory.injector) return;
  const auto& registry = inject::reflection::ClassRegistry::instance();
  // The class execute falls back to when the named one is unknown.
  inject::ClassRef type = registry.resolve(name);
  if (!type) type = registry.resolve(DEFAULT_MOVE_CLASS);
  factory.injector->prepareDescription(type);
}

void MotionMoveAction::execute() {
  const std::string& name = moveClassName(*factory);
  std::shared_ptr<MotionMove> move = MotionMove::create(name, _motion);
  if (!move) {
    Cc::logch("Motion", "[ERROR] no motion move class " + name + "; the default plays the steps");
    move = MotionMove::create(DEFAULT_MOVE_CLASS, _motion);
  }
  // Injection goes first, so the factory's services only fill fields it left null.
  if (factory->injector) factory->injector->injectInto(move);
  // A level wired without some of the services still plays its steps.
  if (!move->field) move->field = factory->field;
  if (!move->motionController) move->motionController = factory->motionController;
  if (!move->gameTimeline) move->gameTimeline = factory->timeline;
  if (!move->actionFactory) move->actionFactory = factory;
  move->addNextMoveAction(0);
}

}  // namespace vantrel::game::timeline::actions
