// The demo title's side of the start: its preloader (background, bar, main
// class name) and its application class with its configuration.
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "pollek/loader/PollekCoreLoader.h"
#include "pollek/location/factory/PollekLocationFactory.h"
#include "pollek/states/PollekMapState.h"
#include "vantrel/state/MapStateDialogsHelper.h"
#include "pollek/sound/PollekSoundManager.h"
#include "pollek/states/PollekGrannyState.h"
#include "pollek/states/PollekLevelState.h"
#include "pollek/states/PollekTutorialLevelState.h"
#include "pollek/ui/PollekBitmapFontsManager.h"
#include "pollek/windows/PollekDialogManager.h"
#include "ConnectedLessons.h"
#include "StartTitleViews.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/AppBase.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/tutorial/TutorialConstructor.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/GameConfigurationBase.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/app/Repository.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/location/LocationDownloader.h"
#include "vantrel/location/factory/LocationFactory.h"
#include "vantrel/state/M3StateManager.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/MainMenuState.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/ui/mainMenu/MainMenuLumen.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/loadViews/FirstLoadView.h"
#include "vantrel/state/loadViews/StateLoadView.h"
#include "StartCurtain.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace m3start {

// The level packs of the run's content, registered as the loader registers
// downloaded bundles; none: an empty levels manager.
inline std::shared_ptr<vantrel::location::LevelsManager>& startLevels() {
  static std::shared_ptr<vantrel::location::LevelsManager> levels;
  return levels;
}

// Whether the map runs its dialog order and start dialog ("--map-dialogs").
inline bool& mapDialogs() {
  static bool on = false;
  return on;
}

// Whether the main menu is the title's menu screen ("--menu-screen").
inline bool& menuScreen() {
  static bool on = false;
  return on;
}

constexpr const char* MAIN_CLASS = "com.tramlo.pollek.Pollek";

class StartPreloader : public vantrel::app::BasePreloader {
 public:
  using BasePreloader::BasePreloader;
  std::uint32_t getStageColor() const override { return 0x102030; }
  void initBack() override {
    if (auto texture = vantrel::EmbedManager::getTexture("Textures/preloader/back")) {
      _back = std::make_shared<lumen::display::Image>(texture);
      _container->addChild(_back);
    }
  }
  std::string mainClassName() const override { return MAIN_CLASS; }
  int swfWidth() const override { return 850; }
  int swfHeight() const override { return 640; }
  std::shared_ptr<vantrel::app::BaseProgressBar> createProgressBar() override {
    auto bar = std::make_shared<StartBar>();
    _container->addChild(bar);
    return bar;
  }
};

// The title's menu screen: its two templates of the interface library.
class StartMainMenu : public vantrel::ui::mainMenu::MainMenuLumen {
 public:
  static constexpr const char* LANDSCAPE = "mainMenu_landscape.json";
  static constexpr const char* PORTRAIT = "mainMenu_portrait.json";
  void setTemplates() override {
    auto* templates = vantrel::ui::UITemplateManager::getInstance();
    const std::string lib = vantrel::loader::CoreLoaderBase::UI;
    if (!templates->hasLib(lib)) return;
    if (templates->hasTemplateJson(lib, LANDSCAPE)) _landscape = templates->getTemplateData(lib, LANDSCAPE);
    if (templates->hasTemplateJson(lib, PORTRAIT)) _portrait = templates->getTemplateData(lib, PORTRAIT);
  }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialLandscape() override {
    return _landscape ? _landscape : _portrait;
  }
  std::shared_ptr<vantrel::ui::constructor::TemplateData> getTemplateSocialPortrait() override {
    return _portrait ? _portrait : _landscape;
  }

 private:
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _landscape;
  std::shared_ptr<vantrel::ui::constructor::TemplateData> _portrait;
};

