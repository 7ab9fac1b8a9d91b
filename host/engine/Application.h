#pragma once
#include <functional>
#include <string>

namespace host::engine {

// Facts about the running program that the display list asks for.
class Application {
 public:
  // There is no engine editor here: hover events and debug outlines, which
  // exist only inside one, stay off.
  static constexpr bool isEditor() { return false; }
  // Whether the on-screen debug console is showing (it suppresses pointer
  // events); false until a console exists.
  static bool consoleVisible() { return sConsoleVisible; }
  static void setConsoleVisible(bool value) { sConsoleVisible = value; }

  // The frame rate the loop aims at.
  static int targetFrameRate() { return sTargetFrameRate; }
  static void setTargetFrameRate(int value) { sTargetFrameRate = value > 0 ? value : 60; }

  // Lifecycle notices from the back-end (window hidden or shown, focus,
  // quit) and the engine's log messages, for the one host component.
  struct Hooks {
    std::function<void(bool paused)> pause;
    std::function<void(bool focused)> focus;
    std::function<void()> quit;
    std::function<void(const std::string& message, bool isError)> log;
  };
  static Hooks& hooks() {
    static Hooks value;
    return value;
  }
  static void notifyPause(bool paused) {
    if (hooks().pause) hooks().pause(paused);
  }
  static void notifyFocus(bool focused) {
    if (hooks().focus) hooks().focus(focused);
  }
  static void notifyQuit() {
    if (hooks().quit) hooks().quit();
  }
  static void logMessage(const std::string& message, bool isError) {
    if (hooks().log) hooks().log(message, isError);
  }
  // Asks the loop to end after the current frame.
  static void quit() { sQuitRequested = true; }
  static bool quitRequested() { return sQuitRequested; }
  static void clearQuit() { sQuitRequested = false; }

 private:
  static inline bool sConsoleVisible = false;
  static inline int sTargetFrameRate = 60;
  static inline bool sQuitRequested = false;
};

}  // namespace host::engine
