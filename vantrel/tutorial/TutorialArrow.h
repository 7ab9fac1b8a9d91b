#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/ui/constructor/UIConstructor.h"

namespace tween {
class RepeatTween;
}
namespace vantrel::domain::tutorial {
class TutorialActionArrowData;
}
namespace vantrel::graphics::layers {
class CellsLayer;
}

namespace vantrel::tutorial {

// A bobbing arrow on one side of a point, pointing at it: the point is in a
// target's coordinates, a board cell or a screen point. Built from the
// dialog library's "TutorialArrow.json" on first use and reused after hide.
class TutorialArrow : public ui::constructor::UIConstructor {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE = "TutorialArrow.json";
  static constexpr const char* ELEMENT = "TuroialArrowForAnim";
  static constexpr float FROM_Y = -164;
  static constexpr float TO_Y = -118;
  static constexpr float BOB_TIME = 1.15f;
  static constexpr int BOB_REPEAT = 99999;

  TutorialArrow();
  ~TutorialArrow() override;

  virtual void setupIfNeed();
  // `rotation` in radians; the owner places the arrow afterwards (updatePosition).
  virtual void show(float rotation, std::shared_ptr<domain::tutorial::TutorialActionArrowData> data,
                    const foundation::geom::Point& point, std::shared_ptr<lumen::display::DisplayObject> target,
                    graphics::layers::CellsLayer* grid);
  virtual void hide();
  virtual void updatePosition();
  virtual void updateScale();
  virtual void setPosition(const foundation::geom::Point& point);
  virtual bool showed() const { return _showed; }
  // A layout pass (every change of scale) leaves the bobbing element where its tween has it.
  void updatePositions() override;

  const std::shared_ptr<domain::tutorial::TutorialActionArrowData>& data() const { return _data; }
  const std::shared_ptr<tween::RepeatTween>& bobbing() const { return _tween; }

  // The template element that bobs.
  std::shared_ptr<lumen::display::DisplayObject> _arrow;

 private:
  // What the point is in: the target, the board's cell layer, or none (the screen).
  lumen::display::DisplayObject* anchor() const;

  std::shared_ptr<ui::constructor::TemplateData> _template;
  std::shared_ptr<tween::RepeatTween> _tween;
  std::shared_ptr<domain::tutorial::TutorialActionArrowData> _data;
  foundation::geom::Point _point;
  std::shared_ptr<lumen::display::DisplayObject> _target;
  graphics::layers::CellsLayer* _grid = nullptr;
  bool _showed = false;
};

}  // namespace vantrel::tutorial
