// The AMF3 reader against byte strings written out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "animation/objects/amfReader/AmfFormatError.h"
#include "animation/objects/amfReader/AmfReader.h"
#include "animation/objects/amfReader/IAmfReaderProcessor.h"
#include "host/zlib/BytesInput.h"
#include "support/ErrorText.h"

namespace {

using foundation::Value;
using rig::objects::amfReader::AmfReader;
using testsupport::errorText;

std::string bytesOf(std::initializer_list<int> b) {
  std::string out;
  for (int v : b) out.push_back(static_cast<char>(v));
  return out;
}

// Notes every key and array, reading each value; arrays are read element by
// element with itself current, so nested values are recorded too.
class Recorder : public rig::objects::amfReader::IAmfReaderProcessor {
 public:
  explicit Recorder(AmfReader& reader) : _reader(reader) {}
  void onKeyFound(const std::string& key) override {
    log.push_back(key);
    Value v = _reader.read();
    if (!v.isNone()) log.push_back("=" + v.toString());
  }
  void onArrayFound(std::int32_t length) override {
    log.push_back("[" + std::to_string(length));
    for (std::int32_t k = 0; k < length; ++k) {
      Value v = _reader.read();
      if (!v.isNone()) log.push_back("=" + v.toString());
    }
    log.push_back("]");
  }
  std::vector<std::string> log;

