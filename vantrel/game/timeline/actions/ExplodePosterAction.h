#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::data {
class Poster;
}

namespace vantrel::game::timeline::actions {

// A cleaned poster: the stones over its hit cells explode together, the
// poster leaves the board and is scored and counted.
class ExplodePosterAction : public BaseAction {
 public:
  static constexpr const char* POSTER = "poster";

  explicit ExplodePosterAction(std::shared_ptr<data::Poster> poster);
  ~ExplodePosterAction() override;

  void execute() override;
  // The same combination, scheduling nothing; none when no stone qualifies.
  virtual std::shared_ptr<Combination> createDestroyPosterCombination(const data::Poster& poster);

 private:
  void collect(const data::Poster& poster, std::vector<std::shared_ptr<GameStone>>& stones) const;

  std::shared_ptr<data::Poster> _poster;
  std::vector<std::shared_ptr<GameStone>> _posterStones;
};

}  // namespace vantrel::game::timeline::actions
