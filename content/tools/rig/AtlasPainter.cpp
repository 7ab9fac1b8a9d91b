/*
 * Paints each placed image into one RGBA page by sampling a signed distance function, negative
 * inside the shape and measured in pixels. The sign decides whether a sample is covered, and the
 * depth below zero picks outline, body or glow strength. Images are painted independently and
 * overwrite what they cover, so the layout has to keep them apart and within the page.
 */
#include "content/tools/rig/AtlasPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace contenttools {

namespace {

struct Rgb {
  float r = 1, g = 1, b = 1;
};

// Missing text, a length other than seven or no leading # gives the fallback. "#FF8000" gives 1,
// about 0.502 and 0.
Rgb parseColor(const std::string* text, Rgb fallback) {
  if (!text || text->size() != 7 || (*text)[0] != '#') return fallback;
  const unsigned long v = std::stoul(text->substr(1), nullptr, 16);
  return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
}

float polygon(float px, float py, const std::vector<std::pair<float, float>>& pts) {
  // Signed distance: negative inside.
  float d = 1e9f;
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const auto [xi, yi] = pts[i];
    const auto [xj, yj] = pts[j];
    const float ex = xj - xi, ey = yj - yi;
    const float t = std::clamp(((px - xi) * ex + (py - yi) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    d = std::min(d, std::hypot(px - xi - ex * t, py - yi - ey * t));
    // Each edge crossing the point's row to its right flips the flag, so an odd count means
    // inside. The first test also keeps ey from being zero in the division.
    if ((yi > py) != (yj > py) && px < xi + (py - yi) * ex / ey) inside = !inside;
  }
  return inside ? -d : d;
}

// With r2 above zero the corners alternate between r and r2, giving a star of n points and 2 * n
// corners; otherwise it is a plain n-gon. The first corner lies at angle turn.
std::vector<std::pair<float, float>> regular(int n, float r, float r2, float turn) {
  std::vector<std::pair<float, float>> pts;
  const int count = r2 > 0 ? 2 * n : n;
  for (int i = 0; i < count; ++i) {
    const float rad = (r2 > 0 && i % 2) ? r2 : r;
    const double a = turn + 2 * std::numbers::pi * i / count;
    pts.emplace_back(static_cast<float>(rad * std::cos(a)), static_cast<float>(rad * std::sin(a)));
  }
  return pts;
}

// Signed distance of (x, y), relative to the centre of a w x h box.
float shapeDistance(const std::string& shape, float x, float y, float w, float h) {
  // The margin of one pixel keeps the edge off the box's border. Since y grows downward, the angle
  // -pi/2 points up.
  const float r = std::min(w, h) / 2 - 1;
  const double up = -std::numbers::pi / 2;
  // A sharp-cornered square that fills its box, for tiles that meet.
  if (shape == "tile") return std::max(std::fabs(x) - w / 2, std::fabs(y) - h / 2);
  if (shape == "square" || shape == "palm") {
    const float corner = shape == "palm" ? r * 0.45f : r * 0.25f;
    // Measured from an inner box shrunk by the corner radius, which is then subtracted again to
    // round the corners.
    const float qx = std::fabs(x) - (w / 2 - 1 - corner), qy = std::fabs(y) - (h / 2 - 1 - corner);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
  }
  if (shape == "capsule") {
    const float rr = std::min(w, h) / 2 - 1;
    // Half the length of the straight part: a 40 x 20 box has rr 9 and half 10, so the ends reach
    // 19 from the centre.
    const float half = std::max(w, h) / 2 - 1 - rr;
    const float along = w > h ? x : y, across = w > h ? y : x;
    const float c = std::clamp(along, -half, half);
    return std::hypot(along - c, across) - rr;
  }
  if (shape == "diamond") return polygon(x, y, {{0, -h / 2 + 1}, {w / 2 - 1, 0}, {0, h / 2 - 1}, {-w / 2 + 1, 0}});
  if (shape == "triangle") return polygon(x, y, regular(3, r * 1.1f, 0, up));
  if (shape == "hexagon") return polygon(x, y, regular(6, r, 0, 0));
  if (shape == "star") return polygon(x, y, regular(5, r, r * 0.48f, up));
  if (shape == "spark") return polygon(x, y, regular(4, r, r * 0.25f, up));
  if (shape == "drop") {
    const float c = std::hypot(x, y - r * 0.25f) - r * 0.72f;
    const float tip = polygon(x, y, {{0, -r}, {r * 0.62f, r * 0.05f}, {-r * 0.62f, r * 0.05f}});
    // The smaller of two distances joins the shapes, here a disc and the pointed tip above it.
    return std::min(c, tip);
  }
  // A bank of cloud: solid to the left, its right edge a column of puffs
  // (big and small in turn) that stands out past the body.
  if (shape == "cloudBank") {
    // Four puffs of diameter h / 4 fill the height exactly.
    const float pr = h / 8;
    const float edge = w / 2 - pr;
    float d = std::max(std::max(-w / 2 - x, x - edge), std::max(-h / 2 - y, y - h / 2));
    for (int k = 0; k < 4; ++k) {
      const bool small = k % 2 == 1;
      const float cx = edge - (small ? pr * 0.3f : 0), cy = -h / 2 + pr + k * 2 * pr;
      d = std::min(d, std::hypot(x - cx, y - cy) - (small ? pr * 0.8f : pr));
    }
    return d;
  }
  // The band runs from 0.62 r to 0.98 r.
  if (shape == "ring") return std::fabs(std::hypot(x, y) - r * 0.8f) - r * 0.18f;
  // Filled outside the quarter disc of radius w around the box's lower
  // right corner: one quadrant of the dimming around a round hole.
  if (shape == "cornerMask") return w - std::hypot(x - w / 2, y - h / 2);
  // A shape name that matched nothing above is drawn as a circle too.
  return std::hypot(x, y) - r;  // circle, glow
}

void paintImage(std::vector<std::uint8_t>& rgba, int pageWidth, const AtlasPlace& p) {
  const SourceNode& image = *p.image;
  const std::string shape = image.get("shape") ? *image.get("shape") : "circle";
  const Rgb fill = parseColor(image.get("color"), Rgb{});
  const Rgb line = parseColor(image.get("outline"), Rgb{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f});
  const float outline = static_cast<float>(image.number("line", 2));
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  const bool glow = shape == "glow";
  constexpr int S = 4;  // supersamples per axis
  for (int py = 0; py < p.height; ++py)
    for (int px = 0; px < p.width; ++px) {
      float a = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < S; ++sy)
        for (int sx = 0; sx < S; ++sx) {
          // Samples sit at the centres of a 4 x 4 grid within the pixel, relative to the middle of
          // the image.
          const float x = px + (sx + 0.5f) / S - w / 2, y = py + (sy + 0.5f) / S - h / 2;
          const float d = shapeDistance(shape, x, y, w, h);
          if (d > 0) continue;
          float alpha = 1;
          Rgb c = fill;
          if (glow) {
            // Squaring makes the glow fade faster towards its rim.
            alpha = std::clamp(-d / (std::min(w, h) / 2), 0.0f, 1.0f);
            alpha *= alpha;
          } else if (shape == "cornerMask") {
            // Flat, so four turned copies meet without seams.
          } else if (-d < outline) {
            c = line;
          } else {
            // A soft light from the upper left.
            const float lit = std::clamp(0.25f - (x + y) / (w + h) * 0.5f, 0.0f, 0.35f);
            // Blends towards white by lit: 0.25 at the centre, capped at 0.35 towards the upper
            // left, and 0 in the lower right corner.
            c = {c.r + (1 - c.r) * lit, c.g + (1 - c.g) * lit, c.b + (1 - c.b) * lit};
          }
          a += alpha;
          r += c.r * alpha;
          g += c.g * alpha;
          b += c.b * alpha;
        }
      if (a <= 0) continue;
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(p.y + py) * pageWidth + (p.x + px)) * 4];
      // Dividing by a, not by the sample count, keeps edge colours from darkening; only alpha
      // carries the coverage. Eight opaque samples of 16 give alpha 128.
      out[0] = static_cast<std::uint8_t>(std::lround(r / a * 255));
      out[1] = static_cast<std::uint8_t>(std::lround(g / a * 255));
      out[2] = static_cast<std::uint8_t>(std::lround(b / a * 255));
      out[3] = static_cast<std::uint8_t>(std::lround(a / (S * S) * 255));
    }
}

}  // namespace

std::vector<std::uint8_t> paintAtlas(const AtlasLayout& layout) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(layout.width) * layout.height * 4, 0);
  for (const AtlasPlace& p : layout.places) paintImage(rgba, layout.width, p);
  return rgba;
}

}  // namespace contenttools
