/*
 * Builds timeline actions and gives them access to the game's services through the factory itself.
 * The registration describes each service twice, once as an entry in the JSON text and once as a
 * .field() line that binds the same name to a member; a new service needs both, spelled alike. The
 * injector fills these members, and the create methods then construct an action, pass it to init
 * and return it. An action thus receives one pointer to the factory instead of a long list of
 * services. Three entries carry the optional flag: constants, character and gameFieldUI, so code
 * that uses them has to allow for their absence.
 */
#include "vantrel/game/timeline/ActionsFactory.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/graphics/hero/CharacterController.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/BarrierExploder.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/StoneCounter.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/controllers/BoostersController.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/controllers/FlowerController.h"
#include "vantrel/game/controllers/GlassController.h"
#include "vantrel/game/controllers/HornController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/controllers/InkwellController.h"
#include "vantrel/game/controllers/MechanicModeController.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/controllers/SandController.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/game/controllers/WaterController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightSpawnBlockers.h"
#include "vantrel/game/core/controllers/column/ColumnController.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/PlatformTrigerStonesController.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/FallStonesAction.h"
#include "vantrel/game/timeline/actions/ShuffleStartAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/ExploderView.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/FieldItemsVisibilityController.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/SwipeAutoAnimation.h"
#include "vantrel/graphics/SwipeViewController.h"
#include "vantrel/graphics/fish/SandAnimations.h"
#include "vantrel/graphics/fish/SquareAnimations.h"
#include "vantrel/graphics/fish/SuperStoneAnimations.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ClimbOutLayer.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/GravityHintLayaer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/IceCreamHintLayaer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InkLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"
#include "vantrel/graphics/layers/RuneEscapeLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/layers/SpecialDropLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/layers/SwapblockLayer.h"
#include "vantrel/graphics/layers/TeleportsLayer.h"
#include "vantrel/graphics/layers/conveyor/ConveyorLayer.h"

