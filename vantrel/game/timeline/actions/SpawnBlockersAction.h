#pragma once
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::core::controllers::bossFight {
class BossBlockerData;
}

namespace vantrel::game::timeline::actions {

// The boss puts a blocker kind on chosen stones: the stones are kept out of
// matches while queued, take the blocker's settings, and the mechanic the
// kind belongs to recounts; the boss hero plays its spawn.
class SpawnBlockersAction : public BaseAction {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;

  // Seconds before the boss's effect is shown on the stones.
  static constexpr float EFFECT_DELAY = 0.4f;

  // The stones are copied into a spare list.
  SpawnBlockersAction(std::shared_ptr<core::controllers::bossFight::BossBlockerData> blockerData,
                      const StoneList& stones);
  ~SpawnBlockersAction() override;
  // A boss board's set-up: spare lists, and a block, for the spawns filed
  // before the first runs.
  static void keepRoom();

  void added() override;
  void execute() override;

 private:
  using Spares = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, SpawnBlockersAction>;
  std::shared_ptr<core::controllers::bossFight::BossBlockerData> _blockerData;
  StoneList _stones;
};

}  // namespace vantrel::game::timeline::actions
