#include "FontBaker.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace display_content {

namespace {

std::string hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

std::string trim(std::string_view s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  return std::string(s.substr(a, s.find_last_not_of(" \t\r") - a + 1));
}

int toInt(const std::string& s, int line) {
  try {
    std::size_t used = 0;
    const int v = std::stoi(s, &used);
    if (used != s.size()) throw std::invalid_argument(s);
    return v;
  } catch (const std::exception&) {
    throw std::runtime_error("font list line " + std::to_string(line) + ": bad number '" + s + "'");
  }
}

char32_t toCode(const std::string& s, int line) {
  try {
    std::size_t used = 0;
    const unsigned long v = std::stoul(s, &used, 16);
    if (used != s.size() || v > 0xFFFF) throw std::invalid_argument(s);
    return static_cast<char32_t>(v);
  } catch (const std::exception&) {
    throw std::runtime_error("font list line " + std::to_string(line) + ": bad code '" + s + "'");
  }
}

struct Library {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  ~Library() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

struct Glyph {
  BakedChar c;
  std::vector<std::uint8_t> bitmap;
};

// Shelf packing, tallest first, with one empty pixel around every glyph.
bool pack(std::vector<Glyph*>& order, int width, int height) {
  constexpr int PAD = 1;
  int x = PAD, y = PAD, shelf = 0;
  for (Glyph* g : order) {
    if (g->c.width == 0 || g->c.height == 0) {
      g->c.x = g->c.y = 0;
      continue;
    }
    if (x + g->c.width + PAD > width) {
      x = PAD;
      y += shelf + PAD;
      shelf = 0;
    }
    if (x + g->c.width + PAD > width || y + g->c.height + PAD > height) return false;
    g->c.x = x;
    g->c.y = y;
    x += g->c.width + PAD;
    shelf = std::max(shelf, g->c.height);
  }
  return true;
}

}  // namespace

std::vector<FontSpec> parseFontSpecs(std::string_view text) {
  std::vector<FontSpec> specs;
  int lineNo = 0;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    ++lineNo;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    if (trim(line).empty()) continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    std::string field;
    while (std::getline(parts, field, '|')) fields.push_back(trim(field));
    if (fields.size() != 7) throw std::runtime_error("font list line " + std::to_string(lineNo) + ": expected 7 fields");
    FontSpec spec;
    spec.output = fields[0];
    spec.face = fields[1];
    spec.file = fields[2];
    spec.size = toInt(fields[3], lineNo);
    if (fields[4] == "normal") spec.mode = RenderMode::Normal;
    else if (fields[4] == "mono") spec.mode = RenderMode::Mono;
    else if (fields[4] == "sdf") spec.mode = RenderMode::Sdf;
    else throw std::runtime_error("font list line " + std::to_string(lineNo) + ": unknown mode '" + fields[4] + "'");
    spec.spread = toInt(fields[5], lineNo);
    std::istringstream ranges(fields[6]);
    std::string r;
    while (ranges >> r) {
      const auto dash = r.find('-');
      const char32_t lo = toCode(r.substr(0, dash), lineNo);
      const char32_t hi = dash == std::string::npos ? lo : toCode(r.substr(dash + 1), lineNo);
      if (hi < lo) throw std::runtime_error("font list line " + std::to_string(lineNo) + ": empty range " + r);
      spec.ranges.emplace_back(lo, hi);
    }
    if (spec.output.empty() || spec.face.empty() || spec.size <= 0 || spec.ranges.empty() ||
        (spec.mode == RenderMode::Sdf && spec.spread <= 0))
      throw std::runtime_error("font list line " + std::to_string(lineNo) + ": incomplete font");
    specs.push_back(std::move(spec));
  }
  return specs;
}

