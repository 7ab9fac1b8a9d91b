// make_location_bundles: draws the map's location bundles.
//
//   make_location_bundles SOURCE_FILE OUT_DIR
//
// SOURCE_FILE (content/locations/locations.json) lists the locations: id,
// first and last level, the size of the picture, three colours and the level
// of the chest. Each bundle lands at OUT_DIR/lumenLocations/location<id>/
// location<id>.zip and holds "ui.json" (the template: the picture "back",
// a holder "lvl<n>" and a checkpoint "mainCharacterCheckpoint<n>" per level
// on a winding road, a "pivot", the chest elements and a click shape) and
// "back.png" (the ground, the road and a few trees). A location may list
// reward pictures beside some levels ("rewards": level and whether it has
// the picture of before, "reward_<n>" and "reward_<n>_old", drawn as
// "reward_gift.png" and "reward_gift_old.png"), the level the key reward
// stands by ("keyReward": "reward_key") and a place for its bonus location
// panel ("starsContainer": "Container_Stars_<id>"). Every zip is opened
// again and its template parsed before the tool succeeds. Ordinary
// locations of one group of three (1-3, 4-6, ...) also share a bundle,
// "location<ids joined by _>", their pictures stacked, the first at the
// bottom: the title shows a group as one screen. A group's template also
// has, per location, a row of hills that follows the horizontal scroll
// ("parallax<id>", measured by its "parallax_width"), a story sign
// ("storyClick<id>"), the mailbox ("animation_locationAnimMailbox__<id>",
// the "COMMON" clip, beside the first level), a place for a bonus location
// panel ("Container_Stars_<id>") and, with "bonusClick", the sign that
// leads to the bonus location ("bonusClick<id>"); ground strips below and
// above the stacked picture ("Container_back1" to "Container_back3").
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ToolFiles.h"
#include "foundation/Value.h"
#include "foundation/misc/JsonCodec.h"
#include "host/engine/Png.h"
#include "vantrel/loader/ZipAssetWrapper.h"
#include "vantrel/location/LevelBundleWriter.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace fs = std::filesystem;
using foundation::Value;

namespace {

struct Rgb {
  float r, g, b;
};

Rgb parseColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') throw std::runtime_error("bad colour " + text);
  const auto v = std::stoul(text.substr(1), nullptr, 16);
  return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
}

struct Place {
  float x, y;
};

// The road climbs from the bottom to the top in a wave; levels sit on it
// at even steps, the first at the bottom.
std::vector<Place> roadPlaces(int count, float width, float height) {
  std::vector<Place> places;
  const float top = 160, bottom = height - 140;
  for (int i = 0; i < count; ++i) {
    const float t = count == 1 ? 0.f : static_cast<float>(i) / static_cast<float>(count - 1);
    const float y = bottom - t * (bottom - top);
    const float x = width * 0.5f + width * 0.28f * std::sin(t * 3.14159f * 2.5f);
    places.push_back({std::round(x), std::round(y)});
  }
  return places;
}

std::vector<std::uint8_t> drawBack(int w, int h, Rgb ground, Rgb far, Rgb road, const std::vector<Place>& places) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  auto put = [&](int x, int y, Rgb c) {
    auto* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.f, 1.f) * 255);
    p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.f, 1.f) * 255);
    p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.f, 1.f) * 255);
    p[3] = 255;
  };
  for (int y = 0; y < h; ++y) {
    const float t = static_cast<float>(y) / static_cast<float>(h);
    const Rgb c{far.r + (ground.r - far.r) * t, far.g + (ground.g - far.g) * t, far.b + (ground.b - far.b) * t};
    for (int x = 0; x < w; ++x) put(x, y, c);
  }
  // The road: thick segments between the level places.
  auto disc = [&](float cx, float cy, float radius, Rgb c) {
    for (int y = std::max(0, static_cast<int>(cy - radius)); y < std::min(h, static_cast<int>(cy + radius) + 1); ++y)
      for (int x = std::max(0, static_cast<int>(cx - radius)); x < std::min(w, static_cast<int>(cx + radius) + 1); ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) put(x, y, c);
  };
  for (std::size_t i = 0; i + 1 < places.size(); ++i)
    for (int s = 0; s <= 40; ++s) {
      const float t = static_cast<float>(s) / 40.f;
      disc(places[i].x + (places[i + 1].x - places[i].x) * t, places[i].y + (places[i + 1].y - places[i].y) * t, 18,
           road);
    }
  // Trees in fixed spots beside the road, darker than the ground.
  const Rgb tree{ground.r * 0.55f, ground.g * 0.7f, ground.b * 0.55f};
  for (int i = 0; i < 12; ++i) {
    const float ty = 90.f + static_cast<float>(i) * (static_cast<float>(h) - 180.f) / 11.f;
    const float tx = (i % 2 == 0) ? 60.f + static_cast<float>(i % 3) * 12.f : static_cast<float>(w) - 60.f - static_cast<float>(i % 4) * 10.f;
    disc(tx, ty, 26, tree);
  }
  return rgba;
}

