#pragma once
#include <string_view>
#include <vector>

#include "host/engine/Color.h"

namespace host::engine {

// Per-renderer shader values laid over the renderer's shared material
// (colours and floats). A renderer keeps a copy of the block it is given.
class MaterialPropertyBlock {
 public:
  struct Entry {
    int id;
    Color value;  // a float is kept in r
    bool isFloat;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  void setColor(std::string_view name, const Color& value);
  void setColor(int id, const Color& value);
  void setFloat(std::string_view name, float value);
  // Reads a colour; false when the block has none of that name.
  bool getColor(int id, Color& out) const;
  bool getFloat(int id, float& out) const;
  void clear() { _entries.clear(); }
  bool isEmpty() const { return _entries.empty(); }
  const std::vector<Entry>& entries() const { return _entries; }

  friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

 private:
  void set(int id, const Color& value, bool isFloat);
  std::vector<Entry> _entries;
};

}  // namespace host::engine
