/*
 * Turns a class's metadata text into lists of constructor parameters, fields and methods. The
 * quick path is a single pass over the text that stores views into it and gives up at the first
 * thing it does not expect. Then of() falls back to the decoded JSON value and copies the texts it
 * needs. Both outcomes, failures included, are kept per record in two tables, so repeated queries
 * do not read the text again.
 */
#include "inject/reflection/ClassMetadata.h"

#include <cstring>
#include <exception>
#include <memory>
#include <unordered_map>

#include "foundation/misc/JsonExtension.h"

namespace inject::reflection {

using foundation::Value;

namespace {

// What the value accessors give for a missing or null text.
constexpr std::string_view kNullText = "null";

// Deeper than any metadata goes; well inside the decoder's own limit.
constexpr int kMaxDepth = 32;

// A strict reader of the plain form. Any failure sends the text to the
// decoder, which then decides what it means.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : _t(text) {}

  // Keys may come in any order, and an absent one leaves its list empty. Unknown keys are stepped
  // over, but their values must still be well formed. Anything but white space after the closing
  // brace fails the reading.
  bool read(ClassMetadata& out) {
    bool seenCtor = false, seenVars = false, seenMethods = false;
    bool ok = object([&](std::string_view key) {
      if (key == "ctor") return once(seenCtor) && list([&] { return param(out.ctor.emplace_back()); });
      if (key == "vars") return once(seenVars) && list([&] { return member(out.vars.emplace_back()); });
      if (key == "methods") return once(seenMethods) && list([&] { return member(out.methods.emplace_back()); });
      return skip(0);
    });
    skipSpace();
    return ok && _p == _t.size();
  }

 private:
  // Passes the first time a key is seen and fails the second, so the decoder settles what a
  // repeated key means.
  static bool once(bool& seen) {
    if (seen) return false;
    seen = true;
    return true;
  }

  void skipSpace() {
    while (_p < _t.size() && (_t[_p] == ' ' || _t[_p] == '\t' || _t[_p] == '\n' || _t[_p] == '\r')) ++_p;
  }

  bool take(char c) {
    skipSpace();
    if (_p >= _t.size() || _t[_p] != c) return false;
    ++_p;
    return true;
  }

  // The zero character given at the end of the text matches none of the characters the callers
  // look for, so a cut-off text ends in failure.
  char peek() {
    skipSpace();
    return _p < _t.size() ? _t[_p] : '\0';
  }

  // A string without escapes, taken byte for byte as the decoder takes it.
  bool string(std::string_view& out) {
    if (!take('"')) return false;
    const char* begin = _t.data() + _p;
    const auto* close = static_cast<const char*>(std::memchr(begin, '"', _t.size() - _p));
    if (!close) return false;
    const auto length = static_cast<std::size_t>(close - begin);
    // The first quote found may itself be escaped. In that case its backslash lies before it and
    // is caught here, so the string is never cut short.
    if (std::memchr(begin, '\\', length)) return false;
    out = std::string_view(begin, length);
    // Steps over the content and the closing quote: for "vars" the length is 4 and the position
    // moves by 5.
    _p += length + 1;
    return true;
  }

  // Does not look at what follows the word. A longer word such as truex matches here, but the
  // caller then finds neither a comma nor a closing bracket and fails.
  bool literal(std::string_view word) {
    skipSpace();
    if (_t.substr(_p, word.size()) != word) return false;
    _p += word.size();
    return true;
  }

  // A text member: a string, or null for the null text.
  bool text(std::string_view& out) {
    if (peek() == '"') return string(out);
    out = kNullText;
    return literal("null");
  }

  template <class OnKey>
  bool object(OnKey&& onKey) {
    if (!take('{')) return false;
    if (peek() == '}') return take('}');
    for (;;) {
      std::string_view key;
      // The handler must consume the whole value, or the search for a comma or brace below fails.
      // After a comma a new key is required, so a trailing comma is refused.
      if (!string(key) || !take(':') || !onKey(key)) return false;
      if (peek() == ',') {
        ++_p;
        continue;
      }
      return take('}');
    }
  }

  template <class OnItem>
  bool list(OnItem&& onItem) {
    if (!take('[')) return false;
    if (peek() == ']') return take(']');
    for (;;) {
      if (!onItem()) return false;
      if (peek() == ',') {
        ++_p;
        continue;
      }
      return take(']');
    }
  }

  // Any value the injector does not read; numbers are left to the decoder.
  bool skip(int depth) {
    // Callers start at 0, 1 or 2, and each nested object or list adds one, which bounds the
    // recursion whatever the text holds.
    if (depth > kMaxDepth) return false;
    std::string_view ignored;
    switch (peek()) {
      case '"': return string(ignored);
      case '{': return object([&](std::string_view) { return skip(depth + 1); });
      case '[': return list([&] { return skip(depth + 1); });
      case 't': return literal("true");
      case 'f': return literal("false");
      case 'n': return literal("null");
      default: return false;
    }
  }

  bool param(ClassMetadata::Param& out) {
    bool seenType = false, seenOptional = false;
    out.type = kNullText;
    return object([&](std::string_view key) {
      if (key == "type") return once(seenType) && text(out.type);
      if (key == "optional") {
        if (!once(seenOptional)) return false;
        // A failed literal() moves past white space at most, so the three words can be tried in
        // turn. Both false and null leave the flag off, and other kinds of value fail the reading.
        out.optional = literal("true");
        return out.optional || literal("false") || literal("null");
      }
      return skip(1);
    });
  }

