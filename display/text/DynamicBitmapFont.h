#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/text/IBitmapFont.h"
#include "host/engine/Vector2.h"
#include "host/engine/Vector3.h"
#include "host/font/FontStyle.h"

class MaterialManager;
namespace host::engine {
struct Color;
class Texture;
}  // namespace host::engine
namespace host::font {
class IDynamicFont;
}

namespace lumen::text {

struct CharLocationInfo;

// The font of last resort: glyphs rendered at run time by the engine from a
// system font, all at one size, scaled in the mesh. It claims every character
// and is the only font that shapes Arabic.
class DynamicBitmapFont : public IBitmapFont {
 public:
  using Locations = std::vector<CharLocationInfo*>;
  static constexpr int CJK_START_CODE = 3000;

  DynamicBitmapFont();
  ~DynamicBitmapFont() override;

  const std::string& name() const override;
  void dispose() override;
  bool hasChars(std::string_view) override { return true; }
  void updateMaterialForTextfield(TextField& field) override;
  void addManagedTextfield(TextField* field) override;
  void removeManagedTextfield(TextField* field) override;
  void fillTextField(TextField& field, float width, float height, float xAlign, float yAlign, std::string_view text,
                     float fontSize, std::string_view hAlign, std::string_view vAlign, bool autoScale, bool kerning,
                     float leading, float lineHeight) override;

  void reset();
  static const char* getDeviceFont() { return "Arial Bold"; }
  // Styles are drawn inside fillTextField: throws.
  void applyStyle(TextField& field);
  static bool hasArabicGlyphs(std::u32string_view text);
  // Grows every glyph quad by glowInPixels on each side and appends one
  // colour per vertex (the quad's texture rectangle).
  static host::engine::Vector2 ModifyMesh(std::vector<host::engine::Vector3>& vertices,
                                          std::vector<host::engine::Vector2>& uvs,
                                          std::vector<host::engine::Color>& colors, float glowInPixels);

  // Pooled result, valid until the next layout.
  Locations& arrangeChars(float width, float height, std::u32string_view text, float fontSize, std::string_view hAlign,
                          std::string_view vAlign, bool autoScale, float leading, float forceLineHeight);

  const std::u32string& uniqueChars() const { return mUniqueChars; }
  host::font::IDynamicFont& systemFont() const { return *mDynamicSystemFont; }
  const std::shared_ptr<host::engine::Texture>& glyphTexture() const { return mTexture; }
  std::size_t managedCount() const { return mManagedFields.size(); }
  int lineHeight() const { return mLineHeight; }

 private:
  void onRebuild(host::font::IDynamicFont& font);
  void syncTexture();

  std::unique_ptr<host::font::IDynamicFont> mDynamicSystemFont;
  int mSize = 40;
  int mLineHeight = 0;
  float mOffsetX = 0, mOffsetY = 0;
  std::u32string mUniqueChars;
  host::font::FontStyle mFontStyle = host::font::FontStyle::Normal;
  std::vector<TextField*> mManagedFields;
  TextField* mCurTextField = nullptr;
  std::unique_ptr<MaterialManager> mMaterialManager;
  std::unique_ptr<MaterialManager> mOutlineMaterialManager;
  std::shared_ptr<host::engine::Texture> mTexture;
  std::uint64_t mTextureGeneration = 0;
  std::vector<std::uint8_t> mRgba;
  bool mDisposed = false;
};

}  // namespace lumen::text
