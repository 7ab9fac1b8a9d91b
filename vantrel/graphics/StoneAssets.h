#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "vantrel/domain/ISingleton.h"

namespace lumen::display {
class Image;
}
namespace vantrel::game {
class Direction;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::graphics::pools {
class PoolConfig;
}

namespace vantrel::graphics {

// The asset ids of the board: fixed armature and effect ids, the rules that
// compose a stone's armature id, atlas images, and the start-up step that
// fills the graphic pools. The title supplies the configuration tables.
class StoneAssets : public foundation::Object, public domain::ISingleton {
 public:
  using ScoreConfig = std::vector<std::pair<std::string, int>>;
  // Effect id → effect class name.
  using EffectsClassMap = std::map<std::string, std::string>;
  using FailureCallback = foundation::Callback<void(const std::string&)>;

  static constexpr int MAX_PHOTO_COUNT = 10;
  // The ids ending in "Lvl" or "_" are prefixes their users complete.
  static constexpr const char* STONE_BLINK = "effectStoneBlink";
  static constexpr const char* LINE_EXPLOSION = "lineExplosion";
  static constexpr const char* BOMB_EXPLOSION = "bombExplosion";
  static constexpr const char* SUPER_BOMB_EXPLOSION = "superBombExplosion";
  static constexpr const char* ICE_CREAM_STONE = "iceCreamStone";
  static constexpr const char* ICE_CREAM_IDLE = "iceCreamStoneIdle";
  static constexpr const char* ICE_CREAM_CHEST = "ice_cream_chest";
  static constexpr const char* ICE_CREAM_ROLL = "iceCreamStoneRoll";
  static constexpr const char* ICE_CREAM_ROLL_SCALE = "iceCreamStoneRollScale";
  static constexpr const char* ICE_CREAM_ROLL_SMALL = "iceCreamStoneRollSmall";
  static constexpr const char* SUPER_GEM_EXPLOSION = "superGemExplosion";
  static constexpr const char* DOUBLE_SUPER_GEM_EXPLOSION = "doubleSuperGemExplosion";
  static constexpr const char* JEWEL_EXPLOSION = "jewelExplosion";
  static constexpr const char* ICE_EXPLOSION = "iceExplosion";
  static constexpr const char* PUDDLE_DESTROY_1 = "puddleDestroy_1";
  static constexpr const char* BOOSTER_PAW_ANIMATION = "BoosterPawAnimation";
  static constexpr const char* BOOSTER_EXCALIBUR_ANIMATION = "boosterExcaliburAnimation";
  static constexpr const char* BOOSTER_GHOST_ANIMATION = "boosterGhostAnimation";
  static constexpr const char* BOOSTER_WAND_ANIMATION = "longCatMagic";
  static constexpr const char* STONE_SELECTED_GRAPHICS = "stoneSelection";
  static constexpr const char* BOOSTER_SELECTED_GRAPHICS = "boosterAim";
  static constexpr const char* IDLE_GRAPHIC = "superStoneIdle";
  static constexpr const char* EXPLOSION_GRAPHIC = "SuperGemDestroy";
  static constexpr const char* BONUS_GRAPHICS = "effectMagicIdle";
  static constexpr const char* STONE_SUPER_LEAF = "stoneSuperLeaf";
  static constexpr const char* STONE_SUPER_FLASH = "stoneSuperFlash_";
  static constexpr const char* SUPER_STONES_EFFECT = "superstonesEffect";
  static constexpr const char* SWIPE_SELECTION_EFFECT = "swipe_effect_selection";
  static constexpr const char* NET_EXPLOSION_1 = "netExplosionLvl1";
  static constexpr const char* NET_EXPLOSION_2 = "netExplosionLvl2";
  static constexpr const char* RUNE_ARROW = "rune_anim";
  static constexpr const char* GRAVITY_TIP = "gravityTip";
  static constexpr const char* ICE_CREAM_TIP = "iceCreamTip";
  static constexpr const char* TELEPORT_IN_BACK = "teleportDownBack";
  static constexpr const char* TELEPORT_OUT_BACK = "teleportUpBack";
  static constexpr const char* TELEPORT_IN_FRONT = "teleportDownFront";
  static constexpr const char* TELEPORT_OUT_FRONT = "teleportUpFront";
  static constexpr const char* AMBER_EXPLOSION_1 = "iceCubeDestroyLvl1";
  static constexpr const char* AMBER_EXPLOSION_2 = "iceCubeDestroyLvl2";
  static constexpr const char* AMBER_EXPLOSION_3 = "iceCubeDestroyLvl3";
  static constexpr const char* AMBER_EXPLOSION_4 = "iceCubeDestroyLvl4";
  static constexpr const char* AMBER_EXPLOSION_5 = "iceCubeDestroyLvl5";
  static constexpr const char* AMBER_EXPLOSION_6 = "iceCubeDestroyLvl6";
  static constexpr const char* SWIPE_TIP = "swipeTip";
  static constexpr const char* POSTER_COLLECT = "posterCollect";
  static constexpr const char* POSTER_COLLECT_ROTATED = "posterCollectRotated";
  static constexpr const char* SAND_EXPLOSION = "sandDestroyLvl";
  static constexpr const char* SAND_CREATE = "sandCreateLvl";
  static constexpr const char* ROCKET_EXPLOSION = "rocketExplosion";
  static constexpr const char* INK_SPOT = "inkSpot";
  static constexpr const char* INK_DESTROY = "inkDestroy";
  static constexpr const char* INK_ELEMENT_DESTROY = "inkElementDestroyLvl";
  static constexpr const char* INK_ELEMENT_MARK_DESTROY = "inkElementMarkDestroy";
  static constexpr const char* INK_ELEMENT_CRAFT_DESTROY = "inkElementCraftDestroy";
  static constexpr const char* INK_CREATE_FROM_SPOT = "inkCreate";
  static constexpr const char* INK_ELEMENT_CREATE = "inkElementCreateLvl";
  static constexpr const char* INK_ELEMENT_MARK_CREATE = "inkElementMarkCreate";
  static constexpr const char* INK_ELEMENT_CRAFT_CREATE = "inkElementCraftCreate";
  static constexpr const char* MARK_IN_CHEST = "markInChest";
  static constexpr const char* STONE_MASK_FLY = "stoneMaskFly";
  static constexpr const char* CLIMB_OUT_IDLE = "climb_out_idle";
  static constexpr const char* CLIMB_OUT_DESTROY = "climb_out_destroy";
  static constexpr const char* CLINCH_NAME = "clinch_";
  static constexpr const char* ROAD_NAME = "road";
  static constexpr const char* COLOR_CELL = "colorCell";
  static constexpr const char* COLOR_CELL_EXPLOSION = "colorCellExplosion";
  static constexpr const char* RUPOR_WAVE = "ruporWave";
  static constexpr const char* FLOWER_EFFECT_CHEST = "flower_effect_chest";
  static constexpr const char* BOOSTER_LOLLIPOP_ANIMATION = "BoosterLollipopAnimation";
  static constexpr const char* ICECREAM_SUPER_ANIMATION = "iceCreamStoneDouble";
  static constexpr const char* BOOSTER_SWAP_SELECTED = "SwapSelected";
  static constexpr const char* BOOSTER_BOOSTER_SWAP = "BoosterSwap";
  static constexpr const char* BOOSTER_BOOSTER_EXCALIBUR = "BoosterExcalibur";
  static constexpr const char* BOOSTER_BOOSTER_WAND = "BoosterWand";
  static constexpr const char* BOOSTER_LOLLIPOP = "boosterLollipop_";
  static constexpr const char* BOOSTERS_START = "BoostersStart";
  static constexpr const char* FIELD_GLOW_PARTICLE = "field_glow_particle";

