#pragma once
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Refreshes the goal panel of a goal type (else subtype); on a boss screen
// the shown counter of that goal moves by the count.
class UpdateCounterAction : public BaseActionView {
 public:
  static constexpr const char* COLUMN = "column";

  explicit UpdateCounterAction(std::string type, int count = 0);
  ~UpdateCounterAction() override;

  void execute() override;

  const std::string& key() const { return _type; }
  int count() const { return _count; }

 private:
  std::string _type;
  int _count;
};

}  // namespace vantrel::game::timeline::actions::view
