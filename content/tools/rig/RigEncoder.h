#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/tools/rig/RigSource.h"

namespace contenttools {

enum class TransformMode { Local, Global };

struct EncodeOptions {
  // None: the source's own choice ("transforms=global" or "local").
  std::optional<TransformMode> mode;
  // Dynamic objects instead of sealed traits (the readers take both).
  bool dynamicObjects = false;
  bool compress = true;
};

TransformMode sourceMode(const SourceNode& skeleton);

// The skeleton file of a source. Sources give bone and frame transforms as
// a local file holds them (frames relative to the bind pose of a root bone,
// to the parent otherwise); with global transforms every frame is written
// in the space the reader divides back out, so both forms read the same.
std::vector<std::uint8_t> encodeSkeleton(const SourceNode& skeleton, const EncodeOptions& options = {});

struct AtlasPlace {
  std::string name;
  const SourceNode* image = nullptr;
  int x = 0, y = 0, width = 0, height = 0;
  int pad = 0;  // untrimmed frame around the drawn region
};
struct AtlasLayout {
  int width = 0, height = 0;
  std::vector<AtlasPlace> places;
};

// Shelf packing of the source's images into a power-of-two page.
AtlasLayout layoutAtlas(const SourceNode& skeleton);
std::vector<std::uint8_t> encodeAtlas(const SourceNode& skeleton, const AtlasLayout& layout,
                                      const EncodeOptions& options = {});

}  // namespace contenttools
