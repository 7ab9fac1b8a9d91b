/*
 * Answers questions about built-in libraries from two JSON lists held in static state. The lookups
 * call init() first, which reads both lists once; reset() drops them so that the next lookup reads
 * again. A list that cannot be used becomes an empty map, so lookups then behave as if nothing
 * were listed.
 */
#include "vantrel/loader/nativeLoaders/EmbedResourceManager.h"

#include <exception>

#include "foundation/Cc.h"
#include "foundation/misc/JsonExtension.h"
#include "host/system/BuiltinResources.h"

namespace vantrel::loader::nativeLoaders {

using foundation::Value;

Value EmbedResourceManager::_config;
Value EmbedResourceManager::_versions;
bool EmbedResourceManager::_ready = false;

namespace {

// Bad JSON or a failed read is logged, while a list that is simply absent gives the empty map
// silently.
Value readList(const std::string& name) {
  try {
    if (auto text = host::system::BuiltinResources::read(name)) {
      Value map = misc::JsonExtension::jsonToDictionary(*text);
      if (map.isMap()) return map;
      Cc::warnch("CoreResourceLoader", name, " is not a JSON object");
    }
  } catch (const std::exception& e) {
    Cc::warnch("CoreResourceLoader", name, " unreadable: ", e.what());
  }
  return Value::map();
}

}  // namespace

void EmbedResourceManager::init() {
  if (_ready) return;
  // Set before reading, so a failed read is not repeated on each lookup; only reset() allows
  // another try.
  _ready = true;
  _config = readList("Embed/embed_resources");
  _versions = readList("Embed/static_files");
}

void EmbedResourceManager::reset() {
  _ready = false;
  _config = Value();
  _versions = Value();
}

bool EmbedResourceManager::hasLib(const std::string& path) {
  init();
  return _config.has(path);
}

std::string EmbedResourceManager::getVersion(const std::string& path) {
  init();
  const Value& v = _versions[path];
  return v.isNone() ? std::string() : v.toString();
}

// A path without an object in the list counts as a file. A listed object is a file only when its
// "type" is the text "file"; any other or missing type makes it a pack.
bool EmbedResourceManager::isFile(const std::string& path) {
  init();
  const Value& member = _config[path];
  if (!member.isMap()) return true;
  const Value& type = member["type"];
  return type.isString() && type.asString() == "file";
}

std::optional<std::string> EmbedResourceManager::getResourcePath(const std::string& path) {
  init();
  const Value& member = _config[path];
  if (!member.isMap()) return std::string();
  const Value& rp = member["resource_path"];
  if (rp.isString()) return rp.asString();
  return std::nullopt;
}

Value EmbedResourceManager::getLibData(const std::string& path) {
  init();
  const Value& member = _config[path];
  return member.isMap() ? member : Value();
}

}  // namespace vantrel::loader::nativeLoaders
