#pragma once
#include <memory>
#include "foundation/Object.h"

namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}

namespace vantrel::game::controllers {

// The start boosters the player chose for a level.
class StartBoostersController : public foundation::Object {
 public:
  StartBoostersController();
  ~StartBoostersController() override;
  // None switches the boosters off.
  virtual void setupSource(const std::shared_ptr<dataSourcesObjs::StartBoosterDataSource>& /*boosters*/) {}
};

}  // namespace vantrel::game::controllers
