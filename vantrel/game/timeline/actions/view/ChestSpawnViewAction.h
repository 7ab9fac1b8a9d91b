#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::data {
class ChestExplostionData;
}

namespace vantrel::game::timeline::actions::view {

// A chest's item flies from the chest to its target cell ("key_fly"): hidden
// while the chest opens, then out of its slot along a curve. The spawn step
// puts the stone into the cell after DURATION, the flight's whole length.
class ChestSpawnViewAction : public BaseActionView {
 public:
  static constexpr float DURATION = 1.5f;
  static constexpr const char* SOUND = "key_fly";

  explicit ChestSpawnViewAction(std::shared_ptr<data::ChestExplostionData> data);
  ~ChestSpawnViewAction() override;
  // At a board's set-up: room for the flying clip's name (the thread's).
  static void keepRoom();

  float getDuration() const override { return DURATION; }
  void execute() override;

  const std::shared_ptr<data::ChestExplostionData>& data() const { return _data; }

 private:
  std::shared_ptr<data::ChestExplostionData> _data;
};

}  // namespace vantrel::game::timeline::actions::view
