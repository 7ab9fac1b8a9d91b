#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/game/LayerTally.h"

namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// A climber start or end cell.
class ClimbData : public foundation::Object {
 public:
  static constexpr int TYPE_START = 1;
  static constexpr int TYPE_END = 2;

  // Parses the climb map when one is given.
  explicit ClimbData(const foundation::Value& data = foundation::Value());
  ~ClimbData() override;

  // "type", "visible", "area".
  virtual void parse(const foundation::Value& data);

  int type = 0;
  // Counted: while no record is shown, the shown-climb walks answer at once.
  Tallied<bool, climbShownTally> visible = false;
  bool hide = false;
  std::vector<std::shared_ptr<data::Position>> area;
  bool active = true;
  bool showExplosion = false;

 private:
  // Counts every live climb record: while none exists, no board has a
  // climb cell and the climb walks answer at once.
  Tallied<bool, climbDataTally> _counted = true;
};

}  // namespace vantrel::game::stonesComponents
