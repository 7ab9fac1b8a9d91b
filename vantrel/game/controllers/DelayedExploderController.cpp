#include "vantrel/game/controllers/DelayedExploderController.h"

#include <algorithm>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/controllers/OffPlainSelection.h"
#include "vantrel/game/selector/DELAYED_EXPLOSION.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace vantrel::game::controllers {

// The lists' room goes on to the next board's controller.
namespace {
using SpareSelected = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, DelayedExploderController>;
using SpareExplosions = foundation::memory::SpareVectors<std::shared_ptr<Explosion>, DelayedExploderController>;
}  // namespace

DelayedExploderController::DelayedExploderController()
    : _selectedStones(SpareSelected::take()), _spareExplosions(SpareExplosions::take()) {
  // Every stone of a board may wait: room now rather than in a move.
  constexpr auto board = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
  if (_selectedStones.capacity() < board) _selectedStones.reserve(board);
  if (_spareExplosions.capacity() < board) _spareExplosions.reserve(board);
}
DelayedExploderController::~DelayedExploderController() {
  SpareSelected::give(_selectedStones);
  SpareExplosions::give(_spareExplosions);
}

selector::DELAYED_EXPLOSION* DelayedExploderController::delayedExplodeStonesSelector() {
  static selector::DELAYED_EXPLOSION instance;
  return &instance;
}

void DelayedExploderController::initialise() {
  _selectedStones.clear();
  _canExecute = _fieldBuilderDo && _fieldBuilderDo->mechanicsMode() == std::optional<std::string>("dynamic");
}

bool DelayedExploderController::doExecuteCycleEnd(const std::string& reason, int /*levelState*/) {
  return _canExecute && reason == CASCADE_END;
}

std::string DelayedExploderController::executeCycleEndMechanic() { return explodeDelayed() ? BREAK : NONE; }

namespace {
// Bombs waiting together on a board: rarely more.
constexpr std::size_t TOGETHER_ROOM = 16;
}  // namespace

bool DelayedExploderController::explodeDelayed() {
  if (!_field || !_timeline) return false;
  // A plain stone waits for no explosion: most cascade ends find no bomb
  // waiting without a walk over the whole field.
  OffPlainSelection::selectActive(*_field->table(), *delayedExplodeStonesSelector(), _selectedStones,
                                  "DelayedExploderController: waiting bombs");
  if (_selectedStones.empty()) return false;
  // The bombs' flags are all it writes on the board; their explosions name
  // their own places.
  if (AbstractStonePathfinder* finder = _timeline->factory ? _timeline->factory->fallController : nullptr)
    for (const auto& stone : _selectedStones) finder->placeTouched(stone->posX(), stone->posY());
  // Taken, not borrowed: an action run meanwhile may come back here.
  ExplosionList explosions = std::move(_spareExplosions);
  explodeDelayedStones(explosions);
  for (const auto& explosion : explosions) {
    if (!explosion->delayedTogether) {
      // The lists go round the spares: each taken with room for a usual
      // board's waiting bombs keeps it when it comes back, so the spares
      // stop growing once they have all been round.
      auto& list = explosion->delayedTogether.emplace(Explosion::TogetherLists::take());
      if (list.capacity() < TOGETHER_ROOM) list.reserve(std::max(TOGETHER_ROOM, explosions.size()));
    }
    explosion->delayedTogether->assign(explosions.begin(), explosions.end());
  }
  timeline::ActionsFactory* factory = _timeline->factory;
  const float now = _timeline->getTime();
  for (const auto& explosion : explosions) {
    const GameStone* stone = explosion->stone().get();
    const float waited = now - (stone ? stone->explodeTime : 0.0f);
    const float delay = waited < DELAY_EXPLODE ? static_cast<float>(DELAY_EXPLODE) : LATE_DELAY;
    std::shared_ptr<timeline::actions::ExplodeAction> action =
        factory ? factory->createExplodeAction(explosion) : std::make_shared<timeline::actions::ExplodeAction>(explosion);
    _timeline->addAction(action, delay);
  }
  _selectedStones.clear();
  explosions.clear();
  if (explosions.capacity() > _spareExplosions.capacity()) _spareExplosions = std::move(explosions);
  return true;
}

void DelayedExploderController::explodeDelayedStones(ExplosionList& explosions) {
  explosions.clear();
  explosions.reserve(_selectedStones.size());
  for (const auto& stone : _selectedStones) explosions.push_back(explodeDelayedStone(*stone));
}

std::shared_ptr<Explosion> DelayedExploderController::explodeDelayedStone(GameStone& stone) {
  const ExplosionEffect* effect = ExplosionEffect::NONE;
  if (StoneEffect::isBomb(stone.effect())) {
    effect = ExplosionEffect::BOMB;
  } else if (stone.effect() == StoneEffect::BIG_BOMB) {
    effect = ExplosionEffect::BIG_BOMB;
  }
  stone.resetDelayed();
  auto explosion = foundation::memory::makeRecycled<Explosion>(stone.sharedFromThis<GameStone>(), effect);
  explosion->parentExplosion = stone.parentExplosion;
  explosion->delayedExplosion = true;
  return explosion;
}

INJECT_CLASS(DelayedExploderController, "com.tramlo.vantrel.game.controllers.DelayedExploderController", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}],)"
    R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &DelayedExploderController::_field)
    .field("_timeline", &DelayedExploderController::_timeline)
    .field("_fieldBuilderDo", &DelayedExploderController::_fieldBuilderDo)
    .method("initialise", &DelayedExploderController::initialise);

}  // namespace vantrel::game::controllers
