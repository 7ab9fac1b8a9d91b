/*
 * Builds armature objects ahead of use and hands them out again after they are returned. init
 * turns the configuration into a queue of ids, warmUpNext works through it in portions, and
 * getFromPool takes an idle object or builds one on the spot. putToPool resets an object and files
 * it as idle. All of it works on static state that stays until reset.
 */
#include "vantrel/graphics/pools/ArmaturePool.h"

#include <algorithm>

#include "animation/core/BaseArmature.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"

namespace vantrel::graphics::pools {

std::map<std::string, ArmaturePool::ObjectList> ArmaturePool::_pool;
// An object here may still bear the id of its last use; getFromPool gives it the new one.
ArmaturePool::ObjectList ArmaturePool::_cachedMeshPool;
std::deque<std::string> ArmaturePool::_poolQueue;
bool ArmaturePool::_queueMade = false;
int ArmaturePool::_totalCount = 0;
int ArmaturePool::_warmedUpCount = 0;
// Consulted by warmUpNext alone: getFromPool still tries to build such an id.
std::set<std::string> ArmaturePool::_failedIds;
std::shared_ptr<const PoolConfig> ArmaturePool::_poolsDescription;

void ArmaturePool::init(std::shared_ptr<const PoolConfig> config) {
  _totalCount = 0;
  _warmedUpCount = 0;
  _poolQueue.clear();
  _failedIds.clear();
  // Set even without a configuration, so that ready() is true at once when there is nothing to
  // build.
  _queueMade = true;
  _poolsDescription = std::move(config);
  if (!_poolsDescription) return;
  for (const auto& id : _poolsDescription->ids()) {
    const int count = _poolsDescription->find(id)->count;
    for (int i = 0; i < count; ++i) _poolQueue.push_back(id);
    // Counts of 2 and 3 give a total of 5; a negative count queues nothing and must not lower the
    // total.
    if (count > 0) _totalCount += count;
  }
}

// Only built instances use up count, so failed ids do not shorten a frame's portion. They do leave
// warmedUpCount below totalCount: with 3 of 40 queued copies failing, it ends at 37. Completion
// therefore has to be read from ready(), not from the counters.
void ArmaturePool::warmUpNext(int count) {
  int built = 0;
  while (built < count && !_poolQueue.empty()) {
    std::string id = std::move(_poolQueue.front());
    _poolQueue.pop_front();
    if (_failedIds.count(id)) continue;
    ObjectPtr object = createInstance(id);
    if (!object) {
      // Pooling nothing here would later hand a visual no armature.
      _failedIds.insert(id);
      Cc::errorch("ArmaturePool", "Cannot build the armature of pool id " + id + "; its instances are skipped");
      continue;
    }
    putToPool(id, std::move(object));
    ++_warmedUpCount;
    ++built;
  }
}

PoolConfigItem& ArmaturePool::entryOf(const std::string& id) {
  PoolConfigItem* entry = _poolsDescription ? _poolsDescription->find(id) : nullptr;
  if (!entry) throw foundation::errors::Error("No graphics config for " + id);
  return *entry;
}

bool ArmaturePool::exists(const std::string& id) { return _poolsDescription && _poolsDescription->exists(id); }

ArmaturePool::ObjectPtr ArmaturePool::createInstance(const std::string& id) {
  PoolConfigItem& entry = entryOf(id);
  auto armature = GraphicsFactory::createArmatureByConfig(id, entry);
  if (!armature) return nullptr;
  // A partial entry plays its first animation by default, any other the animation named like the
  // id.
  return std::make_shared<ArmaturePoolObject>(id, std::move(armature), entry.partial ? entry.firstAnimation() : id);
}

ArmaturePool::ObjectList& ArmaturePool::getConcretePool(const std::string& id) {
  if (exists(id) && entryOf(id).isCachedMesh) return _cachedMeshPool;
  // Creates an empty list on first use, so an id the configuration lacks gets a list here, not an
  // exception.
  return _pool[id];
}

// Searches the shared list and the list of the object's own key, so putToPool recognises a
// duplicate only if it is given that same key.
bool ArmaturePool::isIdle(const ArmaturePoolObject* object) {
  auto same = [object](const ObjectPtr& idle) { return idle.get() == object; };
  if (std::any_of(_cachedMeshPool.begin(), _cachedMeshPool.end(), same)) return true;
  auto it = _pool.find(object->key);
  return it != _pool.end() && std::any_of(it->second.begin(), it->second.end(), same);
}

ArmaturePool::ObjectPtr ArmaturePool::getFromPool(const std::string& id) {
  PoolConfigItem& entry = entryOf(id);
  ObjectList& list = getConcretePool(id);
  if (list.empty()) return createInstance(id);
  // Last in, first out, which makes taking an object a cheap pop from the vector's end.
  ObjectPtr object = std::move(list.back());
  list.pop_back();
  if (entry.isCachedMesh) {
    // The object may have served another id. Its key decides where it is filed on return and its
    // default animation what a clip plays, so both change along with the armature's data.
    object->key = id;
    object->name(id);
    object->defaultAnimation = entry.partial ? entry.firstAnimation() : id;
    GraphicsFactory::bindArmatureData(entry, object->armature().get());
  }
  return object;
}

void ArmaturePool::putToPool(const std::string& id, ObjectPtr object) {
  // Filing an object twice would hand the same armature to two users.
  if (!object || isIdle(object.get())) return;
  object->resetToOrigin();
  getConcretePool(id).push_back(std::move(object));
}

// Objects in use are not touched; they stay with their holders. ready() is false until the next
// init.
void ArmaturePool::reset() {
  _pool.clear();
  _cachedMeshPool.clear();
  _poolQueue.clear();
  _queueMade = false;
  _totalCount = 0;
  _warmedUpCount = 0;
  _failedIds.clear();
  _poolsDescription.reset();
}

}  // namespace vantrel::graphics::pools