// The title's main menu: the preloader's gradient behind a menu panel, or
// (with --menu-screen) behind the title's menu screen.
class StartMainMenuState : public vantrel::state::MainMenuState {
 public:
  static constexpr float PANEL_WIDTH = 360;
  static constexpr float PANEL_HEIGHT = 240;
  static constexpr std::uint32_t PANEL = 0x2f8f4f;
  void initBack() override {
    auto texture = vantrel::EmbedManager::getTexture("Textures/preloader/back");
    if (!texture || !_lumenContainer) return;
    _back = std::make_shared<lumen::display::Image>(texture);
    _lumenContainer->addChild(_back);
  }
  void initUI() override {
    if (!_lumenContainer) return;
    if (menuScreen()) {
      // The screen adds itself to the UI layer, over the background.
      _menu = vantrel::ui::mainMenu::MainMenuLumen::create<StartMainMenu>();
      return;
    }
    _menu = std::make_shared<lumen::display::Sprite>();
    _menu->addChild(std::make_shared<lumen::display::Quad>(PANEL_WIDTH, PANEL_HEIGHT, PANEL));
    _lumenContainer->addChild(_menu);
  }
  void resize() override {
    MainMenuState::resize();
    auto* repository = vantrel::app::Repository::getInstance();
    // The screen follows the stage by itself.
    if (!_menu || !repository || menuScreen()) return;
    _menu->x(std::floor((repository->stageWidth() - PANEL_WIDTH) * 0.5f));
    _menu->y(std::floor((repository->stageHeight() - PANEL_HEIGHT) * 0.5f));
  }
};

// The title's state manager: the first state behind the preloader, later
// ones behind the curtain; the main menu is where a failed switch lands.
class StartStateManager : public vantrel::state::M3StateManager {
 public:
  std::shared_ptr<vantrel::state::loadViews::ILoadView> createLoadingViewInternal(
      const std::shared_ptr<vantrel::state::GameState>& oldState,
      const std::shared_ptr<vantrel::state::GameState>&) override {
    if (!oldState) return std::make_shared<vantrel::state::loadViews::FirstLoadView>();
    // The curtain plays its sound through the game's sound manager.
    if (!vantrel::state::loadViews::BaseStateLoadViewAnimation::instance())
      StartCurtain::getInstance()->soundManager(_injector->getInstance<vantrel::sound::SoundManager>());
    return std::make_shared<StartCurtainLoadView>();
  }
  std::string getDefaultStateName() const override { return vantrel::state::M3StatesList::MAIN_MENU; }
};

// What the level state reads of the title's constants: the start boosters of
// a level whose data name none, so that those chosen before it are placed.
class StartGameConstants : public vantrel::configurations::IGameConstants, public foundation::Object {
 public:
  std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> startBoosters() const override {
    return pollek::configurations::PollekGameConstants::defaultStartBoosters();
  }
  std::string boosterSelectUtillTap() const override {
    return pollek::configurations::PollekGameConstants::BOOSTER_SELECT_UTILL_TAP;
  }
};

