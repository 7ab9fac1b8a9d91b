#pragma once
#include <map>
#include <memory>
#include <string>

namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}

namespace vantrel::configurations {

// The game constants of the application injector. So far only what the
// level files need of them.
class IGameConstants {
 public:
  virtual ~IGameConstants() = default;

  // The start boosters of a level that names none.
  virtual std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> startBoosters() const = 0;
  // Counter key of a cell effect to the goal type it feeds; none by default.
  virtual const std::map<std::string, std::string>& concreteEffectToRequirementType() const;
};

}  // namespace vantrel::configurations