namespace vantrel::game::timeline {

// Every service is a field of this factory, so the registration needs every
// class complete. Each is required (all but the optional constants).
INJECT_EXTERNAL_CLASS(ActionsFactory, "com.tramlo.vantrel.game.timeline.ActionsFactory", nullptr,
    R"({"vars":[)"
    R"({"name":"ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"injector","metadata":[{"name":"I","value":[]}],"type":"mvc.framework.api.IInjector"},)"
    R"({"name":"timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"exploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.Exploder"},)"
    R"({"name":"exploderView","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.ExploderView"},)"
    R"({"name":"field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"fieldWrapper","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"},)"
    R"({"name":"fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
    R"({"name":"posterController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.PosterController"},)"
    R"({"name":"scoreController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
    R"({"name":"sandController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.SandController"},)"
    R"({"name":"climbController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ClimbController"},)"
    R"({"name":"inkController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.InkController"},)"
    R"({"name":"inkwellController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.InkwellController"},)"
    R"({"name":"hornController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.HornController"},)"
    R"({"name":"waterController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.WaterController"},)"
    R"({"name":"glassController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.GlassController"},)"
    R"({"name":"colorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CellColorController"},)"
    R"({"name":"motionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.motion.MotionController"},)"
    R"({"name":"counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"stoneCounter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.StoneCounter"},)"
    R"({"name":"fieldBuilderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"effects","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.EffectsLayer"},)"
    R"({"name":"stonesLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.StoneLayer"},)"
    R"({"name":"cellsLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
    R"({"name":"generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
    R"({"name":"hintsLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.HintsLayer"},)"
    R"({"name":"friendHelp","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.FriendHelpLayer"},)"
    R"({"name":"platformGlowLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.PlatformGlowLayer"},)"
    R"({"name":"squareAnimations","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.fish.SquareAnimations"},)"
    R"({"name":"superStoneAnimations","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.fish.SuperStoneAnimations"},)"
    R"({"name":"sandAnimations","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.fish.SandAnimations"},)"
    R"({"name":"gravityHintLayaer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.GravityHintLayaer"},)"
    R"({"name":"iceCreamHintLayaer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.IceCreamHintLayaer"},)"
    R"({"name":"scoreLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.ScoreLayer"},)"
    R"({"name":"fallController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
    R"({"name":"cleanController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CombinationsCleanController"},)"
    R"({"name":"bonusProcessor","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusProcessor"},)"
    R"({"name":"specialDropLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.SpecialDropLayer"},)"
    R"({"name":"runeEscapeLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.RuneEscapeLayer"},)"
    R"({"name":"swapblockLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.SwapblockLayer"},)"
    R"({"name":"teleportsLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.TeleportsLayer"},)"
    R"({"name":"conveyorLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.conveyor.ConveyorLayer"},)"
    R"({"name":"climbOutLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.ClimbOutLayer"},)"
    R"({"name":"dropArrowLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.DropArrowLayer"},)"
    R"({"name":"motionLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.MotionLayer"},)"
    R"({"name":"iceLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.IceLayer"},)"
    R"({"name":"inkLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.InkLayer"},)"
    R"({"name":"puddleLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.PuddleLayer"},)"
    R"({"name":"columnLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.ColumnLayer"},)"
    R"({"name":"flare","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.FlareLayer"},)"
    R"({"name":"fieldGlowLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.FieldGlow"},)"
    R"({"name":"barrierExploder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BarrierExploder"},)"
    R"({"name":"constants","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.configurations.IGameConstants"},)"
    R"({"name":"character","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.hero.CharacterController"},)"
    R"({"name":"bossFightController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightController"},)"
    R"({"name":"bossSpawnController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossFightSpawnBlockers"},)"
    R"({"name":"bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
    R"({"name":"lCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"platformTriggerController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.platform.PlatformTrigerStonesController"},)"
    R"({"name":"platformController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.platform.PlatformController"},)"
    R"({"name":"conveyorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.conveyor.ConveyorController"},)"
    R"({"name":"mirrorController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MirrorController"},)"
    R"({"name":"cameraController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
    R"({"name":"swipeAnimator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.SwipeAutoAnimation"},)"
    R"({"name":"combinationFinder","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.CombinationFinder"},)"
    R"({"name":"chestController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"},)"
    R"({"name":"flowerController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.FlowerController"},)"
    R"({"name":"hintsManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager"},)"
    R"({"name":"bonusCollector","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.BonusCollector"},)"
    R"({"name":"boosterController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.BoostersController"},)"
    R"({"name":"columnController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.column.ColumnController"},)"
    R"({"name":"swipeBonusController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.SwipeBonusController"},)"
    R"({"name":"interactionController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.InteractionController"},)"
    R"({"name":"effectsConfiguration","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.EffectsConfiguration"},)"
    R"({"name":"shuffleController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ShuffleController"},)"
    R"({"name":"modeController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.MechanicModeController"},)"
    R"({"name":"visibilityController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.FieldItemsVisibilityController"},)"
    R"({"name":"swipeController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.SwipeController"},)"
    R"({"name":"bossAIHintManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager"},)"
    R"({"name":"swipeView","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.SwipeViewController"},)"
    // The opponent's actions: the board screen (its hand); none on a board without its screen.
    R"({"name":"gameFieldUI","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.ui.field.interfaces.IGameFieldUI"}]})")
    .ctor<>()
    // Actions use the services without asking: a level whose wiring leaves
    // one out fails its construction, naming it.
    .requireValues()
    .field("ed", &ActionsFactory::ed)
    .field("injector", &ActionsFactory::injector)
    .field("timeline", &ActionsFactory::timeline)
    .field("exploder", &ActionsFactory::exploder)
    .field("exploderView", &ActionsFactory::exploderView)
    .field("field", &ActionsFactory::field)
    .field("fieldWrapper", &ActionsFactory::fieldWrapper)
    .field("fieldTable", &ActionsFactory::fieldTable)
    .field("posterController", &ActionsFactory::posterController)
    .field("scoreController", &ActionsFactory::scoreController)
    .field("sandController", &ActionsFactory::sandController)
    .field("climbController", &ActionsFactory::climbController)
    .field("inkController", &ActionsFactory::inkController)
    .field("inkwellController", &ActionsFactory::inkwellController)
    .field("hornController", &ActionsFactory::hornController)
    .field("waterController", &ActionsFactory::waterController)
    .field("glassController", &ActionsFactory::glassController)
    .field("colorController", &ActionsFactory::colorController)
    .field("motionController", &ActionsFactory::motionController)
    .field("counter", &ActionsFactory::counter)
    .field("stoneCounter", &ActionsFactory::stoneCounter)
    .field("fieldBuilderDO", &ActionsFactory::fieldBuilderDO)
    .field("random", &ActionsFactory::random)
    .field("effects", &ActionsFactory::effects)
    .field("stonesLayer", &ActionsFactory::stonesLayer)
    .field("cellsLayer", &ActionsFactory::cellsLayer)
    .field("generator", &ActionsFactory::generator)
    .field("hintsLayer", &ActionsFactory::hintsLayer)
    .field("friendHelp", &ActionsFactory::friendHelp)
    .field("platformGlowLayer", &ActionsFactory::platformGlowLayer)
    .field("squareAnimations", &ActionsFactory::squareAnimations)
    .field("superStoneAnimations", &ActionsFactory::superStoneAnimations)
    .field("sandAnimations", &ActionsFactory::sandAnimations)
    .field("gravityHintLayaer", &ActionsFactory::gravityHintLayaer)
    .field("iceCreamHintLayaer", &ActionsFactory::iceCreamHintLayaer)
    .field("scoreLayer", &ActionsFactory::scoreLayer)
    .field("fallController", &ActionsFactory::fallController)
    .field("cleanController", &ActionsFactory::cleanController)
    .field("bonusProcessor", &ActionsFactory::bonusProcessor)
    .field("specialDropLayer", &ActionsFactory::specialDropLayer)
    .field("runeEscapeLayer", &ActionsFactory::runeEscapeLayer)
    .field("swapblockLayer", &ActionsFactory::swapblockLayer)
    .field("teleportsLayer", &ActionsFactory::teleportsLayer)
    .field("conveyorLayer", &ActionsFactory::conveyorLayer)
    .field("climbOutLayer", &ActionsFactory::climbOutLayer)
    .field("dropArrowLayer", &ActionsFactory::dropArrowLayer)
    .field("motionLayer", &ActionsFactory::motionLayer)
    .field("iceLayer", &ActionsFactory::iceLayer)
    .field("inkLayer", &ActionsFactory::inkLayer)
    .field("puddleLayer", &ActionsFactory::puddleLayer)
    .field("columnLayer", &ActionsFactory::columnLayer)
    .field("flare", &ActionsFactory::flare)
    .field("fieldGlowLayer", &ActionsFactory::fieldGlowLayer)
    .field("barrierExploder", &ActionsFactory::barrierExploder)
    .field("constants", &ActionsFactory::constants)
    .field("character", &ActionsFactory::character)
    .field("bossFightController", &ActionsFactory::bossFightController)
    .field("bossSpawnController", &ActionsFactory::bossSpawnController)
    .field("bossAIController", &ActionsFactory::bossAIController)
    .field("lCController", &ActionsFactory::lCController)
    .field("platformTriggerController", &ActionsFactory::platformTriggerController)
    .field("platformController", &ActionsFactory::platformController)
    .field("conveyorController", &ActionsFactory::conveyorController)
    .field("mirrorController", &ActionsFactory::mirrorController)
    .field("cameraController", &ActionsFactory::cameraController)
    .field("swipeAnimator", &ActionsFactory::swipeAnimator)
    .field("combinationFinder", &ActionsFactory::combinationFinder)
    .field("chestController", &ActionsFactory::chestController)
    .field("flowerController", &ActionsFactory::flowerController)
    .field("hintsManager", &ActionsFactory::hintsManager)
    .field("bonusCollector", &ActionsFactory::bonusCollector)
    .field("boosterController", &ActionsFactory::boosterController)
    .field("columnController", &ActionsFactory::columnController)
    .field("swipeBonusController", &ActionsFactory::swipeBonusController)
    .field("interactionController", &ActionsFactory::interactionController)
    .field("effectsConfiguration", &ActionsFactory::effectsConfiguration)
    .field("shuffleController", &ActionsFactory::shuffleController)
    .field("modeController", &ActionsFactory::modeController)
    .field("visibilityController", &ActionsFactory::visibilityController)
    .field("swipeController", &ActionsFactory::swipeController)
    .field("bossAIHintManager", &ActionsFactory::bossAIHintManager)
    .field("swipeView", &ActionsFactory::swipeView)
    .field("gameFieldUI", &ActionsFactory::gameFieldUI);

