/*
 * Fills the console lists and the effect-to-goal map in the constructor, which then writes timings
 * straight into the StoneType objects. Those objects are shared, so the values outlive this
 * instance and reach code that never asks for the constants. The start boosters touch no member:
 * they are built from literals on each call.
 */
#include "pollek/configurations/PollekGameConstants.h"

#include "foundation/Value.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace pollek::configurations {

using vantrel::game::StoneType;

// The engine's types reach it through the interface, by C++ inheritance.
INJECT_CLASS(PollekGameConstants, "com.tramlo.pollek.configurations.PollekGameConstants", nullptr, nullptr).ctor<>();

PollekGameConstants::PollekGameConstants()
    : _consoleTypes{StoneType::RED,    StoneType::BLUE,   StoneType::GREEN, StoneType::YELLOW,
                    StoneType::ORANGE, StoneType::PURPLE, StoneType::PINK},
      _consoleEffects{vantrel::game::StoneEffect::NONE,     vantrel::game::StoneEffect::SUPER,
                      vantrel::game::StoneEffect::ICE_CREAM, vantrel::game::StoneEffect::SQUARE,
                      vantrel::game::StoneEffect::BOMB,      vantrel::game::StoneEffect::VERTICAL,
                      vantrel::game::StoneEffect::HORIZONTAL, vantrel::game::StoneEffect::ENERGY,
                      vantrel::game::StoneEffect::DIAGONAL},
      _concreteEffectToRequirementType{
          {std::string(vantrel::game::ConcreteEffect::PUDDLE->name()), "puddle"},
          {std::string(vantrel::game::ConcreteEffect::ICE->name()), "ice"}} {
  // Runs in the body, so the stone kinds have their timings before anyone can hold the finished
  // constants.
  initStoneTypeParams();
}

PollekGameConstants::~PollekGameConstants() = default;

std::shared_ptr<vantrel::dataSourcesObjs::StartBoosterDataSource> PollekGameConstants::defaultStartBoosters() {
  using foundation::Value;
  // Each entry is marked available; only the type and the count differ.
  auto entry = [](const char* type, int count) {
    return Value::map({{"type", type}, {"available", true}, {"count", count}});
  };
  // Several uses of one booster are a single entry with a count: the four squares are one
  // explodeSquare entry with count 4.
  return std::make_shared<vantrel::dataSourcesObjs::StartBoosterDataSource>(
      Value::map({{"firstMove", 0},
                  {"startBoosters", Value::array({entry("makeSuper", 1), entry("makeIceCream", 1),
                                                  entry("explodeSquare", 4)})}}));
}

void PollekGameConstants::initStoneTypeParams() {
  // These writes go through pointers to const, which compiles only while the two timing fields are
  // mutable in StoneType.
  for (const StoneType* t : {StoneType::SWIRL, StoneType::INKWELL, StoneType::CRAFT_DESTROYED, StoneType::CRAFT,
                             StoneType::MOTION, StoneType::PLATFORM_LEVER, StoneType::PLATFORM_BTN, StoneType::HORN,
                             StoneType::FLOWER})
    t->waitForExplosion = true;

  StoneType::FLOWER->unlockFallDelay = 0.52f;
  StoneType::HORN->unlockFallDelay = 0.5f;
  StoneType::PLATFORM_BTN->unlockFallDelay = 1.2f;
  // The delays and the flag above cover different kinds: MILK and the runes get a delay without
  // the flag, PLATFORM_LEVER the flag without a delay.
  for (const StoneType* t : {StoneType::MOTION, StoneType::CRAFT, StoneType::CRAFT_DESTROYED, StoneType::MILK})
    t->unlockFallDelay = 0.3f;
  StoneType::SWIRL->unlockFallDelay = 1.2f;
  for (const StoneType* t :
       {StoneType::RUNE_ANY, StoneType::RUNE_CLAW, StoneType::RUNE_BALL, StoneType::RUNE_EYE, StoneType::RUNE_PAW})
    t->unlockFallDelay = 1.3f;
  StoneType::INKWELL->unlockFallDelay = 0.5f;
}

}  // namespace pollek::configurations
