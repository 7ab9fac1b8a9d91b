/*
 * Sends synthetic mouse, wheel and text events to the window that the back-end's SDL has open, and
 * resizes it. open() must have returned true first, since the other methods call through the
 * pointers it fills.
 */
#pragma once
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace demo {

// The window back-end opens SDL on its own and keeps its window to itself;
// a demo's script reaches that window through the library it opened.
struct Sdl {
  decltype(&::SDL_GL_GetCurrentWindow) currentWindow = nullptr;
  decltype(&::SDL_SetWindowSize) setWindowSize = nullptr;
  decltype(&::SDL_PushEvent) pushEvent = nullptr;
  decltype(&::SDL_GetWindowID) windowId = nullptr;

  bool open() {
    // RTLD_NOLOAD yields a handle just for a library already in the process, so no second SDL is
    // started. The handle is not closed, which keeps the looked-up functions loaded.
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return false;
    currentWindow = reinterpret_cast<decltype(currentWindow)>(dlsym(handle, "SDL_GL_GetCurrentWindow"));
    setWindowSize = reinterpret_cast<decltype(setWindowSize)>(dlsym(handle, "SDL_SetWindowSize"));
    pushEvent = reinterpret_cast<decltype(pushEvent)>(dlsym(handle, "SDL_PushEvent"));
    windowId = reinterpret_cast<decltype(windowId)>(dlsym(handle, "SDL_GetWindowID"));
    // SDL reports the window of the GL context current on the calling thread, so this fails before
    // that context exists.
    return currentWindow && setWindowSize && pushEvent && windowId && currentWindow();
  }
  Uint32 window() const { return windowId(currentWindow()); }
  void resize(int width, int height) const { setWindowSize(currentWindow(), width, height); }
  void button(Uint32 type, int x, int y) const {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    pushEvent(&e);
  }
  void motion(int x, int y, bool held) const {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window();
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    pushEvent(&e);
  }
  void wheel(int notches) const {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = window();
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    pushEvent(&e);
  }
  // As the platform's text entry reports typed text (at most 31 bytes an event).
  void text(const std::string& typed) const {
    for (std::size_t at = 0; at < typed.size();) {
      // Leaves room for the terminating zero. The loop below then backs off to a UTF-8 character
      // boundary: 30 ASCII bytes followed by a two-byte character send 30 bytes first and the
      // character in the next event.
      std::size_t n = std::min<std::size_t>(typed.size() - at, sizeof(SDL_TextInputEvent::text) - 1);
      while (at + n < typed.size() && (static_cast<unsigned char>(typed[at + n]) & 0xC0) == 0x80) --n;
      // The zeroed event supplies the terminator, as copy() writes none.
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      e.text.windowID = window();
      typed.copy(e.text.text, n, at);
      pushEvent(&e);
      at += n;
    }
  }
};

}  // namespace demo
