#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::ui {
namespace constructor {
class TemplateTextFormat;
}

// One bitmap font of the game and the template font face it answers for.
class BitmapFontConfig : public foundation::Object {
 public:
  BitmapFontConfig(std::string fontName, std::string nativeFontName, int size)
      : fontName(std::move(fontName)), nativeFontName(std::move(nativeFontName)), size(size) {}

  // 100 for the same face, plus 100 less a point per size step smaller and
  // half a point per step larger.
  virtual int getScore(const constructor::TemplateTextFormat& format) const;

  std::string fontName;
  std::string nativeFontName;
  int size = 0;
};

}  // namespace vantrel::ui
