/*
 * Fills a level's injector with the services the board builder will look for, then builds the
 * board on it and later takes both apart. LevelWiring holds the choice of classes and turns it
 * into mappings. WiredLevel runs those mappings in its constructor, on an injector of its own, and
 * build hands that same injector to the builder. The mappings therefore stand before a board is
 * made, and the board goes before the injector does.
 */
#include "vantrel/LevelWiring.h"

#include "vantrel/booster/BoosterController.h"

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "mvc/framework/api/IInjector.h"
#include "mvc/framework/impl/ReferenceProvider.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/CombinationHintFinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/graphics/layers/FieldBorder.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowFactory.h"
#include "host/engine/Engine.h"
#include "inject/reflection/ClassRegistry.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel {

using inject::reflection::classOf;
using namespace vantrel::game;

// The classes set here are mapped without a null test in mapInto, so an override has to name a
// class. The ones left null in the header are tested first and simply stay unmapped.
LevelWiring::LevelWiring()
    : combinationFinder(classOf<CombinationFinder>()),
      combinationHintFinder(classOf<CombinationHintFinder>()),
      bonusCollector(classOf<BonusCollector>()),
      stonePathfinder(classOf<StepStonePathFinder>()),
      stoneGenerator(classOf<stoneGenerators::StoneGenerator>()),
      specialDropArrowFactory(classOf<graphics::specialDrop::SpecialDropArrowFactory>()) {}

// Order counts here: the two hasMapping tests see what was mapped into the level before this call
// or earlier in it, and leave such a mapping alone.
void LevelWiring::mapInto(inject::Injector& level,
                          const std::shared_ptr<foundation::events::EventDispatcher>& dispatcher) const {
  using mvc::framework::impl::ReferenceProvider;
  level.map<foundation::events::IEventDispatcher>().toValue(
      foundation::Value(std::static_pointer_cast<foundation::Object>(dispatcher)));
  // The level's injector answers for itself, as a level context's does.
  level.map(classOf<mvc::framework::api::IInjector>()).toProvider(std::make_shared<ReferenceProvider>(&level));
  // Refers to the injector by plain address. An owning pointer stored inside the injector would
  // keep it alive for ever, so whoever calls mapInto has to keep the level alive while these
  // mappings are in use.
  level.map<inject::Injector>().toProvider(std::make_shared<ReferenceProvider>(&level));
  // The level state binds the goal checkers of each level.
  level.map<requirements::RequirementCheckers>().asSingleton();
  level.map<CombinationFinder>().toSingleton(combinationFinder);
  level.map<CombinationHintFinder>().toSingleton(combinationHintFinder);
  level.map<BonusCollector>().toSingleton(bonusCollector);
  level.map<AbstractStonePathfinder>().toSingleton(stonePathfinder);
  level.map<stoneGenerators::StoneGenerator>().toSingleton(stoneGenerator);
  // With no class named, nothing is mapped here, and the request is left to whatever the board
  // builder's own list provides.
  if (scoreController) level.map<ScoreController>().toType(scoreController);
  if (generatorContainer) level.map<generators::GeneratorContainer>().toType(generatorContainer);
  if (fieldBorder) level.map<graphics::layers::FieldBorder>().toSingleton(fieldBorder);
  // Special drop views and drop arrows.
  level.map<graphics::specialDrop::SpecialDropArrowFactory>().toSingleton(specialDropArrowFactory);
  if (dropArrowLayer) level.map<graphics::layers::DropArrowLayer>().toType(dropArrowLayer);
  if (hintsLayer) level.map<graphics::layers::HintsLayer>().toType(hintsLayer);
  if (scoreLayer) level.map<graphics::layers::ScoreLayer>().toType(scoreLayer);
  if (boosterController) level.map<booster::BoosterController>().toSingleton(boosterController);
  // The board character, unless the game's configuration mapped its own.
  if (!level.hasMapping(classOf<graphics::hero::CharacterController>()))
    level.map<graphics::hero::CharacterController>().asSingleton();
  // Made without its injections: the screen takes them from the level when
  // the level state hands it the injector, after the board is built. A
  // level built without a display has no screen.
  if (gameFieldUI && host::engine::Engine::tryCurrent() &&
      !level.hasMapping(classOf<ui::field::interfaces::IGameFieldUI>()))
    level.map<ui::field::interfaces::IGameFieldUI>().toValue(
        foundation::Value(inject::reflection::ClassRegistry::createInstance(gameFieldUI, {})));
  // Runs after the hasMapping tests, so a character or screen mapped here does not stop the
  // default one from being mapped first. To replace those without a second mapping, map them
  // before mapInto or set gameFieldUI.
  if (more) more(level);
}

// The dispatcher and injector are created in the initialiser list because mapInto needs both of
// them.
WiredLevel::WiredLevel(const LevelWiring& wiring)
    : dispatcher(std::make_shared<foundation::events::EventDispatcher>()),
      injector(std::make_shared<inject::Injector>()) {
  wiring.mapInto(*injector, dispatcher);
}

WiredLevel::~WiredLevel() {
  // The board is disposed while the injector still works, so its components can still reach their
  // services as they shut down. Field is null when build was not called or threw.
  if (field) field->dispose();
  field.reset();
  // A failed build has already torn the injector down, and the flag keeps that from happening
  // twice.
  if (!_tornDown) injector->teardown();
}

// Mappings are made only in the constructor, so after a throw a new attempt needs a new
// WiredLevel.
const std::shared_ptr<GameField>& WiredLevel::build(const std::shared_ptr<FieldBuilderDO>& input,
                                                     FieldBuilder* builder) {
  // Stands outside the try block so that it outlives the create call. It is made even when the
  // caller passes a builder, and then stays unused.
  FieldBuilder own;
  try {
    field = (builder ? builder : &own)->create(input, injector);
  } catch (...) {
    // Lets go of any board held here before the injector under it is torn down.
    field.reset();
    injector->teardown();
    _tornDown = true;
    // Passes the original error on with its type intact, once the clean-up is done.
    throw;
  }
  return field;
}

}  // namespace vantrel
