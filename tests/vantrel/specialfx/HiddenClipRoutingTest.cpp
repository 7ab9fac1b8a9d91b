// A child whose clip its parent's effect switched off plays the invisible
// effect once, whether the parent's explosion effect or its start effect
// hid it; the child's own record keeps its effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace {

namespace fx = vantrel::graphics::effects;
using vantrel::game::Explosion;
using vantrel::game::ExplosionEffect;
using vantrel::game::GameStone;
using vantrel::game::StartEffect;
using vantrel::game::StoneType;

// Filled by the recording effects in the order they run, and cleared before each case.
std::vector<std::string> played;

// Stands in for a real effect and notes its own name next to the effect named in the explosion's
// record. The pair shows a detour: "invisible NONE" means the invisible effect ran for a child
// still recorded as NONE.
class Recording : public fx::StoneEffectBase {
 public:
  explicit Recording(std::string name) : _name(std::move(name)) {}
  void preprocessing() override {
    played.push_back(_name + " " + std::string(_explosion->effect()->name()));
  }
  using fx::StoneEffectBase::hideClipOf;

 private:
  std::string _name;
};

// The roll and the wave are kept as members because the test must hide clips through the very
// objects registered here, not through others of the same kind.
class Table : public vantrel::graphics::EffectsConfiguration {
 public:
  void buildEffects() override {
    addEffect(ExplosionEffect::NONE, std::make_shared<Recording>("burst"));
    addEffect(ExplosionEffect::INVISIBLE, std::make_shared<Recording>("invisible"));
    addEffect(ExplosionEffect::ICE_CREAM_ROLL, roll);
    addEffect(ExplosionEffect::LOLLIPOP, std::make_shared<Recording>("lollipop"));
    addEffect(StartEffect::LOLLIPOP_ICE_CREAM, wave);
  }
  std::shared_ptr<Recording> roll = std::make_shared<Recording>("roll");
  std::shared_ptr<Recording> wave = std::make_shared<Recording>("wave");
};

// Sets the base class's fields directly. They are plain pointers, so the table and the dispatcher
// have to outlive the layer.
class Layer : public vantrel::graphics::layers::EffectsLayer {
 public:
  Layer(vantrel::graphics::EffectsConfiguration* table, foundation::events::IEventDispatcher* ed) {
    _effectsConfiguration = table;
    _ed = ed;
  }
};

TEST(HiddenClipRouting, AHiddenChildPlaysTheInvisibleEffectOnceWithItsRecordUnchanged) {
  tween::Tween::destroy();
  lumen::animation::Juggler juggler;
  lumen::animation::Juggler::setCurrent(&juggler);
  foundation::events::EventDispatcher ed;
  Table table;
  table.initialise();
  auto layer = std::make_shared<Layer>(&table, &ed);
  layer->initialise();

  struct Case {
    const char* what;
    const ExplosionEffect* parentEffect;
    const StartEffect* parentStart;
    std::shared_ptr<Recording> owner;
  };
  // In the second case the hiding is done by the start effect and not by the lollipop itself, so
  // the mark has to be found under either of the parent's two effects.
  const Case cases[] = {{"hidden by the roll", ExplosionEffect::ICE_CREAM_ROLL, nullptr, table.roll},
                        {"hidden by the lollipop's wave", ExplosionEffect::LOLLIPOP, StartEffect::LOLLIPOP_ICE_CREAM,
                         table.wave}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    played.clear();
    auto parent = std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::RED, 0, 0), c.parentEffect);
    parent->startEffect = c.parentStart;
    auto hidden = parent->addExplosion(std::make_shared<GameStone>(StoneType::RED, 1, 0), ExplosionEffect::NONE);
    // The link back to the parent is set by hand here, for both children.
    hidden->parentExplosion = parent;
    auto shown = parent->addExplosion(std::make_shared<GameStone>(StoneType::RED, 2, 0), ExplosionEffect::NONE);
    shown->parentExplosion = parent;
    c.owner->hideClipOf(hidden);
    // The unhidden sibling comes between the two showings: it must burst as usual, and the second
    // showing of the hidden child bursts as well because its mark was used up by the first.
    layer->showStoneEffect(hidden);
    layer->showStoneEffect(shown);
    layer->showStoneEffect(hidden);
    EXPECT_EQ(played, (std::vector<std::string>{"invisible NONE", "burst NONE", "burst NONE"}))
        << "once, and the record still says NONE";
    EXPECT_EQ(hidden->effect(), ExplosionEffect::NONE);
  }
  // The layer is let go while the table and dispatcher exist; the current juggler is a local of
  // this test, so it is unset last.
  layer.reset();
  tween::Tween::destroy();
  lumen::animation::Juggler::setCurrent(nullptr);
}

}  // namespace
