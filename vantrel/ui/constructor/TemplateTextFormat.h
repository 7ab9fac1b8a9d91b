#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "display/text/TextStyle.h"
#include "foundation/errors/Error.h"
#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::ui::constructor {

// The text format of a text layer.
class TemplateTextFormat : public foundation::Object {
 public:
  // vertAlignOverride, when set, stands for a "_V*" suffix of the layer name.
  explicit TemplateTextFormat(const foundation::ValueMap& layer, const std::string* vertAlignOverride = nullptr);

  virtual void fromJsonObject(const foundation::ValueMap& layer, const std::string* vertAlignOverride);
  virtual std::optional<lumen::text::TextStyle> styleFromJsonObject(const foundation::Value& filter) const;

  std::string fontName;
  std::uint32_t fontColor = 0;
  int fontSize = 0;
  int letterSpacing = 0;
  int lineSpacing = 0;
  std::string textAlign;
  std::string vertAlign;
  std::optional<lumen::text::TextStyle> style;
};

// Colours as the templates write them: an integer, or its text in decimal
// or "0x" hexadecimal; text without digits gives 0.
std::uint32_t parseTemplateColor(const foundation::Value& value);

}  // namespace vantrel::ui::constructor