Value sprite(const std::string& name, float x, float y, Value children = Value()) {
  Value layer = Value::map({{"type", Value("sprite")}, {"instanceName", Value(name)}, {"x", Value(x)}, {"y", Value(y)}});
  if (!children.isNone()) layer.set("layers", children);
  return layer;
}

// A gift box with a ribbon, in full colour or faded (the reward before).
std::vector<std::uint8_t> drawGift(int size, bool faded) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  const Rgb box = faded ? Rgb{0.6f, 0.45f, 0.4f} : Rgb{0.75f, 0.19f, 0.42f};
  const Rgb ribbon = faded ? Rgb{0.5f, 0.55f, 0.45f} : Rgb{0.23f, 0.63f, 0.29f};
  const int edge = size / 8, band = size / 6;
  for (int y = edge; y < size - edge; ++y)
    for (int x = edge; x < size - edge; ++x) {
      const bool onRibbon = std::abs(x - size / 2) < band / 2 || std::abs(y - size / 2) < band / 2;
      const Rgb c = onRibbon ? ribbon : box;
      auto* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = 255;
    }
  return rgba;
}

Value picture(const std::string& name, float x, float y, const std::string& texture) {
  return sprite(name, x, y,
                Value::array({Value::map({{"type", Value("image")}, {"instanceName", Value("picture")},
                                          {"textureName", Value(texture)}})}));
}

bool hasRewards(const Value& loc) { return loc["rewards"].isArray() && loc["rewards"].size() > 0; }

std::string templateFor(const Value& loc, const std::vector<Place>& places) {
  const int first = static_cast<int>(loc["levelBegin"].asNumber());
  const float w = static_cast<float>(loc["width"].asNumber());
  const float h = static_cast<float>(loc["height"].asNumber());
  Value layers = Value::array();
  layers.push(Value::map({{"type", Value("image")}, {"instanceName", Value("back")}, {"textureName", Value("back")}}));
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string level = std::to_string(first + static_cast<int>(i));
    layers.push(sprite("mainCharacterCheckpoint" + level, places[i].x, places[i].y + 40));
    // The label's top-left corner is its holder's place: centred on the road.
    layers.push(sprite("lvl" + level, places[i].x - 30, places[i].y - 30));
  }
  layers.push(sprite("pivot", w * 0.5f, h * 0.5f));
  const Place last = places.back();
  layers.push(sprite("chestConteiner", std::min(w - 80, last.x + 90), last.y - 20));
  layers.push(sprite("bonusChest", 40, 60));
  layers.push(sprite("bonusCharacterClick1", w - 140, 40,
                     Value::array({Value::map({{"type", Value("shape")}, {"width", Value(100)}, {"height", Value(100)}})})));
  // Reward pictures stand to the right of their level's point.
  const auto beside = [&](int level) {
    const Place p = places.at(static_cast<std::size_t>(level - first));
    return Place{std::min(w - 70, p.x + 36), p.y - 80};
  };
  if (hasRewards(loc))
    for (const Value& reward : loc["rewards"].asArray()) {
      const int level = static_cast<int>(reward["level"].asNumber());
      const Place at = beside(level);
      if (reward["old"].isBool() && reward["old"].asBool())
        layers.push(picture("reward_" + std::to_string(level) + "_old", at.x, at.y, "reward_gift_old"));
      layers.push(picture("reward_" + std::to_string(level), at.x, at.y, "reward_gift"));
    }
  if (loc["keyReward"].isNumber()) {
    const Place at = beside(static_cast<int>(loc["keyReward"].asNumber()));
    layers.push(picture("reward_key", at.x, at.y, "reward_gift"));
  }
  if (loc["starsContainer"].isBool() && loc["starsContainer"].asBool())
    layers.push(sprite("Container_Stars_" + std::to_string(static_cast<int>(loc["id"].asNumber())), w - 260, 90));
  Value root = Value::map({{"width", Value(w)}, {"height", Value(h)}, {"layers", layers}});
  const auto text = vantrel::misc::JsonCodec::jsonEncode(root);
  if (!text) throw std::runtime_error("cannot write a template");
  return *text;
}

}  // namespace


