#pragma once
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Lifts the board input lock of one key; "FORCE_ALL" lifts every key.
class ActivateFieldAction : public BaseActionView {
 public:
  static constexpr const char* FORCE_ALL = "FORCE_ALL";

  explicit ActivateFieldAction(std::string unlockFlag);
  ~ActivateFieldAction() override;

  void execute() override;
  const std::string& unlockFlag() const { return _unlockFlag; }

 private:
  std::string _unlockFlag;
};

}  // namespace vantrel::game::timeline::actions::view
