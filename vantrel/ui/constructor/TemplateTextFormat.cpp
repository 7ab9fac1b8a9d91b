/*
 * Reads a text layer's font, colour, spacing, alignment and optional shadow or glow from its JSON.
 * Text and number keys use the strict readers that throw on a wrong kind, while colours and filter
 * values are lenient and fall back to 0 or to no style. The finished format goes through the
 * bitmap font manager when there is one.
 */
#include "vantrel/ui/constructor/TemplateTextFormat.h"

#include <cmath>
#include <cstdlib>

#include "foundation/ValueMap.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/constructor/TemplateLayer.h"

namespace vantrel::ui::constructor {

std::uint32_t parseTemplateColor(const foundation::Value& value) {
  if (value.isNumber()) {
    const double n = value.asNumber();
    if (!std::isfinite(n)) return 0;
    // The step through a signed integer makes negative numbers wrap: -1 becomes 4294967295.
    // Converting a negative double straight to an unsigned type is undefined, and fmod keeps the
    // value in range first.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(n, 4294967296.0)));
  }
  if (!value.isString()) return 0;
  const std::string& text = value.asString();
  const char* begin = text.c_str();
  char* end = nullptr;
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  // Reading stops at the first character that is not a digit of the base, so "12ab" gives 12 and a
  // bare "0x" gives 0.
  const unsigned long long n = hex ? std::strtoull(begin + 2, &end, 16) : std::strtoull(begin, &end, 10);
  return static_cast<std::uint32_t>(n);
}

namespace {
// Filter numbers go through their text form: "2" and 2 read the same.
float filterNumber(const foundation::Value& filter, const char* key) {
  const double n = filter[key].toNumber(0);
  return std::isfinite(n) ? static_cast<float>(n) : 0.0f;
}
}  // namespace

TemplateTextFormat::TemplateTextFormat(const foundation::ValueMap& layer, const std::string* vertAlignOverride) {
  fromJsonObject(layer, vertAlignOverride);
}

void TemplateTextFormat::fromJsonObject(const foundation::ValueMap& layer, const std::string* vertAlignOverride) {
  fontName = templateText(layer, "fontFace").value_or("");
  if (const foundation::Value* color = layer.find("fontColor")) fontColor = parseTemplateColor(*color);
  fontSize = static_cast<int>(templateNumber(layer, "fontSize", 0));
  letterSpacing = static_cast<int>(templateNumber(layer, "letterSpacing", 0));
  lineSpacing = static_cast<int>(templateNumber(layer, "lineSpacing", 0));
  textAlign = templateText(layer, "align").value_or("");
  // The suffix of the layer name beats the "vertAlign" key, which in turn defaults to "center".
  if (vertAlignOverride)
    vertAlign = *vertAlignOverride;
  else
    vertAlign = templateText(layer, "vertAlign").value_or("center");
  if (const foundation::Value* filters = layer.find("filters"); filters && !filters->isNone()) {
    if (!filters->isArray()) throw foundation::errors::Error("Template value of wrong kind: filters");
    // Only the first filter is used; later ones are not looked at.
    if (!filters->asArray().empty()) style = styleFromJsonObject(filters->asArray().front());
  }
  // Must stay last, so that the manager gets a format with all its fields read.
  if (BitmapFontsManager* fonts = BitmapFontsManager::getInstance()) fonts->convertToGameFont(*this);
}

std::optional<lumen::text::TextStyle> TemplateTextFormat::styleFromJsonObject(const foundation::Value& filter) const {
  if (!filter.isMap()) return std::nullopt;
  const std::string type = filter["type"].isString() ? filter["type"].asString() : std::string();
  // Other filter types give no style instead of an error, so the text is simply shown plain.
  if (type != lumen::text::TextStyle::STYLE_SHADOW && type != lumen::text::TextStyle::STYLE_GLOW) return std::nullopt;
  lumen::text::TextStyle result;
  result.type = type;
  result.color = parseTemplateColor(filter["color"]);
  result.blur = filterNumber(filter, "blurX");
  result.strength = filterNumber(filter, "strength");
  if (type == lumen::text::TextStyle::STYLE_SHADOW) {
    const float angle = filterNumber(filter, "angle");
    const float distance = filterNumber(filter, "distance");
    // Turns angle and distance into an offset. The angle is taken in radians: angle 0 with
    // distance 4 gives x 4 and y 0.
    result.x = distance * std::cos(angle);
    result.y = distance * std::sin(angle);
  }
  return result;
}

}  // namespace vantrel::ui::constructor