// The title shows three consecutive locations on one screen: their
// pictures stacked (the first at the bottom), their templates' layers
// moved onto the stacked picture, one "back" for the whole.
struct Drawn {
  Value loc;
  int w, h;
  std::vector<std::uint8_t> rgba;
  Value layers;
  std::vector<Place> places;
};

std::string pngBytes(int w, int h, const std::vector<std::uint8_t>& rgba) {
  const auto png = host::engine::Png::encode({w, h, rgba});
  return std::string(png.begin(), png.end());
}

// A row of hills under a transparent sky, darker than the ground.
constexpr int HILLS_W = 380, HILLS_H = 60;
std::vector<std::uint8_t> drawHills(Rgb ground) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(HILLS_W) * HILLS_H * 4, 0);
  for (int x = 0; x < HILLS_W; ++x) {
    const float t = static_cast<float>(x) / HILLS_W;
    const int crest = static_cast<int>(24 + 12 * std::sin(t * 3.14159f * 5) + 6 * std::sin(t * 3.14159f * 13));
    for (int y = std::max(0, crest); y < HILLS_H; ++y) {
      auto* p = &rgba[(static_cast<std::size_t>(y) * HILLS_W + x) * 4];
      p[0] = static_cast<std::uint8_t>(ground.r * 0.72f * 255);
      p[1] = static_cast<std::uint8_t>(ground.g * 0.72f * 255);
      p[2] = static_cast<std::uint8_t>(ground.b * 0.72f * 255);
      p[3] = 255;
    }
  }
  return rgba;
}

// A flat sign with a darker frame.
std::vector<std::uint8_t> drawSign(int size, Rgb face) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool frame = x < 4 || y < 4 || x >= size - 4 || y >= size - 4;
      const float k = frame ? 0.55f : 1.f;
      auto* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = static_cast<std::uint8_t>(face.r * k * 255);
      p[1] = static_cast<std::uint8_t>(face.g * k * 255);
      p[2] = static_cast<std::uint8_t>(face.b * k * 255);
      p[3] = 255;
    }
  return rgba;
}

Value image(const std::string& name, const std::string& texture, float x, float y, float w, float h) {
  return Value::map({{"type", Value("image")}, {"instanceName", Value(name)}, {"textureName", Value(texture)},
                     {"x", Value(x)}, {"y", Value(y)}, {"width", Value(w)}, {"height", Value(h)}});
}

