#pragma once

namespace vantrel::game {
class GameCell;
class GameStone;
}
namespace vantrel::graphics {
class StoneWrapper;
}
namespace vantrel::game::timeline {
class ActionsFactory;
}

namespace vantrel::game::timeline::actions::view {

// The stone's view on the board, or none (no views, no stone, none made).
graphics::StoneWrapper* stoneViewOf(const ActionsFactory* factory, const GameStone* stone);
// Motion pictures hold the cycle open except in the old mechanics mode.
bool locksCycleInMode(const ActionsFactory* factory);
// The cell at (x, y), none outside the table.
GameCell* cellAt(const ActionsFactory* factory, int x, int y);
// The stone at (x, y), none on an empty cell or outside the table.
GameStone* stoneAt(const ActionsFactory* factory, int x, int y);

}  // namespace vantrel::game::timeline::actions::view
