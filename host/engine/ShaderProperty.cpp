/*
 * Hands out ids as positions in one process-wide list of names, kept in order of first use: id()
 * searches the list and appends a name it does not find, and name() reads the same list back. The
 * engine's own names are looked up on first call and then kept in a static, so their numbers
 * depend on the order of use in a run.
 */
#include "host/engine/ShaderProperty.h"

#include <string>
#include <vector>

namespace host::engine {

namespace {
std::vector<std::string>& names() {
  static auto* list = new std::vector<std::string>;  // never destroyed
  return *list;
}
}  // namespace

int ShaderProperty::id(std::string_view name) {
  auto& list = names();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
  }
  list.emplace_back(name);
  return static_cast<int>(list.size() - 1);
}

std::string_view ShaderProperty::name(int id) {
  auto& list = names();
  // The sign is tested before the cast, so a negative or unknown id gives an empty view.
  return id >= 0 && static_cast<std::size_t>(id) < list.size() ? std::string_view(list[id]) : std::string_view();
}

int ShaderProperty::mainTex() {
  static const int v = id("_MainTex");
  return v;
}
int ShaderProperty::alphaTex() {
  static const int v = id("_AlphaTex");
  return v;
}
int ShaderProperty::color() {
  static const int v = id("_Color");
  return v;
}
int ShaderProperty::srcMode() {
  static const int v = id("SrcMode");
  return v;
}
int ShaderProperty::dstMode() {
  static const int v = id("DstMode");
  return v;
}
int ShaderProperty::maskId() {
  static const int v = id("_MaskId");
  return v;
}
int ShaderProperty::stencilComp() {
  static const int v = id("_StencilComp");
  return v;
}

}  // namespace host::engine
