#pragma once
#include <map>
#include <optional>
#include <string>

namespace vantrel {

// Stands in for the resource version list: the version of each named file,
// the configuration's version for the others.
class VersionsFactory {
 public:
  void setVersions(std::map<std::string, std::string> versions) { _versions = std::move(versions); }
  std::optional<std::string> listed(const std::string& path) const {
    auto it = _versions.find(path);
    if (it == _versions.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, std::string> _versions;
};

}  // namespace vantrel
