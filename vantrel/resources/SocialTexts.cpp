/*
 * Fetches a text of the social domain and adapts it to the network in use. The network code is one
 * process-wide value, empty until setNetwork is called. getText reads it on each call, so a change
 * takes effect with the next text.
 */
#include "vantrel/resources/SocialTexts.h"

#include <utility>

#include "foundation/misc/StringUtils.h"
#include "vantrel/resources/T.h"

namespace vantrel::resources {

namespace {
std::string& networkCode() {
  static std::string code;
  return code;
}

// Removes every "&#" + digits + ";".
std::string withoutCharacterReferences(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "&#") == 0) {
      std::size_t end = i + 2;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      // Needs at least one digit and the closing semicolon: "a&#9829;b" becomes "ab", while "&#;"
      // and "&#x41;" are copied unchanged.
      if (end > i + 2 && end < text.size() && text[end] == ';') {
        i = end + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}
}  // namespace

void SocialTexts::setNetwork(std::string code) { networkCode() = std::move(code); }
const std::string& SocialTexts::network() { return networkCode(); }

std::string SocialTexts::getText(const std::string& id, const foundation::Value& params) {
  std::string text = T::domainText(TRANSLATION_DOMAIN, id);
  // Runs before the placeholders are filled, so references inside params are kept.
  if (network() != "VK") text = withoutCharacterReferences(text);
  return misc::StringUtils::format(text, params.isArray() ? params.asArray() : foundation::ValueArray{});
}

}  // namespace vantrel::resources
