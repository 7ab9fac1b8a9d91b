#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace vantrel::utils {

// Whether the player belongs to the CIS region, by language or country code
// (exact, case-sensitive codes).
class CountyHelper {
 public:
  // Gives a language code; an empty text means no language.
  using LangSource = std::function<std::string()>;

  CountyHelper() = default;

  static bool isSNGLanguage(std::string_view lang);
  static bool isSNGCountryCode(std::string_view code);
  // The device language decides first; the code (empty: none) only when the
  // device language is not a CIS one.
  static bool isSNGCountry(std::string_view code = {});
  // The language the game currently shows.
  static bool isCurrentSNGLanguage();

  // The device and the shown language come from layers above the foundation,
  // which install their sources at start-up. Until then the device answers
  // "en" and no language is shown. An empty source restores the default.
  static void setDeviceLangSource(LangSource source);
  static void setCurrentLangSource(LangSource source);
};

}  // namespace vantrel::utils