void writeBundle(const fs::path& out, const std::string& name, const std::string& json, int w, int h,
                 const std::vector<std::uint8_t>& rgba, bool gifts, std::size_t levels,
                 const std::vector<std::pair<std::string, std::string>>& extra = {}) {
  const auto png = host::engine::Png::encode({w, h, rgba});
  vantrel::location::LevelBundleWriter zip("");
  zip.addEntry("ui.json", json);
  zip.addEntry("back.png", std::string(png.begin(), png.end()));
  for (const auto& [file, bytes] : extra) zip.addEntry(file, bytes);
  if (gifts)
    for (const bool faded : {false, true}) {
      const auto gift = host::engine::Png::encode({56, 56, drawGift(56, faded)});
      zip.addEntry(faded ? "reward_gift_old.png" : "reward_gift.png", std::string(gift.begin(), gift.end()));
    }
  const fs::path target = out / "lumenLocations" / name / (name + ".zip");
  content::writeFile(target, zip.bytes());
  vantrel::loader::ZipAssetWrapper readBack(content::readFile(target));
  if (readBack.getText("ui.json") != json) throw std::runtime_error(target.string() + ": ui.json reads back wrong");
  vantrel::ui::constructor::TemplateData check("", name);
  check.initilizeFromJson(json);
  std::cout << "make_location_bundles: " << target.string() << " (" << levels << " levels)\n";
}

