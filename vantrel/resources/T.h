#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Value.h"
#include "vantrel/resources/Language.h"

namespace vantrel::resources {

class DomainTranslator;

// Texts in the player's language, by domain and id. One language at a time;
// until the first language file has loaded every lookup shows its id.
class T {
 public:
  static constexpr const char* LANG_CHANGED = "lang_changed";

  T() = delete;

  // Parses a language file and makes it the current language under the code
  // lang. Throws foundation::errors::Error on a bad file; the current
  // language then stays as it was.
  static void init(std::string_view data, const std::string& lang);
  // The code of the loaded language; none before the first.
  static const std::optional<std::string>& currentLang();

  // The text of id with each "$" + digit filled in order of appearance from
  // params (a list of texts) when params is a list; id itself when missing.
  static std::string text(const std::string& id, const foundation::Value& params = foundation::Value());
  // The text of domain + "_" + id, else of "common_" + id.
  static std::string domainText(const std::string& domain, const std::string& id,
                                const foundation::Value& params = foundation::Value());
  static bool existsId(const std::string& id);
  static std::string createIdForDomain(const std::string& domain, const std::string& id) { return domain + "_" + id; }
  static DomainTranslator host(const std::string& domain);

  // For tests and tools: sets one text, starting an empty language when none
  // is loaded (currentLang stays as it is).
  static void setText(const std::string& fullId, std::string text);
  // Back to no language at all.
  static void clear();

 private:
  static std::unique_ptr<Language>& language();
  static std::optional<std::string>& lang();
};

// A lookup bound to one domain.
class DomainTranslator {
 public:
  explicit DomainTranslator(std::string domain) : _domain(std::move(domain)) {}
  virtual ~DomainTranslator() = default;
  virtual std::string text(const std::string& id) const { return T::domainText(_domain, id); }

 private:
  std::string _domain;
};

inline DomainTranslator T::host(const std::string& domain) { return DomainTranslator(domain); }

}  // namespace vantrel::resources
