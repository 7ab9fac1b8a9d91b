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

// Stands in for the board view's flight of a chest's item to its target (sound "key_fly").
class ChestSpawnViewAction : public BaseActionView {
 public:
  explicit ChestSpawnViewAction(std::shared_ptr<data::ChestExplostionData> data);
  ~ChestSpawnViewAction() override;
  static constexpr float DURATION = 1.5f;
  float getDuration() const override { return DURATION; }

  const std::shared_ptr<data::ChestExplostionData>& data() const { return _data; }

 private:
  std::shared_ptr<data::ChestExplostionData> _data;
};

}  // namespace vantrel::game::timeline::actions::view
