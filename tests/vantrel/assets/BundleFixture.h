#pragma once
// Small bundles made in the test, a log that keeps its lines, and a bundle
// that hands its images out only when the test says so.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Cc.h"
#include "foundation/ILogSink.h"
#include "foundation/Value.h"
#include "host/engine/Png.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"

namespace assettest {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline std::string zipBytes(const Entries& entries) {
  vantrel::location::LevelBundleWriter writer("");
  for (const auto& [name, body] : entries) writer.addEntry(name, body);
  return writer.bytes();
}

inline std::string png(int width = 4, int height = 4) {
  host::engine::Png::Image image{width, height, std::vector<std::uint8_t>(width * height * 4, 200)};
  const auto bytes = host::engine::Png::encode(image);
  return std::string(bytes.begin(), bytes.end());
}

// An atlas description with one 2 x 2 region per name.
inline std::string atlasXml(std::initializer_list<const char*> names) {
  std::string xml = "<TextureAtlas imagePath=\"atlas.png\">";
  for (const char* name : names)
    xml += std::string("<SubTexture name=\"") + name + "\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>";
  return xml + "</TextureAtlas>";
}

class Lines : public foundation::ILogSink {
 public:
  void handleCcLog(std::optional<std::string_view> channel, const foundation::ValueArray& values) override {
    std::string line(channel.value_or(""));
    line += ":";
    for (const foundation::Value& v : values) line += v.toString();
    lines.push_back(line);
  }
  std::string getLogContent() override { return {}; }
  std::optional<std::vector<std::uint8_t>> getZippedLogs(bool, bool) override { return std::nullopt; }
  bool has(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// A zip bundle that counts its disposals and can hold its images back
// until release() is called, as a bundle that decodes them later would.
class TestBundle : public vantrel::loader::ZipAssetWrapper {
 public:
  explicit TestBundle(const Entries& entries, bool deferred = false)
      : ZipAssetWrapper(zipBytes(entries)), _deferred(deferred) {}

  void dispose() override {
    ++disposals;
    ZipAssetWrapper::dispose();
  }
  void getBitmapData(std::string_view path, const BitmapCallback& callback) const override {
    if (!_deferred) return ZipAssetWrapper::getBitmapData(path, callback);
    std::string name(path);
    _pending->push_back([this, name, callback] { ZipAssetWrapper::getBitmapData(name, callback); });
  }
  // Delivers the images held back so far, in request order.
  void release() {
    auto pending = std::move(*_pending);
    _pending->clear();
    for (auto& deliver : pending) deliver();
  }
  std::size_t pending() const { return _pending->size(); }

  int disposals = 0;

 private:
  bool _deferred;
  std::shared_ptr<std::vector<std::function<void()>>> _pending = std::make_shared<std::vector<std::function<void()>>>();
};

// Every test starts and ends with an empty registry and a captured log.
class RegistryTest {
 public:
  RegistryTest() {
    vantrel::loader::AssetManager::reset();
    Cc::setLogSink(&log);
  }
  ~RegistryTest() {
    Cc::setLogSink(nullptr);
    vantrel::loader::AssetManager::reset();
  }
  Lines log;
};

}  // namespace assettest
