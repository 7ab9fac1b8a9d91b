#include "pollek/configurations/PollekConfiguration.h"

#include <memory>

#include "host/engine/Engine.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "inject/reflection/ClassRegistry.h"
#include "pollek/booster/PollekBoosterController.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "pollek/game/PollekBonusCollector.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "pollek/game/PollekGiftHelper.h"
#include "pollek/game/PollekScoreController.h"
#include "pollek/game/PollekStoneGenerator.h"
#include "pollek/graphics/layers/PollekDropArrowLayer.h"
#include "pollek/graphics/layers/PollekHintsLayer.h"
#include "pollek/graphics/layers/PollekScoreLayer.h"
#include "pollek/graphics/layers/PollekkFieldBorder.h"
#include "pollek/graphics/specialDrop/PollekSpecialDropArrowFactory.h"
#include "pollek/loader/PollekCoreLoader.h"
#include "pollek/location/factory/PollekLocationFactory.h"
#include "pollek/sound/PollekSoundManager.h"
#include "pollek/graphics/PollekFieldWrapper.h"
#include "pollek/states/PollekMapStateDialogsHelper.h"
#include "pollek/states/PollekStateManager.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "pollek/windows/PollekDialogManager.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "pollek/tutorial/PollekTutorialMessage.h"
#include "pollek/tutorial/PollekTutorialStepsFactory.h"
#include "pollek/ui/PollekRewardsIconHelper.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneViewClassMap.h"
#include "vantrel/tutorial/ITutorialMessage.h"
#include "vantrel/tutorial/TutorialStepsFactory.h"
#include "vantrel/ui/IRewardsIconHelper.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/BonusCollector.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/graphics/layers/DropArrowLayer.h"
#include "vantrel/graphics/layers/FieldBorder.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/ScoreLayer.h"
#include "vantrel/graphics/specialDrop/SpecialDropArrowFactory.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/location/factory/LocationFactory.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/MapStateDialogsHelper.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "pollek/graphics/effects/PollekEffectsConfiguration.h"
#include "pollek/graphics/layers/PollekCellsLayer.h"
#include "pollek/graphics/layers/PollekEffectsLayer.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace pollek::configurations {

using inject::reflection::classOf;

void PollekConfiguration::internalConfigureCoreClasses() {
  M3GameConfigurationBase::internalConfigureCoreClasses();
  injector->map(classOf<vantrel::windows::dialogManager::DialogManager>())
      .toSingleton(classOf<windows::PollekDialogManager>());
  injector->map(classOf<vantrel::loader::CoreLoader>()).toSingleton(classOf<loader::PollekCoreLoader>());
  // Both types answer the one catalogue.
  injector->map(classOf<vantrel::loader::CoreLoaderBase>()).toProviderOf(classOf<vantrel::loader::CoreLoader>());
  // The start's check still names the scenario's stand-in for the catalogue.
  injector->map(classOf<vantrel::app::CoreLoaderBase>()).toSingleton(classOf<vantrel::app::CoreLoaderBase>());
  injector->map(classOf<vantrel::location::factory::LocationFactory>())
      .toSingleton(classOf<location::factory::PollekLocationFactory>());
  injector->map(classOf<vantrel::graphics::specialDrop::SpecialDropArrowFactory>())
      .toSingleton(classOf<graphics::specialDrop::PollekSpecialDropArrowFactory>());
  injector->map(classOf<vantrel::sound::SoundManager>()).toSingleton(classOf<sound::PollekSoundManager>());
  // The engine reads the fonts manager through its static instance: it is
  // made here, once, and handed out as that value.
  auto fonts = std::make_shared<ui::PollekBitmapFontsManager>();
  vantrel::ui::BitmapFontsManager::setInstance(fonts);
  injector->map(classOf<vantrel::ui::BitmapFontsManager>())
      .toValue(foundation::Value(std::shared_ptr<vantrel::ui::BitmapFontsManager>(fonts)));
  injector->map(classOf<vantrel::game::ScoreController>()).toType(classOf<game::PollekScoreController>());
  injector->map(classOf<vantrel::state::StateManager>()).toSingleton(classOf<states::PollekStateManager>());
  // The title's rules for the whole run: its constants (their constructor
  // sets the stone kinds' timings on the first request) and its gift helper.
  // The engine has no quest manager type yet, so quests are left unbound.
  injector->map(classOf<vantrel::configurations::IGameConstants>())
      .toSingleton(classOf<configurations::PollekGameConstants>());
  injector->map(classOf<vantrel::gifts::GiftHelper>()).toSingleton(classOf<game::PollekGiftHelper>());
  // The map's dialogs as the title orders them (mail tab, opened bonus
  // location, chest present): one helper for the run, which keeps what it showed.
  injector->map(classOf<vantrel::state::MapStateDialogsHelper>())
      .toSingleton(classOf<states::PollekMapStateDialogsHelper>());
  // The tutorial's bubble and steps, and the stone asset tables.
  injector->map(classOf<vantrel::graphics::StoneAssets>()).toSingleton(classOf<graphics::PollekStoneAssets>());
  injector->map(classOf<vantrel::tutorial::ITutorialMessage>()).toSingleton(classOf<tutorial::PollekTutorialMessage>());
  injector->map(classOf<vantrel::tutorial::TutorialStepsFactory>())
      .toSingleton(classOf<tutorial::PollekTutorialStepsFactory>());
}

