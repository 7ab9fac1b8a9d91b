#pragma once
#include <memory>
#include <vector>

#include "display/events/EventDispatcher.h"
#include "foundation/geom/Rectangle.h"

namespace lumen::animation {
class Juggler;
}
namespace lumen::display {
class BaseLayer;
class DisplayObjectContainer;
class Quad;
class Stage;
class StatsDisplay;
}  // namespace lumen::display
namespace lumen::textures {
class LumenTexture;
}
namespace lumen::text {
class IBitmapFont;
}

namespace lumen::core {

class RenderSupport;

// The display list's singleton: the stage with the application's root on
// it, the juggler on the stage's scene object and the global settings.
class Lumen : public events::EventDispatcher {
 public:
  static constexpr const char* SHADER_MASK = "Lumen/Mask";
  static constexpr const char* SHADER_BACKGROUND = "Lumen/Background";
  static constexpr const char* SHADER_NORMAL = "Lumen/Sprite";
  static constexpr const char* SHADER_FONT_NORMAL = "Lumen/Sprite";
  static constexpr const char* SHADER_FONT_SDF = "Lumen/SDFFont";
  static constexpr const char* SHADER_FONT_DYNAMIC = "Lumen/DynamicFont";
  static constexpr const char* SHADER_FONT_DYNAMIC_OUTLINE = "Lumen/DynamicFontOutline";
  static constexpr const char* SHADER_FONT_DYNAMIC_SHADOW = "Lumen/DynamicFontShadow";

  // Every live texture, in creation order (textures register themselves and
  // leave when freed).
  static std::vector<textures::LumenTexture*> ALL_TEXTURES;
  static double globalTimeScale;
  static Lumen* current;

  // Throws "Double initalization of lumen" while another instance exists.
  explicit Lumen(std::shared_ptr<display::DisplayObjectContainer> root);
  ~Lumen() override;

  display::Stage* stage() const { return mStage.get(); }
  display::Stage* nativeStage() const { return mStage.get(); }
  display::DisplayObjectContainer* root() const { return mRoot.get(); }
  animation::Juggler& juggler() const;
  Lumen* context() { return this; }

  void initBlackQuads();
  void resizeClipQuads();
  void updateScreenViewport(int, int) {}
  // The redraw pass, at once.
  void render();
  bool isAtfSupported() const;
  bool isATFGPUFormatSupported(int) const { return false; }
  void dispose();
  static void destroyAllTextures();

  // The frame-rate and memory counter: on at "left", "top" (or off, disposed).
  bool showStats() const { return mStatsDisplay != nullptr; }
  void showStats(bool value);
  // Scale -1: max(screen dpi / 220, 1).
  void showStatsAt(const char* hAlign = "left", const char* vAlign = "top", float scale = -1);
  display::StatsDisplay* statsDisplay() const { return mStatsDisplay.get(); }
  // Empties the fallback font's character cache.
  void resetDynamicFont();

  foundation::geom::Rectangle viewPort;
  // The dynamic font of last resort, registered as "FallbackFont" (null when
  // no system font could be opened).
  std::shared_ptr<text::IBitmapFont> fallbackFont;

 private:
  std::shared_ptr<display::DisplayObjectContainer> mRoot;
  std::shared_ptr<display::Stage> mStage;
  std::unique_ptr<RenderSupport> mRenderSupport;
  animation::Juggler* mJuggler = nullptr;
  std::shared_ptr<display::BaseLayer> mClipLayer;
  std::shared_ptr<display::StatsDisplay> mStatsDisplay;
  std::shared_ptr<display::Quad> mClipQuads[4];
  bool mDisposed = false;
};

}  // namespace lumen::core
