#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumen::core {
class Lumen;
}
namespace lumen::display {
class Sprite;
}
namespace rig::core {
class BaseArmature;
}
namespace rig::factory {
class DisplayFactory;
}

namespace demo {

// The armature scene of the demo window (--scene armatures): the demo
// skeletons built in the three display types, one row each — sprites of
// images, one mesh sprite per armature, and cached meshes recorded from a
// mesh generator — each held at half its animation, where the recorded
// frame and the live pose coincide. The window test's probes follow this
// layout (window pixels, top-left).
class ArmatureScene {
 public:
  struct Column {
    const char* skeleton;
    const char* armature;
    const char* animation;
    std::uint32_t body;  // the body's colour at its centre (lit), 0 for none
  };
  static constexpr std::array<Column, 7> COLUMNS{{
      {"stones", "red", "select", 0xEC7469},
      {"stones", "orange", "select", 0xF4A95E},
      {"stones", "yellow", "select", 0xF5DB5F},
      {"stones", "green", "select", 0x79CA76},
      {"stones", "blue", "select", 0x6C9FE8},
      {"stones", "purple", "select", 0xB37BE0},
      {"HelperHand", "HelperHand", "idle", 0},
  }};
  static constexpr int COLUMN_X0 = 60, COLUMN_STEP = 105;
  // Display types 0, 1 and the cached mesh.
  static constexpr std::array<int, 3> ROW_Y{90, 280, 470};
  // The hand rises above its root (about 82 px, 12 below): its root sits
  // this much lower than the row.
  static constexpr int HAND_DROP = 30;
  // Recording rate of the cached meshes.
  static constexpr int FRAME_RATE = 24;
  // One call per skeleton: the stones share one atlas and the hand has its
  // own, and armatures added one after another on one atlas share its
  // material, whatever their display type.
  static constexpr int DRAW_CALLS = 2;

  static int columnX(std::size_t i) { return COLUMN_X0 + static_cast<int>(i) * COLUMN_STEP; }

  // Reads the demo skeletons from `contentDir`/skeletons; throws
  // std::runtime_error when it cannot.
  explicit ArmatureScene(const std::string& contentDir);
  ~ArmatureScene();

 private:
  std::shared_ptr<lumen::display::Sprite> _root;
  std::shared_ptr<lumen::core::Lumen> _lumen;
  std::unique_ptr<rig::factory::DisplayFactory> _factory;
  std::vector<std::shared_ptr<rig::core::BaseArmature>> _armatures;
};

}  // namespace demo
