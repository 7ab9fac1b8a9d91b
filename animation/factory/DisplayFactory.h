#pragma once
#include "animation/factory/BaseFactory.h"

namespace rig::factory {

// The factory of display-list armatures: sprites of pooled images (display
// type 0), one mesh sprite of quads (1) or a mesh sprite that records
// snapshots (2), and the display slots that drive them.
class DisplayFactory : public BaseFactory {
 public:
  AtlasPtr generateTextureAtlas(const std::shared_ptr<foundation::Object>& content,
                                host::zlib::IDataInput* textureAtlasRawData) override;
  FastArmaturePtr generateFastArmature(int displayType) override;
  std::shared_ptr<fast::FastSlot> generateFastSlot() override;
  std::shared_ptr<fast::FastSlot> generateMeshFastSlot() override;
  // A pivot that is not a number centres the display on its frame (or on
  // the texture when the region has no frame).
  std::shared_ptr<lumen::display::DisplayObject> generateDisplay(textures::ITextureAtlas* textureAtlas,
                                                                const std::string& fullName, float pivotX,
                                                                float pivotY) override;
  std::shared_ptr<lumen::display::MeshDisplay> generateMeshDisplay(textures::ITextureAtlas* textureAtlas,
                                                                  const std::string& fullName, float pivotX,
                                                                  float pivotY) override;
  // 0 and powers of two stay; anything else goes up to the next power of two
  // (below 1: 1).
  static int getNearest2N(int value);

  bool generateMipMaps = false;
  bool optimizeForRenderToTexture = false;
  // Kept for callers that set it; textures are always made at scale 1.
  double scaleForTexture = 1.0;
};

}  // namespace rig::factory