 private:
  AmfReader& _reader;
};

struct Stream {
  explicit Stream(const std::string& bytes, bool refs = false) : input(bytes), reader(input), recorder(reader) {
    if (!refs) reader.noRefs();
    reader.setProcessor(&recorder);
  }
  host::zlib::BytesInput input;
  AmfReader reader;
  Recorder recorder;
};

TEST(AmfReader, U29FormsAndIntegers) {
  struct Case {
    std::string bytes;
    std::int32_t value;
  } cases[] = {
      {bytesOf({0x04, 0x7F}), 127},
      {bytesOf({0x04, 0x81, 0x00}), 128},
      {bytesOf({0x04, 0xC0, 0x00}), 8192},
      {bytesOf({0x04, 0x81, 0x80, 0x00}), 16384},
      {bytesOf({0x04, 0xBF, 0xFF, 0xFF, 0xFF}), 0x0FFFFFFF},
      {bytesOf({0x04, 0xFF, 0xFF, 0xFF, 0xFF}), -1},
      {bytesOf({0x04, 0xC0, 0x80, 0x80, 0x00}), -(1 << 28)},
  };
  for (const Case& c : cases) {
    Stream s(c.bytes);
    EXPECT_EQ(s.reader.readIntNumber(), c.value);
  }
  // read() hands integers over as unsigned 32-bit values.
  Stream s(bytesOf({0x04, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(s.reader.read().asNumber(), 4294967295.0);
}

TEST(AmfReader, NumbersByMarker) {
  Stream fromInt(bytesOf({0x04, 0x05}));
  EXPECT_EQ(fromInt.reader.readNumber(), 5.0f);
  Stream fromDouble(bytesOf({0x05, 0x40, 0x14, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(fromDouble.reader.readNumber(), 5.0f);
  Stream intFromDouble(bytesOf({0x05, 0x40, 0x14, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(errorText([&] { intFromDouble.reader.readIntNumber(); }), "Unknown int AMF 5");
  Stream numberFromString(bytesOf({0x06, 0x03, 'a'}));
  EXPECT_EQ(errorText([&] { numberFromString.reader.readNumber(); }), "Unknown number AMF 6");
}

TEST(AmfReader, StringTableAndEmptyString) {
  // "", "abc", reference 0, then the two bytes of U+00E9.
  Stream s(bytesOf({0x01, 0x07, 'a', 'b', 'c', 0x00, 0x05, 0xC3, 0xA9}));
  EXPECT_EQ(s.reader.readString(), "");
  EXPECT_EQ(s.reader.refTable().str.size(), 0u);
  EXPECT_EQ(s.reader.readString(), "abc");
  EXPECT_EQ(s.reader.readString(), "abc");
  EXPECT_EQ(s.reader.readString(), "\xC3\xA9");
  EXPECT_EQ(s.reader.refTable().str.size(), 2u);
}

TEST(AmfReader, ObjectsInStreamOrderWithTraitsByReference) {
  // A dynamic object {a: 1, b: "x"}, then a sealed object with keys x, y,
  // then one more object that takes those traits by reference.
  std::string bytes = bytesOf({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x03, 'b', 0x06, 0x03, 'x', 0x01});
  bytes += bytesOf({0x09, 0x05, 0x01});  // wrap the two sealed objects in an array of 2
  bytes += bytesOf({0x0A, 0x23, 0x01, 0x04, 0x03, 'y', 0x04, 0x02, 0x04, 0x03});  // keys "x" (string reference 2) and "y"
  bytes += bytesOf({0x0A, 0x05, 0x04, 0x04, 0x04, 0x05});  // traits reference 1 (0 is the dynamic one)
  Stream s(bytes);
  s.reader.read();
  s.reader.read();
  EXPECT_EQ(s.recorder.log, (std::vector<std::string>{"a", "=1", "b", "=x", "[2", "x", "=2", "y", "=3", "x", "=4",
                                                       "y", "=5", "]"}));
}

TEST(AmfReader, ArrayWithAssociativePart) {
  // Array of 2 with "k": 7 in its associative part; only the dense count
  // reaches the processor.
  Stream s(bytesOf({0x09, 0x05, 0x03, 'k', 0x04, 0x07, 0x01, 0x04, 0x01, 0x04, 0x02}));
  s.reader.read();
  EXPECT_EQ(s.recorder.log, (std::vector<std::string>{"[2", "=1", "=2", "]"}));
}

TEST(AmfReader, OtherValues) {
  Stream s(bytesOf({0x00, 0x01, 0x02, 0x03, 0x0C, 0x05, 0x68, 0x69, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(s.reader.read().isNone());
  EXPECT_TRUE(s.reader.read().isNone());
  EXPECT_EQ(s.reader.read(), Value(false));
  EXPECT_EQ(s.reader.read(), Value(true));
  EXPECT_EQ(s.reader.read(), Value("hi"));
  EXPECT_EQ(s.reader.read(), Value(0.0));
}

TEST(AmfReader, MalformedInputEndsTheRead) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"marker past the table", bytesOf({0x12}), "Unknown AMF 18"},
      {"XML document", bytesOf({0x07}), "XMLDocument unsupported"},
      {"stream ends inside a double", bytesOf({0x05, 0x40, 0x14, 0x00}), "Data end"},
      {"string reference past the table", bytesOf({0x06, 0x02}), "AMF string reference out of range"},
      {"traits reference past the table", bytesOf({0x0A, 0x05}), "AMF traits reference out of range"},
      {"string longer than the data", bytesOf({0x06, 0xBF, 0xFF, 0xFF, 0xFF, 'a'}), "Data end"},
      {"byte array longer than the data", bytesOf({0x0C, 0xBF, 0xFF, 0xFF, 0xFF}), "Data end"},
      {"object whose member names run out", bytesOf({0x0A, 0xBF, 0xFF, 0xFF, 0xF3, 0x01}), "Data end"},
  };
  for (const Case& c : cases) {
    Stream s(c.bytes);
    EXPECT_EQ(errorText([&] { s.reader.read(); }), c.error) << c.what;
  }
}

TEST(AmfReader, ReferencesAreCheckedWhileHonoured) {
  // An object, a reference to it (no callbacks), then one past the table.
  Stream s(bytesOf({0x0A, 0x0B, 0x01, 0x03, 'a', 0x01, 0x01, 0x0A, 0x00, 0x0A, 0x02}), true);
  s.reader.read();
  EXPECT_TRUE(s.reader.read().isNone());
  EXPECT_EQ(s.recorder.log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(errorText([&] { s.reader.read(); }), "AMF object reference out of range");
}

TEST(AmfReader, NestingIsBounded) {
  std::string bytes;
  for (int k = 0; k < AmfReader::MAX_DEPTH + 1; ++k) bytes += bytesOf({0x09, 0x03, 0x01});
  bytes += bytesOf({0x01});
  Stream s(bytes);
  EXPECT_EQ(errorText([&] { s.reader.read(); }), "AMF nesting too deep");
}

}  // namespace
