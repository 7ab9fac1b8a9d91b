/*
 * Keeps idle effect clips for reuse and joins a clip to a borrowed armature when it is handed out.
 * init turns the configuration into a queue of ids, and warmUpNext builds clips from that queue
 * until ready() holds. getFromPool and putToPool then move clips between callers and the idle
 * lists, with the clip's _pooled flag telling which side it is on. The class map picks both the
 * list and the class of a clip, so init has to set it before clips are made.
 */
#include "vantrel/graphics/pools/EffectsPool.h"

#include "foundation/Cc.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectMultipointAnimation.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"

namespace vantrel::graphics::pools {

std::map<std::string, std::vector<EffectsPool::ClipPtr>> EffectsPool::_pool;
std::vector<EffectsPool::ClipPtr> EffectsPool::_commonPool;
std::vector<std::string> EffectsPool::_queue;
EffectsPool::ClassMap EffectsPool::_classMap;
bool EffectsPool::_queueMade = false;
int EffectsPool::_totalCount = 0;
int EffectsPool::_warmedUpCount = 0;

// Idle clips already on the lists stay there. A null config still leaves the pool ready, since the
// queue counts as made and is empty.
void EffectsPool::init(std::shared_ptr<const PoolConfig> config, const ClassMap& classMap) {
  _classMap = classMap;
  _queue.clear();
  _totalCount = 0;
  _warmedUpCount = 0;
  _queueMade = true;
  if (!config) return;
  for (const auto& id : config->ids()) {
    const PoolConfigItem* entry = config->find(id);
    if (!entry->isEffect) continue;
    for (int i = 0; i < entry->count; ++i) _queue.push_back(id);
    // A negative count queues nothing, so it must not lower the total either: counts 3 and -2 give
    // 3, the length of the queue.
    if (entry->count > 0) _totalCount += entry->count;
  }
}

void EffectsPool::warmUpNext(int count) {
  for (int built = 0; built < count && !_queue.empty(); ++built) {
    std::string id = std::move(_queue.back());
    _queue.pop_back();
    putToPool(createInstance(id));
    ++_warmedUpCount;
  }
}

EffectsPool::ClipPtr EffectsPool::getFromPool(const std::string& id, bool loop) {
  // The armature is fetched before a clip is touched, so a failure here leaves the idle lists as
  // they were.
  auto holder = ArmaturePool::getFromPool(id);
  if (!holder) {
    Cc::errorch("EffectsPool", "No armature for the effect " + id);
    return nullptr;
  }
  auto& list = getConcretePool(id);
  ClipPtr clip;
  if (list.empty()) {
    clip = createInstance(id);
  } else {
    clip = std::move(list.back());
    list.pop_back();
    clip->update(id);
  }
  // Without this, putToPool would take the clip for an idle one and ignore it when it comes back.
  clip->_pooled = false;
  clip->resetToOrigin();
  clip->loop = loop;
  clip->_holder = std::move(holder);
  clip->play();
  return clip;
}

void EffectsPool::putToPool(ClipPtr clip) {
  // The flag, not a search: the shared list holds hundreds of clips.
  if (!clip || clip->_pooled) return;
  clip->_pooled = true;
  getConcretePool(clip->id()).push_back(std::move(clip));
}

std::vector<EffectsPool::ClipPtr>& EffectsPool::getConcretePool(const std::string& id) {
  if (_classMap.find(id) == _classMap.end()) return _commonPool;
  return _pool[id];
}

EffectsPool::ClipPtr EffectsPool::createInstance(const std::string& id) {
  if (classNameOf(id) == "EffectMultipointAnimation") return std::make_shared<EffectMultipointAnimation>(id);
  return std::make_shared<EffectAnimation>(id);
}

const std::string& EffectsPool::classNameOf(const std::string& id) {
  // Static because the method returns a reference, which has to outlive the call.
  static const std::string plain = "EffectAnimation";
  auto it = _classMap.find(id);
  return it == _classMap.end() ? plain : it->second;
}

void EffectsPool::reset() {
  _pool.clear();
  _commonPool.clear();
  _queue.clear();
  _classMap.clear();
  _queueMade = false;
  _totalCount = 0;
  _warmedUpCount = 0;
}

}  // namespace vantrel::graphics::pools
