#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"

namespace lumen::textures {
class LumenTexture;
class TextureAtlas;
}  // namespace lumen::textures
namespace vantrel::loader {
class IAssetWrapper;
}

namespace vantrel::ui {
namespace constructor {
class TemplateTextFormat;
}
class BitmapFontConfig;

// The registry of the game's bitmap fonts. The engine's own knows no fonts;
// the title installs its subclass at start-up.
class BitmapFontsManager : public foundation::Object {
 public:
  ~BitmapFontsManager() override;

  // The installed registry; an engine registry until the title installs one.
  static BitmapFontsManager* getInstance();
  static void setInstance(std::shared_ptr<BitmapFontsManager> instance);

  // Replaces the format's font name by the best configuration's font.
  virtual void convertToGameFont(constructor::TemplateTextFormat& format);
  // The highest score, the earlier one on a tie; throws "Add at least one
  // font config" without configurations.
  virtual std::shared_ptr<BitmapFontConfig> selectBestConfigFor(const constructor::TemplateTextFormat& format);
  // The title adds its configurations here; the engine's registry has none.
  virtual void initFontsConfigs() {}
  void addFontConfig(std::shared_ptr<BitmapFontConfig> config);
  // The configurations, asked of initFontsConfigs on first use.
  const std::vector<std::shared_ptr<BitmapFontConfig>>& fontConfigs();

  // Keeps the fonts bundle and loads its "fontsAtlas" texture.
  virtual void initAllFontsFromAsset(std::shared_ptr<loader::IAssetWrapper> assetLib);
  // Builds the atlas from the texture and "fontsAtlas.xml", registers the
  // title's fonts and lets the bundle go. A description that does not read
  // is logged and leaves no fonts.
  virtual void onAtlasTextureLoaded(std::shared_ptr<lumen::textures::LumenTexture> texture);
  // Throws foundation::errors::Error "Override me" here, as do the fonts.
  virtual void registerExtraFonts();
  virtual std::string defaultFont() const;
  virtual std::string scoreTextFont() const;
  // The atlas texture of that name with the bundle's <name>.fnt, registered
  // for every text field under the name; false (logged) when it does not read.
  virtual bool registerFont(const std::string& fontName);

  const std::shared_ptr<lumen::textures::TextureAtlas>& atlas() const { return _atlas; }

 protected:
  std::shared_ptr<lumen::textures::TextureAtlas> _atlas;
  std::shared_ptr<loader::IAssetWrapper> _assetLib;
  std::vector<std::shared_ptr<BitmapFontConfig>> _list;
  bool _configsAsked = false;
};

}  // namespace vantrel::ui
