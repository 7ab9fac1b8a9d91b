/*
 * Lets a test put a blocker on a stone, swap the effect that answers a hit, and read back what the
 * view shows. Building a BoardWithView settles the level, and its accessors then look their
 * objects up in that level at each call. bind and bindKind enter a recording effect in the effect
 * table under its id, so a test that wants sounds recorded has to bind first. stoneWith sets the
 * blocker level on both the game stone and its view, while overlayLevel and clips read the display
 * side only.
 */
#pragma once
// A demo level with its board view, and blocker hit effects that record the
// sounds they play, bound in the level's own effect table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffect.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/EffectMovedLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/effects/AmberEffect.h"
#include "vantrel/graphics/effects/EffectInkElement.h"
#include "vantrel/graphics/effects/EffectTriger.h"
#include "vantrel/graphics/effects/NetEffect.h"
#include "vantrel/graphics/effects/SandEffect.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace blockerfx {

// Keeps all of the effect's behaviour except playSound, which notes the id and does not call the
// base. The effect class must have a matching virtual playSound, or the override does not compile.
template <class Effect>
class Recorded : public Effect {
 public:
  void playSound(const std::string& id) override { sounds.push_back(id); }
  std::vector<std::string> sounds;
};

struct BoardWithView {
  explicit BoardWithView(int number, int seed = 1) : level(number, seed) { level.settle(); }

  vantrel::game::GameField& field() { return *level.get<vantrel::game::GameField>(); }
  vantrel::graphics::layers::EffectsLayer& effects() { return *level.get<vantrel::graphics::layers::EffectsLayer>(); }
  vantrel::graphics::layers::StoneLayer& stones() { return *level.get<vantrel::graphics::layers::StoneLayer>(); }
  std::shared_ptr<vantrel::graphics::EffectsConfiguration> table() {
    return level.get<vantrel::graphics::EffectsConfiguration>();
  }

  // The effect bound under the id, as the table hands effects their layers.
  template <class Effect>
  std::shared_ptr<Recorded<Effect>> bind(const vantrel::game::PrepareEffect* id) {
    auto effect = std::make_shared<Recorded<Effect>>();
    table()->addEffect(id, effect);
    return effect;
  }

  // Plain pointers into the bound effect, which do not keep it alive: they are good only while the
  // effect table holds it.
  struct Bound {
    vantrel::graphics::effects::PrepeareEffectBase* effect = nullptr;
    std::vector<std::string>* sounds = nullptr;
  };
  // The engine's effect of a blocker id, recording its sounds.
  Bound bindKind(const vantrel::game::PrepareEffect* id);

  // The stone at (x, y) with a blocker of the kind at the level, its view
  // showing the overlay.
  std::shared_ptr<vantrel::game::GameStone> stoneWith(int x, int y, const std::string& key, int blockerLevel) {
    auto stone = field().getStone(x, y);
    EXPECT_TRUE(stone);
    setLevel(*stone, key, blockerLevel);
    vantrel::graphics::StoneWrapper* view = wrapper(*stone);
    EXPECT_TRUE(view);
    // setLevel assigned the stone's field directly, so the view is given the same key and level by
    // hand.
    view->updateBlocker(key, blockerLevel);
    view->setBlockerLevel(key, blockerLevel);
    return stone;
  }
  // Changes only the field that matches the key, so a stone can carry several blockers; an unknown
  // key changes nothing.
  static void setLevel(vantrel::game::GameStone& stone, const std::string& key, int value) {
    using vantrel::graphics::gfx::StoneBlockerGfx;
    if (key == StoneBlockerGfx::STONE_BLOCKER_AMBER) stone.amberLevel = value;
    if (key == StoneBlockerGfx::STONE_BLOCKER_NET) stone.netLevel = value;
    if (key == StoneBlockerGfx::STONE_BLOCKER_SAND) stone.sandLevel = value;
    if (key == StoneBlockerGfx::STONE_BLOCKER_INK) stone.inkElementLevel = value;
  }
  vantrel::graphics::StoneWrapper* wrapper(const vantrel::game::GameStone& stone) {
    return stones().getStoneWrapper(&stone);
  }
  // The overlay's level as the view shows it; -1 without one.
  int overlayLevel(const vantrel::game::GameStone& stone, const std::string& key) {
    const auto& blockers = wrapper(stone)->getBlockers();
    auto found = blockers.find(key);
    // -1 and not 0, so a missing overlay differs from one at level 0.
    return found == blockers.end() ? -1 : found->second->level();
  }
  // Ids of the clips on a sub-layer, bottom first.
  static std::vector<std::string> clips(lumen::display::DisplayObjectContainer& layer) {
    std::vector<std::string> ids;
    // Children that are not EffectAnimation are skipped, so a position in the result need not be
    // the child index: clip, other, clip gives two ids.
    for (int i = 0; i < layer.numChildren(); ++i)
      if (auto* clip = dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(layer.getChildAt(i)))
        ids.push_back(clip->id());
    return ids;
  }
  static std::shared_ptr<vantrel::game::Explosion> explosionOf(const std::shared_ptr<vantrel::game::GameStone>& stone) {
    return std::make_shared<vantrel::game::Explosion>(stone);
  }

  demoboard::Level level;
};

inline BoardWithView::Bound BoardWithView::bindKind(const vantrel::game::PrepareEffect* id) {
  namespace fx = vantrel::graphics::effects;
  using vantrel::game::PrepareEffect;
  // Turns the differently typed effects into one Bound. The shared pointer passed in ends with the
  // call, leaving the table as the owner.
  auto bound = [](auto effect) { return Bound{effect.get(), &effect->sounds}; };
  if (id == PrepareEffect::AMBER) return bound(bind<fx::AmberEffect>(id));
  if (id == PrepareEffect::NET) return bound(bind<fx::NetEffect>(id));
  if (id == PrepareEffect::SAND) return bound(bind<fx::SandEffect>(id));
  if (id == PrepareEffect::INK_ELEMENT) return bound(bind<fx::EffectInkElement>(id));
  // Every id not matched above gets EffectTriger. Ids are compared by address, so pass the
  // PrepareEffect constants themselves.
  return bound(bind<fx::EffectTriger>(id));
}

}  // namespace blockerfx
