#include "host/gl/GlEngine.h"

#include "host/engine/Application.h"

#include <SDL.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "host/engine/Input.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/KeyEvent.h"
#include "host/engine/Scene.h"
#include "host/engine/Screen.h"
#include "host/engine/Time.h"
#include "host/gl/GlRenderer.h"

namespace host::gl {

namespace {
SDL_Window* win(void* w) { return static_cast<SDL_Window*>(w); }

std::uint32_t keyCode(SDL_Keycode k) {
  if (k >= 'a' && k <= 'z') return static_cast<std::uint32_t>(k - 'a' + 'A');
  if ((k >= '0' && k <= '9') || k == ' ') return static_cast<std::uint32_t>(k);
  switch (k) {
    case SDLK_BACKSPACE: return engine::Input::KEY_BACKSPACE;
    case SDLK_TAB: return engine::Input::KEY_TAB;
    case SDLK_RETURN: return engine::Input::KEY_ENTER;
    case SDLK_ESCAPE: return engine::Input::KEY_ESCAPE;
    case SDLK_LEFT: return engine::Input::KEY_LEFT;
    case SDLK_UP: return engine::Input::KEY_UP;
    case SDLK_RIGHT: return engine::Input::KEY_RIGHT;
    case SDLK_DOWN: return engine::Input::KEY_DOWN;
    case SDLK_DELETE: return engine::Input::KEY_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return engine::Input::KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return engine::Input::KEY_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return engine::Input::KEY_ALT;
    default: return 0;
  }
}
// Where the window is to open, for the messages: "DISPLAY=:0" and the like.
std::string displayName() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && wayland && *wayland) return std::string("WAYLAND_DISPLAY=") + wayland;
  return std::string("DISPLAY=") + (x11 ? x11 : "");
}

// Left to choose, SDL falls back from a display that does not answer to
// back-ends without a screen (offscreen, the console), where the window
// opens unseen and the program runs until killed. Only a desktop's own
// back-ends are tried, unless SDL_VIDEODRIVER names one.
void chooseVideoDriver() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen && *chosen) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", wayland && *wayland ? "wayland,x11" : "x11", 1);
}
// An X server that takes the connection and then stays silent would hold
// SDL_Init for good. A connection setup sent ahead must get its first reply
// byte (accepted, refused or authenticate: any answer will do) within
// ANSWER_WAIT; otherwise the reason. Nothing to say when DISPLAY cannot be
// read or reached at all: SDL then says why itself. A busy machine's server
// can take seconds to answer a new client: the wait is generous.
constexpr int ANSWER_WAIT_MS = 10000;

std::optional<std::string> silentX11Display(bool& answeredBefore) {
  answeredBefore = false;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* x11 = std::getenv("DISPLAY");
  if (!driver || std::strcmp(driver, "x11") != 0 || !x11 || !*x11) return std::nullopt;
  const std::string display = x11;
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  std::string host = display.substr(0, colon);
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  if (host.starts_with("unix")) host.clear();
  int fd = -1;
  if (host.empty()) {
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + number;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      if (fd >= 0) close(fd);
      return std::nullopt;
    }
  } else {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(6000 + std::stoi(number)).c_str(), &hints, &found) != 0 || !found)
      return std::nullopt;
    fd = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    const bool connected = fd >= 0 && connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    freeaddrinfo(found);
    if (!connected) {
      if (fd >= 0) close(fd);
      return std::nullopt;
    }
  }
  // Little-endian, protocol 11.0, no authorisation.
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  pollfd wait{fd, POLLIN, 0};
  const bool answered = send(fd, setup, sizeof setup, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof setup) &&
                        poll(&wait, 1, ANSWER_WAIT_MS) > 0;
  close(fd);
  answeredBefore = answered;
  if (answered) return std::nullopt;
  return "the display does not answer (no reply within " + std::to_string(ANSWER_WAIT_MS / 1000) + " s)";
}
}  // namespace

GlEngine::GlEngine(const Options& options) : _options(options) {
  chooseVideoDriver();
  bool answered = false;
  if (const std::optional<std::string> silent = silentX11Display(answered))
    throw GlError("cannot open a window on " + displayName() + ": " + *silent);
  // A server that has just answered may still turn a connection away for a
  // moment when many clients open at once: try again before giving up.
  for (int tries = 1; SDL_Init(SDL_INIT_VIDEO) != 0; ++tries) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    if (!answered || tries >= 3) throw GlError("cannot open a window on " + displayName() + ": " + why);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!_window) {
    const std::string why = SDL_GetError();
    SDL_Quit();
    throw GlError("cannot open a window on " + displayName() + ": " + why);
  }
  _context = SDL_GL_CreateContext(win(_window));
  if (!_context) {
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(win(_window));
    SDL_Quit();
    throw GlError("No OpenGL 3.3 context: " + why);
  }
  SDL_GL_MakeCurrent(win(_window), _context);
  if (options.vsync) SDL_GL_SetSwapInterval(1);
  try {
    _renderer = std::make_unique<GlRenderer>();
  } catch (...) {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(win(_window));
    SDL_Quit();
    throw;
  }
  _dxt5 = options.s3tc && _renderer->supportsDxt5();
  updateScreen();
  // Text entry runs only while a field has the focus, at that field, so an
  // input method places its composition window there.
  SDL_StopTextInput();
  input().setTextEntryHook([this](bool on, const engine::Input::TextEntryRect& r) {
    if (!on) {
      SDL_StopTextInput();
      return;
    }
    // Window coordinates, not drawable pixels (they differ on HiDPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(win(_window), &ww, &wh);
    const float sx = static_cast<float>(ww) / static_cast<float>(std::max(screen().width(), 1));
    const float sy = static_cast<float>(wh) / static_cast<float>(std::max(screen().height(), 1));
    SDL_Rect rect{static_cast<int>(static_cast<float>(r.x) * sx), static_cast<int>(static_cast<float>(r.y) * sy),
                  static_cast<int>(static_cast<float>(r.width) * sx), static_cast<int>(static_cast<float>(r.height) * sy)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  });
  _lastCounter = SDL_GetPerformanceCounter();
}

