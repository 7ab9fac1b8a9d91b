#pragma once
#include <string>
#include <vector>

namespace vantrel::graphics::gfx {

// The board atlas regions that the cell layers and their cell views draw.
// The content build checks that the bundle holds every one of them.
class CellArt {
 public:
  static constexpr const char* CELL_A = "cellA";
  static constexpr const char* CELL_B = "cellB";
  static constexpr const char* MIRROR = "cell_mirror";
  static constexpr const char* RUNE_ESCAPE = "runeEscape";
  static constexpr const char* INK = "Ink_back";
  static constexpr const char* ICE_POSTER = "ice_poster";
  static constexpr const char* PUDDLE = "puddle";
  static constexpr const char* PLATFORM = "platform";
  static constexpr int ICE_LEVELS = 3;
  static constexpr int CLINCH_IDS = 4;

  CellArt() = delete;

  // "ice_1" … "ice_3"; a level past the art shows the thickest ice.
  static std::string iceRegion(int level);
  // "cell_" + the colour's name, e.g. "cell_colorCell1".
  static std::string colorRegion(const std::string& colorName);
  // Every region above, and the stone blockers' overlays.
  static const std::vector<std::string>& regionIds();
};

}  // namespace vantrel::graphics::gfx
