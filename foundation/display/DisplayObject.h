#pragma once
#include <optional>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"

namespace foundation::display {

class DisplayObjectContainer;
class Stage;

// A display object through which nothing is drawn: a working event
// dispatcher (dispatching as itself) whose display operations give fixed
// answers and store nothing.
class DisplayObject : public events::EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  virtual DisplayObjectContainer* parent() const { return nullptr; }
  virtual float scaleX() const { return 0; }
  virtual void scaleX(float) {}
  virtual float scaleY() const { return 0; }
  virtual void scaleY(float) {}
  virtual float x() const { return 0; }
  virtual void x(float) {}
  virtual float y() const { return 0; }
  virtual void y(float) {}
  virtual bool visible() const { return false; }
  virtual void visible(bool) {}
  virtual std::optional<geom::Rectangle> getBounds(DisplayObject* targetSpace) const;

  Stage* stage() const { return nullptr; }
  // Both hand back the very point they were given.
  geom::Point& localToGlobal(geom::Point& point) const { return point; }
  geom::Point& globalToLocal(geom::Point& point) const { return point; }

  std::optional<std::string> name;
};

}  // namespace foundation::display
