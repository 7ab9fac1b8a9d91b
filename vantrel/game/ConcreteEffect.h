#pragma once
#include <string_view>

namespace vantrel::game {

// What an explosion did to a cell layer, and the level counter it raises.
// Static instances compared by address, constant-initialised.
class ConcreteEffect {
 public:
  static const ConcreteEffect* const ICE;
  static const ConcreteEffect* const ICE_DESTROYED;
  static const ConcreteEffect* const PORTAL_IN;
  static const ConcreteEffect* const POSTER;
  static const ConcreteEffect* const RUNE_ARROW;
  static const ConcreteEffect* const WAND;
  static const ConcreteEffect* const HORN;
  static const ConcreteEffect* const PUDDLE;
  static const ConcreteEffect* const PUDDLE_CREATE;
  static const ConcreteEffect* const COLOR;
  static const ConcreteEffect* const SAND_CREATE;
  static const ConcreteEffect* const INK;
  static const ConcreteEffect* const INK_CREATE;
  static const ConcreteEffect* const INKWELL_SPREAD;
  static const ConcreteEffect* const INK_CREATE_FROM_SPOT;
  static const ConcreteEffect* const INK_ELEMENT_CREATE;
  static const ConcreteEffect* const FLOWER_TO_PANEL;
  static const ConcreteEffect* const COLUMN_DAMAGE;
  static const ConcreteEffect* const COLUMN_DESTROY;

  ConcreteEffect(const ConcreteEffect&) = delete;
  ConcreteEffect& operator=(const ConcreteEffect&) = delete;

  virtual std::string_view name() const { return _name; }
  // The level counter key raised by one per hit; null when none.
  virtual const char* counterKey() const { return _counterKey; }

 private:
  friend struct ConcreteEffectStorage;
  constexpr ConcreteEffect(std::string_view name, const char* counterKey) : _name(name), _counterKey(counterKey) {}
  virtual ~ConcreteEffect() = default;

  std::string_view _name;
  const char* _counterKey;
};

}  // namespace vantrel::game
