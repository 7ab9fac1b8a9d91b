#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace lumen::core {
class Lumen;
}
namespace lumen::display {
class Sprite;
}

namespace demo {

// The text scene of the demo window (--scene text): the bitmap font, the
// distance-field font plain, with a glow and with a drop shadow, and the
// dynamic font in Latin, Cyrillic and Arabic, plain and with a glow. The
// window test's pixel probes follow the layout below.
class TextScene {
 public:
  struct Field {
    const char* what;
    int x, y, width, height;  // window pixels from the top-left
    std::uint32_t color;      // text colour
    std::uint32_t effect;     // glow or shadow colour, 0 for none
  };
  // Text fields, top to bottom.
  static constexpr Field BITMAP{"bitmap font", 20, 20, 760, 50, 0xffffff, 0};
  static constexpr Field SDF{"distance-field font", 20, 80, 760, 60, 0x00ffff, 0};
  static constexpr Field SDF_GLOW{"distance-field font with a glow", 20, 150, 760, 60, 0xffffff, 0x00ff00};
  static constexpr Field SDF_SHADOW{"distance-field font with a shadow", 20, 220, 760, 60, 0xffffff, 0xff0000};
  static constexpr Field DYNAMIC{"dynamic font, Latin, Cyrillic and Arabic", 20, 300, 760, 56, 0xffff00, 0};
  static constexpr Field ARABIC{"dynamic font, Arabic", 20, 370, 760, 56, 0xff00ff, 0};
  static constexpr Field DYNAMIC_GLOW{"dynamic font with a glow", 20, 440, 760, 56, 0xffffff, 0xff8000};
  static constexpr int SHADOW_X = 4, SHADOW_Y = 4;
  // A text-batch container: BATCHED fields of the built-in "mini" font, each
  // above a bar (a quad added after it); the bars draw first, in one call,
  // then every field in one more.
  static constexpr int BATCHED = 4;
  static constexpr Field BATCH{"batched field", 20, 520, 180, 24, 0xffffff, 0};
  static constexpr int BATCH_STEP = 190;  // x from one batched field to the next
  static constexpr std::uint32_t BAR = 0x505078;
  static constexpr int DRAW_CALLS = 9;

  // Reads the demo fonts from `contentDir` (its fonts/ folder); throws
  // std::runtime_error when it cannot.
  explicit TextScene(const std::string& contentDir);
  ~TextScene();

 private:
  std::shared_ptr<lumen::display::Sprite> _root;
  std::shared_ptr<lumen::core::Lumen> _lumen;
};

}  // namespace demo