// The registration names this constructor with .ctor<>(), so the injector creates the factory
// without arguments and the services arrive afterwards, through the registered fields. Code placed
// in the constructor would therefore run before any service is there. Work that needs them belongs
// in a later step, such as the creation of an action.
ActionsFactory::ActionsFactory() = default;
// Defaulted here rather than inline, at a point where the includes above have made the service
// classes complete. The body does no work of its own: the fields are simply destroyed in the
// reverse of their declaration order. Actions are not tracked by the factory, so nothing here
// tells those still alive that it is going away.
ActionsFactory::~ActionsFactory() = default;

// Makes the action that carries out one explosion. The pointer is taken by value, so the caller
// chooses between sharing the explosion, by passing a copy, and giving up its own reference, by
// moving it in. No check is made for null; the pointer goes to the action as it is.
std::shared_ptr<actions::ExplodeAction> ActionsFactory::createExplodeAction(std::shared_ptr<Explosion> explosion) {
  // The object comes from the recycler, while the other two create methods use make_shared.
  // Passing it through init on every call means that each action handed out is set up for this
  // factory, however its memory was obtained. The move hands over the parameter's reference
  // without another count, and leaves explosion empty, so it must not be used after this point.
  return init(foundation::memory::makeRecycled<actions::ExplodeAction>(std::move(explosion)));
}

