#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"

namespace lumen::display {
class Sprite;
}
namespace tween {
class TweenTimeline;
}
namespace vantrel::game {
class FieldTable;
class GameField;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::graphics::layers {
class CellsLayer;
class EffectsLayer;
class StoneLayer;
}  // namespace vantrel::graphics::layers
namespace vantrel::graphics::pools {
class EffectAnimation;
}
namespace vantrel::graphics::wrapperAnimators {
class AlphaWrapperAnimator;
}

namespace vantrel::graphics {

class CursorManager;
class StoneWrapper;

// Draws a chain drag on the board: a looping line between each pair of
// consecutive chain stones (under the stones), a one-shot selection effect
// on the last one, the chained stones pulsed and enlarged, and every stone
// that can no longer join dimmed. The hand's demonstration of a chain asks
// for the tutorial look: sizes set at once, no selection effect, no cursor.
class SwipeViewController : public foundation::Object {
 public:
  using StoneList = std::vector<game::GameStone*>;

  static constexpr float HIDE_ALPHA = 0.3f;
  static constexpr float DURATION_ALPHA = 0.15f;
  static constexpr const char* SWIPE_LINE = "swipe_effect_swipe_line";
  static constexpr const char* SWIPE_SELECTION = "swipe_effect_selection";
  static constexpr const char* CURSOR_SWIPE = "CursorSwipe";
  static constexpr const char* SOUND_CONNECT = "l_swipe_gem_connect";

  SwipeViewController();
  ~SwipeViewController() override;

  virtual void initialise();
  // swipeStone starts the chain, list follows it in order, stones stay fully
  // visible (a null list hides every stone).
  virtual void updateShowed(game::GameStone* swipeStone, const StoneList* list, const StoneList* stones,
                            bool tutorial = false);
  virtual void showSwipeSelectEffect(game::GameStone* stone);
  virtual void removeTween();
  virtual void clearLines();
  virtual void drawLine(game::GameStone* stone1, game::GameStone* stone2);
  virtual void updateSelect(game::GameStone* swipeStone, bool tutorial);

  lumen::display::Sprite* lineContainer() const { return _lineContainer.get(); }
  wrapperAnimators::AlphaWrapperAnimator* animator() const { return _animator.get(); }

  // Injected.
  game::GameField* _field = nullptr;
  layers::StoneLayer* _stoneLayer = nullptr;
  layers::CellsLayer* _cellsLayer = nullptr;
  CursorManager* _cursorManager = nullptr;
  game::FieldTable* _table = nullptr;
  layers::EffectsLayer* _effectsLayer = nullptr;

 protected:
  foundation::geom::Point _helpPoint1;
  foundation::geom::Point _helpPoint2;
  // The captured start stone's view; watched, since its stone may explode
  // before the next update.
  std::weak_ptr<StoneWrapper> _wrapper;
  std::shared_ptr<lumen::display::Sprite> _lineContainer;
  std::shared_ptr<wrapperAnimators::AlphaWrapperAnimator> _animator;

 private:
  INJECT_DECLARE();

  // A clip of the effect, or none when the graphics have no entry for it (a
  // board set up with only some of the art): the chain goes without it, and
  // says so once per id.
  std::shared_ptr<pools::EffectAnimation> effectClip(const char* id, bool loop);
  std::set<std::string> _missingEffects;

  // The running scale timeline of each view: a new one replaces it, or the
  // older, longer pulse would outlast it and leave a stone that left the
  // chain enlarged.
  std::unordered_map<const StoneWrapper*, std::weak_ptr<tween::TweenTimeline>> _scaleTimelines;
  // Reused between updates.
  std::unordered_set<const game::GameStone*> _visibleSet;
  std::unordered_set<const game::GameStone*> _chainSet;
};

}  // namespace vantrel::graphics
