#pragma once
#include <map>
#include <memory>
#include <string>

#include "display/display/BaseLayer.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/graphics/layers/DisplayBackEnd.h"

namespace foundation::events {
class Event;
}
namespace vantrel::game {
class GameCell;
class GameField;
}  // namespace vantrel::game
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::layers {

class CellsLayer;
class StoneLayer;

// One looping marker: the stone selection on the stone touched first when
// swapping by two taps, or the booster aim that follows the pointer from
// stone to stone while a booster waits for its target.
class SelectedLayer : private DisplayBackEnd, public lumen::display::BaseLayer {
 public:
  static constexpr int DEFAULT_SELECTION = 1;
  static constexpr int BOOSTER_SELECTION = 2;
  static const std::map<int, std::string>& EFECTS();

  SelectedLayer();
  ~SelectedLayer() override;

  void dispose() override;
  // Replaces the marker by the clip of that type, hidden.
  virtual void createSelecter(int type);
  virtual void hideSelection();
  // On the cell's centre, shown.
  virtual void updatePosition(const game::GameCell* cell);
  virtual void startFollow();
  virtual void stopFollow();
  virtual void onMoveOutStone(foundation::events::Event& event);
  virtual void onMoveOverStone(foundation::events::Event& event);
  virtual void destroySelecter();

  const std::shared_ptr<pools::EffectAnimation>& selecter() const { return _selecter; }
  // The marker's clip id, even where no clip could be made (headless).
  const std::string& selecterId() const { return _selecterId; }
  bool selectionVisible() const { return _visible; }
  // The cell the marker last went to while shown; null once hidden.
  const game::GameCell* selected() const { return _visible ? _selected : nullptr; }
  bool following() const { return _following; }

  INJECT_DECLARE();

 protected:
  CellsLayer* _grid = nullptr;
  game::GameField* _field = nullptr;
  StoneLayer* _stoneLayer = nullptr;

 private:
  void setVisible(bool value);

  std::shared_ptr<pools::EffectAnimation> _selecter;
  std::string _selecterId;
  const game::GameCell* _selected = nullptr;
  bool _visible = false;
  bool _following = false;
};

}  // namespace vantrel::graphics::layers
