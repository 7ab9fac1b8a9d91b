// The demo title's side of the start: its preloader (background, bar, main
// class name) and its application class with its configuration.
#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/EmbedManager.h"
#include "vantrel/app/AppBase.h"
#include "vantrel/app/BasePreloader.h"
#include "vantrel/app/GameConfigurationBase.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace m3start {

constexpr const char* MAIN_CLASS = "com.tramlo.pollek.Pollek";

class StartBar : public vantrel::app::BaseProgressBar {
 public:
  static constexpr float WIDTH = 300;
  static constexpr float HEIGHT = 24;
  static constexpr std::uint32_t FILL = 0xf0a020;
  StartBar() {
    if (auto texture = vantrel::EmbedManager::getTexture("Textures/preloader/bar"))
      addChild(std::make_shared<lumen::display::Image>(texture));
    else
      addChild(std::make_shared<lumen::display::Quad>(WIDTH, HEIGHT, 0xebe1d2));
    _fill = std::make_shared<lumen::display::Quad>(1, HEIGHT - 8, FILL);
    _fill->x(4);
    _fill->y(4);
    _fill->visible(false);
    addChild(_fill);
  }

 protected:
  void updateProgress() override {
    _fill->visible(_progress > 0);
    _fill->setSizeQuad(std::max(1.0f, static_cast<float>((WIDTH - 8) * _progress)), HEIGHT - 8);
  }

 private:
  std::shared_ptr<lumen::display::Quad> _fill;
};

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

// The title binds its dialog manager and core loader.
class StartConfiguration : public vantrel::app::M3GameConfigurationBase {
 public:
  void internalConfigureCoreClasses() override {
    M3GameConfigurationBase::internalConfigureCoreClasses();
    using inject::reflection::classOf;
    injector->map(classOf<vantrel::windows::dialogManager::DialogManager>())
        .toSingleton(classOf<vantrel::windows::dialogManager::DialogManager>());
    injector->map(classOf<vantrel::app::CoreLoaderBase>()).toSingleton(classOf<vantrel::app::CoreLoaderBase>());
  }
};

class StartApplication : public vantrel::app::M3AppBase {
 public:
  std::shared_ptr<vantrel::app::GameConfigurationBase> createConfigurator() override {
    return std::make_shared<StartConfiguration>();
  }
};

}  // namespace m3start
