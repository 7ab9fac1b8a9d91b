/*
 * Matches template text formats to the game's bitmap fonts and registers those fonts from one
 * asset library. Loading runs from the library to its atlas texture, then to the atlas, then to
 * registerExtraFonts, where a subclass calls registerFont for each font. The library is held only
 * until that is done, while the atlas stays. Font configurations are separate from loading and are
 * requested on first use.
 */
#include "vantrel/ui/BitmapFontsManager.h"

#include <exception>

#include "display/text/IBitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/TextureAtlas.h"
#include "display/utils/LumenAssetBuilder.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/TextureLoadHelper.h"
#include "vantrel/ui/BitmapFontConfig.h"
#include "vantrel/ui/constructor/TemplateTextFormat.h"

namespace vantrel::ui {
namespace {
std::shared_ptr<BitmapFontsManager>& slot() {
  static std::shared_ptr<BitmapFontsManager> instance;
  return instance;
}
}  // namespace

BitmapFontsManager::~BitmapFontsManager() = default;

BitmapFontsManager* BitmapFontsManager::getInstance() {
  if (!slot()) slot() = std::make_shared<BitmapFontsManager>();
  return slot().get();
}

// A title's subclass goes in here. Passing null empties the slot, and the next getInstance makes a
// plain manager, whose font hooks throw.
void BitmapFontsManager::setInstance(std::shared_ptr<BitmapFontsManager> instance) { slot() = std::move(instance); }

int BitmapFontConfig::getScore(const constructor::TemplateTextFormat& format) const {
  int score = nativeFontName == format.fontName ? 100 : 0;
  const int d = size - format.fontSize;
  // For a format of size 24, a config of size 20 gets 96 and one of size 30 gets 97, plus 100 if
  // the face matches. The half point is cut to a whole number, so size 25 still gets the full 100.
  score += d < 1 ? 100 + d : 100 - static_cast<int>(d * 0.5);
  return score;
}

void BitmapFontsManager::addFontConfig(std::shared_ptr<BitmapFontConfig> config) {
  if (config) _list.push_back(std::move(config));
}

const std::vector<std::shared_ptr<BitmapFontConfig>>& BitmapFontsManager::fontConfigs() {
  if (!_configsAsked) {
    // Set before the call, so initFontsConfigs may itself read the list without starting over. It
    // also means that the setup is asked for once, even if it adds nothing.
    _configsAsked = true;
    initFontsConfigs();
  }
  return _list;
}

// Replaces only the face name and keeps the requested size. It throws when no config exists.
void BitmapFontsManager::convertToGameFont(constructor::TemplateTextFormat& format) {
  format.fontName = selectBestConfigFor(format)->fontName;
}

std::shared_ptr<BitmapFontConfig> BitmapFontsManager::selectBestConfigFor(
    const constructor::TemplateTextFormat& format) {
  const auto& list = fontConfigs();
  if (list.empty()) throw foundation::errors::Error("Add at least one font config");
  std::shared_ptr<BitmapFontConfig> best = list.front();
  int bestScore = best->getScore(format);
  for (std::size_t i = 1; i < list.size(); ++i) {
    const int score = list[i]->getScore(format);
    // Strictly greater, so on a tie the config added first wins.
    if (score > bestScore) {
      best = list[i];
      bestScore = score;
    }
  }
  return best;
}

void BitmapFontsManager::initAllFontsFromAsset(std::shared_ptr<loader::IAssetWrapper> assetLib) {
  _assetLib = std::move(assetLib);
  if (!_assetLib) return;
  // The callback keeps a plain pointer to this manager, which must still exist when the texture
  // arrives.
  loader::TextureLoadHelper::loadTexture(
      *_assetLib, "fontsAtlas",
      [this](std::shared_ptr<lumen::textures::LumenTexture> texture) { onAtlasTextureLoaded(std::move(texture)); });
}

void BitmapFontsManager::onAtlasTextureLoaded(std::shared_ptr<lumen::textures::LumenTexture> texture) {
  // The library is released at the end of the first arrival, so a repeated one stops here.
  if (!_assetLib) return;
  try {
    _atlas = utils::LumenAssetBuilder::buildAtlas(std::move(texture), _assetLib->getText("fontsAtlas.xml"));
  } catch (const std::exception& e) {
    Cc::errorch("BitmapFontsManager", std::string("Fonts atlas refused: ") + e.what());
    _atlas.reset();
  }
  if (_atlas) {
    registerExtraFonts();
    Cc::logch("BitmapFontsManager", "Fonts loaded.");
  }
  // Must follow registerExtraFonts, because registerFont still reads the .fnt texts from the
  // library.
  _assetLib->dispose();
  _assetLib.reset();
}

void BitmapFontsManager::registerExtraFonts() { throw foundation::errors::Error("Override me"); }

std::string BitmapFontsManager::defaultFont() const { throw foundation::errors::Error("Override me"); }

std::string BitmapFontsManager::scoreTextFont() const { throw foundation::errors::Error("Override me"); }

// One name serves as the atlas texture, the .fnt file and the registered font. A failure is logged
// and returned as false, so a caller can go on to the next font. After loading has ended it also
// returns false, as the library is gone.
bool BitmapFontsManager::registerFont(const std::string& fontName) {
  if (!_atlas || !_assetLib) return false;
  try {
    auto texture = _atlas->getTexture(fontName);
    if (!texture) throw foundation::errors::Error("no texture " + fontName + " in the fonts atlas");
    auto font = utils::LumenAssetBuilder::buildBitmapFont(texture, _assetLib->getText(fontName + ".fnt"));
    lumen::text::TextField::registerBitmapFont(font, fontName);
    return true;
  } catch (const std::exception& e) {
    Cc::errorch("BitmapFontsManager", "Font " + fontName + " refused: " + e.what());
    return false;
  }
}

// Known to the injector so that a title can bind its registry for the
// catalogue.
INJECT_EXTERNAL_CLASS(BitmapFontsManager, "com.tramlo.vantrel.ui.BitmapFontsManager", nullptr, nullptr);

}  // namespace vantrel::ui
