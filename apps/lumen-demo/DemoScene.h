#pragma once
#include <memory>
#include <string>
#include <vector>

namespace host::engine {
class SceneObject;
}
namespace lumen::core {
class Lumen;
}
namespace lumen::display {
class Sprite;
}
namespace lumen::textures {
class TextureAtlas;
}

namespace demo {

// The test scene of the demo window, built from the display list on the
// installed engine: atlas images, coloured quads, a quad batch, a clipped
// sprite, nested layers, alpha and blend modes.
class DemoScene {
 public:
  static constexpr int WIDTH = 800;
  static constexpr int HEIGHT = 600;
  // The clear colour of the window behind the scene. The window test's pixel
  // probes follow this layout.
  static constexpr int BACKGROUND[3] = {24, 24, 36};

  // Reads the atlas (PNG + XML) from `atlasDir`; throws std::runtime_error
  // when it cannot.
  explicit DemoScene(const std::string& atlasDir);
  ~DemoScene();

  // Moves the animated parts to the frame's time (seconds).
  void animate(double time);

 private:
  std::shared_ptr<lumen::display::Sprite> _root;
  std::shared_ptr<lumen::core::Lumen> _lumen;
  std::unique_ptr<lumen::textures::TextureAtlas> _atlas;
  std::shared_ptr<lumen::display::Sprite> _spinner;
  std::shared_ptr<host::engine::SceneObject> _blended;
};

}  // namespace demo
