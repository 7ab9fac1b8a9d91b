#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::game {
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class IStoneSelector;
}
namespace vantrel::graphics::gfx {
class Cell;
}
namespace vantrel::graphics::layers {
class CellsLayer;
}

namespace vantrel::graphics::fish {

// Once per level, 0.1 s after the start, the mirror cells under stones play
// their mirror clip as a wave in random order, spread over about one clip
// length whatever their number.
class MirrrorAnimations : public foundation::Object {
 public:
  static constexpr float DELAY_SEC = 0.1f;

  MirrrorAnimations();
  ~MirrrorAnimations() override;

  virtual void initialize();
  virtual void showAnimation();
  virtual void playMirror(std::weak_ptr<gfx::Cell> cell);
  virtual void updateAnimatedStones();
  virtual std::shared_ptr<game::selector::IStoneSelector> getSelector();

  // Injected.
  game::GameField* _field = nullptr;
  layers::CellsLayer* _cells = nullptr;

 private:
  INJECT_DECLARE();

  std::shared_ptr<game::selector::IStoneSelector> _selector;
  std::vector<std::shared_ptr<game::GameStone>> _stones;
};

}  // namespace vantrel::graphics::fish
