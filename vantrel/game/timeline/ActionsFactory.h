/*
 * Gives timeline actions one object through which to reach a level's services, and makes three
 * kinds of action already tied to it. A new action goes through init, so it has its factory when
 * the timeline files or runs it and is not initialised again; GameTimeline hands its factory to a
 * BaseAction that arrives without one. The service pointers are public, shared by all users of the
 * factory and null by default, so a service must be set before an action that relies on it runs.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace foundation::events {
// Names are enough for pointer fields. A file that calls through one includes that class's header,
// as GameTimeline.cpp includes AbstractStonePathfinder.h to use fallController.
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace vantrel {
class FieldBuilderDO;
}
namespace vantrel::configurations {
class IGameConstants;
}
namespace vantrel::graphics {
class EffectsConfiguration;
class ExploderView;
class FieldWrapper;
class FieldGlow;
class SwipeAutoAnimation;
class InteractionController;
class FieldItemsVisibilityController;
class SwipeViewController;
}
namespace vantrel::graphics::hero {
class CharacterController;
}
namespace vantrel::graphics::layers {
class EffectsLayer;
class StoneLayer;
class CellsLayer;
class HintsLayer;
class FriendHelpLayer;
class PlatformGlowLayer;
class GravityHintLayaer;
class IceCreamHintLayaer;
class ScoreLayer;
class SpecialDropLayer;
class RuneEscapeLayer;
class SwapblockLayer;
class TeleportsLayer;
class ClimbOutLayer;
class DropArrowLayer;
class MotionLayer;
class IceLayer;
class InkLayer;
class PuddleLayer;
class ColumnLayer;
class FlareLayer;
}
namespace vantrel::graphics::layers::conveyor {
class ConveyorLayer;
}
namespace vantrel::graphics::fish {
class SquareAnimations;
class SuperStoneAnimations;
class SandAnimations;
}
namespace vantrel::game {
class AbstractStonePathfinder;
class BarrierExploder;
class BonusCollector;
class BonusProcessor;
class CombinationFinder;
class Exploder;
class Explosion;
class FieldTable;
class GameField;
class GameStone;
class LevelCompleteController;
class LevelCounter;
class ScoreController;
class StoneCounter;
}
namespace vantrel::game::generators {
class GeneratorContainer;
class RandomGenerator;
}
namespace vantrel::game::camera {
class CameraController;
}
namespace vantrel::game::controllers {
class BoostersController;
class CellColorController;
class ChestController;
class ClimbController;
class CombinationsCleanController;
class FlowerController;
class GlassController;
class HornController;
class InkController;
class InkwellController;
class MechanicModeController;
class MirrorController;
class PosterController;
class SandController;
class ShuffleController;
class SwipeBonusController;
class SwipeController;
class WaterController;
}
namespace vantrel::game::core::controllers::motion {
class MotionController;
}
namespace vantrel::game::core::controllers::bossFight {
class BossFightController;
class BossFightSpawnBlockers;
class BossAIController;
}
namespace vantrel::game::core::controllers::platform {
class PlatformTrigerStonesController;
class PlatformController;
}
namespace vantrel::game::core::controllers::conveyor {
class ConveyorController;
}
namespace vantrel::game::core::controllers::column {
class ColumnController;
}
namespace vantrel::game::unitTest::behaviorPatterns {
class HintsManager;
class BossAIHintManager;
}

namespace vantrel::ui::field::interfaces {
class IGameFieldUI;
}

namespace vantrel::game::timeline {

class BaseAction;
class GameTimeline;
namespace actions {
class ExplodeAction;
class FallStonesAction;
class ShuffleStartAction;
}

// The one object through which actions reach the level: every field is a
// service of the level's context (raw, the context owns them all). A title
// may bind a subclass that makes its own shuffle-start view.
class ActionsFactory : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  ActionsFactory();
  ~ActionsFactory() override;

  // Each new action is initialised with this factory.
  virtual std::shared_ptr<actions::ExplodeAction> createExplodeAction(std::shared_ptr<Explosion> explosion);
  // GameTimeline::initialize makes the result an each-frame member, walked after the checkers'
  // reset and before the landing look; null leaves the step out. The timeline counts no change on
  // this action's behalf, so an override has to count its own. Idle and quiet frames are skipped
  // only when the object is exactly a FallStonesAction: with a subclass here they are walked one
  // by one.
  virtual std::shared_ptr<actions::FallStonesAction> createFallStonesAction();
  // Typed as BaseAction, so an override may return an action unrelated to ShuffleStartAction. The
  // other two creators name concrete classes, and shared_ptr returns are not covariant: their
  // overrides keep the same return type and can substitute only a subclass.
  virtual std::shared_ptr<BaseAction> createShuffleStartAction(const StoneList& stones);

  // Initialises the action with this factory and returns it.
  template <class T>
  std::shared_ptr<T> init(std::shared_ptr<T> action) {
    // The action is dereferenced, so it must not be null. BaseAction::init does not look for an
    // earlier call: a second one runs initComplete again.
    initAction(*action);
    return action;
  }

  // GameTimeline has its own pointers named ed, injector, field, cleanController, cameraController
  // and lCController; setting one here leaves the timeline's unchanged.
  foundation::events::IEventDispatcher* ed = nullptr;
  inject::Injector* injector = nullptr;
  // Has to be the timeline that runs this factory's fall action: idleWithoutCycle compares the
  // two, and on a mismatch or null the timeline stops skipping idle frames.
  GameTimeline* timeline = nullptr;
  Exploder* exploder = nullptr;
  graphics::ExploderView* exploderView = nullptr;
  GameField* field = nullptr;
  graphics::FieldWrapper* fieldWrapper = nullptr;
  FieldTable* fieldTable = nullptr;
  controllers::PosterController* posterController = nullptr;
  ScoreController* scoreController = nullptr;
  controllers::SandController* sandController = nullptr;
  controllers::ClimbController* climbController = nullptr;
  controllers::InkController* inkController = nullptr;
  controllers::InkwellController* inkwellController = nullptr;
  controllers::HornController* hornController = nullptr;
  controllers::WaterController* waterController = nullptr;
  controllers::GlassController* glassController = nullptr;
  controllers::CellColorController* colorController = nullptr;
  core::controllers::motion::MotionController* motionController = nullptr;
  LevelCounter* counter = nullptr;
  StoneCounter* stoneCounter = nullptr;
  vantrel::FieldBuilderDO* fieldBuilderDO = nullptr;
  generators::RandomGenerator* random = nullptr;
  graphics::layers::EffectsLayer* effects = nullptr;
  graphics::layers::StoneLayer* stonesLayer = nullptr;
  graphics::layers::CellsLayer* cellsLayer = nullptr;
  generators::GeneratorContainer* generator = nullptr;
  graphics::layers::HintsLayer* hintsLayer = nullptr;
  graphics::layers::FriendHelpLayer* friendHelp = nullptr;
  graphics::layers::PlatformGlowLayer* platformGlowLayer = nullptr;
  graphics::fish::SquareAnimations* squareAnimations = nullptr;
  graphics::fish::SuperStoneAnimations* superStoneAnimations = nullptr;
  graphics::fish::SandAnimations* sandAnimations = nullptr;
  graphics::layers::GravityHintLayaer* gravityHintLayaer = nullptr;
  graphics::layers::IceCreamHintLayaer* iceCreamHintLayaer = nullptr;
  graphics::layers::ScoreLayer* scoreLayer = nullptr;
  // May be null: the timeline tests it before use. The timeline reports here those of its own
  // change counts that wrote at no unnamed place. hold counts one change and passes 1; startCycle
  // counts three and passes 3, unless it first ended a running cycle or the start was not named. A
  // finished cascade with a named finish passes 3 when the timeline has an event dispatcher, else
  // 2, the third being the event's. An increment added in those methods has to be matched in the
  // number passed.
  AbstractStonePathfinder* fallController = nullptr;
  controllers::CombinationsCleanController* cleanController = nullptr;
  BonusProcessor* bonusProcessor = nullptr;
  graphics::layers::SpecialDropLayer* specialDropLayer = nullptr;
  graphics::layers::RuneEscapeLayer* runeEscapeLayer = nullptr;
  graphics::layers::SwapblockLayer* swapblockLayer = nullptr;
  graphics::layers::TeleportsLayer* teleportsLayer = nullptr;
  graphics::layers::conveyor::ConveyorLayer* conveyorLayer = nullptr;
  graphics::layers::ClimbOutLayer* climbOutLayer = nullptr;
  graphics::layers::DropArrowLayer* dropArrowLayer = nullptr;
  graphics::layers::MotionLayer* motionLayer = nullptr;
  graphics::layers::IceLayer* iceLayer = nullptr;
  graphics::layers::InkLayer* inkLayer = nullptr;
  graphics::layers::PuddleLayer* puddleLayer = nullptr;
  graphics::layers::ColumnLayer* columnLayer = nullptr;
  graphics::layers::FlareLayer* flare = nullptr;
  graphics::FieldGlow* fieldGlowLayer = nullptr;
  BarrierExploder* barrierExploder = nullptr;
  // Pointing this at another object leaves moveClass belonging to the old one; comparing with
  // moveClassOf shows it.
  configurations::IGameConstants* constants = nullptr;
  // The motion move class the constants name, read once for each constants
  // object: every motion move asks for it, and the answer is a new string.
  const configurations::IGameConstants* moveClassOf = nullptr;
  // Null until first read, and an answer only while moveClassOf equals constants. The pointer owns
  // nothing, so the string has to outlive its use here.
  const std::string* moveClass = nullptr;
  graphics::hero::CharacterController* character = nullptr;
  core::controllers::bossFight::BossFightController* bossFightController = nullptr;
  core::controllers::bossFight::BossFightSpawnBlockers* bossSpawnController = nullptr;
  core::controllers::bossFight::BossAIController* bossAIController = nullptr;
  LevelCompleteController* lCController = nullptr;
  core::controllers::platform::PlatformTrigerStonesController* platformTriggerController = nullptr;
  core::controllers::platform::PlatformController* platformController = nullptr;
  core::controllers::conveyor::ConveyorController* conveyorController = nullptr;
  controllers::MirrorController* mirrorController = nullptr;
  camera::CameraController* cameraController = nullptr;
  graphics::SwipeAutoAnimation* swipeAnimator = nullptr;
  CombinationFinder* combinationFinder = nullptr;
  controllers::ChestController* chestController = nullptr;
  controllers::FlowerController* flowerController = nullptr;
  unitTest::behaviorPatterns::HintsManager* hintsManager = nullptr;
  BonusCollector* bonusCollector = nullptr;
  controllers::BoostersController* boosterController = nullptr;
  core::controllers::column::ColumnController* columnController = nullptr;
  controllers::SwipeBonusController* swipeBonusController = nullptr;
  graphics::InteractionController* interactionController = nullptr;
  // The view's timings of explosions; none means every timing is 0.
  std::shared_ptr<graphics::EffectsConfiguration> effectsConfiguration;
  controllers::ShuffleController* shuffleController = nullptr;
  controllers::MechanicModeController* modeController = nullptr;
  graphics::FieldItemsVisibilityController* visibilityController = nullptr;
  controllers::SwipeController* swipeController = nullptr;
  unitTest::behaviorPatterns::BossAIHintManager* bossAIHintManager = nullptr;
  graphics::SwipeViewController* swipeView = nullptr;
  // The opponent's actions: the board screen around the board (its hand).
  ui::field::interfaces::IGameFieldUI* gameFieldUI = nullptr;

 private:
  // Not a template, so the body, which needs the full BaseAction, can stay out of this header. T
  // must be complete where init is instantiated, or its conversion to BaseAction is unknown.
  void initAction(BaseAction& action);
};

}  // namespace vantrel::game::timeline
