#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/particles/ColorArgb.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObjectContainer;
}
namespace lumen::particles {
class PDParticleSystemOptimized;
}
namespace lumen::textures {
class LumenTexture;
}
namespace vantrel::game {
class FieldTable;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::graphics::layers {

// The two edge emitters of a glowing outline (horizontal and vertical
// edges): one particle simulation each, its mesh drawn at every emit point.
class ParticleSystems {
 public:
  using System = std::shared_ptr<lumen::particles::PDParticleSystemOptimized>;
  // Emitting for ever.
  static constexpr float ENDLESS = 3.4028235e38f;
  static constexpr const char* TEXTURE = "field_glow_particle";
  static constexpr const char* HORIZONTAL = "misc/particles/particle_horizontal.pex";
  static constexpr const char* VERTICAL = "misc/particles/particle_vertical.pex";

  // Start colours by stone type (RANDOM for every other).
  static const std::map<const game::StoneType*, lumen::particles::ColorArgb>& START_COLORS();

  // The shared texture and configurations; a test or program may set them
  // (otherwise the graphics factory's texture and the asset manager's texts;
  // no texture is looked up when neither text is there).
  struct Resources {
    std::shared_ptr<lumen::textures::LumenTexture> texture;
    std::string horizontal;
    std::string vertical;
  };
  static void setResources(std::shared_ptr<Resources> resources);
  // Read on first use from a content folder (misc/particles/); empty: none.
  static void setResourceFolder(std::string folder);
  static std::shared_ptr<Resources> resources();

  // One edge system (spread 32 × 0 for horizontal edges, 0 × 32 for
  // vertical ones); none without the resources.
  static System createSystem(bool horizontal);
  // Null when the resources are missing.
  static std::shared_ptr<ParticleSystems> create(const game::StoneType* type);
  // Removes a system: stopped with its particles, off the clock and its
  // parent, disposed.
  static void removeSystem(const System& system);

  // The emit points at the middle of every outer edge of cell (x, y)
  // against the set (`inSet(x, y)` true for members), around its centre.
  template <class InSet>
  static void outline(int x, int y, const foundation::geom::Point& centre, InSet&& inSet,
                      std::vector<foundation::geom::Point>& horizontal, std::vector<foundation::geom::Point>& vertical);
  // All of one system's points before the other's: renderers draw in the
  // order they were made, so each outline stays one draw call.
  void addPoints(const std::vector<foundation::geom::Point>& horizontalPoints,
                 const std::vector<foundation::geom::Point>& verticalPoints);

  virtual ~ParticleSystems();
  virtual void start();
  virtual void stop();
  virtual void destroy();

  System horisontal;
  System vertical;
  bool started = false;
};

template <class InSet>
void ParticleSystems::outline(int x, int y, const foundation::geom::Point& centre, InSet&& inSet,
                              std::vector<foundation::geom::Point>& horizontal,
                              std::vector<foundation::geom::Point>& vertical) {
  // TOP, BOTTOM, LEFT, RIGHT.
  static constexpr int DX[4] = {0, 0, -1, 1};
  static constexpr int DY[4] = {-1, 1, 0, 0};
  for (int d = 0; d < 4; ++d) {
    if (inSet(x + DX[d], y + DY[d])) continue;
    const foundation::geom::Point at(centre.x + DX[d] * 32.0f, centre.y + DY[d] * 32.0f);
    (DY[d] != 0 ? horizontal : vertical).push_back(at);
  }
}

}  // namespace vantrel::graphics::layers
