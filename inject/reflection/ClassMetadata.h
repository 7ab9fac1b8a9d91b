#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::reflection {

// A class's own injection metadata in the few shapes the injector reads,
// without a tree of values: decoding every registered class's text into
// values was most of a level's set-up. Texts stay views into the record's
// metadata text (records live for the whole run) or into texts of its own.
class ClassMetadata {
 public:
  struct Param {
    std::string_view type;  // the text of "type" ("null" when none)
    bool optional = false;  // "optional", read leniently as a flag
  };
  struct Tag {
    bool named = false;     // "name" is a text
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> values;  // "key" and "value" texts
  };
  struct Member {
    bool named = false;     // "name" is a text
    std::string_view name;
    std::string_view type;
    std::vector<Tag> tags;
    bool hasParameters = false;  // "parameters" is a list
    std::vector<Param> parameters;
  };

  std::vector<Param> ctor;
  std::vector<Member> vars;
  std::vector<Member> methods;

  // The metadata read straight from the record's text, or null when the
  // record has none or its text is not in the plain form this reader takes
  // (strings without escapes, no numbers, no key twice, the usual members
  // with the usual kinds); such a text is read from its decoded value.
  // Made once per record and kept for the whole run.
  static const ClassMetadata* plain(ClassRef type);
  // The plain reading, else the record's decoded metadata read as
  // leniently as the value accessors read it (decoding the text when no
  // one has yet); null when there is no text or it is not a JSON object.
  static const ClassMetadata* of(ClassRef type);
  // The record's text decoded once and kept on the record; none when it is
  // not a JSON object. The record must have a text.
  static foundation::Value decoded(ClassRef type);

  // Reads a text in the plain form; false when it is not.
  bool readPlain(std::string_view text);
  // Reads a decoded metadata object.
  void readDecoded(const foundation::Value& meta);

 private:
  std::string_view own(std::string text);
  std::string_view textOf(const foundation::Value& value);
  void readMembers(const foundation::Value& list, std::vector<Member>& out);
  void readParams(const foundation::Value& list, std::vector<Param>& out);

  // Texts read from a decoded value; a deque keeps them in place.
  std::deque<std::string> _texts;
};

}  // namespace inject::reflection
