#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::game::timeline::actions {

// Blockers, water, sand or ink a mechanic spread on a boss-fight level: each
// one that belongs to one of the boss's active spreading goals heals the
// boss by that goal's damage.
class BlockersUpdateBossHealthAction : public BaseAction {
 public:
  // The stones are copied into a spare list.
  BlockersUpdateBossHealthAction(std::string typeFill, const std::vector<std::shared_ptr<GameStone>>& stones);
  BlockersUpdateBossHealthAction(std::string typeFill, std::shared_ptr<GameStone> stone);
  ~BlockersUpdateBossHealthAction() override;
  // A boss board's set-up: spare lists, and blocks, for the updates filed at
  // once (a spawn's, each spreading mechanic's).
  static void keepRoom();

  void execute() override;
  virtual void addBossHelth(GameStone& stone);
  virtual requirements::LevelRequirement* findRequirement(GameStone& stone);
  virtual bool spreadigReuirement(const requirements::LevelRequirement& goal) const;

 private:
  using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, BlockersUpdateBossHealthAction>;
  std::string _typeFill;
  std::vector<std::shared_ptr<GameStone>> _stones;
};

}  // namespace vantrel::game::timeline::actions