// The title binds its dialog manager, core loader, sound manager and state
// manager, the game constants the level state reads, and what its catalogue
// is given: the title's fonts, a levels manager (no game constants before
// the map) and the map's location factory.
class StartConfiguration : public vantrel::app::M3GameConfigurationBase {
 public:
  void internalConfigureCoreClasses() override {
    M3GameConfigurationBase::internalConfigureCoreClasses();
    using inject::reflection::classOf;
    auto fonts = std::make_shared<pollek::ui::PollekBitmapFontsManager>();
    vantrel::ui::BitmapFontsManager::setInstance(fonts);
    injector->map(classOf<vantrel::ui::BitmapFontsManager>())
        .toValue(foundation::Value(std::shared_ptr<vantrel::ui::BitmapFontsManager>(fonts)));
    auto levels = startLevels() ? startLevels() : std::make_shared<vantrel::location::LevelsManager>();
    injector->map(classOf<vantrel::location::LevelsManager>()).toValue(foundation::Value(levels));
    injector->map(classOf<vantrel::location::factory::LocationFactory>())
        .toSingleton(classOf<pollek::location::factory::PollekLocationFactory>());
    // The map's dialog order and its start dialog: one for the whole run.
    if (mapDialogs())
      injector->map(classOf<vantrel::state::MapStateDialogsHelper>())
          .toSingleton(classOf<vantrel::state::MapStateDialogsHelper>());
    // The map's background download of the next locations' bundles.
    injector->map(classOf<vantrel::location::LocationDownloader>())
        .toSingleton(classOf<vantrel::location::LocationDownloader>());
    injector->map(classOf<vantrel::windows::dialogManager::DialogManager>())
        .toSingleton(classOf<pollek::windows::PollekDialogManager>());
    injector->map(classOf<vantrel::app::CoreLoaderBase>()).toSingleton(classOf<vantrel::app::CoreLoaderBase>());
    injector->map(classOf<vantrel::sound::SoundManager>()).toSingleton(classOf<pollek::sound::PollekSoundManager>());
    injector->map(classOf<vantrel::loader::CoreLoaderBase>()).toSingleton(classOf<pollek::loader::PollekCoreLoader>());
    if (titleViews())
      injector->map(classOf<vantrel::state::StateManager>()).toSingleton(classOf<pollek::states::PollekStateManager>());
    else
      injector->map(classOf<vantrel::state::StateManager>()).toSingleton(classOf<StartStateManager>());
    injector->map<vantrel::configurations::IGameConstants>().toValue(
        foundation::Value(std::make_shared<StartGameConstants>()));
  }
};

class StartApplication : public vantrel::app::M3AppBase {
 public:
  std::shared_ptr<vantrel::app::GameConfigurationBase> createConfigurator() override {
    return std::make_shared<StartConfiguration>();
  }
  void populateGameStates() override {
    _stateManager->addState(inject::reflection::classOf<StartMainMenuState>(), vantrel::state::M3StatesList::MAIN_MENU);
    _stateManager->addState(inject::reflection::classOf<pollek::states::PollekMapState>(),
                            vantrel::state::M3StatesList::MAP_STATE);
    _stateManager->addState(inject::reflection::classOf<pollek::states::PollekLevelState>(),
                            vantrel::state::M3StatesList::LEVEL_STATE);
    _stateManager->addState(inject::reflection::classOf<pollek::states::PollekGrannyState>(),
                            pollek::states::PollekGrannyState::NAME);
  }
  // A level with a lesson is played in the title's tutorial level state.
  void populateTutorialStates() override {
    _stateManager->addState(inject::reflection::classOf<pollek::states::PollekTutorialLevelState>(),
                            vantrel::tutorial::TutorialLevelState::STATE_NAME);
    // Before the manager makes its steps.
    using vantrel::tutorial::ITutorialManager;
    if (ConnectedLessonsFactory::enabled() && _injector &&
        _injector->hasMapping(inject::reflection::classOf<ITutorialManager>()))
      if (auto* manager = dynamic_cast<vantrel::tutorial::TutorialConstructor*>(
              _injector->getInstance(inject::reflection::classOf<ITutorialManager>()).as<ITutorialManager>().get()))
        manager->stepsFactory(std::make_shared<ConnectedLessonsFactory>());
  }
};

// One include per program: the title's classes are registered here.
INJECT_EXTERNAL_CLASS(StartMainMenuState, "m3start.StartMainMenuState", "com.tramlo.vantrel.state.MainMenuState",
                      nullptr)
    .ctor<>();
INJECT_EXTERNAL_CLASS(StartMainMenu, "m3start.StartMainMenu", "com.tramlo.vantrel.ui.mainMenu.MainMenuLumen", nullptr)
    .ctor<>();
INJECT_EXTERNAL_CLASS(StartCurtainLoadView, "m3start.StartCurtainLoadView", nullptr, nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(StartStateManager, "m3start.StartStateManager", "com.tramlo.vantrel.state.M3StateManager",
                      nullptr)
    .ctor<>();

}  // namespace m3start
