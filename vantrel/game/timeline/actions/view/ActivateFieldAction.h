#pragma once
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"
#include "vantrel/game/timeline/actions/view/InputLockKeys.h"

namespace vantrel::game::timeline::actions::view {

// Lifts the board input lock of one key; "FORCE_ALL" lifts every key and
// brings the booster buttons back.
class ActivateFieldAction : public BaseActionView {
 public:
  static constexpr const char* FORCE_ALL = InputLockKeys::FORCE_ALL;

  explicit ActivateFieldAction(std::string unlockFlag);
  ~ActivateFieldAction() override;

  void execute() override;
  const std::string& unlockFlag() const { return _unlockFlag; }

 private:
  std::string _unlockFlag;
};

}  // namespace vantrel::game::timeline::actions::view
