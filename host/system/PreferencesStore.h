#pragma once
#include <cstdint>
#include <string>

namespace host::system {

// The engine's preferences store: one map from keys to a 32-bit integer, a
// 32-bit float or a text, kept in memory and written to the file
// "preferences" of the data folder when told to save. A key holds one value
// at a time; reading it as another kind gives that kind's default.
class PreferencesStore {
 public:
  PreferencesStore() = delete;

  static std::int32_t getInt(const std::string& key, std::int32_t fallback = 0);
  static float getFloat(const std::string& key, float fallback = 0.0f);
  static std::string getString(const std::string& key, const std::string& fallback = std::string());
  static void setInt(const std::string& key, std::int32_t value);
  static void setFloat(const std::string& key, float value);
  static void setString(const std::string& key, const std::string& value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static void deleteAll();
  // Writes the whole store at once (temporary file and rename). A failed
  // write keeps the previous file and is retried by the next save.
  static bool save();

  // The file the store lives in.
  static std::string filePath();
  // Tests and a new process: forget the memory, read the file again on
  // the next access.
  static void reload();
};

}  // namespace host::system
