#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::graphics::layers {

// Stands in for the board view's selection mark: it remembers the selected
// cell and draws nothing yet.
class SelectedLayer : public foundation::Object {
 public:
  SelectedLayer();
  ~SelectedLayer() override;

  virtual void updatePosition(const game::GameCell* cell) { _selected = cell; }
  virtual void hideSelection() { _selected = nullptr; }
  const game::GameCell* selected() const { return _selected; }

 private:
  const game::GameCell* _selected = nullptr;
};

}  // namespace vantrel::graphics::layers
