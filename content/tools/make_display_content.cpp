// make_display_content: draws the demo pack's display content from the
// readable sources.
//
//   make_display_content SOURCE_DIR OUT_DIR
//
// SOURCE_DIR is the content folder: fonts/fonts.txt (bitmap, distance-field
// and built-in fonts to rasterise), particles/*.pex (particle
// configurations, checked and copied), panels/panels.txt (scale-9 panel
// textures). Writes below OUT_DIR: the fonts (atlas PNG + description XML at
// each font's output path, e.g. Embed/lumenLibs/fonts/mini.{png,xml}),
// misc/particles/ (the configurations and field_glow_particle.png),
// panels/ (PNGs and panels.xml with their grids) and textures/demo_dxt5.atf
// (DXT5 blocks by our encoder) with the image it encodes. Exit codes: 0 done,
// 1 a source is broken or an output cannot be written, 2 bad arguments.
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AlphaPixels.h"
#include "PngWriter.h"
#include "Dxt5Encoder.h"
#include "FontBaker.h"

#include "ToolFiles.h"

namespace fs = std::filesystem;
using namespace display_content;

namespace {

using content::readFile;
using content::writeFile;



// Creates the target's folder first, so callers can name a path in a folder that does not exist
// yet. A false result from the shared writer becomes an exception, which main turns into one
// message and exit code 1.
void writePng(const fs::path& path, int w, int h, const std::vector<std::uint8_t>& rgba) {
  fs::create_directories(path.parent_path());
  std::string error;
  if (!content::writePng(path.string(), w, h, rgba, &error)) throw std::runtime_error(error);
}

// Each spec gives a pair of files that share one base path. The first spec that throws ends the
// loop, and the pairs written before it stay on disk.
void makeFonts(const fs::path& source, const fs::path& out) {
  for (const auto& spec : parseFontSpecs(readFile(source / "fonts" / "fonts.txt"))) {
    const auto font = bakeFont(spec);
    const fs::path base = out / spec.output;
    // The description names its page by file name only, as both files lie in the same folder: an
    // output of Embed/lumenLibs/fonts/mini gives "mini.png".
    const std::string page = base.filename().string() + ".png";
    // The ending is appended to the string, not set with replace_extension, so a dot in the output
    // name survives: "mini.v2" becomes "mini.v2.png".
    writePng(base.string() + ".png", font.width, font.height, whiteWithAlpha(font.alpha));
    writeFile(base.string() + ".xml", describeFont(font, page));
  }
}

// Every key the particle system reads must be there and be a number; the
// blend factors must be ones it maps.
void checkParticleConfig(const fs::path& path, const std::string& text) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) throw std::runtime_error(path.string() + ": not XML");
  struct Key {
    const char* element;
    std::vector<const char*> attributes;
  };
  // XML names are case-sensitive, so each entry has to be spelled exactly as in the
  // configurations, including the capital F of FinishParticleSizeVariance.
  const std::vector<Key> keys = {
      {"sourcePositionVariance", {"x", "y"}}, {"gravity", {"x", "y"}}, {"emitterType", {"value"}},
      {"maxParticles", {"value"}}, {"particleLifeSpan", {"value"}}, {"particleLifespanVariance", {"value"}},
      {"startParticleSize", {"value"}}, {"startParticleSizeVariance", {"value"}}, {"finishParticleSize", {"value"}},
      {"FinishParticleSizeVariance", {"value"}}, {"angle", {"value"}}, {"angleVariance", {"value"}},
      {"rotationStart", {"value"}}, {"rotationStartVariance", {"value"}}, {"rotationEnd", {"value"}},
      {"rotationEndVariance", {"value"}}, {"speed", {"value"}}, {"speedVariance", {"value"}},
      {"radialAcceleration", {"value"}}, {"radialAccelVariance", {"value"}}, {"tangentialAcceleration", {"value"}},
      {"tangentialAccelVariance", {"value"}}, {"maxRadius", {"value"}}, {"maxRadiusVariance", {"value"}},
      {"minRadius", {"value"}}, {"minRadiusVariance", {"value"}}, {"rotatePerSecond", {"value"}},
      {"rotatePerSecondVariance", {"value"}}, {"startColor", {"red", "green", "blue", "alpha"}},
      {"startColorVariance", {"red", "green", "blue", "alpha"}}, {"finishColor", {"red", "green", "blue", "alpha"}},
      {"finishColorVariance", {"red", "green", "blue", "alpha"}}, {"blendFuncSource", {"value"}},
      {"blendFuncDestination", {"value"}}};
  for (const auto& key : keys) {
    // The "//" search finds the element at any depth and takes the first one in document order, so
    // a later duplicate goes unchecked here.
    const auto node = doc.select_node((std::string("//") + key.element).c_str()).node();
    if (!node) throw std::runtime_error(path.string() + ": no element " + key.element);
    for (const char* a : key.attributes) {
      // A missing attribute reads as an empty string in pugixml, so it ends in the same error as
      // an empty one.
      const std::string v = node.attribute(a).value();
      std::size_t used = 0;
      try {
        // stod accepts a number followed by other text, so the count of characters it used is
        // compared with the full length: "12px" uses 2 of 4 and is refused.
        std::stod(v, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // The empty test is needed on its own: for an empty value both the used count and the size
      // are 0, and the comparison alone would pass it.
      if (v.empty() || used != v.size())
        throw std::runtime_error(path.string() + ": " + key.element + " " + a + " is not a number");
    }
  }
  // Runs after the loop above, which has already shown that both elements exist and hold numbers.
  // Accepted are 0, 1 and 768 to 775, both ends included.
  for (const char* blend : {"blendFuncSource", "blendFuncDestination"}) {
    const int code = doc.select_node((std::string("//") + blend).c_str()).node().attribute("value").as_int(-1);
    if (code != 0 && code != 1 && (code < 768 || code > 775))
      throw std::runtime_error(path.string() + ": unsupported blending function " + std::to_string(code));
  }
}

void makeParticles(const fs::path& source, const fs::path& out) {
  std::vector<fs::path> configs;
  for (const auto& entry : fs::directory_iterator(source / "particles"))
    if (entry.path().extension() == ".pex") configs.push_back(entry.path());
  // Directory order is unspecified. Sorting makes the same broken file the first one reported on
  // every run.
  std::sort(configs.begin(), configs.end());
  if (configs.empty()) throw std::runtime_error("no particle configurations in " + (source / "particles").string());
  for (const auto& path : configs) {
    const std::string text = readFile(path);
    // Checked before it is written, so a broken configuration never reaches the output. The text
    // is then written as it was read, not saved again from the parsed tree.
    checkParticleConfig(path, text);
    writeFile(out / "misc" / "particles" / path.filename(), text);
  }
  // A soft round glow, white, brightest in the middle.
  constexpr int N = 32;
  std::vector<std::uint8_t> alpha(N * N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      // Half a pixel is added to measure from pixel centres, which keeps the glow symmetric:
      // columns 15 and 16 give -0.03125 and +0.03125.
      const double dx = (x + 0.5 - N / 2.0) / (N / 2.0), dy = (y + 0.5 - N / 2.0) / (N / 2.0);
      // Without the cap the corners would light up again, because the square below grows once r
      // passes 1: at pixel (0, 0) r is about 1.37, which would give alpha 35 instead of 0.
      const double r = std::min(1.0, std::sqrt(dx * dx + dy * dy));
      alpha[y * N + x] = static_cast<std::uint8_t>(std::lround(255 * (1 - r) * (1 - r)));
    }
  writePng(out / "misc" / "particles" / "field_glow_particle.png", N, N, whiteWithAlpha(alpha));
}

// Channels run from 0 to 1, and the colour is not premultiplied by alpha.
struct Rgba {
  double r, g, b, a;
};

// Reads red, green, blue, alpha, two digits each: "ff800040" gives 1.0, 0.502, 0 and 0.251. The
// line number serves only the error message.
Rgba parseColour(const std::string& hex, int line) {
  // Checked before stoul, which would also take a sign, leading spaces or a "0x" prefix. Eight
  // digits always fit its result.
  if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::runtime_error("panel line " + std::to_string(line) + ": bad colour " + hex);
  const unsigned long v = std::stoul(hex, nullptr, 16);
  return {((v >> 24) & 255) / 255.0, ((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// A rounded rectangle with a border, anti-aliased over one pixel.
std::vector<std::uint8_t> drawPanel(int w, int h, double radius, double border, Rgba fill, Rgba edge) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // qx and qy tell how far the pixel lies beyond the rectangle left when every side moves in
      // by the radius. Both are positive only in the corner areas.
      const double qx = std::abs(px - w / 2.0) - (w / 2.0 - radius);
      const double qy = std::abs(py - h / 2.0) - (h / 2.0 - radius);
      // Signed distance to the rounded outline, negative inside. With w = h = 64 and radius 10,
      // pixel (0, 32) has qx 9.5 and qy -21.5, so it gives -0.5; the corner pixel (0, 0) gives
      // about 3.4 and stays transparent.
      const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
      const double cover = std::clamp(0.5 - outside, 0.0, 1.0);
      // In that example with a border of 2, columns 0 and 1 give 0, the pure edge colour, and
      // column 2 gives 1, the pure fill.
      const double inner = std::clamp(-outside - border + 0.5, 0.0, 1.0);  // 1 inside the border
      // Only alpha is scaled by the coverage. Pixels outside the outline keep the edge colour at
      // alpha 0, so filtering does not blend a dark fringe into the rim.
      const Rgba c{edge.r + (fill.r - edge.r) * inner, edge.g + (fill.g - edge.g) * inner,
                   edge.b + (fill.b - edge.b) * inner, (edge.a + (fill.a - edge.a) * inner) * cover};
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
      p[1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
      p[2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
      p[3] = static_cast<std::uint8_t>(std::lround(c.a * 255));
    }
  return rgba;
}

void makePanels(const fs::path& source, const fs::path& out) {
  std::istringstream in(readFile(source / "panels" / "panels.txt"));
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<panels>\n";
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Counted before any line is skipped, so the numbers in messages match the source file,
    // comments and blank lines included.
    ++lineNo;
    // A '#' cuts the line wherever it stands, so colours are written without one.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::vector<std::string> f;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) {
      const auto a = field.find_first_not_of(" \t\r");
      // Trimming '\r' as well lets files with Windows line ends through; otherwise the last colour
      // would be nine characters long and be refused.
      f.push_back(a == std::string::npos ? "" : field.substr(a, field.find_last_not_of(" \t\r") - a + 1));
    }
    // An empty line gives no field, a line of spaces gives one empty field; both are skipped.
    if (f.empty() || (f.size() == 1 && f[0].empty())) continue;
    // The order is name, width, height, grid as "x,y,w,h", corner radius, border, fill colour,
    // edge colour.
    if (f.size() != 8) throw std::runtime_error("panel line " + std::to_string(lineNo) + ": expected 8 fields");
    int w, h, gx, gy, gw, gh;
    double radius, border;
    try {
      w = std::stoi(f[1]);
      h = std::stoi(f[2]);
      // A short grid throws like a failed stoi or stod, so one handler reports them all with the
      // line number.
      if (std::sscanf(f[3].c_str(), "%d,%d,%d,%d", &gx, &gy, &gw, &gh) != 4) throw std::invalid_argument(f[3]);
      radius = std::stod(f[4]);
      border = std::stod(f[5]);
    } catch (const std::exception&) {
      throw std::runtime_error("panel line " + std::to_string(lineNo) + ": bad number");
    }
    // The grid checks a scale-9 texture makes.
    if (w <= 0 || h <= 0 || gw <= 0 || gh <= 0 || gx < 0 || gy < 0 || gx + gw > w || gy + gh > h)
      throw std::runtime_error("panel line " + std::to_string(lineNo) + ": the grid does not fit the texture");
    // The colours are parsed outside the try block above, so their own "bad colour" message is not
    // replaced by "bad number".
    writePng(out / "panels" / (f[0] + ".png"), w, h,
             drawPanel(w, h, radius, border, parseColour(f[6], lineNo), parseColour(f[7], lineNo)));
    xml << "  <panel name=\"" << f[0] << "\" file=\"" << f[0] << ".png\" width=\"" << w << "\" height=\"" << h
        << "\" gridX=\"" << gx << "\" gridY=\"" << gy << "\" gridWidth=\"" << gw << "\" gridHeight=\"" << gh << "\"/>\n";
  }
  xml << "</panels>\n";
  // Written last: a bad line leaves the PNGs drawn before it, but no new list that names them.
  writeFile(out / "panels" / "panels.xml", xml.str());
}

// A 128 × 128 test card: colour ramps, a checker strip and a soft round
// alpha mask, so both decode paths can be compared by eye and by probes.
void makeDxt5Texture(const fs::path& out) {
  constexpr int N = 128;
  std::vector<std::uint8_t> rgba(N * N * 4);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      std::uint8_t* p = &rgba[(y * N + x) * 4];
      if (y < 32) {  // red ramp over green
        // x * 2 reaches 254 at the last column, so it fits a byte. A larger N would make the ramp
        // wrap.
        p[0] = static_cast<std::uint8_t>(x * 2), p[1] = 160, p[2] = 0;
      } else if (y < 64) {  // blue ramp
        p[0] = 0, p[1] = 0, p[2] = static_cast<std::uint8_t>(x * 2);
      } else if (y < 96) {  // 8-pixel checker, white and dark grey
        const bool white = ((x / 8) + (y / 8)) % 2 == 0;
        p[0] = p[1] = p[2] = white ? 255 : 40;
      } else {  // solid quadrants
        const int q = x / 32;
        const std::uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
        p[0] = colours[q][0], p[1] = colours[q][1], p[2] = colours[q][2];
      }
      const double dx = (x + 0.5 - N / 2.0) / (N / 2.0), dy = (y + 0.5 - N / 2.0) / (N / 2.0);
      const double r = std::sqrt(dx * dx + dy * dy);
      // Alpha is full up to r = 0.6 and then falls, but does not reach 0 inside the card: a corner
      // pixel has r of about 1.40 and alpha 50, so the colours there can still be compared.
      p[3] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(1.6 - r, 0.0, 1.0)));
    }
  const auto blocks = encodeDxt5(rgba, N, N);
  // The sevens are the base-2 logarithms of the sides, 1 << 7 being 128, and have to change
  // together with N.
  const auto atf = writeAtfDxt5(blocks, 7, 7);
  // Building the string from a pair of iterators keeps the zero bytes of the binary data.
  writeFile(out / "textures" / "demo_dxt5.atf", std::string(atf.begin(), atf.end()));
  writePng(out / "textures" / "demo_dxt5_source.png", N, N, rgba);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << "usage: make_display_content SOURCE_DIR OUT_DIR\n"
                 "Draws the demo fonts, particle configurations and texture, scale-9 panels and the\n"
                 "DXT5 texture from the sources in SOURCE_DIR into OUT_DIR.\n";
    return 0;
  }
  // --help counts only as the sole argument; beside a second one it would be taken for SOURCE_DIR.
  if (argc != 3) {
    std::cerr << "usage: make_display_content SOURCE_DIR OUT_DIR (--help for more)\n";
    return 2;
  }
  const fs::path source = argv[1], out = argv[2];
  try {
    // No step reads what another one writes. The first that throws skips the rest, and files
    // already written remain.
    makeFonts(source, out);
    makeParticles(source, out);
    makePanels(source, out);
    makeDxt5Texture(out);
  } catch (const std::exception& e) {
    std::cerr << "make_display_content: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
