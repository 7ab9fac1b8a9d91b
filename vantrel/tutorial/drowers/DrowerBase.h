#pragma once
#include <memory>

#include "foundation/Object.h"

namespace lumen::display {
class Quad;
}
namespace vantrel::domain {
class M3Repository;
}
namespace vantrel::graphics {
class FieldWrapper;
}

namespace vantrel::tutorial {
class HelpersHand;
class TutorialViewBlocker;
}  // namespace vantrel::tutorial

namespace vantrel::tutorial::drowers {

// Fills the blocker with one shape of dimming. Each render starts from a
// reset blocker and the current positions, so a resize only renders again.
class DrowerBase : public foundation::Object {
 public:
  DrowerBase();
  ~DrowerBase() override;

  // Throws "render is Abstract method".
  virtual void render();
  // A hole.
  virtual void addTaget(float x, float y, float sizeX, float sizeY);
  // A dark rectangle, stamped from the one quad into the blocker's batch.
  virtual void addImage(float x, float y, float sizeX, float sizeY);
  virtual std::shared_ptr<lumen::display::Quad> quadFatory(int w, int h);
  virtual void fieldWrapper(graphics::FieldWrapper* value) { _fieldWrapper = value; }
  virtual void viewBlocker(TutorialViewBlocker* value) { _viewBlocker = value; }
  virtual void helpersHand(HelpersHand* value) { _helpersHand = value; }

  TutorialViewBlocker* viewBlocker() const { return _viewBlocker; }

 protected:
  float stageWidth() const;
  float stageHeight() const;

  domain::M3Repository* _repository = nullptr;
  graphics::FieldWrapper* _fieldWrapper = nullptr;
  TutorialViewBlocker* _viewBlocker = nullptr;
  HelpersHand* _helpersHand = nullptr;
  std::shared_ptr<lumen::display::Quad> _quad;
};

}  // namespace vantrel::tutorial::drowers
