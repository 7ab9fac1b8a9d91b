#pragma once
#include <string_view>

namespace host::engine {

// Material and property-block values are keyed by small ids made from their
// names, so that drawing never compares strings.
class ShaderProperty {
 public:
  // The id of a name; the first use of a name allocates, later uses do not.
  static int id(std::string_view name);
  static std::string_view name(int id);

  // Names the engine itself reads.
  static int mainTex();       // "_MainTex"
  static int alphaTex();      // "_AlphaTex"
  static int color();         // "_Color"
  static int srcMode();       // "SrcMode"
  static int dstMode();       // "DstMode"
  static int maskId();        // "_MaskId"
  static int stencilComp();   // "_StencilComp"
};

}  // namespace host::engine
