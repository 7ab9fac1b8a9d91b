#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/Object.h"

namespace vantrel::game {
class StoneType;
}

namespace vantrel::graphics {

namespace gfx {
class BaseStoneGfx;
}

// A visual class: how to make one and how to tell its instances.
struct StoneGfxClass {
  std::string name;
  std::function<std::shared_ptr<gfx::BaseStoneGfx>()> make;
  std::function<bool(const gfx::BaseStoneGfx*)> isInstance;

  template <class T>
  static StoneGfxClass of(std::string className) {
    return StoneGfxClass{std::move(className), [] { return std::make_shared<T>(); },
                         [](const gfx::BaseStoneGfx* visual) { return dynamic_cast<const T*>(visual) != nullptr; }};
  }
};

// The table from stone kind to visual class that the title supplies.
class StoneViewClassMap : public foundation::Object {
 public:
  using ClassMap = std::unordered_map<const game::StoneType*, StoneGfxClass>;
  // Motion view kind → view class name.
  using MotionClassMap = std::map<int, std::string>;

  ~StoneViewClassMap() override;

  // Both throw foundation::errors::IllegalOperationError here.
  virtual const ClassMap& classMap();
  virtual const MotionClassMap& classMotionMap();
};

}  // namespace vantrel::graphics
