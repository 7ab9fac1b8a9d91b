/*
 * Supplies the frame pieces and the two neighbour tests with which the engine's border code draws
 * the board outline. initElementsConfigs stores a config per piece under a key, built from atlas
 * pictures. The two corner methods read the cell model from _table and its view through viewAt for
 * the same x and y, and a position lacking either counts as outside the board.
 */
#include "pollek/graphics/layers/PollekkFieldBorder.h"

#include <memory>

#include "display/display/Image.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/PixelImage.h"
#include "vantrel/graphics/layers/border/BorderElementConfig.h"

namespace pollek::graphics::layers {

using vantrel::graphics::layers::addPixelImage;
using vantrel::graphics::layers::border::BorderElementConfig;

PollekkFieldBorder::PollekkFieldBorder() = default;
PollekkFieldBorder::~PollekkFieldBorder() = default;

const std::vector<std::string>& PollekkFieldBorder::regionIds() {
  static const std::vector<std::string> ids{LINE_REGION, CORNER_IN_REGION, CORNER_OUT_REGION, LINE_SECOND_REGION,
                                            CORNER_OUT_SECOND_REGION};
  return ids;
}

void PollekkFieldBorder::initElementsConfigs() {
  // Registers one piece. A clipped piece gets a second picture of the same region, since the
  // config holds the whole and the clipped image as separate objects.
  auto put = [this](const char* key, const char* imgName, const char* region, const char* h, const char* v,
                    bool clipped, float padding, float linePadding, bool canBeClipped) {
    auto image = addPixelImage(region, h, v);
    if (!image) return;
    putConfig(key, std::make_shared<BorderElementConfig>(imgName, image, clipped ? addPixelImage(region, h, v) : nullptr,
                                                         padding, linePadding, canBeClipped));
  };
  put(LINE, LINE, LINE_REGION, "center", "center", true, 38, 0, true);
  put(IN, IN, CORNER_IN_REGION, "right", "bottom", false, 32, 9, false);
  put(OUT, OUT, CORNER_OUT_REGION, "right", "bottom", false, 32, 0, false);
  // The key differs from the first line's but the image name is the same LINE; region and padding
  // (37 against 38) set the two apart.
  put(LINE_SECOND, LINE, LINE_SECOND_REGION, "center", "center", true, 37, 0, true);
  put(OUT_SECOND, OUT_SECOND, CORNER_OUT_SECOND_REGION, "center", "center", false, 37, 0, false);
}

// Gives '+' for a visible, non-platform cell of border type 0 and '-' for the rest, so a cell of
// border type 1 reads like a gap here.
char PollekkFieldBorder::getKeyNeighbourCorner(int x, int y) {
  vantrel::game::GameCell* cell = _table ? _table->getCell(x, y) : nullptr;
  vantrel::graphics::gfx::Cell* view = viewAt(x, y);
  if (!cell || isNull(cell) || !view || !isVisible(view) || cell->platformOrUnion()) return '-';
  return view->borderType == 0 ? '+' : '-';
}

// True for a missing, null or hidden cell and for a platform; a visible ordinary cell gives false,
// whatever its border type.
bool PollekkFieldBorder::getNeedCheckCorner(int x, int y) {
  vantrel::graphics::gfx::Cell* view = viewAt(x, y);
  vantrel::game::GameCell* cell = _table ? _table->getCell(x, y) : nullptr;
  if (view && isVisible(view) && cell && !isNull(cell)) return cell->platformOrUnion();
  return true;
}

INJECT_CLASS(PollekkFieldBorder, "com.tramlo.pollek.graphics.layers.PollekkFieldBorder",
             "com.tramlo.vantrel.graphics.layers.FieldBorder", nullptr)
    .ctor<>();

}  // namespace pollek::graphics::layers
