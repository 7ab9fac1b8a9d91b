#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/text/IBitmapFont.h"

class MaterialManager;
namespace host::engine {
class Material;
class XmlReader;
}  // namespace host::engine
namespace lumen::textures {
class LumenTexture;
}
namespace lumen::display {
class Sprite;
}

namespace lumen::text {

class BitmapChar;
struct CharLocation;
struct TextStyle;

// A font drawn from a texture holding every glyph, described by an XML font
// description; it also holds the layout (line breaking, wrapping, alignment,
// shrink to fit) that the other fonts repeat on their own metrics.
class BitmapFont : public IBitmapFont {
 public:
  using TexturePtr = std::shared_ptr<textures::LumenTexture>;
  using Locations = std::vector<CharLocation*>;

  static constexpr float NATIVE_SIZE = -1;
  static constexpr const char* MINI = "mini";
  static constexpr char32_t CHAR_SPACE = 32;
  static constexpr char32_t CHAR_SPACE_UNCODE = 160;
  static constexpr char32_t CHAR_TAB = 9;
  static constexpr char32_t CHAR_NEWLINE = 10;
  static constexpr char32_t CHAR_CARRIAGE_RETURN = 13;

  // The built-in minimal font.
  BitmapFont();
  // ArgumentError "fontXml cannot be null!" for a texture without a
  // description; a malformed description throws XMLParseError.
  BitmapFont(TexturePtr texture, std::optional<std::string_view> fontXml);
  ~BitmapFont() override;

  // --- the interface and this class's own virtual operations ---
  const std::string& name() const override { return mName; }
  void dispose() override;
  bool hasChars(std::string_view text) override;
  void updateMaterialForTextfield(TextField& field) override;
  void addManagedTextfield(TextField*) override {}
  void removeManagedTextfield(TextField*) override {}
  void fillTextField(TextField& field, float width, float height, float xAlign, float yAlign, std::string_view text,
                     float fontSize, std::string_view hAlign, std::string_view vAlign, bool autoScale, bool kerning,
                     float leading, float lineHeight) override;
  virtual void parseFontInfo(host::engine::XmlReader& reader);
  virtual float getXAdvanceFromStyle(const TextStyle* style);
  virtual void applyStyle(TextField& field);

  void addChar(int code, std::shared_ptr<BitmapChar> glyph);
  BitmapChar* getChar(int code) const;
  std::vector<int>& getCharIDs(std::vector<int>& result) const;

  // Pooled result, valid until the next layout (or rechargePool).
  Locations& arrangeChars(float width, float height, std::u32string_view text, float fontSize = -1,
                          std::string_view hAlign = "center", std::string_view vAlign = "center",
                          bool autoScale = true, bool kerning = true, float leading = 0, float forceLineHeight = 0,
                          float xAdvance = 0);
  std::shared_ptr<display::Sprite> createSprite(float width, float height, std::string_view text, float fontSize = -1,
                                                std::uint32_t color = 0xffffff, std::string_view hAlign = "center",
                                                std::string_view vAlign = "center", bool autoScale = true,
                                                bool kerning = true);

  float size() const { return mSize; }
  const TexturePtr& texture() const { return mTexture; }
  float lineHeight() const { return mLineHeight; }
  void lineHeight(float value) { mLineHeight = value; }
  float baseline() const { return mBaseline; }
  void baseline(float value) { mBaseline = value; }
  float offsetX() const { return mOffsetX; }
  void offsetX(float value) { mOffsetX = value; }
  float offsetY() const { return mOffsetY; }
  void offsetY(float value) { mOffsetY = value; }
  float lastFontSize() const { return mLastFontSize; }
  MaterialManager& materialManager() const { return *mMaterialManger; }

  // UTF-8 into a reused buffer (malformed bytes become U+FFFD).
  static void decodeUtf8(std::string_view text, std::u32string& out);

 protected:
  // Builds nothing yet: a subclass whose parsing hooks must run calls build()
  // from its own constructor.
  struct Deferred {};
  explicit BitmapFont(Deferred);
  void build(TexturePtr texture, std::optional<std::string_view> fontXml);
  // The reader's value of a required decimal (divided by the scale divisor);
  // XMLParseError when it is missing or not a number.
  float requiredNumber(host::engine::XmlReader& reader, std::string_view attribute) const;
  void parseFontXml(std::string_view xml);
  void setMainTexture(host::engine::Material& material) const;

  TexturePtr mTexture;
  std::map<int, std::shared_ptr<BitmapChar>> mChars;
  std::string mName = "unknown";
  float mSize = 14;
  float mLineHeight = 14;
  float mBaseline = 14;
  float mOffsetX = 0, mOffsetY = 0;
  float mScale = 1;
  float mLastFontSize = 0;
  std::unique_ptr<MaterialManager> mMaterialManger;
  std::shared_ptr<host::engine::Material> mMaterial;
};

}  // namespace lumen::text
