#pragma once
#include <memory>
#include <string>

#include "host/font/FontTable.h"
#include "host/font/IDynamicFont.h"

namespace host::font {

// The dynamic font over FreeType. The font's name is looked up in a font
// table; its faces are tried in the table's order for every character. Glyphs
// go into one growing coverage texture: a request that does not fit doubles
// the texture (up to a limit) and repacks every character rendered so far,
// which moves their texture coordinates and sends the rebuilt notification.
// When even the largest texture cannot hold them, every glyph is dropped
// (the record list is empty while the notification runs, so listeners
// request again what they need) and the request is packed afresh.
class FreeTypeDynamicFont : public IDynamicFont {
 public:
  struct Options {
    int initialTextureSize = 256;
    int maxTextureSize = 4096;
    // Empty pixels around every glyph; the outline shader samples up to 3
    // pixels beyond a glyph box at the render size.
    int padding = 4;
  };

  // Throws std::runtime_error when the table gives no face for the name or
  // none of its files can be opened.
  FreeTypeDynamicFont(std::string name, int size, const FontTable& table, Options options);
  FreeTypeDynamicFont(std::string name, int size, const FontTable& table = FontTable::standard());
  ~FreeTypeDynamicFont() override;
  FreeTypeDynamicFont(const FreeTypeDynamicFont&) = delete;
  FreeTypeDynamicFont& operator=(const FreeTypeDynamicFont&) = delete;

  const std::string& name() const override { return _name; }
  int fontSize() const override { return _size; }
  int lineHeight() const override { return _lineHeight; }
  void requestCharacters(std::u32string_view text, int size = 0, FontStyle style = FontStyle::Normal) override;
  bool getCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0,
                        FontStyle style = FontStyle::Normal) const override;
  const std::vector<CharacterInfo>& characterInfo() const override { return _records; }
  int textureWidth() const override;
  int textureHeight() const override;
  const std::vector<std::uint8_t>& alphaPixels() const override;
  std::uint64_t textureGeneration() const override { return _generation; }

  // Forgets every glyph and shrinks the texture, as when it overflows.
  void dropGlyphs();
  // How often the texture was repacked or dropped (each sent the notification).
  int rebuildCount() const { return _rebuilds; }
  // The font files the name resolved to, in search order.
  std::vector<std::string> faceFiles() const;

 private:
  struct Impl;
  struct Glyph;

  bool placeAll(const std::vector<Glyph*>& order);
  bool repackGrowing(std::vector<Glyph*> order, bool toLimit);
  void commitRecords();

  std::string _name;
  int _size;
  int _lineHeight = 0;
  Options _options;
  std::unique_ptr<Impl> _impl;
  std::vector<CharacterInfo> _records;
  std::uint64_t _generation = 1;
  int _rebuilds = 0;
  bool _dropping = false;
};

}  // namespace host::font
