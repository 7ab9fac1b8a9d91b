// m3start as the title itself (--title): the title's entry component and
// application, with the demo's classes only where the title has none yet,
// and the preloader's progress pictures (--title-shots).
#pragma once
#include <memory>
#include <string>

#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/Pollek.h"
#include "pollek/PollekEntryPoint.h"
#include "pollek/configurations/PollekConfiguration.h"
#include "display/display/Scale9Image.h"
#include "display/text/TextField.h"
#include "pollek/preloader/PollekLumenProgressBar.h"
#include "pollek/preloader/PollekPreloaderAnimation.h"
#include "pollek/preloader/PollekPreloaderContainer.h"
#include "StartTitle.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace m3start {

// The entry component, able to hold its progress and the main class while
// the progress pictures are taken.
class StartTitleEntry : public pollek::PollekEntryPoint {
 public:
  using PollekEntryPoint::PollekEntryPoint;
  bool hold = false;
  void updateProgress(double percent) override {
    if (!hold) PollekEntryPoint::updateProgress(percent);
  }
  void createMain() override {
    if (hold) {
      _mainWanted = true;
      return;
    }
    PollekEntryPoint::createMain();
  }
  void release() {
    hold = false;
    if (_mainWanted) {
      _mainWanted = false;
      PollekEntryPoint::createMain();
    }
  }
  // The bar shown at once at this progress (0..1).
  void showProgress(double value) {
    auto* bar = progressBar();
    if (!bar) return;
    bar->progress(value);
    bar->advanceTime(1000);
  }

 private:
  bool _mainWanted = false;
};

// What the title does not bind yet, from the demo: the state manager, the
// levels of the run's content, the constants the level state reads.
class StartTitleConfiguration : public pollek::configurations::PollekConfiguration {
 public:
  void internalConfigureCoreClasses() override {
    PollekConfiguration::internalConfigureCoreClasses();
    using inject::reflection::classOf;
    auto levels = startLevels() ? startLevels() : std::make_shared<vantrel::location::LevelsManager>();
    injector->map(classOf<vantrel::location::LevelsManager>()).toValue(foundation::Value(levels));
    injector->map(classOf<vantrel::location::LocationDownloader>())
        .toSingleton(classOf<vantrel::location::LocationDownloader>());
    if (!injector->hasMapping(classOf<vantrel::state::StateManager>()))
      injector->map(classOf<vantrel::state::StateManager>()).toSingleton(classOf<StartStateManager>());
    if (!injector->hasMapping(classOf<vantrel::configurations::IGameConstants>()))
      injector->map<vantrel::configurations::IGameConstants>().toValue(
          foundation::Value(std::make_shared<StartGameConstants>()));
  }
};

class StartTitleApplication : public pollek::Pollek {
 public:
  const inject::reflection::ClassInfo* configuratorClass() const override {
    return inject::reflection::classOf<StartTitleConfiguration>();
  }
  // The demo's main menu first: the title's own takes its name once it has one.
  void populateGameStates() override {
    _stateManager->addState(inject::reflection::classOf<StartMainMenuState>(), vantrel::state::M3StatesList::MAIN_MENU);
    Pollek::populateGameStates();
  }
};

// One include per program.
INJECT_EXTERNAL_CLASS(StartTitleConfiguration, "m3start.StartTitleConfiguration",
                      "com.tramlo.pollek.configurations.PollekConfiguration", nullptr)
    .ctor<>();

// The running title's entry component, while there is one.
inline StartTitleEntry*& titleEntry() {
  static StartTitleEntry* entry = nullptr;
  return entry;
}

// The preloader's three progress pictures: 0 %, 50 % and 100 %, ten frames
// apart once the animation plays, saved beside BASE ("-0", "-50", "-100");
// then the start goes on.
class TitleShots {
 public:
  static constexpr long FIRST = 20;
  static constexpr long GAP = 10;
  explicit TitleShots(std::string base) : _base(std::move(base)) {}

  // Before frame `drawn`: sets the bar for the picture due with it.
  void before(long drawn, StartTitleEntry& entry) {
    const int index = indexAt(drawn);
    if (index < 0) return;
    static constexpr double VALUES[] = {0, 0.5, 1};
    entry.showProgress(VALUES[index]);
    if (index == 2) _last = drawn;
  }
  bool shotDue(long drawn) const { return indexAt(drawn) >= 0; }
  std::string shotPath(long drawn) const {
    static constexpr const char* NAMES[] = {"-0", "-50", "-100"};
    const std::size_t dot = _base.rfind('.');
    const std::string stem = dot == std::string::npos ? _base : _base.substr(0, dot);
    const std::string ext = dot == std::string::npos ? std::string(".png") : _base.substr(dot);
    return stem + NAMES[indexAt(drawn)] + ext;
  }
  // After frame `drawn`: prints the bar and lets the start go on after the last.
  void after(long drawn, StartTitleEntry& entry) {
    if (indexAt(drawn) >= 0) {
      auto* bar = dynamic_cast<pollek::preloader::PollekLumenProgressBar*>(entry.progressBar());
      auto* screen = entry.preloaderContainer();
      auto animation = screen ? screen->getAnimation(false) : nullptr;
      std::cout << "preloader shot " << shotPath(drawn) << ": label "
                << (bar && bar->label() ? bar->label()->text() : std::string("none")) << " fill "
                << (bar && bar->bar() ? bar->bar()->width() : -1.0f) << " animation "
                << (animation && animation->clip() ? animation->clip()->lastAnimationPlayed() : std::string("none"))
                << "\n";
    }
    if (_last >= 0 && drawn == _last) entry.release();
  }
  bool done(long drawn) const { return _last >= 0 && drawn > _last; }

 private:
  int indexAt(long drawn) const {
    if (drawn < FIRST || (drawn - FIRST) % GAP != 0) return -1;
    const long index = (drawn - FIRST) / GAP;
    return index <= 2 ? static_cast<int>(index) : -1;
  }
  std::string _base;
  long _last = -1;
};

}  // namespace m3start
