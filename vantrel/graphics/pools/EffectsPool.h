#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::graphics::pools {

class EffectAnimation;
class PoolConfig;

// Idle effect clips. Ids with a clip class of their own keep their own
// list; every other id shares one list, since a pooled clip holds no
// armature and can be re-targeted to any id. A clip takes its armature from
// the armature pool when it is given out and returns it when it is cleaned.
// Lists are used from their end. Static state only; main thread only.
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
  // init has made the warm-up queue.
  static bool queued() { return _queueMade; }
  static int totalCount() { return _totalCount; }
  static int warmedUpCount() { return _warmedUpCount; }
  // A clip of the id, started at once; none (logged) when its armature
  // cannot be had.
  static ClipPtr getFromPool(const std::string& id, bool loop = false);
  static void putToPool(ClipPtr clip);
  // The id's own list when the class map names it, else the shared one.
  static std::vector<ClipPtr>& getConcretePool(const std::string& id);
  // A new pooled clip of the class the class map gives for the id.
  static ClipPtr createInstance(const std::string& id);
  // Idle clips on the list the id draws from.
  static std::size_t idleCount(const std::string& id) { return getConcretePool(id).size(); }
  static const std::string& classNameOf(const std::string& id);
  static void reset();

 private:
  static std::map<std::string, std::vector<ClipPtr>> _pool;
  static std::vector<ClipPtr> _commonPool;
  static std::vector<std::string> _queue;
  static ClassMap _classMap;
  static bool _queueMade;
  static int _totalCount;
  static int _warmedUpCount;
};

}  // namespace vantrel::graphics::pools
