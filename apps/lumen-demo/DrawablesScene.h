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

// The drawables scene of the demo window (--scene drawables): a scale-9
// panel at two sizes, a button in its states, a particle system at a fixed
// simulated time drawn at several emit points, a concave canvas polygon and
// the DXT5 card through both paths (GL S3TC and the software decode). The
// window test's probes follow the layout below (window pixels, top-left).
class DrawablesScene {
 public:
  struct Box {
    int x, y, width, height;
  };
  // panel_blue (30 × 30, grid 10,10,10,10, border 2): the corners keep their
  // size, the centre stretches.
  static constexpr Box PANEL_SMALL{20, 20, 120, 60};
  static constexpr Box PANEL_LARGE{160, 20, 260, 130};
  static constexpr std::uint32_t PANEL_FILL = 0x3A6FD0, PANEL_BORDER = 0xF2F6FF;
  // Buttons of button_up / button_down (40 × 40) at scale 2: up; down with a
  // down texture; disabled (alpha 0.5); down with only an up texture
  // (shrunk to 0.9 about its centre).
  static constexpr int BUTTON_Y = 180, BUTTON_SIZE = 80, BUTTON_STEP = 100, BUTTON_X = 20;
  static constexpr std::uint32_t BUTTON_UP = 0x52B848, BUTTON_DOWN = 0x3C8E34;
  // Particles of particle_horizontal at three emit points, after a fixed
  // simulated second.
  static constexpr int PARTICLES_Y = 330;
  static constexpr int PARTICLE_X[3] = {100, 300, 500};
  // A concave arrow-shaped polygon (its notch at the left stays empty).
  static constexpr Box POLYGON{460, 20, 160, 130};
  static constexpr std::uint32_t POLYGON_FILL = 0xff8000;
  // The 128 × 128 DXT5 card drawn by the GPU (when the GL has S3TC) and by
  // the software decoder.
  static constexpr Box DXT_GPU{20, 440, 128, 128};
  static constexpr Box DXT_SOFTWARE{170, 440, 128, 128};

  // Reads the demo content (panels, particles, textures) from `contentDir`;
  // throws std::runtime_error when it cannot.
  explicit DrawablesScene(const std::string& contentDir);
  ~DrawablesScene();

 private:
  std::shared_ptr<lumen::display::Sprite> _root;
  std::shared_ptr<lumen::core::Lumen> _lumen;
};

}  // namespace demo