void PollekConfiguration::internalConfigureMatch3LogicClasses() {
  M3GameConfigurationBase::internalConfigureMatch3LogicClasses();
  if (!_gameInjector) return;
  inject::Injector& level = *_gameInjector;
  level.map(classOf<vantrel::game::CombinationFinder>()).toSingleton(classOf<game::PollekCombinationFinder>());
  level.map(classOf<vantrel::game::BonusCollector>()).toSingleton(classOf<game::PollekBonusCollector>());
  level.map(classOf<vantrel::graphics::layers::HintsLayer>()).toSingleton(classOf<graphics::layers::PollekHintsLayer>());
  level.map(classOf<vantrel::booster::BoosterController>()).toSingleton(classOf<booster::PollekBoosterController>());
  level.map(classOf<vantrel::graphics::layers::DropArrowLayer>())
      .toSingleton(classOf<graphics::layers::PollekDropArrowLayer>());
  level.map(classOf<vantrel::graphics::layers::FieldBorder>())
      .toSingleton(classOf<graphics::layers::PollekkFieldBorder>());
  level.map(classOf<vantrel::graphics::layers::ScoreLayer>()).toSingleton(classOf<graphics::layers::PollekScoreLayer>());
  level.map(classOf<vantrel::game::stoneGenerators::StoneGenerator>())
      .toSingleton(classOf<game::PollekStoneGenerator>());
  // One screen per level, made without its injections where it can show: the
  // level state hands it the level's injector once the board is built.
  // Injected when first asked for, it would ask for a board wrapper of its own
  // before the board's layers exist. Without a display the binding stays.
  if (host::engine::Engine::tryCurrent())
    level.map(classOf<vantrel::ui::field::interfaces::IGameFieldUI>())
        .toValue(foundation::Value(
            inject::reflection::ClassRegistry::createInstance(classOf<ui::field::PollekGameFieldUI>(), {})));
  else
    level.map(classOf<vantrel::ui::field::interfaces::IGameFieldUI>()).toSingleton(classOf<ui::field::PollekGameFieldUI>());
  level.map(classOf<vantrel::graphics::FieldWrapper>()).toType(classOf<graphics::PollekFieldWrapper>());
  // The title's effect table and board layers: made by the board builder,
  // one of each per level context.
  level.map(classOf<vantrel::graphics::EffectsConfiguration>())
      .toType(classOf<graphics::effects::PollekEffectsConfiguration>());
  level.map(classOf<vantrel::graphics::layers::EffectsLayer>()).toType(classOf<graphics::layers::PollekEffectsLayer>());
  level.map(classOf<vantrel::graphics::layers::CellsLayer>()).toType(classOf<graphics::layers::PollekCellsLayer>());
}

void PollekConfiguration::internalConfigureUIClasses() {
  M3GameConfigurationBase::internalConfigureUIClasses();
  // The stone views' table and the reward pictures.
  injector->map(classOf<vantrel::graphics::StoneViewClassMap>()).toType(classOf<graphics::PollekStoneViewClassMap>());
  injector->map(classOf<vantrel::ui::IRewardsIconHelper>()).toType(classOf<ui::PollekRewardsIconHelper>());
}

std::vector<vantrel::app::GameConfigurationBase::GameMapping> PollekConfiguration::requiredGameMappings() const {
  return {{classOf<vantrel::game::CombinationFinder>(), ""},
          {classOf<vantrel::game::BonusCollector>(), ""},
          {classOf<vantrel::graphics::layers::HintsLayer>(), ""},
          {classOf<vantrel::booster::BoosterController>(), ""},
          {classOf<vantrel::graphics::layers::FieldBorder>(), ""},
          {classOf<vantrel::graphics::layers::ScoreLayer>(), ""},
          {classOf<vantrel::game::stoneGenerators::StoneGenerator>(), ""},
          {classOf<vantrel::ui::field::interfaces::IGameFieldUI>(), ""},
          {classOf<vantrel::graphics::layers::DropArrowLayer>(), ""}};
}

INJECT_CLASS(PollekConfiguration, "com.tramlo.pollek.configurations.PollekConfiguration",
             "com.tramlo.vantrel.app.M3GameConfigurationBase", nullptr)
    .ctor<>();

}  // namespace pollek::configurations
