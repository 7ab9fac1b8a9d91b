/*
 * Holds the current set of stone assets, starts the graphics pools from its tables, and builds the
 * names by which stone images and effects are found. Set-up runs from configure through the
 * graphics factory to factoryCallback, which prepares the friends and then fills the pools. The
 * three table getters throw here, so a subclass has to supply them before set-up can finish. Pool
 * configuration texts are expanded from placeholders into one entry per stone type or direction.
 */
#include "vantrel/graphics/StoneAssets.h"

#include <cstdint>
#include <unordered_map>

#include "display/display/Image.h"
#include "foundation/Cc.h"
#include "foundation/ValueMap.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/misc/JsonExtension.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/graphics/StoneFriendManager.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectsPool.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/loader/AssetManager.h"

namespace vantrel::graphics {

StoneAssets* StoneAssets::_instance = nullptr;

StoneAssets::StoneAssets() = default;

// Clears the shared pointer only if it still names this object, so destroying a replaced instance
// leaves its successor installed.
StoneAssets::~StoneAssets() {
  if (_instance == this) _instance = nullptr;
}

// _instance is a bare pointer and keeps nothing alive; the shared pointer goes to the singleton
// manager.
void StoneAssets::install(const std::shared_ptr<StoneAssets>& instance) {
  _instance = instance.get();
  domain::SingletonManager::getInstance()->addSingleton(instance);
}

// The object must already be owned by a shared pointer, since it hands out a share of itself. A
// second call on the installed instance does nothing.
void StoneAssets::installSelf() {
  if (_instance == this) return;
  install(sharedFromThis<StoneAssets>());
}

// An injector type: the title binds its own tables in its place.
INJECT_EXTERNAL_CLASS(StoneAssets, "com.tramlo.vantrel.graphics.StoneAssets", nullptr,
                      R"({"methods":[{"name":"installSelf","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("installSelf", &StoneAssets::installSelf);

void StoneAssets::destroy() {
  if (_instance == this) _instance = nullptr;
}

void StoneAssets::configure(FailureCallback onFailure) { populatePools(std::move(onFailure)); }

// Pools are not filled here but in factoryCallback, which the factory receives as its callback;
// onFailure is passed along to it.
void StoneAssets::populatePools(FailureCallback onFailure) {
  GraphicsFactory::init(loader::AssetManager::getByName("GFX"), GraphicsFactory::Callback(this, &StoneAssets::factoryCallback),
                        std::move(onFailure));
}

void StoneAssets::factoryCallback() {
  domain::M3Repository::getInstance()->stoneFriendManager()->initializeDefaultFriends();
  fullCacheConfigure();
}

// scorePoolConfig is asked first, so a subclass without it throws before a pool is filled. The
// flag is set last and stays unchanged if one of these steps throws.
void StoneAssets::fullCacheConfigure() {
  ScoreTextPool::warmUp(scorePoolConfig());
  pools::EffectsPool::init(poolConfig(), effectsClassMap());
  pools::ArmaturePool::init(poolConfig());
  fullCacheConfigured = true;
}

std::shared_ptr<lumen::display::Image> StoneAssets::getImage(const std::string& name) { return getImageFromAtlas(name); }

std::shared_ptr<lumen::display::Image> StoneAssets::getImageFromAtlas(const std::string& name) {
  auto texture = GraphicsFactory::getTextureByName(name);
  // A missing texture is only logged, so callers have to expect null.
  if (!texture) {
    Cc::warnch("StoneAssets", "No texture " + name + " in the graphics atlas");
    return nullptr;
  }
  auto image = std::make_shared<lumen::display::Image>(std::move(texture));
  image->alignPivot("center", "center");
  return image;
}

// Looks a name up by the identity of its parts and builds it only on the first request in each
// thread. Entries are not removed, so the returned reference holds until the thread ends. Without
// installed assets, a type "a" with effect "b" gives "a_b" and the level plays no part.
const std::string& StoneAssets::keptName(const game::StoneType* type, const game::StoneEffect* effect, int level) {
  struct Key {
    const StoneAssets* assets;
    const game::StoneType* type;
    const game::StoneEffect* effect;
    int level;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.assets);
      h = h * 0x9E3779B97F4A7C15ull ^ reinterpret_cast<std::uintptr_t>(k.type);
      h = h * 0x9E3779B97F4A7C15ull ^ reinterpret_cast<std::uintptr_t>(k.effect);
      // Going through 32 bits first keeps a negative level from filling the upper half: -1 adds
      // 0xFFFFFFFF.
      h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.level));
      // A product's low bits depend only on the low bits of its factors, so the upper bits are
      // folded down to reach the bucket choice.
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };
  // A node per name: the names stay where they are as more are added.
  thread_local std::unordered_map<Key, std::string, Hash> kept = [] {
    std::unordered_map<Key, std::string, Hash> map;
    map.reserve(256);
    return map;
  }();
  StoneAssets* assets = getInstance();
  const Key key{assets, type, effect, level};
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  std::string name = assets ? assets->getName(type, effect, level)
                            : std::string(type ? type->name() : "") +
                                  (effect ? "_" + std::string(effect->name()) : std::string());
  return kept.emplace(key, std::move(name)).first->second;
}

