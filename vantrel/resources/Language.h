#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::resources {

// One parsed language file: text id -> text.
class Language {
 public:
  static constexpr const char* VERSION = "0.8";

  Language(std::string id, std::map<std::string, std::string> dict = {});
  virtual ~Language() = default;

  virtual const std::string& id() const { return _id; }
  // The text under id with every backslash-n turned into a line break (done
  // once, then kept); none when the file has no such text.
  virtual std::optional<std::string> getTranslation(const std::string& id);
  virtual const std::map<std::string, std::string>& dict() const { return _dict; }

  // Parses a language file's JSON text. Throws foundation::errors::Error on
  // another version, a text that is not an object or "translations" that is
  // not an object.
  static Language encode(std::string_view data);
  // The language written back as a language file's JSON text.
  static std::string decode(const Language& language);

  void set(const std::string& id, std::string text) { _dict[id] = std::move(text); }

 private:
  std::map<std::string, std::string> _dict;
  std::string _id;
};

}  // namespace vantrel::resources
