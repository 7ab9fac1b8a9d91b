#pragma once
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Locks board input under one key and turns the booster buttons off.
class DeactivateFieldAction : public BaseActionView {
 public:
  explicit DeactivateFieldAction(std::string lockFlag);
  ~DeactivateFieldAction() override;

  void execute() override;
  const std::string& lockFlag() const { return _lockFlag; }

 private:
  std::string _lockFlag;
};

}  // namespace vantrel::game::timeline::actions::view