GlEngine::~GlEngine() {
  input().setTextEntryHook(nullptr);
  _renderer.reset();
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(win(_window));
  SDL_Quit();
}

void GlEngine::releaseTexture(std::uint32_t handle) {
  if (_renderer) _renderer->deleteTexture(handle);
}

int GlEngine::glDrawsLastFrame() const { return _renderer ? _renderer->drawsLastFrame() : 0; }

void GlEngine::updateScreen() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(win(_window), &w, &h);
  float dpi = 96;
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(win(_window)), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
  screen().set(w, h, dpi);
}

void GlEngine::handle(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  // Window coordinates are scaled to drawable pixels (they differ on HiDPI).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(win(_window), &ww, &wh);
  const float sx = static_cast<float>(screen().width()) / static_cast<float>(std::max(ww, 1));
  const float sy = static_cast<float>(screen().height()) / static_cast<float>(std::max(wh, 1));
  switch (e.type) {
    case SDL_QUIT:
      _closeRequested = true;
      engine::Application::notifyQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: updateScreen(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine::Application::notifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: engine::Application::notifyPause(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine::Application::notifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine::Application::notifyFocus(false); break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      input().queuePointerMove(static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        input().queuePointerDown(static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        input().queuePointerUp(static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy);
      break;
    case SDL_MOUSEWHEEL: {
      // Positive away from the user, whatever the system's scroll direction.
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches != 0) input().queueWheel(notches);
      break;
    }
    case SDL_TEXTINPUT:
      input().queueText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      input().queueComposition(e.edit.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      engine::KeyEvent k;
      k.down = e.type == SDL_KEYDOWN;
      k.keyCode = keyCode(e.key.keysym.sym);
      const SDL_Keymod mod = static_cast<SDL_Keymod>(e.key.keysym.mod);
      k.shift = (mod & KMOD_SHIFT) != 0;
      k.ctrl = (mod & KMOD_CTRL) != 0;
      k.alt = (mod & KMOD_ALT) != 0;
      const SDL_Keycode sym = e.key.keysym.sym;
      if (k.down && sym >= 32 && sym < 127) {
        k.charCode = static_cast<std::uint32_t>(k.shift ? std::toupper(sym) : sym);
      }
      if (k.keyCode) input().queueKey(k);
      break;
    }
    default:
      break;
  }
}

void GlEngine::pumpEvents(bool wait) {
  SDL_Event e;
  if (wait) {
    ++_idleWaits;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(IDLE_WAIT * 1000))) handle(&e);
  }
  while (SDL_PollEvent(&e)) handle(&e);
}

bool GlEngine::frame() {
  // Idle: nothing was changed by the last frame and no input is waiting. A
  // run on fixed frames is paced by its frames, not by time: it never waits.
  const bool idle = _options.fixedFrame <= 0 && _framesDrawn > 0 && engine::Scene::revision() == _drawnRevision &&
                    !input().hasQueuedEvents();
  pumpEvents(idle);
  if (_closeRequested) return false;

  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double delta = static_cast<double>(now - _lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  _lastCounter = now;
  time().advance(_options.fixedFrame > 0 ? _options.fixedFrame : std::min(delta, engine::Time::MAX_DELTA));
  const bool draw = _capture || _options.fixedFrame <= 0 || _options.drawEvery <= 1 ||
                    _framesRun % _options.drawEvery == 0;
  ++_framesRun;
  runFrame(draw);
  if (!draw) return true;

  SDL_GL_MakeCurrent(win(_window), _context);
  _renderer->draw(queue(), screen().width(), screen().height(), _clear, serial());
  if (_capture) {
    _capture = false;
    _captured.width = screen().width();
    _captured.height = screen().height();
    _renderer->readPixels(_captured.width, _captured.height, _captured.rgba);
  }
  _drawnRevision = engine::Scene::revision();
  SDL_GL_SwapWindow(win(_window));
  ++_framesDrawn;
  // Without vsync (or where the display ignores it) a frame timer keeps the
  // pace instead of drawing as fast as the machine can.
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent < MIN_FRAME && _options.fixedFrame <= 0) SDL_Delay(static_cast<Uint32>((MIN_FRAME - spent) * 1000));
  return true;
}

void GlEngine::renderScene(int width, int height, std::vector<std::uint8_t>& rgba) {
  engine::RenderQueue shot;
  shot.build(scene());
  SDL_GL_MakeCurrent(win(_window), _context);
  _renderer->draw(shot, width, height, _clear, serial());
  _renderer->readPixels(width, height, rgba);
}

}  // namespace host::gl
