#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

namespace lumen::display {
class DisplayObjectContainer;
class Sprite;
}  // namespace lumen::display
namespace vantrel::game {
class CellColor;
class GameCell;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::graphics {
class FieldWrapper;
}
namespace vantrel::graphics::layers {
class StoneLayer;
}

namespace m3 {

class HeadlessGame;

// A played level's board on the display list: the level's board view with
// its layers (background, backs, cells, masks, the stone sub-layers, the
// clip). Falls animate through the stone layer; sync() makes every other
// view follow the model (new stones get views, moved ones snap to their
// cell, gone ones lose theirs, and a cell whose layers changed, ice broken
// or paint spread, is drawn again).
class BoardScene {
 public:
  static constexpr int CELL = 64;

  BoardScene(HeadlessGame& game, lumen::display::DisplayObjectContainer& parent, float x, float y);
  ~BoardScene();
  BoardScene(const BoardScene&) = delete;
  BoardScene& operator=(const BoardScene&) = delete;

  void sync();
  // Whether a stone view still moves (a fall, a swap) towards its cell.
  bool animating() const;
  vantrel::graphics::FieldWrapper& board() const { return *_board; }
  vantrel::graphics::layers::StoneLayer& stones() const { return *_stones; }

 private:
  HeadlessGame& _game;
  std::shared_ptr<vantrel::graphics::FieldWrapper> _board;
  std::shared_ptr<vantrel::graphics::layers::StoneLayer> _stones;
  std::unordered_set<const vantrel::game::GameStone*> _onBoard;
  std::vector<const vantrel::game::GameStone*> _gone;
  // What each cell's views were last drawn from: the layers the level's
  // play changes on a cell with no view action of its own to redraw them.
  struct CellLook {
    int ice = 0, puddle = 0, ink = 0;
    const vantrel::game::CellColor* colour = nullptr;
    bool isNull = false, sand = false;
    static CellLook of(const vantrel::game::GameCell& cell);
    bool operator==(const CellLook&) const = default;
  };
  std::vector<CellLook> _drawn;
  void redrawChangedCells();
};

}  // namespace m3
