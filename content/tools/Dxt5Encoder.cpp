#include "Dxt5Encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace display_content {

namespace {

// A 5:6:5 colour as the reader decodes it: high bits shifted up, the low bits
// left at zero (full red is 248, full green 252).
std::array<int, 3> expand565(std::uint16_t c) {
  return {((c >> 11) & 31) << 3, ((c >> 5) & 63) << 2, (c & 31) << 3};
}

std::uint16_t pack565(int r, int g, int b) {
  const int r5 = std::clamp((r + 4) >> 3, 0, 31);
  const int g6 = std::clamp((g + 2) >> 2, 0, 63);
  const int b5 = std::clamp((b + 4) >> 3, 0, 31);
  return static_cast<std::uint16_t>((r5 << 11) | (g6 << 5) | b5);
}

void encodeAlpha(const std::uint8_t texels[64], std::uint8_t out[8]) {
  int lo = 255, hi = 0;
  for (int t = 0; t < 16; ++t) {
    lo = std::min<int>(lo, texels[4 * t + 3]);
    hi = std::max<int>(hi, texels[4 * t + 3]);
  }
  // a0 > a1 selects the eight-value table.
  int a0 = hi, a1 = lo;
  std::array<int, 8> table{};
  table[0] = a0;
  table[1] = a1;
  if (a0 > a1) {
    for (int k = 1; k <= 6; ++k) table[1 + k] = ((7 - k) * a0 + k * a1) / 7;
  } else {  // a0 == a1: the six-value table, whose entries 2 to 5 are a0 too
    for (int k = 1; k <= 4; ++k) table[1 + k] = ((5 - k) * a0 + k * a1) / 5;
    table[6] = 0;
    table[7] = 255;
  }
  std::uint64_t bits = 0;
  for (int t = 0; t < 16; ++t) {
    const int a = texels[4 * t + 3];
    int best = 0, bestErr = 1 << 30;
    for (int k = 0; k < 8; ++k) {
      const int e = std::abs(table[k] - a);
      if (e < bestErr) bestErr = e, best = k;
    }
    bits |= static_cast<std::uint64_t>(best) << (3 * t);
  }
  out[0] = static_cast<std::uint8_t>(a0);
  out[1] = static_cast<std::uint8_t>(a1);
  for (int k = 0; k < 6; ++k) out[2 + k] = static_cast<std::uint8_t>(bits >> (8 * k));
}

void encodeColour(const std::uint8_t texels[64], std::uint8_t out[8]) {
  // Endpoints: the two texels farthest apart along the block's principal
  // colour axis (power iteration on the covariance; a bounding-box diagonal
  // cannot tell red-to-blue from magenta-to-black).
  double mean[3] = {0, 0, 0};
  for (int t = 0; t < 16; ++t)
    for (int ch = 0; ch < 3; ++ch) mean[ch] += texels[4 * t + ch] / 16.0;
  double cov[3][3] = {};
  for (int t = 0; t < 16; ++t)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) cov[i][j] += (texels[4 * t + i] - mean[i]) * (texels[4 * t + j] - mean[j]);
  // Start from the covariance row of the widest channel: never orthogonal
  // to the principal axis unless the block is one colour.
  int widest = 0;
  for (int i = 1; i < 3; ++i)
    if (cov[i][i] > cov[widest][widest]) widest = i;
  double axis[3] = {cov[widest][0], cov[widest][1], cov[widest][2]};
  if (cov[widest][widest] < 1e-9) axis[0] = axis[1] = axis[2] = 1;
  for (int iter = 0; iter < 8; ++iter) {
    double next[3];
    for (int i = 0; i < 3; ++i) next[i] = cov[i][0] * axis[0] + cov[i][1] * axis[1] + cov[i][2] * axis[2];
    const double len = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
    if (len < 1e-9) break;  // one colour: any axis will do
    for (int i = 0; i < 3; ++i) axis[i] = next[i] / len;
  }
  int lowT = 0, highT = 0;
  double lowP = 1e300, highP = -1e300;
  for (int t = 0; t < 16; ++t) {
    const double p = texels[4 * t] * axis[0] + texels[4 * t + 1] * axis[1] + texels[4 * t + 2] * axis[2];
    if (p < lowP) lowP = p, lowT = t;
    if (p > highP) highP = p, highT = t;
  }
  std::uint16_t c0 = pack565(texels[4 * highT], texels[4 * highT + 1], texels[4 * highT + 2]);
  std::uint16_t c1 = pack565(texels[4 * lowT], texels[4 * lowT + 1], texels[4 * lowT + 2]);
  if (c0 < c1) std::swap(c0, c1);
  const auto e0 = expand565(c0), e1 = expand565(c1);
  std::array<std::array<int, 3>, 4> palette{};
  for (int ch = 0; ch < 3; ++ch) {
    palette[0][ch] = e0[ch];
    palette[1][ch] = e1[ch];
    palette[2][ch] = (2 * e0[ch] + e1[ch]) / 3;
    palette[3][ch] = (e0[ch] + 2 * e1[ch]) / 3;
  }
  std::uint32_t bits = 0;
  for (int t = 0; t < 16; ++t) {
    int best = 0, bestErr = 1 << 30;
    for (int k = 0; k < 4; ++k) {
      int e = 0;
      for (int ch = 0; ch < 3; ++ch) {
        const int d = palette[k][ch] - texels[4 * t + ch];
        e += d * d;
      }
      if (e < bestErr) bestErr = e, best = k;
    }
    bits |= static_cast<std::uint32_t>(best) << (2 * t);
  }
  out[0] = static_cast<std::uint8_t>(c0 & 0xFF);
  out[1] = static_cast<std::uint8_t>(c0 >> 8);
  out[2] = static_cast<std::uint8_t>(c1 & 0xFF);
  out[3] = static_cast<std::uint8_t>(c1 >> 8);
  for (int k = 0; k < 4; ++k) out[4 + k] = static_cast<std::uint8_t>(bits >> (8 * k));
}

}  // namespace