// Makes an action that takes no input from the caller: unlike an explosion or a shuffle, it is
// told nothing about particular stones. What this method does supply is the factory, through which
// the action can reach services such as the field table and the fall controller. Two calls give
// two independent actions.
std::shared_ptr<actions::FallStonesAction> ActionsFactory::createFallStonesAction() {
  // The nesting fixes the order: make_shared finishes the constructor before init is entered. The
  // action's constructor therefore cannot count on the factory's services.
  return init(std::make_shared<actions::FallStonesAction>());
}

// Makes the action that starts a shuffle of the given stones. The result is returned as a
// BaseAction, so callers can run it like any other action but do not see its concrete type; the
// other two create methods return theirs. The list is taken by const reference and is not
// examined: an empty one still produces an action.
std::shared_ptr<BaseAction> ActionsFactory::createShuffleStartAction(const StoneList& stones) {
  // make_shared forwards the list as a const reference, so the action's constructor cannot take
  // its contents by moving them, and the caller's list keeps its elements. The concrete pointer
  // turns into the base one on the way out, with both sharing the same ownership count, so the
  // action is still destroyed as the type it was created as.
  return init(std::make_shared<actions::ShuffleStartAction>(stones));
}

// Attaches an action to this factory by giving it the factory's address. The action is taken by
// reference, so it must already be constructed, and its ownership does not change here. What it
// receives is a plain pointer that does not keep the factory alive: an action that holds on to it
// may use it only while the factory exists. The services should be injected before this call,
// since an action may read them as soon as its init runs. Defining the method here keeps the call
// at a place where BaseAction is complete.
void ActionsFactory::initAction(BaseAction& action) { action.init(this); }

}  // namespace vantrel::game::timeline
