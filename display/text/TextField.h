#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/display/DisplayObject.h"
#include "display/text/SdfTextFieldHelper.h"
#include "display/text/TextStyle.h"
#include "host/engine/MaterialPropertyBlock.h"

namespace host::engine {
class MeshFilter;
}

namespace lumen::text {

class IBitmapFont;

// A line or block of text: one mesh of glyph quads, rebuilt by its font in
// the frame's redraw pass after any change. Text the chosen font cannot draw
// is drawn with the fallback font.
class TextField : public display::DisplayObject {
 public:
  using FontPtr = std::shared_ptr<IBitmapFont>;

  // Throws "Bitmap font not registered: <name>" when the font is unknown.
  TextField(int width, int height, std::string_view text = {}, std::string_view fontName = "mini",
            float fontSize = 12, std::uint32_t color = 0, bool bold = false);
  ~TextField() override;

  // --- overrides, in slot order ---
  void sortingLayer(int value) override;
  int sortingLayer() const override { return mLayer; }
  void dispose() override;
  float width() override;
  void width(float value) override;
  float height() override;
  void height(float value) override;
  void UpdateColor() override;
  void UpdateDrawIndex() override;
  void updateDrawMode() override;
  foundation::geom::Rectangle& getBounds(DisplayObject* targetSpace, foundation::geom::Rectangle& result) override;
  using DisplayObject::getBounds;
  void alignPivot(const char* hAlign = "center", const char* vAlign = "center") override;
  void redraw() override;

  // --- properties ---
  const std::string& text() const { return mText; }
  void text(std::string_view value);
  const std::string& fontName() const { return mFontName; }
  void fontName(std::string_view value);
  float fontSize() const { return mFontSize; }
  void fontSize(float value);
  std::uint32_t color() const { return mColor; }
  void color(std::uint32_t value);
  const std::string& hAlign() const { return mHAlign; }
  // ArgumentError "Invalid horizontal align: <value>".
  void hAlign(std::string_view value);
  const std::string& vAlign() const { return mVAlign; }
  // ArgumentError "Invalid vertical align: <value>".
  void vAlign(std::string_view value);
  bool autoScale() const { return mAutoScale; }
  void autoScale(bool value);
  const std::string& autoSize() const { return mAutoSize; }
  void autoSize(std::string_view value);
  bool kerning() const { return mKerning; }
  void kerning(bool value);
  float leading() const { return mLeading; }
  void leading(float value);
  float lineHeight() const { return mLineHeight; }
  void lineHeight(float value);
  const TextStyle* style() const { return mStyle ? &*mStyle : nullptr; }
  void style(const TextStyle* value);
  void style(const TextStyle& value) { style(&value); }
  // Runs a pending redraw first.
  foundation::geom::Rectangle textBounds();
  const foundation::geom::Rectangle& hitArea() const { return mHitArea; }

  // --- what fonts use ---
  float realFontSize() const { return mRealFontSize; }
  void realFontSize(float value) { mRealFontSize = value; }
  float xAlign() const { return mXAlign; }
  float yAlign() const { return mYAlign; }
  host::engine::Mesh& mesh() const { return *mMesh; }
  host::engine::MeshRenderer& renderer() const { return *mRenderer; }
  host::engine::MaterialPropertyBlock& propertyBlock() { return mProperty; }
  // Hands the property block to the renderer.
  void applyProperties();
  SdfTextFieldHelper& sdfHelper() { return mSdfHelper; }
  IBitmapFont* currentFont() const { return mCurFont.get(); }
  IBitmapFont* bitmapFont() const { return mBitmapFont.get(); }
  bool growsHorizontally() const;
  bool growsVertically() const;

  // --- the font registry ---
  // Stores the font under the name (its own name when empty); returns the name used.
  static std::string registerBitmapFont(FontPtr font, std::string_view name = {});
  static void unregisterBitmapFont(std::string_view name, bool dispose = true);
  static void unregisterAllBitmapFonts(bool dispose = true);
  static IBitmapFont* getBitmapFont(std::string_view name);
  static FontPtr getBitmapFontPtr(std::string_view name);

 private:
  bool rendererAlive() const;
  void setCurrentFont(const FontPtr& font);
  void meshBounds(foundation::geom::Rectangle& result);
  static std::map<std::string, FontPtr, std::less<>>& bitmapFonts();

  std::string mText;
  std::string mFontName;
  float mFontSize = 12;
  float mRealFontSize = 12;
  std::uint32_t mColor = 0;
  std::string mHAlign = "center";
  std::string mVAlign = "center";
  bool mAutoScale = false;
  std::string mAutoSize = "none";
  bool mKerning = true;
  float mLeading = 0;
  float mLineHeight = 0;
  foundation::geom::Rectangle mHitArea;
  std::optional<foundation::geom::Rectangle> mTextBounds;
  float mXAlign = 0, mYAlign = 0;
  std::optional<TextStyle> mStyle;
  FontPtr mBitmapFont;
  FontPtr mCurFont;
  std::shared_ptr<host::engine::Mesh> mMesh;
  host::engine::MeshFilter* mFilter = nullptr;
  host::engine::MeshRenderer* mRenderer = nullptr;
  host::engine::MaterialPropertyBlock mProperty;
  SdfTextFieldHelper mSdfHelper;
};

}  // namespace lumen::text
