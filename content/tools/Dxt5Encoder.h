#pragma once
// DXT5 (BC3) block encoding and the ATF container that carries the blocks.
#include <cstdint>
#include <vector>

namespace display_content {

// One 4 × 4 block: texels[4 × (4 × row + column) + channel], RGBA.
void encodeDxt5Block(const std::uint8_t texels[64], std::uint8_t out[16]);

// The blocks of a whole image (RGBA, first row on top), row of blocks by row
// of blocks from the top. Width and height must be multiples of 4.
std::vector<std::uint8_t> encodeDxt5(const std::vector<std::uint8_t>& rgba, int width, int height);

// An ATF file in the new layout holding one mip level of DXT5 blocks
// (format 5, raw compressed with alpha) for a 2^log2Width × 2^log2Height image.
std::vector<std::uint8_t> writeAtfDxt5(const std::vector<std::uint8_t>& blocks, int log2Width, int log2Height);

}  // namespace display_content
