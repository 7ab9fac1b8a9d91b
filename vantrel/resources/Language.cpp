/*
 * Turns a language file's JSON text into a Language and back: encode parses the text and decode
 * writes it. encode accepts only the version that decode writes. Lookups through getTranslation
 * may rewrite the stored text, so reading a language can change it.
 */
#include "vantrel/resources/Language.h"

#include <exception>
#include <utility>

#include "foundation/Value.h"
#include "foundation/ValueMap.h"
#include "foundation/errors/Error.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/StringUtils.h"

namespace vantrel::resources {

Language::Language(std::string id, std::map<std::string, std::string> dict) : _dict(std::move(dict)), _id(std::move(id)) {}

std::optional<std::string> Language::getTranslation(const std::string& id) {
  auto it = _dict.find(id);
  if (it == _dict.end()) return std::nullopt;
  std::string& text = it->second;
  // Looks for two characters, a backslash and an n, not for a real line break. The converted text
  // replaces the stored one, so dict() and decode see the converted form from then on.
  if (text.find("\\n") != std::string::npos) {
    text = vantrel::misc::StringUtils::withLineBreaks(text);
  }
  return text;
}

Language Language::encode(std::string_view data) {
  foundation::Value root;
  try {
    root = misc::JsonCodec::jsonDecode(data);
  } catch (const std::exception& e) {
    throw foundation::errors::Error(std::string("Language file is not valid JSON: ") + e.what());
  }
  if (!root.isMap()) throw foundation::errors::Error("Language file is not a JSON object");
  const std::string ver = root["ver"].toString();
  // Versions are compared as text, so only an exact "0.8" passes and a newer file is refused too.
  if (ver != VERSION)
    throw foundation::errors::Error(std::string("Language version is not supported! Current version ") + VERSION +
                                    ", loaded version " + ver);
  const foundation::Value& translations = root["translations"];
  std::map<std::string, std::string> dict;
  // Missing translations give a language without texts; only a value of another type is refused
  // below.
  if (translations.isMap()) {
    for (const auto& [key, value] : translations.asMap()) {
      // A null text is no text.
      if (!value.isNone()) dict[key] = value.isString() ? value.asString() : value.toString();
    }
  } else if (!translations.isNone()) {
    throw foundation::errors::Error("Language file: \"translations\" is not an object");
  }
  return Language(root["id"].isNone() ? std::string() : root["id"].toString(), std::move(dict));
}

std::string Language::decode(const Language& language) {
  foundation::Value translations = foundation::Value::map();
  for (const auto& [key, text] : language._dict) translations.set(key, text);
  foundation::Value root = foundation::Value::map();
  root.set("ver", std::string(VERSION));
  root.set("translations", translations);
  root.set("id", language._id);
  // A failed encoding gives empty text.
  return misc::JsonCodec::jsonEncode(root).value_or(std::string());
}

}  // namespace vantrel::resources
