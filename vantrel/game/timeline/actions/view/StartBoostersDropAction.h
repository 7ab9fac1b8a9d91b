#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// The start boosters drop onto the board: the board stays locked for the
// boosters while they fall, then each explosion goes off, a game-start
// cycle opens when none runs, the board unlocks and the fall is released
// 0.35 s later. The drop animation belongs to the view; without one the
// explosions go off at once.
class StartBoostersDropAction : public BaseActionView {
 public:
  using ExplosionLists = std::vector<std::vector<std::shared_ptr<Explosion>>>;

  static constexpr float RELEASE_FALL_DELAY = 0.35f;

  explicit StartBoostersDropAction(ExplosionLists explosions);
  ~StartBoostersDropAction() override;

  void added() override;
  void execute() override;

  const ExplosionLists& explosions() const { return _explosions; }

 private:
  ExplosionLists _explosions;
};

}  // namespace vantrel::game::timeline::actions::view