std::string StoneAssets::getName(const game::StoneType* type, const game::StoneEffect* effect, int level) {
  // Barriers and runes skip this branch and keep their plain name even with an effect. A type that
  // enters it gets "type_effect", and the base getEffectName ignores the level.
  if (effect && effect != game::StoneEffect::NONE && !type->barrier && !type->rune)
    return std::string(type->name()) + "_" + getEffectName(effect, level);
  // The number appears from level 2 on: level 1 gives the bare name, level 3 the name followed by
  // "3".
  if (type == game::StoneType::SWIRL && level >= 2) return std::string(type->name()) + std::to_string(level);
  return std::string(type->name());
}

std::string StoneAssets::getEffectName(const game::StoneEffect* effect, int /*level*/) {
  return std::string(effect->name());
}

bool StoneAssets::needPlay(const game::StoneType* /*type*/, const game::StoneEffect* effect) {
  return effect != nullptr && effect != game::StoneEffect::NONE;
}

std::string StoneAssets::color(const std::string& assetId, const game::StoneType* type) {
  return assetId + "_" + std::string(type->name());
}

std::string StoneAssets::direction(const std::string& assetId, const game::Direction* direction) {
  return assetId + "_" + std::string(direction->name());
}

std::shared_ptr<const pools::PoolConfig> StoneAssets::poolConfig() {
  throw foundation::errors::IllegalOperationError("Abstract method: StoneAssets.poolConfig");
}

const StoneAssets::EffectsClassMap& StoneAssets::effectsClassMap() {
  throw foundation::errors::IllegalOperationError("Abstract method: StoneAssets.effectsClassMap");
}

const StoneAssets::ScoreConfig& StoneAssets::scorePoolConfig() {
  throw foundation::errors::IllegalOperationError("Abstract method: StoneAssets.scorePoolConfig");
}

// Thirteen texts, one field each, in the text and count form that ScoreTextPool::warmUp reads.
const StoneAssets::ScoreConfig& StoneAssets::scorePoolConfigForFirstSession() {
  static const ScoreConfig table = {{"1000", 1}, {"500", 1}, {"120", 1}, {"420", 1},  {"180", 1}, {"300", 1}, {"540", 1},
                                    {"660", 1},  {"240", 1}, {"480", 1}, {"900", 1}, {"1080", 1}, {"60", 1}};
  return table;
}

namespace {
std::string replaced(std::string text, const std::string& key, std::string_view value) {
  // The search resumes after the inserted value, so a value containing the key is not replaced
  // again. "#color_a_#color" with "red" becomes "red_a_#color", then, searching from 3,
  // "red_a_red". The key must not be empty, or the loop would never end.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}
}  // namespace

void StoneAssets::appendConfig(pools::PoolConfig& poolConfig, const std::string& text) {
  const foundation::Value parsed = vantrel::misc::JsonExtension::jsonToDictionary(text);
  // A text that is not an object leaves poolConfig as it was.
  if (!parsed.isMap()) {
    Cc::errorch("StoneAssets", "A pool configuration text is no JSON object; nothing read from it");
    return;
  }
  static const std::string COLOR = "#color";
  static const std::string DIRECTION = "#direction";
  for (const auto& [key, entry] : parsed.asMap()) {
    // Colour is tested first, so a key with both placeholders is expanded by colour only and keeps
    // "#direction" in its name.
    if (key.find(COLOR) != std::string::npos) {
      for (const game::StoneType* type : game::StoneType::regularsTypes()) {
        const std::string name(type->name());
        // For a regular type named "red", the key "x_#color" is stored as "x_red". The item also
        // receives the placeholder and its value along with the unexpanded entry.
        poolConfig.set(replaced(key, COLOR, name), std::make_shared<pools::PoolConfigItem>(entry, COLOR, name));
      }
    } else if (key.find(DIRECTION) != std::string::npos) {
      for (const game::Direction* direction : game::Direction::NORMAL) {
        const std::string name(direction->name());
        poolConfig.set(replaced(key, DIRECTION, name),
                       std::make_shared<pools::PoolConfigItem>(entry, DIRECTION, name));
      }
    } else {
      poolConfig.set(key, std::make_shared<pools::PoolConfigItem>(entry));
    }
  }
}

}  // namespace vantrel::graphics
