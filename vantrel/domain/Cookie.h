#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::domain {

// A named section of the preferences store: every key is stored as the
// section id directly followed by the caller's key.
class Cookie {
 public:
  explicit Cookie(std::string pID);

  std::int32_t getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  void setInt(const std::string& key, std::int32_t value);
  void setBool(const std::string& key, bool value);
  void setFloat(const std::string& key, float value);
  // No text stores the empty text.
  void setString(const std::string& key, const std::optional<std::string>& value);
  bool has(const std::string& key) const;
  void deleteKey(const std::string& key);
  // Writes the whole store to disk now.
  void flush();
  // Every key of the store, of all sections.
  void deleteAll();

  const std::string& id() const { return _pID; }

 private:
  std::string _pID;
};

}  // namespace vantrel::domain
