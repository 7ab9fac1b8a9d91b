#pragma once
#include <string>

namespace vantrel::graphics::gfx {

// Plays a sound of a stone visual through the game's sound manager; nothing
// without one (tests, headless play).
void playGfxSound(const std::string& id);

}  // namespace vantrel::graphics::gfx
