#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class Explosion;
}

namespace vantrel::game::timeline::actions::view {

// The start boosters' picture as they drop: the booster in use gives way,
// the booster buttons and the board are off, and the booster clip plays
// (StartBoostersAnimationStep1Action..3). The explosions, the unlock and the
// finish are the model's (StartBoostersReleaseAction), on the same fixed times.
class StartBoostersDropAction : public BaseActionView {
 public:
  using ExplosionLists = std::vector<std::vector<std::shared_ptr<Explosion>>>;

  static constexpr const char* LOCK_KEY = "BOOSTER";

  explicit StartBoostersDropAction(ExplosionLists explosions);
  ~StartBoostersDropAction() override;

  void added() override;
  void execute() override;

  const ExplosionLists& explosions() const { return _explosions; }

 private:
  ExplosionLists _explosions;
};

}  // namespace vantrel::game::timeline::actions::view
