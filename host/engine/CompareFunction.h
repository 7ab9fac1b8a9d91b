#pragma once

namespace host::engine {

// The engine's stencil comparison codes, as the "_StencilComp" material
// property carries them (3 is "equal").
enum class CompareFunction : int {
  Disabled = 0,
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
};

}  // namespace host::engine
