#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/domain/ISingleton.h"

namespace vantrel::domain {

// The registry through which a restart destroys every service singleton.
// Registered singletons are kept alive until the registry is dropped, so a
// destroy never frees an object that a caller still points at.
class SingletonManager : public foundation::Object, public ISingleton {
 public:
  // The current registry, made on first use; its list starts with itself.
  static SingletonManager* getInstance();

  ~SingletonManager() override;

  virtual void addSingleton(std::shared_ptr<ISingleton> singleton);
  // Clears the current registry; the next getInstance makes a new one.
  void destroy() override;
  // Calls destroy on every registered singleton in registration order,
  // the registry itself first.
  virtual void destroyAllSingletons();

  std::size_t count() const { return _managerSingletons.size(); }

 private:
  SingletonManager();

  static std::shared_ptr<SingletonManager> _instance;
  // The registry itself is the first entry, held without owning it.
  std::vector<std::shared_ptr<ISingleton>> _managerSingletons;
};

}  // namespace vantrel::domain
