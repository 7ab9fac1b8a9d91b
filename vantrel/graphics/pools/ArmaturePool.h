#pragma once
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrel::graphics::pools {

class ArmaturePoolObject;
class PoolConfig;
class PoolConfigItem;

// Idle pooled armatures by pool id, filled ahead a fixed number per frame.
// Cached-mesh entries share one idle list: an object of another id is rebound
// instead of building a new armature. Static state only; main thread only.
class ArmaturePool {
 public:
  using ObjectPtr = std::shared_ptr<ArmaturePoolObject>;
  using ObjectList = std::vector<ObjectPtr>;

  // What the warm-up load task builds per frame.
  static constexpr int WARM_UP_PER_FRAME = 30;

  ArmaturePool() = delete;

  // Queues count instances of every configured id, in the configuration's
  // order. Idle objects of an earlier init stay.
  static void init(std::shared_ptr<const PoolConfig> config);
  // Builds up to count queued instances. An id whose armature cannot be
  // built is logged once and its queued copies are skipped.
  static void warmUpNext(int count);
  static bool ready() { return _queueMade && _poolQueue.empty(); }
  static int totalCount() { return _totalCount; }
  static int warmedUpCount() { return _warmedUpCount; }
  // Ids skipped by the warm-up since the last init.
  static const std::set<std::string>& failedIds() { return _failedIds; }

  // The last idle object of the id, else a new one; none when the armature
  // cannot be built. An id the configuration lacks throws
  // foundation::errors::Error "No graphics config for <id>".
  static ObjectPtr getFromPool(const std::string& id);
  // Reset to the origin and idle again. An object already idle is not added
  // a second time.
  static void putToPool(const std::string& id, ObjectPtr object);
  static bool exists(const std::string& id);
  // A configuration was given (a run without graphics has none).
  static bool configured() { return _poolsDescription != nullptr; }
  static ObjectPtr createInstance(const std::string& id);
  static ObjectList& getConcretePool(const std::string& id);
  // Empty pools, queue, counters and no configuration.
  static void reset();
  static void traceReadyPools() {}

 private:
  static PoolConfigItem& entryOf(const std::string& id);
  static bool isIdle(const ArmaturePoolObject* object);

  static std::map<std::string, ObjectList> _pool;
  static ObjectList _cachedMeshPool;
  static std::deque<std::string> _poolQueue;
  static bool _queueMade;
  static int _totalCount;
  static int _warmedUpCount;
  static std::set<std::string> _failedIds;
  static std::shared_ptr<const PoolConfig> _poolsDescription;
};

}  // namespace vantrel::graphics::pools
