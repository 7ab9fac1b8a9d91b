#pragma once
#include <memory>
#include <string>

#include "foundation/geom/Rectangle.h"
#include "host/engine/Component.h"

namespace lumen::display {
class DisplayObject;
}

// Inspector component for a display object, attached by hand while
// debugging: every frame it copies what the object would draw with into
// plain fields a debugger can read. Nothing in the game attaches it.
class DisplayObjectDebugger : public host::engine::Component {
 public:
  explicit DisplayObjectDebugger(host::engine::SceneObject& owner) : Component(owner) {}

  void setDisplayObject(const std::shared_ptr<lumen::display::DisplayObject>& displayObject);
  void update() override;

  int drawIndex = 0;
  float alpha = 0;
  float realAlpha = 0;
  int layerID = 0;
  bool touchable = false;
  foundation::geom::Rectangle bounds;
  // Which space `bounds` is in: none, the object itself, the stage, else the parent.
  bool stageBounds = false;
  bool thisBounds = false;
  bool nullBounds = false;
  int drawMode = 0;
  int maskId = 0;
  std::string text;

 private:
  // Held weakly: the object owns the scene object this component lives on.
  std::weak_ptr<lumen::display::DisplayObject> mDp;
  static foundation::geom::Rectangle sHelperRect;
};
