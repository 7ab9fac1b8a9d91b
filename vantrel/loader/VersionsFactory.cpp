/*
 * Keeps an optional path-to-version map and answers from it through listed(), which the other
 * lookups share; a path it does not list takes the application's version, or "" when that has
 * none.
 */
#include "vantrel/loader/VersionsFactory.h"

#include "vantrel/ApplicationConfig.h"

namespace vantrel::loader {

void VersionsFactory::setConfiguration(const foundation::Value& map) {
  if (!map.isMap()) {
    _versions.reset();
    return;
  }
  // Built aside and moved in at the end, so a conversion that throws leaves the previous manifest
  // in place.
  std::map<std::string, std::string> versions;
  for (const std::string& key : map.asMap().keys()) versions[key] = map[key].toString();
  _versions = std::move(versions);
}

std::optional<std::string> VersionsFactory::listed(const std::string& path) const {
  if (!_versions) return std::nullopt;
  auto it = _versions->find(path);
  if (it == _versions->end()) return std::nullopt;
  return it->second;
}

std::string VersionsFactory::getFileVersion(const std::string& path) const {
  if (auto v = listed(path)) return *v;
  return ApplicationConfig::getInstance()->version().value_or("");
}

bool VersionsFactory::hasStaticFile(const std::string& path) const { return listed(path).has_value(); }

void VersionsFactory::setVersions(std::map<std::string, std::string> versions) { _versions = std::move(versions); }

}  // namespace vantrel::loader
