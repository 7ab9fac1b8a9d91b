#pragma once
#include <memory>
#include <string>

namespace lumen::display {
class Image;
}

namespace vantrel::graphics::layers {

// An image of the board atlas region shrunk by 1 unit on each side (so that
// neighbouring regions never bleed in when tiles meet), its pivot aligned.
// Null when the atlas lacks the region (logged once per name) or no board
// atlas is loaded.
std::shared_ptr<lumen::display::Image> addPixelImage(const std::string& regionName, const char* hAlign = "center",
                                                     const char* vAlign = "center");

}  // namespace vantrel::graphics::layers
