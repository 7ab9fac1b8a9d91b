#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

#include "foundation/errors/Error.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/gfx/blockers/AmberGfx.h"
#include "vantrel/graphics/gfx/blockers/InkGfx.h"
#include "vantrel/graphics/gfx/blockers/NetGfx.h"
#include "vantrel/graphics/gfx/blockers/SandGfx.h"

namespace vantrel::graphics::gfx {

StoneBlockerGfx::~StoneBlockerGfx() = default;

const std::map<std::string, StoneBlockerGfx::Maker>& StoneBlockerGfx::getClasses() {
  static const std::map<std::string, Maker> classes = {
      {STONE_BLOCKER_SAND, [] { return std::make_shared<blockers::SandGfx>(); }},
      {STONE_BLOCKER_NET, [] { return std::make_shared<blockers::NetGfx>(); }},
      {STONE_BLOCKER_AMBER, [] { return std::make_shared<blockers::AmberGfx>(); }},
      {STONE_BLOCKER_INK, [] { return std::make_shared<blockers::InkGfx>(); }},
  };
  return classes;
}

void StoneBlockerGfx::update(const game::GameStone& stone) {
  _stone = &stone;
  const int newLevel = getMaxLevel(getBlockerLevel(stone));
  if (newLevel == _level && newLevel == _gfxLevel) return;
  updateView(newLevel);
}

void StoneBlockerGfx::updateView(int newLevel) {
  _level = newLevel;
  _gfxLevel = newLevel;
}

int StoneBlockerGfx::getBlockerLevel(const game::GameStone& /*stone*/) const { return 0; }

std::shared_ptr<StoneBlockerGfx> StoneBlockerGfx::clone() const {
  throw foundation::errors::Error("Abstract method needs to be implemented in subclass!");
}

const char* StoneBlockerGfx::layer() const {
  throw foundation::errors::Error("Abstract method needs to be implemented in subclass!");
}

}  // namespace vantrel::graphics::gfx
