// The map's views on the headless engine: the demo pack's "COMMON" clips
// (the level labels), location bundles written by the test or taken from
// the demo pack, and a demo player.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "display/support/LumenScene.h"
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "host/engine/Png.h"
#include "pollek/location/PollekLocation.h"
#include "pollek/location/factory/PollekLocationFactory.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/location/factory/LocationFactory.h"
#include "vantrel/lumen/location/LocationUI.h"

namespace maptest {

namespace fs = std::filesystem;
using foundation::Value;

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string json(const Value& v) { return *vantrel::misc::JsonCodec::jsonEncode(v); }

inline Value sprite(const std::string& name, float x, float y) {
  return Value::map({{"type", Value("sprite")}, {"instanceName", Value(name)}, {"x", Value(x)}, {"y", Value(y)}});
}

// A zip with "ui.json" (unless none) and a plain "back.png" of the size.
inline std::string bundleBytes(const std::string* uiJson, int backW = 0, int backH = 0) {
  vantrel::location::LevelBundleWriter zip("");
  if (uiJson) zip.addEntry("ui.json", *uiJson);
  if (backW > 0) {
    host::engine::Png::Image image{backW, backH, std::vector<std::uint8_t>(static_cast<std::size_t>(backW) * backH * 4, 200)};
    const auto png = host::engine::Png::encode(image);
    zip.addEntry("back.png", std::string(png.begin(), png.end()));
  }
  return zip.bytes();
}

// The title's factory with every location on its own: these maps show the
// demo pack's single-location bundles (the title's groups of three have
// tests of their own).
class OneLocationFactory : public pollek::location::factory::PollekLocationFactory {
 public:
  LocationGroup getLocationGroupForLocationId(std::int32_t id) override {
    return {vantrel::location::LocationManager::getLocationById(id)};
  }
};

struct MapScene : ::testing::Test {
  displaytest::LumenScene scene;
  vantrel::domain::M3Repository* repository = nullptr;

  void SetUp() override {
    repository = vantrel::domain::M3Repository::getInstance();
    repository->stageWidth(640);
    repository->stageHeight(960);
    repository->levelResult().clean();
    vantrel::location::LocationManager::parseLocations(Value::array({
        Value::map({{"location", Value(1)}, {"levelBegin", Value(1)}, {"levelEnd", Value(8)}, {"exist", Value(true)}}),
        Value::map({{"location", Value(2)}, {"levelBegin", Value(9)}, {"levelEnd", Value(12)}, {"exist", Value(true)}}),
        Value::map({{"location", Value(1001)}, {"levelBegin", Value(100001)}, {"levelEnd", Value(100003)},
                    {"exist", Value(true)}, {"isBonus", Value(true)}}),
    }));
    load("COMMON", readFile(fs::path(M3_TEST_CONTENT_DIR) / "lumenLibs" / "common.zip"));
  }
  void TearDown() override {
    vantrel::loader::AssetManager::reset();
    repository->levelResult().clean();
  }

  // Registers the bundle and runs frames until its textures are in.
  std::shared_ptr<vantrel::loader::AssetsLibrary> load(const std::string& name, std::string bytes) {
    auto library = vantrel::loader::AssetManager::addAssetsFromAsset(
        name, std::make_shared<vantrel::loader::ZipAssetWrapper>(std::move(bytes)));
    for (int i = 0; i < 20 && library && !library->isReady(); ++i) scene.frame();
    return library;
  }
  std::shared_ptr<vantrel::loader::AssetsLibrary> demoBundle(int id) {
    const std::string path = "lumenLocations/location" + std::to_string(id) + "/location" + std::to_string(id) + ".zip";
    return load(path, readFile(fs::path(M3_TEST_CONTENT_DIR) / path));
  }

  // The player: levels with their stars (completed when stars > 0 or
  // `completed`), the locations opened.
  void player(const Value& levels, const Value& locations = Value::array({Value::map({{"location", Value(1)}})})) {
    auto* user = repository->user();
    user->parse(Value::map({{"levels", levels}, {"locations", locations}}));
  }
  static Value level(int n, int stars, bool completed = true) {
    return Value::map({{"level", Value(n)}, {"star", Value(stars)}, {"completed", Value(completed ? 1 : 0)}});
  }

  std::shared_ptr<pollek::location::PollekLocation> view(const std::shared_ptr<vantrel::loader::AssetsLibrary>& graphics,
                                                         std::vector<int> ids = {1}) {
    vantrel::location::factory::LocationFactory::LocationGroup group;
    for (int id : ids) group.push_back(vantrel::location::LocationManager::getLocationById(id));
    auto v = std::make_shared<pollek::location::PollekLocation>(graphics, nullptr, group, nullptr);
    v->init();
    return v;
  }
};

}  // namespace maptest
