#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "display/animation/IAnimatable.h"
#include "display/display/Sprite.h"
#include "foundation/geom/Point.h"

namespace vantrel::domain {
class M3User;
}
namespace vantrel::state {
class MapState;
}

namespace vantrel::ui::map::mainCharacter {

class MainCharacterMotionClip;

// The map's walking figure: it stands at the highest checkpoint not above the
// player's furthest level and walks there from where it stood on an earlier
// visit of the run. The figure's look is a subclass's (createCharacterMotionClip).
class MainCharacterLayer : public ::lumen::display::Sprite, public ::lumen::animation::IAnimatable {
 public:
  static constexpr int INTERVAL_IDLE_MIN = 5;
  static constexpr int INTERVAL_IDLE_MAX = 10;
  static constexpr int INTERVAL_IDLE_POSTPONE_MIN = 2;
  static constexpr int INTERVAL_IDLE_POSTPONE_MAX = 3;
  // The checkpoint the figure stood at last: one for the whole run, so that
  // the next map visit walks it on from there.
  static std::int32_t _previousCharacterCheckpointId;

  MainCharacterLayer();
  ~MainCharacterLayer() override;

  void dispose() override;
  void advanceTime(float seconds) override;
  virtual void initialize(state::MapState* mapState);
  virtual void updateCharacterPosition();
  virtual void createCharacterMotionClip();
  virtual float getRandomDelayBeforeTranslating();
  virtual void translateCharacterViewToThePoint(const foundation::geom::Point& point, bool animated);
  virtual std::optional<foundation::geom::Point> getPointByCheckpointIndex(std::int32_t level);
  virtual std::int32_t findNearestCheckpointId(std::int32_t lowest, std::int32_t highest, std::int32_t playerLevel);
  virtual bool isImmediateRelocation(std::int32_t checkpoint);

  MainCharacterMotionClip* characterClip() const { return _characterClip.get(); }
  float timeToIdle() const { return _timeToIdle; }

 protected:
  state::MapState* _mapState = nullptr;
  domain::M3User* _user = nullptr;
  std::int32_t _lastUserLevel = 0;
  std::int32_t _mapLocationLevelMin = 0;
  std::int32_t _mapLocationLevelMax = 0;
  std::shared_ptr<MainCharacterMotionClip> _characterClip;
  float _timeAdvancedTotal = 0;
  float _timeToIdle = 0;

 private:
  void onClock(bool on);
  bool _onClock = false;
};

}  // namespace vantrel::ui::map::mainCharacter
