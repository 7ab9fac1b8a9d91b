#pragma once
#include <memory>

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
};

}  // namespace vantrel::configurations