void writeGroup(const fs::path& out, const std::vector<Drawn>& group) {
  int w = 0, h = 0;
  std::size_t levels = 0;
  bool gifts = false;
  for (const auto& d : group) {
    w = std::max(w, d.w);
    h += d.h;
    gifts |= hasRewards(d.loc);
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
  Value layers = Value::array();
  layers.push(Value::map({{"type", Value("image")}, {"instanceName", Value("back")}, {"textureName", Value("back")}}));
  // The hills lie right over the ground, under the road's labels.
  std::vector<std::pair<std::string, std::string>> pictures;
  int top = h;
  for (const auto& d : group) {
    top -= d.h;
    const std::string id = std::to_string(static_cast<int>(d.loc["id"].asNumber()));
    Value hills = sprite("parallax" + id, 0, static_cast<float>(top + 10),
                         Value::array({image("parallax_width", "parallax" + id, 0, 0, static_cast<float>(d.w + 120), 120)}));
    layers.push(hills);
    pictures.push_back({"parallax" + id + ".png", pngBytes(HILLS_W, HILLS_H, drawHills(parseColour(d.loc["ground"].asString())))});
  }
  std::string key;
  top = h;
  for (const auto& d : group) {
    top -= d.h;
    for (int y = 0; y < d.h; ++y)
      std::copy_n(&d.rgba[static_cast<std::size_t>(y) * d.w * 4], static_cast<std::size_t>(d.w) * 4,
                  &rgba[(static_cast<std::size_t>(top + y) * w) * 4]);
    for (const Value& layer : d.layers.asArray()) {
      if (layer["instanceName"].isString() && layer["instanceName"].asString() == "back") continue;
      Value moved = layer;
      moved.set("y", Value((layer["y"].isNumber() ? layer["y"].asNumber() : 0) + top));
      const std::string name = layer["instanceName"].isString() ? layer["instanceName"].asString() : "";
      // One pivot for the screen: the first location's.
      if (name == "pivot" && !key.empty()) continue;
      if (name.rfind("lvl", 0) == 0) ++levels;
      layers.push(moved);
    }
    const int idNumber = static_cast<int>(d.loc["id"].asNumber());
    const std::string id = std::to_string(idNumber);
    const auto y = [&](float at) { return static_cast<float>(top) + at; };
    layers.push(sprite("storyClick" + id, 40, y(d.h * 0.5f),
                       Value::array({image("sign", "story_sign", 0, 0, 48, 48)})));
    // The mailbox stands right of the first level, off the road.
    const Place first = d.places.front();
    layers.push(sprite("animation_locationAnimMailbox__" + id, std::min(static_cast<float>(d.w) - 60, first.x + 120),
                       y(first.y - 110)));
    if (d.loc["bonusClick"].isBool() && d.loc["bonusClick"].asBool())
      layers.push(sprite("bonusClick" + id, static_cast<float>(d.w) - 390, y(60),
                         Value::array({image("sign", "bonus_sign", 0, 0, 56, 56)})));
    const bool hasStars = d.loc["starsContainer"].isBool() && d.loc["starsContainer"].asBool();
    if (!hasStars) layers.push(sprite("Container_Stars_" + id, static_cast<float>(d.w) - 260, y(90)));
    if (!key.empty()) key += "_";
    key += id;
  }
  // The title keeps room for its menus above and below "back": ground
  // there too ("Container_back1" below, "Container_back2" above).
  const Value first = group.front().loc;
  layers.push(Value::map({{"type", Value("image")}, {"instanceName", Value("Container_back1")},
                                 {"textureName", Value("back1")}, {"x", Value(0)}, {"y", Value(h)},
                                 {"width", Value(w)}, {"height", Value(400)}}));
  layers.push(Value::map({{"type", Value("image")}, {"instanceName", Value("Container_back2")},
                                 {"textureName", Value("back2")}, {"x", Value(0)}, {"y", Value(-400)},
                                 {"width", Value(w)}, {"height", Value(400)}}));
  layers.push(Value::map({{"type", Value("image")}, {"instanceName", Value("Container_back3")},
                                 {"textureName", Value("back3")}, {"x", Value(0)}, {"y", Value(-800)},
                                 {"width", Value(w)}, {"height", Value(400)}}));
  Value root = Value::map({{"width", Value(w)}, {"height", Value(h)}, {"layers", layers}});
  const auto text = vantrel::misc::JsonCodec::jsonEncode(root);
  if (!text) throw std::runtime_error("cannot write a template");
  // A flat strip of each end's ground colour.
  const auto strip = [](Rgb c) {
    std::vector<std::uint8_t> px(4 * 4 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
      px[i] = static_cast<std::uint8_t>(c.r * 255);
      px[i + 1] = static_cast<std::uint8_t>(c.g * 255);
      px[i + 2] = static_cast<std::uint8_t>(c.b * 255);
      px[i + 3] = 255;
    }
    const auto png = host::engine::Png::encode({4, 4, px});
    return std::string(png.begin(), png.end());
  };
  const Value last = group.back().loc;
  const Rgb far = parseColour(last["far"].asString());
  pictures.push_back({"back1.png", strip(parseColour(first["ground"].asString()))});
  pictures.push_back({"back2.png", strip(far)});
  pictures.push_back({"back3.png", strip({far.r * 0.8f, far.g * 0.8f, far.b * 0.8f})});
  pictures.push_back({"story_sign.png", pngBytes(24, 24, drawSign(24, {0.63f, 0.32f, 0.18f}))});
  pictures.push_back({"bonus_sign.png", pngBytes(28, 28, drawSign(28, {0.69f, 0.29f, 0.55f}))});
  writeBundle(out, "location" + key, *text, w, h, rgba, gifts, levels, pictures);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_location_bundles SOURCE_FILE OUT_DIR\n";
    return 2;
  }
  try {
    const fs::path out = argv[2];
    const Value list = vantrel::misc::JsonCodec::jsonDecode(content::readFile(argv[1]));
    if (!list.isArray()) throw std::runtime_error(std::string(argv[1]) + ": not a list");
    // Ordinary locations by their group of three (ids 1-3, 4-6, ...).
    std::map<int, std::vector<Drawn>> groups;
    for (const Value& loc : list.asArray()) {
      const int id = static_cast<int>(loc["id"].asNumber());
      const int first = static_cast<int>(loc["levelBegin"].asNumber());
      const int last = static_cast<int>(loc["levelEnd"].asNumber());
      const int w = static_cast<int>(loc["width"].asNumber()), h = static_cast<int>(loc["height"].asNumber());
      const auto places = roadPlaces(last - first + 1, static_cast<float>(w), static_cast<float>(h));
      auto rgba = drawBack(w, h, parseColour(loc["ground"].asString()), parseColour(loc["far"].asString()),
                           parseColour(loc["road"].asString()), places);
      const std::string json = templateFor(loc, places);
      // Every location alone too: the engine's map shows one at a time.
      writeBundle(out, "location" + std::to_string(id), json, w, h, rgba, hasRewards(loc), places.size());
      if (id < 1000)
        groups[(id - 1) / 3].push_back(
            {loc, w, h, std::move(rgba), vantrel::misc::JsonCodec::jsonDecode(json)["layers"], places});
    }
    for (const auto& [first, group] : groups)
      if (group.size() > 1) writeGroup(out, group);
  } catch (const std::exception& e) {
    std::cerr << "make_location_bundles: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
