#include "vantrel/graphics/effects/EffectColumnDestroy.h"

#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::effects {

namespace {
// The copy of a column's cells taken while its tiles go, kept for its room.
using CopySpares = foundation::memory::SpareVectors<game::GameCell*, EffectColumnDestroy>;
// A column's cells, up a board's side.
constexpr std::size_t COPY_ROOM = 16;
}  // namespace

// Made with the board's effects: the copy's spare waits from then on.
EffectColumnDestroy::EffectColumnDestroy() { game::keptRoom::keepLists<CopySpares>(1, COPY_ROOM); }
EffectColumnDestroy::~EffectColumnDestroy() = default;

void EffectColumnDestroy::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  game::GameCell* at = cellAt(pX, pY);
  const game::stonesComponents::ColumnData* column = at ? at->columnData.get() : nullptr;
  if (!column) return;
  layers::ColumnLayer* tiles = _columnLayer ? _columnLayer : columnLayer;
  const float scale = column->direction == game::Direction::RIGHT ? -1.f : 1.f;
  // A copy: removing tiles may touch the column's records. Its room is
  // kept from the columns before.
  struct Copy {
    std::vector<game::GameCell*> cells = CopySpares::take();
    ~Copy() { CopySpares::give(cells); }
  } copy;
  copy.cells.assign(column->cellsArea.begin(), column->cellsArea.end());
  const std::vector<game::GameCell*>& area = copy.cells;
  for (std::size_t i = 0; i < area.size(); ++i) {
    game::GameCell* cell = area[i];
    if (!cell) continue;
    ClipPtr clip = showOnCells(cell->posX(), cell->posY(),
                               layers::ColumnLayer::joinedText(layers::ColumnLayer::partIdText(*column, static_cast<int>(i)), REMOVE),
                               true);
    if (clip) clip->scaleX(scale);
    if (tiles) tiles->removeView(cell);
  }
}

INJECT_CLASS(EffectColumnDestroy, "com.tramlo.vantrel.graphics.effects.EffectColumnDestroy", nullptr,
             R"({"vars":[{"name":"_columnLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.ColumnLayer"},)"
             R"({"name":"_timeline","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_columnLayer", &EffectColumnDestroy::_columnLayer)
    .field("_timeline", &EffectColumnDestroy::_timeline);

}  // namespace vantrel::graphics::effects
