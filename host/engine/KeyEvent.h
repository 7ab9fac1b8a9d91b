#pragma once
#include <cstdint>

namespace host::engine {

// One key press or release. keyCode: the character's code for printable
// keys (upper-case letters, digits), else one of Input's key constants;
// charCode: the typed character or 0.
struct KeyEvent {
  bool down = true;
  std::uint32_t keyCode = 0;
  std::uint32_t charCode = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

}  // namespace host::engine
