#include "vantrel/graphics/pools/EffectsPool.h"

#include <algorithm>

#include "foundation/Cc.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"

namespace vantrel::graphics::pools {

std::map<std::string, std::vector<EffectsPool::ClipPtr>> EffectsPool::_pool;
std::deque<std::string> EffectsPool::_queue;
EffectsPool::ClassMap EffectsPool::_classMap;
bool EffectsPool::_queueMade = false;
int EffectsPool::_totalCount = 0;
int EffectsPool::_warmedUpCount = 0;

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
    if (entry->count > 0) _totalCount += entry->count;
  }
}

void EffectsPool::warmUpNext(int count) {
  for (int built = 0; built < count && !_queue.empty(); ++built) {
    std::string id = std::move(_queue.front());
    _queue.pop_front();
    _pool[id].push_back(std::make_shared<EffectAnimation>(id));
    ++_warmedUpCount;
  }
}

EffectsPool::ClipPtr EffectsPool::getFromPool(const std::string& id, bool loop) {
  auto holder = ArmaturePool::getFromPool(id);
  if (!holder) {
    Cc::errorch("EffectsPool", "No armature for the effect " + id);
    return nullptr;
  }
  auto& list = _pool[id];
  ClipPtr clip;
  if (list.empty()) {
    clip = std::make_shared<EffectAnimation>(id);
  } else {
    clip = std::move(list.back());
    list.pop_back();
  }
  clip->resetToOrigin();
  clip->loop = loop;
  clip->_holder = std::move(holder);
  clip->play();
  return clip;
}

void EffectsPool::putToPool(ClipPtr clip) {
  if (!clip) return;
  auto& list = _pool[clip->id()];
  if (std::find(list.begin(), list.end(), clip) == list.end()) list.push_back(std::move(clip));
}

std::size_t EffectsPool::idleCount(const std::string& id) {
  auto it = _pool.find(id);
  return it == _pool.end() ? 0 : it->second.size();
}

const std::string& EffectsPool::classNameOf(const std::string& id) {
  static const std::string plain = "EffectAnimation";
  auto it = _classMap.find(id);
  return it == _classMap.end() ? plain : it->second;
}

void EffectsPool::reset() {
  _pool.clear();
  _queue.clear();
  _classMap.clear();
  _queueMade = false;
  _totalCount = 0;
  _warmedUpCount = 0;
}

}  // namespace vantrel::graphics::pools
