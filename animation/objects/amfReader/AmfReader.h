#pragma once
#include <cstdint>
#include <string>

#include "animation/objects/amfReader/CRefTable.h"
#include "foundation/Value.h"

namespace host::zlib {
class IDataInput;
}

namespace rig::objects::amfReader {

class IAmfReaderProcessor;

// Reads one AMF3 value from a byte source without building a tree: object
// members and arrays go to the current processor, which consumes their
// values. Every malformed input ends reading with AmfFormatError (or the
// source's InputError "Data end"); references and lengths are checked against
// the tables, and nesting is bounded.
class AmfReader {
 public:
  static constexpr std::uint8_t UNDEFINED = 0x00, NULL_ = 0x01, FALSE_ = 0x02, TRUE_ = 0x03, INTEGER = 0x04,
                                DOUBLE = 0x05, STRING = 0x06, XML_DOC = 0x07, DATE = 0x08, ARRAY = 0x09,
                                OBJECT = 0x0A, XML = 0x0B, BYTE_ARRAY = 0x0C, VECTOR_OBJECT = 0x10,
                                DICTIONARY = 0x11;
  // Objects and arrays inside each other, deeper than any skeleton needs.
  static constexpr int MAX_DEPTH = 64;

  explicit AmfReader(host::zlib::IDataInput& source);
  AmfReader(const AmfReader&) = delete;
  AmfReader& operator=(const AmfReader&) = delete;
  virtual ~AmfReader() = default;

  virtual void noRefs() { useRefs = false; }
  virtual void setProcessor(IAmfReaderProcessor* processor) { _processor = processor; }
  virtual foundation::Value readObject();
  virtual foundation::Value readMap(std::uint32_t n);
  virtual foundation::Value readArray();
  virtual const std::string& readString();
  virtual std::int32_t readIntNumber();
  virtual float readNumber();
  virtual foundation::Value read();
  // The next value: a string comes back as the table's own copy (no value
  // is built), anything else goes to `other` and gives null.
  const std::string* readStringOr(foundation::Value& other);

  static bool IsRefrence(std::uint32_t header) { return (header & 1) == 0; }
  // One U29, sign-extended from bit 28.
  std::uint32_t readInt();
  double readDouble();
  std::string readBytes(std::uint32_t n);

  IAmfReaderProcessor* processor() const { return _processor; }
  // The marker of the value the last finished read() took.
  std::uint8_t lastMarker() const { return _lastMarker; }
  const CRefTable& refTable() const { return rt; }

  const std::string emptyString;
  bool useRefs = true;

 protected:
  host::zlib::IDataInput& i;
  CRefTable rt;

 private:
  IAmfReaderProcessor& current();
  // The value behind a marker already read.
  foundation::Value readValue(std::uint8_t marker);
  void objectReference(std::uint32_t header);

  IAmfReaderProcessor* _processor = nullptr;
  int _depth = 0;
  std::uint8_t _lastMarker = UNDEFINED;
};

}  // namespace rig::objects::amfReader
