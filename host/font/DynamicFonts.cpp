/*
 * Builds the FreeType-backed font over the standard font table, exposing only the IDynamicFont
 * interface.
 */
#include "host/font/DynamicFonts.h"

#include "host/font/FreeTypeDynamicFont.h"

namespace host::font {

std::unique_ptr<IDynamicFont> makeDynamicFont(const std::string& systemFontName, int size) {
  return std::make_unique<FreeTypeDynamicFont>(systemFontName, size, FontTable::standard());
}

}  // namespace host::font
