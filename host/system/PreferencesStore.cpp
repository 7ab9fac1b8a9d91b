/*
 * Keeps typed preferences in one in-memory map shared by the process and mirrors it to a text
 * file. The first access under the lock loads the file through ensureLoaded and parseLine; later
 * reads and changes touch the map alone. Changes reach the disk when save turns the map back into
 * lines and hands them to FileLayer::replace. The private helpers take no lock themselves, so
 * their callers must already hold the store's mutex.
 */
#include "host/system/PreferencesStore.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"

namespace host::system {

namespace {

using Slot = std::variant<std::int32_t, float, std::string>;

// The mutex guards both other fields. While loaded is false, values says nothing about the file,
// and the next access fills it.
struct Store {
  std::mutex mutex;
  bool loaded = false;
  std::map<std::string, Slot> values;
};

Store& store() {
  static Store s;
  return s;
}

// One line per key: kind letter, tab, escaped key, tab, escaped value.
std::string escape(const std::string& text) {
  // Raw tabs and line ends would split a record, so they become two-character codes. The backslash
  // is doubled as well; otherwise a text that already holds a backslash and a t would come back as
  // a tab.
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    // A character without a code of its own stands for itself, which also turns a doubled
    // backslash back into one.
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

// Malformed lines are skipped, so one bad line does not cost the others. For i, tab, coins, tab,
// 12 the tabs are at 1 and 7, the key is the 5 characters from 2, and the value starts at 8.
// Splitting comes before unescaping, because only then is a raw tab surely a separator.
void parseLine(const std::string& line, std::map<std::string, Slot>& into) {
  const std::size_t a = line.find('\t');
  if (a != 1) return;
  const std::size_t b = line.find('\t', a + 1);
  if (b == std::string::npos) return;
  const std::string key = unescape(line.substr(a + 1, b - a - 1));
  const std::string value = unescape(line.substr(b + 1));
  char* end = nullptr;
  switch (line[0]) {
    case 'i': {
      const long n = std::strtol(value.c_str(), &end, 10);
      // The number must use up the whole value: "12x" stops at the x and is dropped. An empty
      // value needs its own test, since there the end pointer already stands on the terminator.
      if (end && *end == 0 && !value.empty()) into[key] = static_cast<std::int32_t>(n);
      break;
    }
    case 'f': {
      const float f = std::strtof(value.c_str(), &end);
      if (end && *end == 0 && !value.empty()) into[key] = f;
      break;
    }
    case 's':
      into[key] = value;
      break;
    default:
      break;
  }
}

// Holding the lock.
void ensureLoaded() {
  Store& s = store();
  if (s.loaded) return;
  // Set before the read, so a missing file counts as an empty store and is not looked for again
  // until reload.
  s.loaded = true;
  s.values.clear();
  const std::optional<std::string> text = FileLayer::read(PreferencesStore::filePath());
  if (!text) return;
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    // A last line without a line end is still parsed.
    if (end == std::string::npos) end = text->size();
    parseLine(text->substr(start, end - start), s.values);
    start = end + 1;
  }
}

// The pointer leads into the map, so it may be used only while the caller still holds the lock.
const Slot* find(const std::string& key) {
  ensureLoaded();
  const auto it = store().values.find(key);
  return it == store().values.end() ? nullptr : &it->second;
}

}  // namespace

std::int32_t PreferencesStore::getInt(const std::string& key, std::int32_t fallback) {
  std::lock_guard<std::mutex> lock(store().mutex);
  const Slot* slot = find(key);
  return slot && std::holds_alternative<std::int32_t>(*slot) ? std::get<std::int32_t>(*slot) : fallback;
}

float PreferencesStore::getFloat(const std::string& key, float fallback) {
  std::lock_guard<std::mutex> lock(store().mutex);
  const Slot* slot = find(key);
  return slot && std::holds_alternative<float>(*slot) ? std::get<float>(*slot) : fallback;
}

std::string PreferencesStore::getString(const std::string& key, const std::string& fallback) {
  std::lock_guard<std::mutex> lock(store().mutex);
  const Slot* slot = find(key);
  return slot && std::holds_alternative<std::string>(*slot) ? std::get<std::string>(*slot) : fallback;
}

void PreferencesStore::setInt(const std::string& key, std::int32_t value) {
  std::lock_guard<std::mutex> lock(store().mutex);
  // Loading must come before the change: a later first load clears the map and would lose the new
  // value.
  ensureLoaded();
  store().values[key] = value;
}

void PreferencesStore::setFloat(const std::string& key, float value) {
  std::lock_guard<std::mutex> lock(store().mutex);
  ensureLoaded();
  store().values[key] = value;
}

void PreferencesStore::setString(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(store().mutex);
  ensureLoaded();
  store().values[key] = value;
}

// True for a key of whatever kind, even where a getter of another kind would return its fallback.
bool PreferencesStore::hasKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(store().mutex);
  return find(key) != nullptr;
}

void PreferencesStore::deleteKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(store().mutex);
  ensureLoaded();
  store().values.erase(key);
}

void PreferencesStore::deleteAll() {
  std::lock_guard<std::mutex> lock(store().mutex);
  // Without this load, the next access would read the old file back into the emptied map.
  ensureLoaded();
  store().values.clear();
}

bool PreferencesStore::save() {
  std::string text;
  {
    // The lock covers building the text but not the disk write, so readers need not wait for the
    // disk.
    std::lock_guard<std::mutex> lock(store().mutex);
    ensureLoaded();
    for (const auto& [key, slot] : store().values) {
      if (const auto* i = std::get_if<std::int32_t>(&slot)) {
        text += "i\t" + escape(key) + "\t" + std::to_string(*i) + "\n";
      } else if (const auto* f = std::get_if<float>(&slot)) {
        char buffer[32];
        // Nine significant digits bring a 32-bit float back exactly; 0.1f is written as
        // 0.100000001.
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(*f));
        text += "f\t" + escape(key) + "\t" + buffer + "\n";
      } else {
        text += "s\t" + escape(key) + "\t" + escape(std::get<std::string>(slot)) + "\n";
      }
    }
  }
  const std::string path = filePath();
  try {
    FileLayer::replace(path, text, path + ".tmp");
    return true;
  } catch (const FileError&) {
    return false;
  }
}

std::string PreferencesStore::filePath() { return DataFolder::internalPath() + "/preferences"; }

// Changes not yet saved are lost here.
void PreferencesStore::reload() {
  std::lock_guard<std::mutex> lock(store().mutex);
  store().loaded = false;
  store().values.clear();
}

}  // namespace host::system
