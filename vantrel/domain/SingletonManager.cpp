#include "vantrel/domain/SingletonManager.h"

namespace vantrel::domain {

std::shared_ptr<SingletonManager> SingletonManager::_instance;

SingletonManager* SingletonManager::getInstance() {
  if (!_instance) {
    _instance = std::shared_ptr<SingletonManager>(new SingletonManager());
    // Aliasing pointer: the list names the registry without owning it.
    _instance->_managerSingletons.push_back(std::shared_ptr<ISingleton>(std::shared_ptr<void>(), _instance.get()));
  }
  return _instance.get();
}

SingletonManager::SingletonManager() = default;
SingletonManager::~SingletonManager() = default;

void SingletonManager::addSingleton(std::shared_ptr<ISingleton> singleton) {
  if (singleton) _managerSingletons.push_back(std::move(singleton));
}

void SingletonManager::destroy() {
  // Freed on return at the latest, and not before destroyAllSingletons has
  // walked its list: that holds its own reference.
  std::shared_ptr<SingletonManager> keep;
  if (_instance.get() == this) keep = std::move(_instance);
}

void SingletonManager::destroyAllSingletons() {
  std::shared_ptr<SingletonManager> self = _instance.get() == this ? _instance : nullptr;
  const std::vector<std::shared_ptr<ISingleton>> list = _managerSingletons;
  for (const std::shared_ptr<ISingleton>& singleton : list) singleton->destroy();
}

}  // namespace vantrel::domain