  // Makes the instance and registers it with the singleton manager.
  template <class T = StoneAssets>
  static std::shared_ptr<T> create() {
    auto instance = std::make_shared<T>();
    install(instance);
    return instance;
  }
  static StoneAssets* getInstance() { return _instance; }
  // The installed table's getName (kind and effect names joined when there
  // is none), built once per table, kind, effect and level: effects name
  // their clips at every flight and child, and most names are longer than a
  // string holds in place. The names stay where they are as more are added.
  static const std::string& keptName(const game::StoneType* type, const game::StoneEffect* effect, int level);

  StoneAssets();
  ~StoneAssets() override;

  // --- in slot order ---
  void destroy() override;
  // The graphics factory waits for the "GFX" library, then factoryCallback
  // runs. onFailure hears when the library never comes.
  virtual void populatePools(FailureCallback onFailure = FailureCallback());
  virtual void factoryCallback();
  // Score texts, the effects pool's and the armature pool's queues;
  // fullCacheConfigured after.
  virtual void fullCacheConfigure();
  virtual void configure(FailureCallback onFailure = FailureCallback());
  // None (logged) when the atlas lacks the name.
  virtual std::shared_ptr<lumen::display::Image> getImage(const std::string& name);
  virtual std::shared_ptr<lumen::display::Image> getImageFromAtlas(const std::string& name);
  virtual std::string getName(const game::StoneType* type, const game::StoneEffect* effect, int level);
  virtual std::string getEffectName(const game::StoneEffect* effect, int level);
  virtual bool needPlay(const game::StoneType* type, const game::StoneEffect* effect);
  virtual std::string color(const std::string& assetId, const game::StoneType* type);
  virtual std::string direction(const std::string& assetId, const game::Direction* direction);
  // The three tables throw foundation::errors::IllegalOperationError here.
  virtual std::shared_ptr<const pools::PoolConfig> poolConfig();
  virtual const EffectsClassMap& effectsClassMap();
  virtual const ScoreConfig& scorePoolConfig();
  virtual const ScoreConfig& scorePoolConfigForFirstSession();
  // Reads one configuration text into the map: "#color" keys become one id
  // per regular colour, "#direction" keys one per direction (colour wins
  // when both are there). Text that is no JSON object adds nothing, logged;
  // a bad "type" throws "Wrong armature type <type>".
  virtual void appendConfig(pools::PoolConfig& poolConfig, const std::string& text);

  bool fullCacheConfigured = false;

  // An instance the injector built becomes the engine's one, as `create` makes it.
  void installSelf();

 private:
  static void install(const std::shared_ptr<StoneAssets>& instance);
  static StoneAssets* _instance;
};

}  // namespace vantrel::graphics
