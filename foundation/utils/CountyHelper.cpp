/*
 * Looks language and country codes up in two fixed tables, taking the device and shown languages
 * from callbacks that the setters replace. The callbacks are asked again on each query, so a
 * language change shows at once.
 */
#include "foundation/utils/CountyHelper.h"

#include <algorithm>
#include <array>

namespace vantrel::utils {

namespace {

constexpr std::array<std::string_view, 11> kLanguages = {"az", "hy", "be", "ka", "kk", "ky",
                                                         "ru", "tg", "tk", "uz", "uk"};
// Not a one-to-one match with the languages: "MD" has no language entry of its own.
constexpr std::array<std::string_view, 12> kCountryCodes = {"AZ", "AM", "BY", "GE", "KZ", "KG",
                                                            "MD", "RU", "TM", "TJ", "UZ", "UA"};

// A function-local static exists from the first call on, so a source can be installed even during
// static initialization.
CountyHelper::LangSource& deviceLang() {
  static CountyHelper::LangSource source;
  return source;
}

CountyHelper::LangSource& currentLang() {
  static CountyHelper::LangSource source;
  return source;
}

}  // namespace

bool CountyHelper::isSNGLanguage(std::string_view lang) {
  return std::find(kLanguages.begin(), kLanguages.end(), lang) != kLanguages.end();
}

bool CountyHelper::isSNGCountryCode(std::string_view code) {
  return std::find(kCountryCodes.begin(), kCountryCodes.end(), code) != kCountryCodes.end();
}

bool CountyHelper::isSNGCountry(std::string_view code) {
  // The fallback "en" is not in the table, so without a source the country code decides.
  bool byLanguage = isSNGLanguage(deviceLang() ? deviceLang()() : std::string("en"));
  if (code.empty() || byLanguage) return byLanguage;
  return isSNGCountryCode(code);
}

bool CountyHelper::isCurrentSNGLanguage() {
  return currentLang() && isSNGLanguage(currentLang()());
}

void CountyHelper::setDeviceLangSource(LangSource source) { deviceLang() = std::move(source); }

void CountyHelper::setCurrentLangSource(LangSource source) { currentLang() = std::move(source); }

}  // namespace vantrel::utils
