#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace contenttools {

// Writes the AMF3 subset that skeleton and atlas files use: null, booleans,
// integers, doubles, strings (by reference after their first appearance),
// objects (traits by reference when a key list repeats, or dynamic) and
// dense arrays. Objects and arrays are always written inline, as the
// readers expect.
class AmfWriter {
 public:
  void null() { _out.push_back(0x01); }
  void boolean(bool v) { _out.push_back(v ? 0x03 : 0x02); }
  // Integers outside the 29-bit range are written as doubles, as AMF3 asks.
  void integer(std::int32_t v);
  void number(double v);
  void string(const std::string& v);
  // A sealed object: the caller writes one value per key, in order.
  void beginObject(const std::vector<std::string>& keys);
  // A dynamic object: the caller writes key(name) and a value, then endDynamic().
  void beginDynamic();
  void key(const std::string& name) { stringBody(name); }
  void endDynamic() { _out.push_back(0x01); }
  void beginArray(std::uint32_t count);

  void u29(std::uint32_t v);
  void stringBody(const std::string& v);
  const std::vector<std::uint8_t>& bytes() const { return _out; }

  static std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& bytes);

 private:
  std::vector<std::uint8_t> _out;
  std::map<std::string, std::uint32_t> _strings;
  std::map<std::vector<std::string>, std::uint32_t> _traits;
  // Every inline traits record takes the reader's next traits entry.
  std::uint32_t _traitsCount = 0;
};

}  // namespace contenttools
