#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace host::engine {

class Camera;
class Input;
class RenderQueue;
class Scene;
class Screen;
class Time;
struct DrawCall;

// The engine back-end the display list draws through. Exactly one is current
// at a time: constructing a back-end installs it (IllegalOperationError when
// another one is current), destroying it uninstalls it and destroys its scene.
// Back-ends: host::headless::HeadlessEngine (tests, tools) and
// host::gl::GlEngine (an SDL2 window with OpenGL).
class Engine {
 public:
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine();

  // The installed back-end; IllegalOperationError when there is none.
  static Engine& current();
  static Engine* tryCurrent() { return sCurrent; }

  Scene& scene() { return *_scene; }
  Input& input() { return *_input; }
  Time& time() { return *_time; }
  Screen& screen() { return *_screen; }
  Camera& camera() { return *_camera; }

  virtual std::string_view backendName() const = 0;
  virtual bool supportsDxt5() const = 0;
  // The draw calls of the last frame drawn.
  const std::vector<DrawCall>& drawCalls() const;
  const RenderQueue& renderQueue() const { return *_queue; }
  // Distinguishes engines over a process's life (textures remember theirs).
  std::uint64_t serial() const { return _serial; }
  // Draws the scene as it stands now (no frame steps run) into RGBA pixels,
  // top row first, width × height. This one draws the frame's draw calls in
  // software as the window's shaders draw them (drawSoftware in
  // SoftwareRenderer.h): triangles where the transforms put them, sampled,
  // tinted, blended and masked as there, so both give one picture. The
  // window back-end draws the real frame.
  virtual void renderScene(int width, int height, std::vector<std::uint8_t>& rgba);

 protected:
  Engine();
  // One frame after the back-end has advanced the clock and queued input:
  // input, update step, late step, draw list. Back-ends draw queue() after;
  // a frame that will not be drawn skips the draw list.
  void runFrame(bool buildQueue = true);
  RenderQueue& queue() { return *_queue; }
  // Frees a native texture of this back-end.
  virtual void releaseTexture(std::uint32_t handle) = 0;

 private:
  friend class Texture;
  static inline Engine* sCurrent = nullptr;
  std::unique_ptr<Screen> _screen;
  std::unique_ptr<Camera> _camera;
  std::unique_ptr<Input> _input;
  std::unique_ptr<Time> _time;
  std::unique_ptr<RenderQueue> _queue;
  std::unique_ptr<Scene> _scene;
  std::uint64_t _serial;
};

}  // namespace host::engine
