/*
 * Creates a single instance of each explosion effect and the public constants that point at them.
 * All instances sit in one static block that is ready before any code runs, and each constant
 * holds the address of one of its members. Copies are deleted, so an address is enough to identify
 * an effect.
 */
#include "vantrel/game/ConcreteEffect.h"

namespace vantrel::game {

// This stays outside the anonymous namespace because ConcreteEffect befriends exactly this type; a
// struct of the same name inside it would lose access to the private constructor and destructor.
struct ConcreteEffectStorage {
  ConcreteEffect ice{"ice", nullptr};
  // Name and counter key are independent: ice has no key, while iceDestroyed raises "ice", so a
  // name must not be used as a key.
  ConcreteEffect iceDestroyed{"ice_destroyed", "ice"};
  ConcreteEffect portalIn{"portal_in", nullptr};
  ConcreteEffect poster{"poster", nullptr};
  ConcreteEffect runeArrow{"rune_arrow", nullptr};
  ConcreteEffect wand{"wand", nullptr};
  ConcreteEffect horn{"horn", nullptr};
  ConcreteEffect puddle{"puddle", "puddle"};
  ConcreteEffect puddleCreate{"puddle_create", nullptr};
  ConcreteEffect color{"color_change", nullptr};
  ConcreteEffect sandCreate{"sand_create", nullptr};
  // The ink mechanic's ink element key with "_destroy".
  ConcreteEffect ink{"ink", "ink_element_destroy"};
  ConcreteEffect inkCreate{"ink_create", nullptr};
  ConcreteEffect inkwellSpread{"inkwell_spread", nullptr};
  ConcreteEffect inkCreateFromSpot{"ink_create_from_spot", nullptr};
  ConcreteEffect inkElementCreate{"ink_element_create", nullptr};
  ConcreteEffect flowerToPanel{"flower_to_panel", nullptr};
  ConcreteEffect columnDamage{"column_damage", nullptr};
  ConcreteEffect columnDestroy{"column_destroy", nullptr};
};

namespace {
// constinit stops the build if an initialiser ever needs run-time work, so static initialisers in
// other files can rely on these effects.
constinit ConcreteEffectStorage storage;
}

const ConcreteEffect* const ConcreteEffect::ICE = &storage.ice;
const ConcreteEffect* const ConcreteEffect::ICE_DESTROYED = &storage.iceDestroyed;
const ConcreteEffect* const ConcreteEffect::PORTAL_IN = &storage.portalIn;
const ConcreteEffect* const ConcreteEffect::POSTER = &storage.poster;
const ConcreteEffect* const ConcreteEffect::RUNE_ARROW = &storage.runeArrow;
const ConcreteEffect* const ConcreteEffect::WAND = &storage.wand;
const ConcreteEffect* const ConcreteEffect::HORN = &storage.horn;
const ConcreteEffect* const ConcreteEffect::PUDDLE = &storage.puddle;
const ConcreteEffect* const ConcreteEffect::PUDDLE_CREATE = &storage.puddleCreate;
const ConcreteEffect* const ConcreteEffect::COLOR = &storage.color;
const ConcreteEffect* const ConcreteEffect::SAND_CREATE = &storage.sandCreate;
const ConcreteEffect* const ConcreteEffect::INK = &storage.ink;
const ConcreteEffect* const ConcreteEffect::INK_CREATE = &storage.inkCreate;
const ConcreteEffect* const ConcreteEffect::INKWELL_SPREAD = &storage.inkwellSpread;
const ConcreteEffect* const ConcreteEffect::INK_CREATE_FROM_SPOT = &storage.inkCreateFromSpot;
const ConcreteEffect* const ConcreteEffect::INK_ELEMENT_CREATE = &storage.inkElementCreate;
const ConcreteEffect* const ConcreteEffect::FLOWER_TO_PANEL = &storage.flowerToPanel;
const ConcreteEffect* const ConcreteEffect::COLUMN_DAMAGE = &storage.columnDamage;
const ConcreteEffect* const ConcreteEffect::COLUMN_DESTROY = &storage.columnDestroy;

}  // namespace vantrel::game
