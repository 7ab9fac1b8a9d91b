#pragma once
#include <optional>
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Refreshes the goal panel of a goal type (else subtype); on a boss panel
// the shown counter of that goal moves by the count.
class UpdateCounterAction : public BaseActionView {
 public:
  explicit UpdateCounterAction(std::string key, std::optional<int> count = std::nullopt);
  ~UpdateCounterAction() override;

  const std::string& key() const { return _key; }
  std::optional<int> count() const { return _count; }

 private:
  std::string _key;
  std::optional<int> _count;
};

}  // namespace vantrel::game::timeline::actions::view
