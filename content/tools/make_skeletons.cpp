// make_skeletons: builds the demo pack's skeletons and their atlases from
// the readable sources.
//
//   make_skeletons SOURCE_DIR OUT_DIR
//
// Every SOURCE_DIR/<name>.rig becomes OUT_DIR/skeletons/<name>.ske (the
// zlib-compressed AMF3 skeleton), <name>.atlas (its atlas file) and
// <name>.png (the atlas page, drawn here). Each file is read back with the
// game's own readers before it is written, so a broken source stops the build.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "content/tools/PngWriter.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "host/zlib/AmfCompressedInput.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_skeletons SOURCE_DIR OUT_DIR\n";
    return 2;
  }
  try {
    const fs::path source = argv[1], out = fs::path(argv[2]) / "skeletons";
    fs::create_directories(out);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source))
      if (entry.path().extension() == ".rig") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const contenttools::SourceNode skeleton = contenttools::readRigSourceFile(file.string());
      const auto skeletonBytes = contenttools::encodeSkeleton(skeleton);
      const auto layout = contenttools::layoutAtlas(skeleton);
      const auto atlasBytes = contenttools::encodeAtlas(skeleton, layout);
      host::zlib::AmfCompressedInput skeletonInput(skeletonBytes);
      rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(skeletonInput);
      host::zlib::AmfCompressedInput atlasInput(atlasBytes);
      rig::objects::ObjectDataParserAmf::parseTextureAtlasDataFromInput(atlasInput);
      const std::string name = file.stem().string();
      writeFile(out / (name + ".ske"), skeletonBytes);
      writeFile(out / (name + ".atlas"), atlasBytes);
      std::string error;
      if (!content::writePng((out / (name + ".png")).string(), layout.width, layout.height,
                             contenttools::paintAtlas(layout), &error))
        throw std::runtime_error(error);
    }
  } catch (const std::exception& e) {
    std::cerr << "make_skeletons: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
