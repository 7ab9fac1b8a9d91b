/*
 * Maps names to sub-textures of one atlas texture. parseAtlasXmlString reads the elements and
 * feeds each to addRegion, which can also be called directly. The lookups return shared pointers
 * or pointers into the stored sub-textures, and the prefix queries filter the names and sort them
 * with nameLess. No sub-texture owns the atlas texture; only the atlas's own dispose passes on to
 * it.
 */
#include "display/textures/TextureAtlas.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "display/textures/LumenTexture.h"
#include "display/textures/SubTexture.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Texture.h"
#include "host/engine/XmlReader.h"

namespace lumen::textures {

namespace {

// A decimal floating-point number, surrounding blanks and a leading '+' allowed.
float parseNumber(std::string_view attribute, std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // std::from_chars does not accept a leading plus, so it is skipped here. It stays in front of a
  // minus, so that "+-5" fails instead of reading as -5.
  if (b < e && text[b] == '+' && b + 1 < e && text[b + 1] != '-') ++b;
  float value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, value, std::chars_format::general);
  // Blank text, an out-of-range value and trailing characters all throw: " +12.5 " gives 12.5, but
  // "12px" stops before the end and is refused.
  if (b == e || ec != std::errc() || ptr != text.data() + e)
    throw vantrel::misc::XMLParseError("Atlas attribute " + std::string(attribute) + " is not a number: \"" +
                                       std::string(text) + "\"");
  return value;
}

// Orders names without regard to case, then shorter first, then by exact bytes, so that different
// names never compare equal. Digits compare as characters: "img10" comes before "img2".
bool nameLess(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

}  // namespace

TextureAtlas::TextureAtlas(TexturePtr texture, const std::string* atlasXml) : mAtlasTexture(std::move(texture)) {
  if (atlasXml != nullptr) parseAtlasXmlString(*atlasXml);
}

TextureAtlas::~TextureAtlas() = default;

void TextureAtlas::parseAtlasXmlString(std::string_view xml) {
  host::engine::XmlReader reader(xml);
  // Closes the reader on every way out, including the exceptions thrown below.
  struct Close {
    host::engine::XmlReader& r;
    ~Close() { r.close(); }
  } close{reader};
  // One region and one frame for every element; each sub-texture copies them.
  foundation::geom::Rectangle region, frame;
  std::string name;
  while (reader.read()) {
    if (reader.localName() != "SubTexture") continue;
    // Reset for each element, so a missing number counts as 0 and a missing name is noticed even
    // though the name string keeps its last value.
    bool hasName = false, rotated = false;
    float x = 0, y = 0, width = 0, height = 0, frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    for (bool more = reader.moveToFirstAttribute(); more; more = reader.moveToNextAttribute()) {
      const std::string_view key = reader.attributeName();
      const std::string_view value = reader.attributeValue();
      if (key == "name") {
        name.assign(value.data(), value.size());
        hasName = true;
      } else if (key == "x") {
        x = parseNumber(key, value);
      } else if (key == "y") {
        y = parseNumber(key, value);
      } else if (key == "width") {
        width = parseNumber(key, value);
      } else if (key == "height") {
        height = parseNumber(key, value);
      } else if (key == "frameX") {
        frameX = parseNumber(key, value);
      } else if (key == "frameY") {
        frameY = parseNumber(key, value);
      } else if (key == "frameWidth") {
        frameWidth = parseNumber(key, value);
      } else if (key == "frameHeight") {
        frameHeight = parseNumber(key, value);
      } else if (key == "rotated") {
        // Only the exact text "true" turns rotation on; "True" or "1" leaves it off.
        rotated = value == "true";
      }
    }
    if (!hasName) throw vantrel::misc::XMLParseError("Atlas SubTexture without name");
    // Width and height are taken as stored in the atlas, so for a rotated element they are the
    // turned size, which SubTexture swaps back.
    region.setTo(x, y, width, height);
    // The frame needs both sizes above zero; otherwise frameX and frameY are dropped too.
    const bool hasFrame = frameWidth > 0 && frameHeight > 0;
    if (hasFrame) frame.setTo(frameX, frameY, frameWidth, frameHeight);
    addRegion(name, region, hasFrame ? &frame : nullptr, rotated);
  }
}

void TextureAtlas::addRegion(const std::string& name, const foundation::geom::Rectangle& region,
                             const foundation::geom::Rectangle* frame, bool rotated) {
  // A name already in use is replaced. Anyone still holding the earlier sub-texture keeps it alive
  // and unchanged.
  mSubTextures[name] = std::make_shared<SubTexture>(mAtlasTexture, &region, false, frame, rotated);
  mSubTextureNames.clear();
}

void TextureAtlas::removeRegion(const std::string& name) {
  auto it = mSubTextures.find(name);
  if (it == mSubTextures.end()) return;
  // The regions are made without ownership, so this does not dispose of the atlas texture and the
  // other regions stay usable.
  it->second->dispose();
  mSubTextures.erase(it);
  mSubTextureNames.clear();
}

TextureAtlas::TexturePtr TextureAtlas::getTexture(const std::string& name) const {
  auto it = mSubTextures.find(name);
  return it != mSubTextures.end() ? it->second : nullptr;
}

// The pointer leads into the stored sub-texture. It stays valid while that object lives, so
// removing or replacing the name can end it. An unknown name gives null.
const foundation::geom::Rectangle* TextureAtlas::getRegion(const std::string& name) const {
  auto it = mSubTextures.find(name);
  return it != mSubTextures.end() ? it->second->region() : nullptr;
}

// Null means either an unknown name or a region without a frame; getRegion tells the two apart.
const foundation::geom::Rectangle* TextureAtlas::getFrame(const std::string& name) const {
  auto it = mSubTextures.find(name);
  return it != mSubTextures.end() ? it->second->frame() : nullptr;
}

std::vector<std::string>& TextureAtlas::getNames(std::string_view prefix, std::vector<std::string>& result) {
  // An empty prefix matches every name. The sort below also covers entries that were in result
  // before the call.
  for (const auto& [name, texture] : mSubTextures)
    if (name.compare(0, prefix.size(), prefix) == 0 && name.size() >= prefix.size()) result.push_back(name);
  std::sort(result.begin(), result.end(), nameLess);
  return result;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) {
  std::vector<std::string> out;
  getNames(prefix, out);
  return out;
}

std::vector<TextureAtlas::TexturePtr>& TextureAtlas::getTextures(std::string_view prefix,
                                                                 std::vector<TexturePtr>& result) {
  // mSubTextureNames is a scratch list that must be empty here, because getNames appends to it;
  // hence the clear at the end. Textures are appended in name order after whatever result already
  // holds, and unlike in getNames those earlier entries are not reordered.
  getNames(prefix, mSubTextureNames);
  for (const std::string& name : mSubTextureNames) result.push_back(getTexture(name));
  mSubTextureNames.clear();
  return result;
}

std::vector<TextureAtlas::TexturePtr> TextureAtlas::getTextures(std::string_view prefix) {
  std::vector<TexturePtr> out;
  getTextures(prefix, out);
  return out;
}

// One call on the shared parent is enough for all regions. The name map is kept, so lookups still
// find their entries afterwards.
void TextureAtlas::dispose() {
  if (mAtlasTexture) mAtlasTexture->dispose();
}

// The name comes from the native texture, and is empty when there is no atlas texture or no native
// one behind it.
std::string TextureAtlas::name() const {
  host::engine::Texture* native = mAtlasTexture ? mAtlasTexture->texture() : nullptr;
  return native != nullptr ? native->name() : std::string();
}

}  // namespace lumen::textures
