/*
 * Builds the atlas region names of the cell art and gathers them in one list, using the same
 * helpers and limits, so the names drawn and the names listed stay together.
 */
#include "vantrel/graphics/gfx/CellArt.h"

#include <algorithm>

#include "vantrel/game/CellColor.h"

namespace vantrel::graphics::gfx {

// Level 0 gives "ice_1" and level 7 gives "ice_3".
std::string CellArt::iceRegion(int level) { return "ice_" + std::to_string(std::clamp(level, 1, ICE_LEVELS)); }

std::string CellArt::colorRegion(const std::string& colorName) { return "cell_" + colorName; }

const std::vector<std::string>& CellArt::regionIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out{CELL_A, CELL_B, MIRROR, RUNE_ESCAPE, INK, ICE_POSTER, PUDDLE, PLATFORM};
    for (int level = 1; level <= ICE_LEVELS; ++level) out.push_back(iceRegion(level));
    // The prefix repeats Cell::CLINCH and has to match it, or the list would miss the pictures
    // Cell asks for.
    for (int id = 1; id <= CLINCH_IDS; ++id) out.push_back("clinch_" + std::to_string(id));
    for (const game::CellColor* color : {game::CellColor::LIGHT, game::CellColor::DARKNESS})
      out.push_back(colorRegion(std::string(color->nameColor())));
    // Overlays of the stone blockers, drawn over their stones.
    for (const char* blocker : {"blocker_net", "blocker_amber", "blocker_sand", "blocker_ink"}) out.push_back(blocker);
    return out;
  }();
  return ids;
}

}  // namespace vantrel::graphics::gfx
