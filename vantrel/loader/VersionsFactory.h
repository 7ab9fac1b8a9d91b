#pragma once
#include <map>
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace vantrel::loader {

// The file version manifest: the current version of each listed file; files
// it does not list take the configuration's version. Versions are texts and
// only ever compared for equality.
class VersionsFactory {
 public:
  // Replaces the manifest; anything but a map leaves no manifest set.
  void setConfiguration(const foundation::Value& map);
  // The manifest's value as text (a number through its text form), else the
  // configuration's version.
  std::string getFileVersion(const std::string& path) const;
  bool hasStaticFile(const std::string& path) const;

  // The manifest's value alone, none when it does not list the path.
  std::optional<std::string> listed(const std::string& path) const;
  void setVersions(std::map<std::string, std::string> versions);

 private:
  std::optional<std::map<std::string, std::string>> _versions;
};

}  // namespace vantrel::loader
