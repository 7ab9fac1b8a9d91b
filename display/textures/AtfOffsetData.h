#pragma once

namespace lumen::textures {

// Where one block of an ATF file lies: its first data byte and its length.
struct AtfOffsetData {
  int offset = 0;
  int length = 0;
};

}  // namespace lumen::textures