void encodeDxt5Block(const std::uint8_t texels[64], std::uint8_t out[16]) {
  encodeAlpha(texels, out);
  encodeColour(texels, out + 8);
}

std::vector<std::uint8_t> encodeDxt5(const std::vector<std::uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0 || width % 4 || height % 4 ||
      rgba.size() != static_cast<std::size_t>(width) * height * 4)
    throw std::invalid_argument("DXT5 needs an RGBA image whose sides are multiples of 4");
  std::vector<std::uint8_t> blocks;
  blocks.reserve(static_cast<std::size_t>(width / 4) * (height / 4) * 16);
  std::uint8_t texels[64];
  std::uint8_t block[16];
  for (int by = 0; by < height / 4; ++by)
    for (int bx = 0; bx < width / 4; ++bx) {
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
          for (int ch = 0; ch < 4; ++ch)
            texels[4 * (4 * y + x) + ch] = rgba[(static_cast<std::size_t>(4 * by + y) * width + 4 * bx + x) * 4 + ch];
      encodeDxt5Block(texels, block);
      blocks.insert(blocks.end(), block, block + 16);
    }
  return blocks;
}

std::vector<std::uint8_t> writeAtfDxt5(const std::vector<std::uint8_t>& blocks, int log2Width, int log2Height) {
  std::vector<std::uint8_t> atf = {'A', 'T', 'F', 0, 0, 0, 255, 3};
  const std::uint32_t blockLength = static_cast<std::uint32_t>(blocks.size());
  const std::uint32_t containerLength = 4 + 4 + blockLength;  // the bytes after the length field
  for (int s = 24; s >= 0; s -= 8) atf.push_back(static_cast<std::uint8_t>(containerLength >> s));
  atf.push_back(5);  // raw compressed with alpha: DXT5
  atf.push_back(static_cast<std::uint8_t>(log2Width));
  atf.push_back(static_cast<std::uint8_t>(log2Height));
  atf.push_back(1);  // one mip level
  for (int s = 24; s >= 0; s -= 8) atf.push_back(static_cast<std::uint8_t>(blockLength >> s));
  atf.insert(atf.end(), blocks.begin(), blocks.end());
  return atf;
}

}  // namespace display_content