  bool tag(ClassMetadata::Tag& out) {
    bool seenName = false, seenValue = false;
    return object([&](std::string_view key) {
      if (key == "name") return once(seenName) && (out.named = string(out.name));
      if (key == "value")
        return once(seenValue) && list([&] {
                 // Both halves start as the null text, so a pair that lacks "key" or "value" reads
                 // the same as one that gives null. The reference stays valid because the next
                 // pair is added only after this one is read.
                 auto& entry = out.values.emplace_back(kNullText, kNullText);
                 bool seenKey = false, seenVal = false;
                 return object([&](std::string_view field) {
                   if (field == "key") return once(seenKey) && text(entry.first);
                   if (field == "value") return once(seenVal) && text(entry.second);
                   return skip(2);
                 });
               });
      return skip(1);
    });
  }

  bool member(ClassMetadata::Member& out) {
    bool seenName = false, seenType = false, seenTags = false, seenParams = false;
    out.type = kNullText;
    bool ok = object([&](std::string_view key) {
      if (key == "name") return once(seenName) && (out.named = string(out.name));
      if (key == "type") return once(seenType) && text(out.type);
      if (key == "metadata") return once(seenTags) && list([&] { return tag(out.tags.emplace_back()); });
      if (key == "parameters")
        return once(seenParams) && (out.hasParameters = list([&] { return param(out.parameters.emplace_back()); }));
      return skip(1);
    });
    // A member without a name is the checker's to report.
    return ok && out.named;
  }

  std::string_view _t;
  std::size_t _p = 0;
};

using Kept = std::unordered_map<ClassRef, std::unique_ptr<ClassMetadata>>;

// Never destroyed, like the records the readings point into.
Kept& plainKept() {
  static auto* const kept = new Kept();
  return *kept;
}

// Kept apart from the plain table, where null means that the text is not plain. Here null means
// that it did not decode to an object.
Kept& decodedKept() {
  static auto* const kept = new Kept();
  return *kept;
}

}  // namespace

// Clears the object before reading, so nothing old remains, and again on failure, since entries
// are added before they are parsed and would be left half filled.
bool ClassMetadata::readPlain(std::string_view text) {
  *this = ClassMetadata();
  if (PlainReader(text).read(*this)) return true;
  *this = ClassMetadata();
  return false;
}

// The returned view points into this object's own texts, so a copy of the object would still refer
// to the texts of the original.
std::string_view ClassMetadata::own(std::string text) { return _texts.emplace_back(std::move(text)); }

std::string_view ClassMetadata::textOf(const Value& value) {
  if (value.isString()) return own(value.asString());
  if (value.isNone()) return kNullText;
  return own(value.toString());
}

void ClassMetadata::readParams(const Value& list, std::vector<Param>& out) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Value& p = list[i];
    out.push_back(Param{textOf(p["type"]), p["optional"].toBool()});
  }
}

void ClassMetadata::readMembers(const Value& list, std::vector<Member>& out) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Value& entry = list[i];
    Member& m = out.emplace_back();
    m.named = entry["name"].isString();
    // A missing name becomes the text "null" here, so readers must check named before using it.
    // Unlike the plain reader, this path keeps such members.
    m.name = textOf(entry["name"]);
    m.type = textOf(entry["type"]);
    const Value& tags = entry["metadata"];
    for (std::size_t j = 0; j < tags.size(); ++j) {
      const Value& t = tags[j];
      Tag& tag = m.tags.emplace_back();
      tag.named = t["name"].isString();
      tag.name = tag.named ? own(t["name"].asString()) : std::string_view();
      const Value& values = t["value"];
      for (std::size_t k = 0; k < values.size(); ++k)
        tag.values.emplace_back(textOf(values[k]["key"]), textOf(values[k]["value"]));
    }
    m.hasParameters = entry["parameters"].isArray();
    if (m.hasParameters) readParams(entry["parameters"], m.parameters);
  }
}

// Drops the earlier lists and texts together, as the lists may hold views into the texts.
void ClassMetadata::readDecoded(const Value& meta) {
  *this = ClassMetadata();
  readParams(meta["ctor"], ctor);
  readMembers(meta["vars"], vars);
  readMembers(meta["methods"], methods);
}

const ClassMetadata* ClassMetadata::plain(ClassRef type) {
  if (!type || !type->metadata()) return nullptr;
  Kept& kept = plainKept();
  auto it = kept.find(type);
  if (it == kept.end()) {
    auto reading = std::make_unique<ClassMetadata>();
    // A failed reading is stored as null, so a text that is not plain is tried just once.
    if (!reading->readPlain(*type->metadata())) reading.reset();
    it = kept.emplace(type, std::move(reading)).first;
  }
  return it->second.get();
}

// The type must not be null. A text that fails to decode gives none, but one that decodes to
// something else, such as a list, is returned as it is, so callers must test isMap().
Value ClassMetadata::decoded(ClassRef type) {
  Value meta = type->decodedMetadata();
  if (meta.isNone()) {
    try {
      meta = vantrel::misc::JsonExtension::jsonToDictionary(*type->metadata());
    } catch (const std::exception&) {
      meta = Value();
    }
    // Only an object is kept on the record; other results are decoded again on the next call.
    if (meta.isMap()) type->decodedMetadata(meta);
  }
  return meta;
}

const ClassMetadata* ClassMetadata::of(ClassRef type) {
  // The plain reading wins whenever there is one, so the fallback table gets entries only for
  // texts the plain reader refused.
  if (const ClassMetadata* reading = plain(type)) return reading;
  if (!type || !type->metadata()) return nullptr;
  Kept& kept = decodedKept();
  if (auto it = kept.find(type); it != kept.end()) return it->second.get();
  Value meta = decoded(type);
  std::unique_ptr<ClassMetadata> reading;
  if (meta.isMap()) {
    reading = std::make_unique<ClassMetadata>();
    reading->readDecoded(meta);
  }
  return kept.emplace(type, std::move(reading)).first->second.get();
}

}  // namespace inject::reflection
