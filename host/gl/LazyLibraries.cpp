// The SDL2 and OpenGL entry points the window back-end calls, loaded when
// the first window opens rather than by the program loader. A program that
// links the window back-end but plays headless (m3 play) then never maps
// SDL2, its audio and display stacks and the GL dispatch library: loading
// and relocating them took longer than a whole headless level.
//
// Each function here has the library's own name and prototype (from its
// headers), so the back-end's code calls them as usual; the first call of
// any of them opens the library and looks every function up once. When
// SDL2 cannot be opened, SDL_Init fails and SDL_GetError says why.
#include <SDL.h>
#include <SDL_opengl.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

namespace {

constexpr const char* SDL_LIBRARY = "libSDL2-2.0.so.0";
constexpr const char* GL_LIBRARY = "libOpenGL.so.0";

struct Library {
  void* handle = nullptr;
  std::string error;
};

Library& sdl() {
  static Library library;
  static std::once_flag once;
  std::call_once(once, [] {
    library.handle = dlopen(SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library.handle) {
      const char* reason = dlerror();
      library.error = std::string("Cannot load ") + SDL_LIBRARY + ": " + (reason ? reason : "unknown error");
    }
  });
  return library;
}

void* sdlSymbol(const char* name) {
  Library& library = sdl();
  return library.handle ? dlsym(library.handle, name) : nullptr;
}

// GL 1.x functions are exported by the GL library itself; where it is
// missing, the context's own lookup serves.
void* glSymbol(const char* name) {
  static void* handle = dlopen(GL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  void* found = handle ? dlsym(handle, name) : nullptr;
  if (!found) {
    using Lookup = void* (*)(const char*);
    if (auto lookup = reinterpret_cast<Lookup>(sdlSymbol("SDL_GL_GetProcAddress"))) found = lookup(name);
  }
  return found;
}

}  // namespace

// A function of `library` (sdl or gl); `fallback` is what it returns while
// the library is missing.
#define M3_LAZY(library, ret, name, fallback, params, args)                                         \
  extern "C" ret name params {                                                                     \
    static const auto fn = reinterpret_cast<decltype(&::name)>(library##Symbol(#name));            \
    if (!fn) return fallback;                                                                      \
    return fn args;                                                                                \
  }

extern "C" const char* SDL_GetError(void) {
  static const auto fn = reinterpret_cast<decltype(&::SDL_GetError)>(sdlSymbol("SDL_GetError"));
  if (!fn) return sdl().error.c_str();
  return fn();
}

M3_LAZY(sdl, int, SDL_Init, -1, (Uint32 flags), (flags))
M3_LAZY(sdl, void, SDL_Quit, void(), (void), ())
M3_LAZY(sdl, SDL_Window*, SDL_CreateWindow, nullptr, (const char* title, int x, int y, int w, int h, Uint32 flags),
        (title, x, y, w, h, flags))
M3_LAZY(sdl, void, SDL_DestroyWindow, void(), (SDL_Window * window), (window))
M3_LAZY(sdl, void, SDL_Delay, void(), (Uint32 ms), (ms))
M3_LAZY(sdl, SDL_GLContext, SDL_GL_CreateContext, nullptr, (SDL_Window * window), (window))
M3_LAZY(sdl, void, SDL_GL_DeleteContext, void(), (SDL_GLContext context), (context))
M3_LAZY(sdl, void, SDL_GL_GetDrawableSize, void(), (SDL_Window * window, int* w, int* h), (window, w, h))
M3_LAZY(sdl, void*, SDL_GL_GetProcAddress, nullptr, (const char* proc), (proc))
M3_LAZY(sdl, int, SDL_GL_MakeCurrent, -1, (SDL_Window * window, SDL_GLContext context), (window, context))
M3_LAZY(sdl, int, SDL_GL_SetAttribute, -1, (SDL_GLattr attr, int value), (attr, value))
M3_LAZY(sdl, int, SDL_GL_SetSwapInterval, -1, (int interval), (interval))
M3_LAZY(sdl, void, SDL_GL_SwapWindow, void(), (SDL_Window * window), (window))
M3_LAZY(sdl, int, SDL_GetDisplayDPI, -1, (int displayIndex, float* ddpi, float* hdpi, float* vdpi),
        (displayIndex, ddpi, hdpi, vdpi))
M3_LAZY(sdl, Uint64, SDL_GetPerformanceCounter, 0, (void), ())
M3_LAZY(sdl, Uint64, SDL_GetPerformanceFrequency, 1, (void), ())
M3_LAZY(sdl, int, SDL_GetWindowDisplayIndex, -1, (SDL_Window * window), (window))
M3_LAZY(sdl, void, SDL_GetWindowSize, void(), (SDL_Window * window, int* w, int* h), (window, w, h))
M3_LAZY(sdl, int, SDL_PollEvent, 0, (SDL_Event * event), (event))
M3_LAZY(sdl, void, SDL_StartTextInput, void(), (void), ())
M3_LAZY(sdl, void, SDL_StopTextInput, void(), (void), ())
M3_LAZY(sdl, void, SDL_SetTextInputRect, void(), (const SDL_Rect* rect), (rect))
M3_LAZY(sdl, int, SDL_WaitEventTimeout, 0, (SDL_Event * event, int timeout), (event, timeout))

M3_LAZY(gl, void, glBindTexture, void(), (GLenum target, GLuint texture), (target, texture))
M3_LAZY(gl, void, glClear, void(), (GLbitfield mask), (mask))
M3_LAZY(gl, void, glClearColor, void(), (GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha),
        (red, green, blue, alpha))
M3_LAZY(gl, void, glClearStencil, void(), (GLint s), (s))
M3_LAZY(gl, void, glColorMask, void(), (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha),
        (red, green, blue, alpha))
M3_LAZY(gl, void, glDeleteTextures, void(), (GLsizei n, const GLuint* textures), (n, textures))
M3_LAZY(gl, void, glDisable, void(), (GLenum cap), (cap))
M3_LAZY(gl, void, glDrawElements, void(), (GLenum mode, GLsizei count, GLenum type, const GLvoid* indices),
        (mode, count, type, indices))
M3_LAZY(gl, void, glEnable, void(), (GLenum cap), (cap))
M3_LAZY(gl, void, glGenTextures, void(), (GLsizei n, GLuint* textures), (n, textures))
M3_LAZY(gl, void, glGetIntegerv, void(), (GLenum pname, GLint* params), (pname, params))
M3_LAZY(gl, void, glPixelStorei, void(), (GLenum pname, GLint param), (pname, param))
M3_LAZY(gl, void, glReadBuffer, void(), (GLenum mode), (mode))
M3_LAZY(gl, void, glReadPixels, void(),
        (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid* pixels),
        (x, y, width, height, format, type, pixels))
M3_LAZY(gl, void, glStencilFunc, void(), (GLenum func, GLint ref, GLuint mask), (func, ref, mask))
M3_LAZY(gl, void, glStencilMask, void(), (GLuint mask), (mask))
M3_LAZY(gl, void, glStencilOp, void(), (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass))
M3_LAZY(gl, void, glTexImage2D, void(),
        (GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border, GLenum format,
         GLenum type, const GLvoid* pixels),
        (target, level, internalFormat, width, height, border, format, type, pixels))
M3_LAZY(gl, void, glTexParameteri, void(), (GLenum target, GLenum pname, GLint param), (target, pname, param))
M3_LAZY(gl, void, glViewport, void(), (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))

#undef M3_LAZY
