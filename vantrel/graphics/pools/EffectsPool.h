#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::graphics::pools {

class EffectAnimation;
class PoolConfig;

// Idle effect clips by effect id. A clip takes its armature from the
// armature pool when it is given out and returns it when it is cleaned.
// Static state only; main thread only.
class EffectsPool {
 public:
  using ClipPtr = std::shared_ptr<EffectAnimation>;
  // Effect id → effect class name (the title's table).
  using ClassMap = std::map<std::string, std::string>;

  static constexpr int WARM_UP_PER_FRAME = 60;

  EffectsPool() = delete;

  // Queues count clips of every entry whose isEffect is set.
  static void init(std::shared_ptr<const PoolConfig> config, const ClassMap& classMap);
  static void warmUpNext(int count);
  static bool ready() { return _queueMade && _queue.empty(); }
  static int totalCount() { return _totalCount; }
  static int warmedUpCount() { return _warmedUpCount; }
  // A clip of the id, started at once; none (logged) when its armature
  // cannot be had.
  static ClipPtr getFromPool(const std::string& id, bool loop = false);
  static void putToPool(ClipPtr clip);
  static std::size_t idleCount(const std::string& id);
  static const std::string& classNameOf(const std::string& id);
  static void reset();

 private:
  static std::map<std::string, std::vector<ClipPtr>> _pool;
  static std::deque<std::string> _queue;
  static ClassMap _classMap;
  static bool _queueMade;
  static int _totalCount;
  static int _warmedUpCount;
};

}  // namespace vantrel::graphics::pools
