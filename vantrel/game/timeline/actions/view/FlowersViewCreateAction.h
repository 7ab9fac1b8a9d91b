#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::selector {
class FLOWER_NO_CREATED;
}

namespace vantrel::game::timeline::actions::view {

// With a flower: plays its creation at once. Without: plays, after 0.5 s,
// the creation of every flower of the active area not yet shown. Either way
// the flowers are marked as shown, with a view or without.
class FlowersViewCreateAction : public BaseActionView {
 public:
  static constexpr float CREATE_DELAY = 0.5f;
  static constexpr const char* CREATE = "create";
  // The flowers whose opening has not been shown yet.
  static selector::FLOWER_NO_CREATED& condition();

  explicit FlowersViewCreateAction(std::shared_ptr<GameStone> stone = nullptr);
  ~FlowersViewCreateAction() override;
  void execute() override;

  const std::shared_ptr<GameStone>& stone() const { return _stone; }

 private:
  void play(const std::shared_ptr<GameStone>& stone, float delay);

  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions::view
