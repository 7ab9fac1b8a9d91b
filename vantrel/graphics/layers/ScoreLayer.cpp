/*
 * Shows short texts over the board that grow, fade and vanish: scores where stones explode, and
 * banners at the centre of the view. Both kinds go through addTextField, which takes a field from
 * ScoreTextPool and starts a tween; when that ends, cleanUp removes the field and returns it to
 * the pool. Score positions are worked out in the grid's coordinates and shifted by the grid's own
 * position, while banners use getPoint.
 */
#include "vantrel/graphics/layers/ScoreLayer.h"

#include <array>

#include "display/tween/RepeatTween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Quad.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/Score.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/ScoreTextPool.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"
#include "vantrel/ui/constructor/elements/UITextField.h"

namespace vantrel::graphics::layers {

ScoreLayer::ScoreLayer()
    : lumen::display::BaseLayer(LayersSortOrder::LAYER_FIELD_SCORES),
      _cleanUpAction(this, &ScoreLayer::cleanUp) {
  touchable = false;
}

ScoreLayer::~ScoreLayer() {
  // Texts still rising keep no callback into a layer that is gone.
  for (int i = 0; i < numChildren(); ++i) tween::RepeatTween::killTweensOf(tween::TweenTarget(getChildAt(i)));
}

// clear comes first because it finds the running tweens through the children, which must still be
// attached.
void ScoreLayer::dispose() {
  clear();
  BaseLayer::dispose();
}

// Only y, scale and alpha are animated. The x of the end point is not used, so a text moves
// straight up or down or stays in place.
void ScoreLayer::addTextField(const std::string& text, const foundation::geom::Point& from,
                              const foundation::geom::Point& to, float size, float time) {
  // Without the score font (a board without graphics) nothing is drawn.
  if (!ScoreTextPool::ready()) return;
  FieldPtr field = ScoreTextPool::get(text, size);
  field->x(from.x);
  field->y(from.y);
  // Index 0 puts a new text beneath those already showing.
  addChildAt(field, 0);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("y", to.y).prop("scaleX", 1.5f).prop("scaleY", 1.5f).prop("alpha", 0).ease(tween::easing::Quad::easeIn);
  // The field travels as the callback's argument, so cleanUp knows which of several running texts
  // has finished.
  vars->onCompleteWParams<FieldPtr>(_cleanUpAction, field);
  tween::RepeatTween::to(tween::TweenTarget(field), time, vars);
}

void ScoreLayer::cleanUp(FieldPtr field) {
  if (!field) return;
  if (field->parent() == this) removeChild(field.get());
  // Read before the call below, because the order in which arguments are evaluated is not fixed
  // and the field is moved away there.
  const std::string text = field->text();
  const float size = field->fontSize();
  ScoreTextPool::put(text, size, std::move(field));
}

foundation::geom::Point ScoreLayer::getPoint() {
  if (_cameraController && _cameraController->hasAnyCamera() && _fieldTable && _fieldTable->activeArea()) {
    const game::selector::Area& area = *_fieldTable->activeArea();
    return {static_cast<float>(area.width() * 0.5 * CellsLayer::CELL_SIZE),
            static_cast<float>(area.height() * 0.5 * CellsLayer::CELL_SIZE)};
  }
  return {_fieldRect.x + _fieldRect.width * 0.5f, _fieldRect.y + _fieldRect.height * 0.5f};
}

// Shows one text for each score of the explosion, in a column over the stone's cell. Without a
// stone or scores it does nothing.
void ScoreLayer::showScores(const std::shared_ptr<game::Explosion>& explosion) {
  if (!explosion || !explosion->stone()) return;
  const auto& scores = explosion->scores();
  const int n = static_cast<int>(scores.size());
  if (n == 0) return;
  const game::GameStone& stone = *explosion->stone();
  foundation::geom::Point p =
      _grid ? _grid->getPoint(stone.posX(), stone.posY()) : CellsLayer::getPointStatic(stone.posX(), stone.posY());
  if (_grid) {
    p.x += _grid->x();
    p.y += _grid->y();
  }
  // The first score on top; the column keeps its order while it spreads.
  for (int i = 0; i < n; ++i) {
    // A null entry draws nothing but keeps its row, since the offsets depend on i and n alone.
    if (!scores[i]) continue;
    const foundation::geom::Point from(p.x, p.y - 25 + 20.0f * i);
    // With three scores the offsets from p.y start at -25, -5 and 15 and end at -155, -135 and
    // -115. Each text rises 130, so the rows stay 20 apart.
    const foundation::geom::Point to(p.x, p.y - (115 + 20.0f * (n - 1 - i)));
    addTextField(std::to_string(scores[i]->value()), from, to, SCORE_SIZE, FLOATING_TIME);
  }
}

// The point is in the grid's coordinates, like those of showScores. The text rises 20: for y 300
// it goes from 240 to 220, before any grid offset.
void ScoreLayer::showScore(const foundation::geom::Point& point, std::int32_t score) {
  foundation::geom::Point p = point;
  if (_grid) {
    p.x += _grid->x();
    p.y += _grid->y();
  }
  addTextField(std::to_string(score), {p.x, p.y - 60}, {p.x, p.y - 80}, SCORE_SIZE, FLOATING_TIME);
}

// The engine has no combo banners of its own; a game supplies them. Levels
// wired with the engine's classes alone play on without praise.
const ScoreLayer::Complements& ScoreLayer::getComplements() {
  // Static, so the reference handed out stays valid after the call.
  static const Complements none;
  return none;
}

// Searches from the end and takes the first banner whose threshold the score reaches. The list
// must therefore rise by from(): with thresholds 10, 20 and 30, a score of 25 gets the 20 banner.
// Null entries are skipped, and null is returned when no threshold is reached.
const ComplementData* ScoreLayer::getComplement(std::int32_t score) {
  const Complements& list = getComplements();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it && (*it)->from() <= score) return *it;
  return nullptr;
}

