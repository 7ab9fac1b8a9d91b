#pragma once
#include <memory>
#include <string>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class ConcreteEffect;
class GameStone;
}
namespace vantrel::game::data {
class ChestExplostionData;
}

namespace vantrel::game::timeline::actions::view {

// Stands in for the board screen's counter update of a goal ("cell_color").
class UpdateCounterAction : public BaseActionView {
 public:
  UpdateCounterAction(std::string type, int value);
  ~UpdateCounterAction() override;

  const std::string& type() const { return _type; }
  int value() const { return _value; }

 private:
  std::string _type;
  int _value;
};

}  // namespace vantrel::game::timeline::actions::view
