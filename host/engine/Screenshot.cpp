/*
 * Captures the current scene as a texture or an image, and blurs RGBA pixels. The blur is built
 * from passes over single lines, run along the rows and then down the columns with one shared
 * scratch buffer. An image is made from the screenshot texture by reversing its rows. With no
 * engine, an empty screen or a pixel buffer of the wrong size, the texture is null and the image
 * empty.
 */
#include "host/engine/Screenshot.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/engine/Screen.h"
#include "host/engine/Texture.h"

namespace host::engine {

namespace {

// One box pass over a line of `count` pixels `stride` bytes apart.
void boxLine(std::uint8_t* line, int count, std::size_t stride, int radius, std::vector<std::uint8_t>& scratch) {
  // Results are gathered here first, because the moving window still reads original pixels it has
  // already passed.
  scratch.assign(static_cast<std::size_t>(count) * 4, 0);
  const int window = 2 * radius + 1;
  for (int c = 0; c < 4; ++c) {
    // Edges repeat the outermost pixel, so a flat picture stays flat.
    auto at = [&](int i) { return static_cast<int>(line[static_cast<std::size_t>(std::clamp(i, 0, count - 1)) * stride + c]); };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
      // Half the window is added to round to nearest: at radius 2 a sum of 13 gives (13 + 2) / 5 =
      // 3, not 2.
      scratch[static_cast<std::size_t>(i) * 4 + c] = static_cast<std::uint8_t>((sum + window / 2) / window);
      // Slides the window by one pixel, so the cost per pixel does not grow with the radius. At
      // radius 2, going from pixel 3 to 4 adds pixel 6 and drops pixel 1.
      sum += at(i + radius + 1) - at(i - radius);
    }
  }
  for (int i = 0; i < count; ++i)
    std::copy_n(scratch.data() + static_cast<std::size_t>(i) * 4, 4, line + static_cast<std::size_t>(i) * stride);
}

}  // namespace

void blurPixels(int width, int height, std::vector<std::uint8_t>& rgba, int strength) {
  if (strength < 1 || width <= 0 || height <= 0) return;
  // The passes index by width and height alone, so a buffer of any other size is left untouched.
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return;
  const int radius = 2 * strength;
  std::vector<std::uint8_t> scratch;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y) boxLine(rgba.data() + row * static_cast<std::size_t>(y), width, 4, radius, scratch);
    // A column is a line whose pixels lie one whole row apart.
    for (int x = 0; x < width; ++x) boxLine(rgba.data() + static_cast<std::size_t>(x) * 4, height, row, radius, scratch);
  }
}

void blurTexture(Texture& texture, int strength) {
  if (texture.format() != Texture::Format::RGBA32 || strength < 1) return;
  // The blur works on a copy, which is then handed back through replacePixels().
  std::vector<std::uint8_t> pixels = texture.data();
  blurPixels(texture.width(), texture.height(), pixels, strength);
  texture.replacePixels(texture.width(), texture.height(), pixels);
}

std::shared_ptr<Texture> makeScreenshot() {
  Engine* engine = Engine::tryCurrent();
  if (!engine) return nullptr;
  const int w = engine->screen().width(), h = engine->screen().height();
  if (w <= 0 || h <= 0) return nullptr;
  std::vector<std::uint8_t> pixels;
  engine->renderScene(w, h, pixels);
  if (pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) return nullptr;
  return Texture::fromPixels(w, h, pixels, Texture::RowOrder::TopRowFirst);
}

Png::Image screenshotImage() {
  Png::Image image;
  auto texture = makeScreenshot();
  if (!texture) return image;
  image.width = texture->width();
  image.height = texture->height();
  // The texture keeps its bottom row first.
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  image.rgba.resize(row * static_cast<std::size_t>(image.height));
  // At height 3, image row 0 comes from texture row 2.
  for (int y = 0; y < image.height; ++y)
    std::copy_n(texture->data().data() + row * static_cast<std::size_t>(image.height - 1 - y), row,
                image.rgba.data() + row * static_cast<std::size_t>(y));
  return image;
}

}  // namespace host::engine