bool ScoreLayer::isEditor() {
  const ApplicationConfig* config = ApplicationConfig::getInstance();
  return config && config->isEditor();
}

namespace {
// The ids kept as strings, made before the first move: one made per praise,
// or at the first, would allocate in it.
const std::array<std::string, sound::Sounds::NOTIFICATIONS.size()> PRAISE_SOUNDS = [] {
  std::array<std::string, sound::Sounds::NOTIFICATIONS.size()> ids;
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = sound::Sounds::NOTIFICATIONS[i];
  return ids;
}();
}  // namespace

// With no banner for the score, or in the editor, there is no sound, event or text.
void ScoreLayer::showComplement(std::int32_t score) {
  const ComplementData* banner = getComplement(score);
  if (!banner || isEditor()) return;
  // Banner ids count from 1 and the sounds from 0, so id 1 plays the first sound. An id outside
  // the table still shows its banner, only without a sound.
  const int index = banner->id() - 1;
  if (index >= 0 && index < static_cast<int>(PRAISE_SOUNDS.size())) playSound(PRAISE_SOUNDS[static_cast<std::size_t>(index)]);
  if (_ed) {
    game::events::HeroEvent cheer(game::events::HeroEvent::PLAY, game::hero::HeroState::SUCCESSFUL_MOVE);
    _ed->dispatchEvent(cheer);
  }
  // Start and end are the same point, so the banner grows and fades where it stands.
  const foundation::geom::Point at = getPoint();
  showComplementInternal(*banner, at, at, COMPLEMENT_TIME);
}

// False means the editor suppressed the banner. True does not promise a visible text, because
// addTextField draws nothing while the pool is not ready.
bool ScoreLayer::showWellPlayedComplement() {
  if (isEditor()) return false;
  const foundation::geom::Point at = getPoint();
  showComplementInternal(ComplementData::WELL_PLAYED, at, at, WELL_PLAYED_TIME);
  return true;
}

// Unlike the praise banners, this one is not held back in the editor, and the caller chooses how
// long it lasts.
void ScoreLayer::showTurn(const ComplementData& data, float time) {
  const foundation::geom::Point at = getPoint();
  showComplementInternal(data, at, at, time);
}

void ScoreLayer::showComplementInternal(const ComplementData& data, const foundation::geom::Point& start,
                                        const foundation::geom::Point& end, float time) {
  addTextField(data.text(), start, end, COMPLEMENT_SIZE, time);
}

// The tweens are stopped before the children are removed, since the loop reaches them through the
// child list. The grid is let go too, so scores shown before a new one is set use the static cell
// position without an offset.
void ScoreLayer::clear() {
  // Texts cleared before their end do not go back to the pool.
  for (int i = 0; i < numChildren(); ++i) tween::RepeatTween::killTweensOf(tween::TweenTarget(getChildAt(i)));
  removeChildren();
  _grid = nullptr;
}

// Stays silent when there is no repository or sound manager.
void ScoreLayer::playSound(const std::string& id) {
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  if (!repository) return;
  if (sound::SoundManager* sounds = repository->soundManager()) sounds->playSound(id);
}

// All four fields are marked optional, which is why the methods test each for null before using
// it.
INJECT_CLASS(ScoreLayer, "com.tramlo.vantrel.graphics.layers.ScoreLayer", nullptr,
             R"({"vars":[{"name":"_grid","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_fieldTable","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_cameraController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.camera.CameraController"},)"
             R"({"name":"_ed","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.IEventDispatcher"}]})")
    .ctor<>()
    .field("_grid", &ScoreLayer::_grid)
    .field("_fieldTable", &ScoreLayer::_fieldTable)
    .field("_cameraController", &ScoreLayer::_cameraController)
    .field("_ed", &ScoreLayer::_ed);

}  // namespace vantrel::graphics::layers
