/*
 * Holds the current language and its code as two process-wide values and answers lookups from
 * them. init replaces both, clear empties both, and setText touches only the language. A domain
 * lookup picks the full id first and then goes through text, which falls back to the id itself.
 */
#include "vantrel/resources/T.h"

#include <utility>

#include "foundation/misc/StringUtils.h"

namespace vantrel::resources {

std::unique_ptr<Language>& T::language() {
  static std::unique_ptr<Language> current;
  return current;
}

std::optional<std::string>& T::lang() {
  static std::optional<std::string> code;
  return code;
}

void T::init(std::string_view data, const std::string& code) {
  // Parsed first, so that a refused file leaves the current language.
  auto parsed = std::make_unique<Language>(Language::encode(data));
  language() = std::move(parsed);
  lang() = code;
}

const std::optional<std::string>& T::currentLang() { return lang(); }

std::string T::text(const std::string& id, const foundation::Value& params) {
  if (!language()) return id;
  std::optional<std::string> found = language()->getTranslation(id);
  if (!found) return id;
  // Without a list the placeholders stay in the text; an empty list still goes through format.
  if (!params.isArray()) return *found;
  return misc::StringUtils::format(*found, params.asArray());
}

std::string T::domainText(const std::string& domain, const std::string& id, const foundation::Value& params) {
  std::string full = createIdForDomain(domain, id);
  // For domain "shop" and id "title", "shop_title" is tried first, then "common_title". With
  // neither present, full is still "shop_title", and that is what is shown.
  if (!existsId(full)) {
    std::string common = createIdForDomain("common", id);
    if (existsId(common)) full = std::move(common);
  }
  return text(full, params);
}

bool T::existsId(const std::string& id) { return language() && language()->dict().count(id) > 0; }

void T::setText(const std::string& fullId, std::string text) {
  if (!language()) language() = std::make_unique<Language>(std::string());
  language()->set(fullId, std::move(text));
}

void T::clear() {
  language().reset();
  lang().reset();
}

}  // namespace vantrel::resources
