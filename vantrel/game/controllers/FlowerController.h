#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/StoneType.h"

namespace foundation::events {
class IEventDispatcher;
}
namespace vantrel::game {
class Exploder;
class Explosion;
class ExplosionEffect;
class GameField;
class GameStone;
class LevelCounter;
class StoneType;
}  // namespace vantrel::game
namespace vantrel::game::generators {
class GeneratorContainer;
}
namespace vantrel::game::selector {
class FLOWER_STONES;
}
namespace vantrel::game::timeline {
class GameTimeline;
}

namespace vantrel::game::controllers {

class ActiveFlowerCount;

// Flowers: stones whose petals are colour slots. An explosion of a stone of
// a petal's kind next to the flower removes that petal (and a level of the
// flower); every removal counts towards the flower goal. Not a cycle
// mechanic: the builder, the explosion action, the board's mechanics update,
// the board view and the generator's ease call it.
class FlowerController : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using FlowerCounts = std::vector<std::shared_ptr<ActiveFlowerCount>>;

  // A child of such an explosion removes a petal whatever its colour.
  static bool isRemoveEffect(const ExplosionEffect* effect);
  // The grandparent of such an explosion also counts as a source.
  static bool isParentParentEffect(const ExplosionEffect* effect);
  static selector::FLOWER_STONES* flowerSelector();

  FlowerController();
  ~FlowerController() override;

  // Gives the level's "regular_any" petals concrete colours that differ from
  // each other and from the flower's fixed petals as far as the generator's
  // common colours allow.
  virtual void setupSource();
  // A flower a chest or a boss just put on the board gets one petal per
  // level: RANDOM when random, else the kind of a new shuffle stone.
  virtual void updateSpawnFlower(GameStone& stone, bool random);
  // Shows the creation of flowers that came into view.
  virtual void updateCrateFlowers(bool forceVisible);
  // May the explosion hit its stone? False when it reaches a flower whose
  // open petals its sources do not fit.
  virtual bool availableExplode(Explosion& explosion);
  // Counts one pending petal of an exploded flower.
  virtual void update(Explosion& explosion);
  // The kind availableExplode and update look at: the exploder skips the
  // calls for another.
  static bool updates(const StoneType* kind) { return kind == StoneType::FLOWER; }
  // The petal kinds still open on the flowers of the active area, with their
  // counts, in the order first met. The list is the controller's own and is
  // rebuilt by the next call; after the first call it allocates nothing
  // unless the board holds more kinds than before.
  virtual FlowerCounts& activeFlowerTypes();
  virtual bool removeFlowerColor(GameStone& gameStone, GameStone& flowerStone, bool test = false);
  virtual bool setRemovedIndex(int index, GameStone& flowerStone, GameStone& gameStone, bool test);
  virtual bool availableFlower(const GameStone& stone) const;

  // The lowest open petal that accepts the source's kind; -1 when none, when
  // the source is a plain RANDOM stone or when it removed a petal of this
  // flower that is not counted yet.
  static int indexOfFlowerColor(const GameStone& gameStone, const GameStone& flowerStone);
  // Whether a petal of that kind takes a stone of that kind.
  static bool petalAccepts(const StoneType* petal, const StoneType* source);

 protected:
  StoneList activeFlowers;
  FlowerCounts activeFlowersCount;
  // Kind to open petals, in the order first met (never the address order).
  std::vector<std::pair<const StoneType*, int>> activeTypes;

 private:
  INJECT_DECLARE();

  generators::GeneratorContainer* _generator = nullptr;
  LevelCounter* _counter = nullptr;
  GameField* _field = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  Exploder* _exploder = nullptr;
  timeline::GameTimeline* _timeline = nullptr;
  // ActiveFlowerCount records reused by activeFlowerTypes.
  FlowerCounts _countPool;
  StoneList _flowers;
};

}  // namespace vantrel::game::controllers
