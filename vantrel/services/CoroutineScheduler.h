#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "host/engine/Component.h"

namespace vantrel::services {

class CoroutineNode;

// What a routine waits for before its next step: nothing (the next update),
// a number of frames, seconds of the engine's clock, or another routine.
struct Yield {
  enum class Kind { None, Frames, Seconds, Routine };
  Kind kind = Kind::None;
  std::int64_t frames = 0;
  double seconds = 0;
  std::shared_ptr<CoroutineNode> routine;

  static Yield none() { return {}; }
  static Yield waitFrames(std::int64_t n) { return {Kind::Frames, n, 0, nullptr}; }
  static Yield waitSeconds(double s) { return {Kind::Seconds, 0, s, nullptr}; }
  static Yield waitFor(std::shared_ptr<CoroutineNode> node) { return {Kind::Routine, 0, 0, std::move(node)}; }
};

// A resumable routine: each step runs to its next wait; none means it ended.
using Routine = std::function<std::optional<Yield>()>;

class CoroutineNode {
 public:
  explicit CoroutineNode(Routine fiber) : fiber(std::move(fiber)) {}

  std::shared_ptr<CoroutineNode> listNext;
  CoroutineNode* listPrevious = nullptr;
  Routine fiber;
  bool finished = false;
  std::int64_t waitForFrame = -1;
  double waitForTime = -1;
  std::shared_ptr<CoroutineNode> waitForCoroutine;
};

// Runs routines step by step, once per update, newest first. The host
// component below updates it every frame with the engine's frame number and
// game time; tests call update themselves.
class CoroutineScheduler {
 public:
  static CoroutineScheduler& instance();

  // The first step runs at the next update, not at once; none gives none.
  static std::shared_ptr<CoroutineNode> StartCoroutine(Routine routine);
  void StopAllCoroutines();
  bool HasCoroutines() const { return static_cast<bool>(first); }
  void RemoveCoroutine(const std::shared_ptr<CoroutineNode>& node);

  void update(std::int64_t frame, double time);

  std::int64_t currentFrame() const { return _currentFrame; }
  // The engine's game time at the current update: the clock of every wait.
  double currentTime() const { return _currentTime; }

 private:
  void addCoroutine(const std::shared_ptr<CoroutineNode>& node);
  void updateCoroutine(const std::shared_ptr<CoroutineNode>& node);

  std::shared_ptr<CoroutineNode> first;
  std::int64_t _currentFrame = 0;
  double _currentTime = 0;
};

// The host component that steps the scheduler once per frame; removing it
// (a restart in place) stops every routine.
class CoroutineSchedulerComponent : public host::engine::Component {
 public:
  explicit CoroutineSchedulerComponent(host::engine::SceneObject& owner) : Component(owner) {}
  ~CoroutineSchedulerComponent() override;
  void update() override;
};

}  // namespace vantrel::services
