#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

namespace lumen::display {
class DisplayObject;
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
class EffectsLayer;
class StoneLayer;
}

namespace m3 {

class HeadlessGame;

// A played level's board on the display list: the level's board view with
// its layers (background, backs, cells, masks, the stone sub-layers, the
// clip). Falls animate through the stone layer; sync() makes every other
// view follow the model (new stones get views, moved ones snap to their
// cell, gone ones lose theirs, and a cell whose layers changed, ice broken
// or paint spread, is drawn again). On a board larger than the camera's
// section only the section shows, at (x, y) of the parent, clipped to it
// (the board's frame stays where the section meets the board's edge); when
// the camera moves, the board glides to the new section in the camera
// move's time. The flights between the board and what stands beside it
// show over the board; the boss's hand is at the frame's top-right corner.
class BoardScene {
 public:
  static constexpr int CELL = 64;
  // How long the board glides to a new camera section, in seconds.
  static constexpr float CAMERA_MOVE_TIME = 1.5f;
  // The room kept for the board's frame where the section ends with the board.
  static constexpr int FRAME_ROOM = 32;

  BoardScene(HeadlessGame& game, lumen::display::DisplayObjectContainer& parent, float x, float y);
  ~BoardScene();
  BoardScene(const BoardScene&) = delete;
  BoardScene& operator=(const BoardScene&) = delete;

  // `elapsed`: the seconds since the last call, for the camera glide.
  void sync(float elapsed = 1.0f / 60.0f);
  // Whether a stone view still moves (a fall, a swap) towards its cell, or
  // a flight is on its way.
  bool animating() const;
  // Where the boss holds the blocker it is about to throw, in the parent's
  // coordinates.
  lumen::display::Sprite& bossHand() const { return *_hand; }
  // Opens the board to a player, as the level state does: the play view
  // state, in which the idle hints show. The seeded board is built as a
  // replay, which keeps hints off; a replay played back must not call this.
  void enterPlay();
  vantrel::graphics::FieldWrapper& board() const { return *_board; }
  vantrel::graphics::layers::StoneLayer& stones() const { return *_stones; }

 private:
  HeadlessGame& _game;
  std::shared_ptr<lumen::display::Sprite> _clip;
  float _originX = 0, _originY = 0;
  // The section the board shows or glides to, and the glide's start.
  int _sectionX = 0, _sectionY = 0;
  float _fromX = 0, _fromY = 0, _glide = 0;
  // Where the layers that move with the camera stand.
  float _layerX = 0, _layerY = 0;
  void place(float x, float y);
  void followCamera(float elapsed);
  void clipToSection();
  std::shared_ptr<vantrel::graphics::FieldWrapper> _board;
  std::shared_ptr<vantrel::graphics::layers::StoneLayer> _stones;
  std::shared_ptr<vantrel::graphics::layers::EffectsLayer> _effects;
  // The board screen's least stand-in: the boss's hand.
  struct Side;
  std::unique_ptr<Side> _side;
  std::shared_ptr<lumen::display::Sprite> _hand;
  lumen::display::DisplayObjectContainer* _parent = nullptr;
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
