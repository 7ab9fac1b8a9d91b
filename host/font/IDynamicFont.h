#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Callback.h"
#include "host/font/CharacterInfo.h"
#include "host/font/FontStyle.h"

namespace host::font {

// A font the engine renders at run time from an installed font into a glyph
// texture of its own. Characters must be requested before their records can
// be read. The engine may repack its texture at any request (the texture
// coordinates of every character then change) or drop all its glyphs; both
// are announced through the rebuilt notification, possibly from inside the
// request that caused them.
class IDynamicFont {
 public:
  using RebuiltListener = foundation::Callback<void(IDynamicFont&)>;

  virtual ~IDynamicFont() = default;

  virtual const std::string& name() const = 0;
  // The size the font was made at; a size of 0 in the calls below means it.
  virtual int fontSize() const = 0;
  // Distance between baselines at the font's size, whole pixels.
  virtual int lineHeight() const = 0;

  // Renders every character of the text that is not there yet, in one batch.
  virtual void requestCharacters(std::u32string_view text, int size = 0, FontStyle style = FontStyle::Normal) = 0;
  // The record of a requested character; false when it was not requested
  // (or was dropped since) or no face of the font has it.
  virtual bool getCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0,
                                FontStyle style = FontStyle::Normal) const = 0;
  // Every rendered character, in the order they were rendered; empty after
  // the engine dropped its glyphs.
  virtual const std::vector<CharacterInfo>& characterInfo() const = 0;

  // The glyph texture: one coverage byte per pixel, first row on top.
  virtual int textureWidth() const = 0;
  virtual int textureHeight() const = 0;
  virtual const std::vector<std::uint8_t>& alphaPixels() const = 0;
  // The same as white RGBA with the coverage in alpha (4 bytes per pixel).
  void copyRgbaPixels(std::vector<std::uint8_t>& out) const;
  // Changes whenever the texture's pixels or size change.
  virtual std::uint64_t textureGeneration() const = 0;

  // The notification that some dynamic font rebuilt its glyph texture. A
  // listener added twice is called once; listeners may add or remove
  // listeners and request characters while they are called, but must not
  // destroy the font that notifies.
  static void addRebuiltListener(const RebuiltListener& listener);
  static void removeRebuiltListener(const RebuiltListener& listener);
  static std::size_t rebuiltListenerCount();

 protected:
  void notifyRebuilt();
};

}  // namespace host::font
