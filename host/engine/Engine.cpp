/*
 * Owns the subsystems of the one installed back-end and orders the work of a frame. The
 * constructor publishes the engine in sCurrent last, once every subsystem exists. runFrame()
 * applies input, steps the scene and then builds the draw list from the result, so the list
 * reflects that frame's updates.
 */
#include "host/engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "foundation/errors/IllegalOperationError.h"
#include "host/engine/Camera.h"
#include "host/engine/Input.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/ShaderProperty.h"
#include "host/engine/Texture.h"
#include "host/engine/RenderQueue.h"
#include "host/engine/Scene.h"
#include "host/engine/Screen.h"
#include "host/engine/SoftwareRenderer.h"
#include "host/engine/Time.h"

namespace host::engine {

namespace {
// Counts up from 1 and is never handed back, so a new engine differs from a destroyed one even at
// the same address.
std::uint64_t sNextSerial = 1;
}

Engine::Engine() {
  // Thrown before anything is assigned, so the engine already installed stays current.
  if (sCurrent) throw foundation::errors::IllegalOperationError("Another engine back-end is installed");
  _screen = std::make_unique<Screen>();
  _camera = std::make_unique<Camera>(*_screen);
  _input = std::make_unique<Input>();
  _time = std::make_unique<Time>();
  _queue = std::make_unique<RenderQueue>();
  _scene = std::make_unique<Scene>();
  _serial = sNextSerial++;
  sCurrent = this;
}

Engine::~Engine() {
  // Uninstalled first: what the scene's teardown frees (materials holding
  // textures) must not call back into a back-end that is already gone.
  if (sCurrent == this) sCurrent = nullptr;
  // During this teardown current() throws and tryCurrent() returns null.
  _scene.reset();
}

Engine& Engine::current() {
  if (!sCurrent) throw foundation::errors::IllegalOperationError("No engine back-end is installed");
  return *sCurrent;
}

const std::vector<DrawCall>& Engine::drawCalls() const { return _queue->drawCalls(); }

void Engine::runFrame(bool buildQueue) {
  _input->beginFrame(_screen->height());
  _scene->runFrameSteps();
  if (buildQueue) _queue->build(*_scene);
}

void Engine::renderScene(int width, int height, std::vector<std::uint8_t>& rgba) {
  // A local queue leaves drawCalls() and renderQueue() as the last frame built them.
  RenderQueue queue;
  queue.build(*_scene);
  drawSoftware(queue, width, height, rgba);
}

}  // namespace host::engine
