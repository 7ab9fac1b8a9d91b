/*
 * Keeps a flat list of shader values with at most one entry per property id; the setters all go
 * through set(), which overwrites or appends.
 */
#include "host/engine/MaterialPropertyBlock.h"

#include "host/engine/ShaderProperty.h"

namespace host::engine {

void MaterialPropertyBlock::set(int id, const Color& value, bool isFloat) {
  for (Entry& e : _entries) {
    if (e.id == id) {
      // Overwriting in place keeps the order of the entries, which the defaulted == compares too:
      // the same values first set in another order make unequal blocks.
      e.value = value;
      e.isFloat = isFloat;
      return;
    }
  }
  _entries.push_back(Entry{id, value, isFloat});
}

void MaterialPropertyBlock::setColor(std::string_view name, const Color& value) {
  set(ShaderProperty::id(name), value, false);
}

void MaterialPropertyBlock::setColor(int id, const Color& value) { set(id, value, false); }

void MaterialPropertyBlock::setFloat(std::string_view name, float value) {
  set(ShaderProperty::id(name), Color{value, 0, 0, 0}, true);
}

bool MaterialPropertyBlock::getColor(int id, Color& out) const {
  for (const Entry& e : _entries) {
    // The kind has to match: unlike in Material, a float is not readable as a colour, nor a colour
    // as a float.
    if (e.id == id && !e.isFloat) {
      out = e.value;
      return true;
    }
  }
  return false;
}

bool MaterialPropertyBlock::getFloat(int id, float& out) const {
  for (const Entry& e : _entries) {
    if (e.id == id && e.isFloat) {
      out = e.value.r;
      return true;
    }
  }
  return false;
}

}  // namespace host::engine
