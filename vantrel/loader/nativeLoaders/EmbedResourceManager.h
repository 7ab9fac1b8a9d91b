#pragma once
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace vantrel::loader::nativeLoaders {

// The lists of what ships with the application: "Embed/embed_resources"
// (library path -> how its built-in resources are named) and
// "Embed/static_files" (library path -> version of the built-in copy). Read
// once, on first use; a list that is missing or not a JSON object is empty.
class EmbedResourceManager {
 public:
  EmbedResourceManager() = delete;

  static bool hasLib(const std::string& path);
  static std::string getVersion(const std::string& path);
  static bool isFile(const std::string& path);
  // "resource_path" when it is a text, none when it is another value; "" when
  // the member is missing or not an object.
  static std::optional<std::string> getResourcePath(const std::string& path);
  // The member object, or none.
  static foundation::Value getLibData(const std::string& path);

  // Tests: read the lists again on next use.
  static void reset();

 private:
  static void init();

  static foundation::Value _config;
  static foundation::Value _versions;
  static bool _ready;
};

}  // namespace vantrel::loader::nativeLoaders
