/*
 * Declares the layers between the host engine's component and the application object.
 * NativePreloader offers virtual hooks with empty or neutral defaults; BasePreloader overrides
 * some of them and leaves the title's own choices, such as the background, the progress bar and
 * the main class name, pure virtual. The application comes from a factory registered by name and
 * is then held through IApplication. Loading progress enters through updateProgress, to which the
 * fakeProgress setter also forwards.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "foundation/Value.h"
#include "foundation/display/Stage.h"
#include "foundation/events/Event.h"
#include "host/engine/Component.h"
#include "vantrel/app/InternetExtension.h"

namespace lumen::core {
class Lumen;
}

namespace vantrel {
class ApplicationConfig;
}

namespace vantrel::services {
class CoroutineSchedulerComponent;
}

namespace vantrel::app {

// The application's lifecycle, dispatched on the host component's stage.
class BasePreloaderEvent : public foundation::events::Event {
 public:
  static constexpr const char* ON_PAUSE = "OnApplicationPause";
  static constexpr const char* ON_EXIT = "OnApplicationExit";
  static constexpr const char* ON_RETURN_TO_GAME = "OnReturnToGame";
  static constexpr const char* ON_RELOAD_BY_TIMEOUT = "OnReloadByTimeout";
  // The type goes to Event unchecked, so a string other than the four above is accepted too; use
  // the constants to keep dispatcher and listener in step.
  explicit BasePreloaderEvent(std::string type) : Event(std::move(type)) {}
};

// The bar's common behaviour: a target it moves towards at 25 whole bars a
// second, never back except to 0.
class BaseProgressBar : public lumen::display::Sprite, public lumen::animation::IAnimatable {
 public:
  static constexpr float PERCENTS_PER_SECOND = 25;
  BaseProgressBar();
  void dispose() override;
  void advanceTime(float time) override;
  double progress() const { return _progress; }
  // Sets where the bar is heading, not what is drawn: progress() reads the drawn value and
  // target() the goal, so the two can differ while the bar is still moving.
  void progress(double value);
  double target() const { return _newProgress; }

 protected:
  // Redraws from _progress.
  virtual void updateProgress();
  double _progress = 0;
  double _newProgress = 0;

 private:
  bool _inJuggler = false;
};

// What the host component needs of the application object it creates.
class IApplication {
 public:
  virtual ~IApplication() = default;
  // The one member an application has to implement; the back button has an empty default.
  virtual void sendLog(const std::string& kind) = 0;
  // The back button (Escape): the open dialog first, else the game state.
  virtual void escapeButtonClicked() {}
};

// The binding to the engine: callbacks, camera, screen size, keys.
class NativePreloader : public host::engine::Component {
 public:
  explicit NativePreloader(host::engine::SceneObject& owner);
  ~NativePreloader() override;

  // Static, so it belongs to the process and not to one component: a second component sees the
  // same stage, and the stage lives on until this pointer and the other owners let go.
  static std::shared_ptr<foundation::display::Stage> rootStage;

  void update() override;

  // None of the hooks from here on is pure, so a subclass replaces just what it needs. Mark each
  // replacement override, or a changed signature quietly leaves the default in place.
  virtual void initialize() {}
  virtual std::uint32_t getStageColor() const { return 0; }
  // The title's built-in error window; none by default.
  virtual std::optional<std::vector<std::uint8_t>> getErrorWindowFile() const { return std::nullopt; }
  virtual void lumenReady() {}
  virtual void updateProgress(double) {}
  virtual void createMain() {}
  virtual std::string getDefaultUserName() const { return "Admin"; }
  virtual double getTimeFromStartup() const { return 0; }
  virtual void resize() {}
  virtual void sendLoadTrackEvent(const std::string&) {}
  // Returns the stored size, which starts at 0, so a caller that divides by width or height must
  // allow for zero before the first size is known.
  virtual float getWidth() const { return mCurrentWidth; }
  virtual float getHeight() const { return mCurrentHeight; }
  virtual double getPreloaderLoadedPrecents() const { return 0; }
  virtual void onExit() {}
  virtual void onApplicationPause(bool) {}

  // The start sequence (after creation).
  void start();
  // The three notices are not virtual; what a subclass can replace are the hooks
  // onApplicationPause and onExit.
  void onPauseNotice(bool paused);
  void onFocusNotice(bool focused);
  void onQuitNotice();

  InternetExtension& internetChecker() { return _internetChecker; }
  // Lends a plain pointer, null until _lumen is set; do not keep it beyond the life of this
  // component.
  lumen::core::Lumen* lumen() const { return _lumen.get(); }
  bool started() const { return _started; }
  bool keysEnabled() const { return _enableKeys; }
  int resizeCount() const { return _resizeCount; }

 protected:
  void resizeApp();
  void loadVarsFromEmbedLaunchVars();
  foundation::Value getParamsDictionary();
  virtual void initLumen();

  float _lastScreenWidth = 0;
  float _lastScreenHeight = 0;
  bool _gamePaused = false;
  bool _started = false;
  bool _enableKeys = false;
  float mCurrentWidth = 0;
  float mCurrentHeight = 0;
  std::shared_ptr<lumen::core::Lumen> _lumen;
  InternetExtension _internetChecker;

 private:
  void pollKeys();
  // A plain pointer, null until set; nothing in this class keeps the scheduler alive.
  services::CoroutineSchedulerComponent* _scheduler = nullptr;
  int _resizeCount = 0;
  bool _ctrlHeld = false;
  bool _shiftHeld = false;
};

// The match-3 engine's preloader: configuration hand-off, display start,
// preloader screen and progress, main class, stuck reports, lifecycle.
class BasePreloader : public NativePreloader, public lumen::animation::IAnimatable {
 public:
  // Writable statics shared by all preloaders, not constants; a title's own figures come from the
  // pure virtual swfWidth() and swfHeight().
  static int SWF_WIDTH;
  static int SWF_HEIGHT;
  // In seconds, as the two countdowns below are. Started together, the first would run out 5
  // seconds before the second.
  static constexpr double DELAY_BEFORE_SEND_STACK_EVENT = 20;
  static constexpr double DELAY_BEFORE_SEND_STACK_STATE_EVENT = 25;
  static constexpr double DELAY_BEFORE_RESTART_INACTIVE = 14400;

  using MainFactory = std::function<std::shared_ptr<IApplication>()>;
  // Main classes by name, as the host component creates them.
  static void registerMainClass(const std::string& name, MainFactory factory);
  static void clearMainClasses();

  explicit BasePreloader(host::engine::SceneObject& owner);
  ~BasePreloader() override;

  // There is one slot for the whole process and it can be null, so check the result before use.
  static BasePreloader* getInstance() { return _instance; }

  void initialize() override;
  void lumenReady() override;
  void updateProgress(double percent) override;
  void createMain() override;
  // Forwards to the virtual timeFromStartup(), so override that one and both names keep giving the
  // same time.
  double getTimeFromStartup() const override { return timeFromStartup(); }
  void resize() override;
  // A fixed figure that does not follow the real loading state; the base class answers 0.
  double getPreloaderLoadedPrecents() const override { return 30; }
  void onExit() override;
  void onApplicationPause(bool paused) override;
  // The tween clock: the stuck timers and the preloader's own progress.
  void advanceTime(float time) override;

  virtual void initPreloader();
  virtual void initBack() = 0;
  virtual void initLogo(const std::string&) {}
  // Must be a name that was given to registerMainClass, as main classes are created by name.
  virtual std::string mainClassName() const = 0;
  virtual int swfWidth() const = 0;
  virtual int swfHeight() const = 0;
  virtual double timeFromStartup() const;
  virtual void resizeBack(float width, float height);
  virtual std::shared_ptr<BaseProgressBar> createProgressBar() = 0;
  virtual void destroyProgressBar();
  virtual void hideProgress();
  virtual void complete();
  double currentProgress() const { return _currentProgress; }
  virtual void sendStackEvent();
  virtual void sendStateStackEvent();
  virtual void cancelStackCheck();
  virtual void cancelStateStackCheck();
  virtual void reserStateStackTimer();
  // Borrowed and null while there is no application; take applicationShared() when the object has
  // to outlive this preloader's hold on it.
  IApplication* application() const { return _application.get(); }
  std::shared_ptr<IApplication> applicationShared() const { return _application; }

  // Reads as 0 whatever was set, so an animation that starts from the current value starts at 0.
  // Setting 12 just calls updateProgress(12); read currentProgress() for the stored figure.
  double fakeProgress() const { return 0; }
  void fakeProgress(double value) { updateProgress(value); }

  bool stuck() const { return _stack; }
  BaseProgressBar* progressBar() const { return _progressBar.get(); }
  lumen::display::Sprite* container() const { return _container.get(); }
  lumen::display::Image* back() const { return _back.get(); }
  bool fakeProgressRunning() const { return _fakeProgressRunning; }

 protected:
  void createMainInternal(bool reachable);

  static BasePreloader* _instance;
  static double _loadTimer;

  lumen::display::DisplayObjectContainer* _root = nullptr;
  std::shared_ptr<lumen::display::Sprite> _container;
  std::shared_ptr<BaseProgressBar> _progressBar;
  std::shared_ptr<IApplication> _application;
  double _currentProgress = 0;
  double _pauseTime = 0;
  bool _paused = false;
  std::shared_ptr<lumen::display::Image> _back;
  bool _stack = false;
  ApplicationConfig* _config = nullptr;

 private:
  // Negative means idle, so 0 still counts as a running timer. A countdown begun at 20 has 8 left
  // after 12 seconds.
  double _stackTimer = -1;       // seconds left before "stuck"; < 0: none
  double _stateStackTimer = -1;  // seconds left before "stuck_state"; < 0: none
  bool _fakeProgressRunning = false;
  double _fakeProgressTime = 0;
  bool _inJuggler = false;
};

}  // namespace vantrel::app
