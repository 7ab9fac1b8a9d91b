#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/IGameConfiguration.h"

namespace inject {
class Injector;
}

namespace vantrel::app {

// Which class answers each engine type in the application injector and in
// each level's injector, with the checks that required types are bound.
class GameConfigurationBase : public foundation::Object, public IGameConfiguration {
 public:
  std::shared_ptr<inject::Injector> injector;

  virtual void configureCoreClasses();
  virtual void configureUIClasses() { internalConfigureUIClasses(); }
  virtual void internalConfigureCoreClasses();
  virtual void internalConfigureMatch3LogicClasses();
  virtual void internalConfigureUIClasses() {}
  virtual void checkMapping(inject::ClassRef type, const std::string& name = std::string());
  virtual void checkSingletonMapping(inject::ClassRef type, const std::string& name = std::string());
  virtual void checkMappingGame(inject::ClassRef type, const std::string& name = std::string());

  void configureMatch3LogicClasses(const std::shared_ptr<inject::Injector>& gameInjector) override;
  // What a level's injector must bind once the match-3 set has run (type and
  // name), checked by checkMappingGame. The engine's board makes its own
  // parts, so the engine requires none; a title names what its board needs.
  using GameMapping = std::pair<inject::ClassRef, std::string>;
  virtual std::vector<GameMapping> requiredGameMappings() const { return {}; }

 protected:
  std::shared_ptr<inject::Injector> _gameInjector;

 private:
  INJECT_DECLARE();
};

// The match-3 engine's own bindings.
class M3GameConfigurationBase : public GameConfigurationBase {
 public:
  void internalConfigureCoreClasses() override;
  void internalConfigureMatch3LogicClasses() override;
  void internalConfigureUIClasses() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::app
