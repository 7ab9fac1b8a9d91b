/*
 * Steps resumable routines kept in a linked list, one step per due routine at each update. The
 * host component passes in the engine's frame number and time; update picks the nodes whose wait
 * is over, and updateCoroutine runs one step and writes the next wait into the node. A step that
 * returns no wait ends the routine and unlinks it. The shared next links own the nodes, while the
 * previous links are plain pointers that must be mended with them.
 */
#include "vantrel/services/CoroutineScheduler.h"

#include "host/engine/Engine.h"
#include "host/engine/Time.h"

namespace vantrel::services {

CoroutineScheduler& CoroutineScheduler::instance() {
  static CoroutineScheduler scheduler;
  return scheduler;
}

std::shared_ptr<CoroutineNode> CoroutineScheduler::StartCoroutine(Routine routine) {
  if (!routine) return nullptr;
  auto node = std::make_shared<CoroutineNode>(std::move(routine));
  instance().addCoroutine(node);
  return node;
}

// Goes in at the head, which an update already under way has passed, so a routine started from
// inside another's step waits for the next update.
void CoroutineScheduler::addCoroutine(const std::shared_ptr<CoroutineNode>& node) {
  node->listPrevious = nullptr;
  node->listNext = first;
  if (first) first->listPrevious = node.get();
  first = node;
}

void CoroutineScheduler::RemoveCoroutine(const std::shared_ptr<CoroutineNode>& node) {
  if (!node) return;
  // Kept alive while unlinking: the list may hold its only reference.
  const std::shared_ptr<CoroutineNode> keep = node;
  // The head has no previous node, so it is told apart by comparison; a node that is neither head
  // nor linked is left out of the list as it was, so removing twice is harmless.
  if (first == node) {
    first = node->listNext;
    if (first) first->listPrevious = nullptr;
  } else if (node->listPrevious) {
    node->listPrevious->listNext = node->listNext;
    if (node->listNext) node->listNext->listPrevious = node->listPrevious;
  }
  node->listPrevious = nullptr;
  node->listNext.reset();
}

void CoroutineScheduler::StopAllCoroutines() {
  // Unlinked one by one: a long chain of shared links must not unwind recursively.
  while (first) {
    std::shared_ptr<CoroutineNode> next = first->listNext;
    first->listNext.reset();
    first->listPrevious = nullptr;
    first = std::move(next);
  }
}

void CoroutineScheduler::update(std::int64_t frame, double time) {
  _currentFrame = frame;
  _currentTime = time;
  std::shared_ptr<CoroutineNode> node = first;
  while (node) {
    // Taken before the step, because a routine that ends is unlinked and its listNext reset.
    std::shared_ptr<CoroutineNode> next = node->listNext;
    // The wait is cleared before the step so that updateCoroutine can write a new one.
    if (node->waitForFrame > 0 && node->waitForFrame <= _currentFrame) {
      node->waitForFrame = -1;
      updateCoroutine(node);
    } else if (node->waitForTime > 0 && node->waitForTime <= _currentTime) {
      node->waitForTime = -1;
      updateCoroutine(node);
    } else if (node->waitForCoroutine && node->waitForCoroutine->finished) {
      node->waitForCoroutine.reset();
      updateCoroutine(node);
    } else if (node->waitForFrame == -1 && node->waitForTime == -1 && !node->waitForCoroutine) {
      updateCoroutine(node);
    }
    node = std::move(next);
  }
}

void CoroutineScheduler::updateCoroutine(const std::shared_ptr<CoroutineNode>& node) {
  if (node->finished) return;
  std::optional<Yield> wait = node->fiber();
  if (!wait) {
    // Waiters look at this flag, not at the list; dropping the fiber then frees what it captured
    // even while a waiter still holds the node.
    node->finished = true;
    node->fiber = nullptr;
    RemoveCoroutine(node);
    return;
  }
  switch (wait->kind) {
    case Yield::Kind::None:
      // At frame 10 this gives 11, so the next step runs in frame 11's update.
      node->waitForFrame = _currentFrame + 1;
      break;
    case Yield::Kind::Frames:
      node->waitForFrame = _currentFrame + wait->frames;
      break;
    case Yield::Kind::Seconds:
      node->waitForTime = _currentTime + wait->seconds;
      break;
    case Yield::Kind::Routine:
      node->waitForCoroutine = std::move(wait->routine);
      break;
  }
}

CoroutineSchedulerComponent::~CoroutineSchedulerComponent() { CoroutineScheduler::instance().StopAllCoroutines(); }

void CoroutineSchedulerComponent::update() {
  const auto& time = host::engine::Engine::current().time();
  CoroutineScheduler::instance().update(static_cast<std::int64_t>(time.frameCount()), time.time());
}

}  // namespace vantrel::services
