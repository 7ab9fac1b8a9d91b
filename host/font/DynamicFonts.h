#pragma once
#include <memory>
#include <string>

#include "host/font/IDynamicFont.h"

namespace host::font {

// A dynamic font made from a system font name and size, through the standard
// font table (see FontTable::standard). Throws std::runtime_error when no
// font file stands for the name.
std::unique_ptr<IDynamicFont> makeDynamicFont(const std::string& systemFontName, int size);

}  // namespace host::font