BakedFont bakeFont(const FontSpec& spec) {
  Library ft;
  if (FT_Init_FreeType(&ft.lib) != 0) throw std::runtime_error("FreeType cannot start");
  if (FT_New_Face(ft.lib, spec.file.c_str(), 0, &ft.face) != 0) throw std::runtime_error("cannot read " + spec.file);
  if (spec.mode == RenderMode::Sdf) {
    FT_Int spread = spec.spread;
    FT_Property_Set(ft.lib, "sdf", "spread", &spread);
  }
  if (FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(spec.size)) != 0)
    throw std::runtime_error("cannot size " + spec.file);

  BakedFont font;
  font.spec = spec;
  font.base = static_cast<int>((ft.face->size->metrics.ascender + 32) >> 6);
  font.lineHeight = static_cast<int>((ft.face->size->metrics.height + 32) >> 6);

  std::vector<std::unique_ptr<Glyph>> glyphs;
  for (const auto& [lo, hi] : spec.ranges) {
    for (char32_t ch = lo; ch <= hi; ++ch) {
      const FT_UInt gi = FT_Get_Char_Index(ft.face, ch);
      if (gi == 0) throw std::runtime_error(spec.file + " has no character " + hex(ch));
      const FT_Int32 load = spec.mode == RenderMode::Mono ? FT_LOAD_TARGET_MONO : FT_LOAD_DEFAULT;
      if (FT_Load_Glyph(ft.face, gi, load | FT_LOAD_NO_BITMAP) != 0)
        throw std::runtime_error("cannot load " + hex(ch));
      FT_GlyphSlot slot = ft.face->glyph;
      const bool ink = slot->outline.n_points > 0;
      const FT_Render_Mode mode = spec.mode == RenderMode::Mono ? FT_RENDER_MODE_MONO
                                  : spec.mode == RenderMode::Sdf ? FT_RENDER_MODE_SDF
                                                                 : FT_RENDER_MODE_NORMAL;
      if (ink && FT_Render_Glyph(slot, mode) != 0) throw std::runtime_error("cannot render " + hex(ch));
      auto g = std::make_unique<Glyph>();
      g->c.id = ch;
      g->c.xadvance = static_cast<int>((slot->advance.x + 32) >> 6);
      if (ink && slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
        const FT_Bitmap& bm = slot->bitmap;
        g->c.width = static_cast<int>(bm.width);
        g->c.height = static_cast<int>(bm.rows);
        g->c.xoffset = slot->bitmap_left;
        g->c.yoffset = font.base - slot->bitmap_top;
        g->bitmap.resize(static_cast<std::size_t>(g->c.width) * g->c.height);
        for (int row = 0; row < g->c.height; ++row) {
          const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
          for (int col = 0; col < g->c.width; ++col) {
            std::uint8_t v;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) v = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
            else v = src[col];
            g->bitmap[static_cast<std::size_t>(row) * g->c.width + col] = v;
          }
        }
      }
      glyphs.push_back(std::move(g));
    }
  }

  std::vector<Glyph*> order;
  for (auto& g : glyphs) order.push_back(g.get());
  std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->c.height > b->c.height; });
  int w = 64, h = 64;
  while (!pack(order, w, h)) {
    if (w <= h) w *= 2;
    else h *= 2;
    if (w > 4096) throw std::runtime_error("the characters of " + spec.output + " do not fit a 4096 texture");
  }
  font.width = w;
  font.height = h;
  font.alpha.assign(static_cast<std::size_t>(w) * h, 0);
  for (const auto& g : glyphs) {
    for (int row = 0; row < g->c.height; ++row)
      std::copy_n(g->bitmap.begin() + static_cast<std::ptrdiff_t>(row) * g->c.width, g->c.width,
                  font.alpha.begin() + static_cast<std::ptrdiff_t>(g->c.y + row) * w + g->c.x);
    font.chars.push_back(g->c);
  }

  if (FT_HAS_KERNING(ft.face)) {
    for (const auto& a : font.chars) {
      for (const auto& b : font.chars) {
        if (a.id > 0x7E || b.id > 0x7E) continue;
        FT_Vector k;
        if (FT_Get_Kerning(ft.face, FT_Get_Char_Index(ft.face, a.id), FT_Get_Char_Index(ft.face, b.id),
                           FT_KERNING_DEFAULT, &k) == 0 && (k.x >> 6) != 0)
          font.kernings.emplace_back(a.id, b.id, static_cast<int>(k.x >> 6));
      }
    }
  }
  return font;
}

std::string describeFont(const BakedFont& font, const std::string& pageFile) {
  const bool sdf = font.spec.mode == RenderMode::Sdf;
  std::ostringstream x;
  x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
  x << "  <info face=\"" << font.spec.face << "\" size=\"" << font.spec.size << "\" bold=\"0\" italic=\"0\" unicode=\"1\""
    << " smooth=\"" << (font.spec.mode == RenderMode::Mono ? 0 : 1) << "\" padding=\"0,0,0,0\" spacing=\"1,1\""
    << " outline=\"" << (sdf ? font.spec.spread : 0) << "\"";
  if (sdf) x << " renderMode=\"sdf\"";
  x << "/>\n";
  x << "  <common lineHeight=\"" << font.lineHeight << "\" base=\"" << font.base << "\" scaleW=\"" << font.width
    << "\" scaleH=\"" << font.height << "\" pages=\"1\" packed=\"0\"/>\n";
  x << "  <pages>\n    <page id=\"0\" file=\"" << pageFile << "\"/>\n  </pages>\n";
  x << "  <chars count=\"" << font.chars.size() << "\">\n";
  for (const auto& c : font.chars) {
    x << "    <char id=\"" << static_cast<unsigned>(c.id) << "\" x=\"" << c.x << "\" y=\"" << c.y << "\" width=\"" << c.width
      << "\" height=\"" << c.height << "\" xoffset=\"" << c.xoffset << "\" yoffset=\"" << c.yoffset << "\" xadvance=\""
      << c.xadvance << "\" page=\"0\" chnl=\"15\"/>\n";
  }
  x << "  </chars>\n";
  x << "  <kernings count=\"" << font.kernings.size() << "\">\n";
  for (const auto& [a, b, amount] : font.kernings) {
    x << "    <kerning first=\"" << static_cast<unsigned>(a) << "\" second=\"" << static_cast<unsigned>(b)
      << "\" amount=\"" << amount << "\"/>\n";
  }
  x << "  </kernings>\n</font>\n";
  return x.str();
}

}  // namespace display_content
