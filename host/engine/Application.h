#pragma once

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

 private:
  static inline bool sConsoleVisible = false;
};

}  // namespace host::engine
