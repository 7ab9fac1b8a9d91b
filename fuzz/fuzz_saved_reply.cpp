// Reads arbitrary bytes as a saved reply file. With the first byte odd the
// rest is signed first, so that the JSON behind a valid check value is
// exercised too. A read gives a map or none and never throws.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/system/DataFolder.h"
#include "host/system/FileLayer.h"
#include "vantrel/domain/LocalDataHelper.h"
#include "vantrel/domain/LocalDataProcessor.h"

using vantrel::domain::LocalDataHelper;
using vantrel::domain::LocalDataProcessor;

namespace {

const std::string& file() {
  static const std::string path = [] {
    char pattern[] = "/tmp/m3-fuzz-saved-XXXXXX";
    if (!::mkdtemp(pattern)) std::abort();
    host::system::DataFolder::setInternalPath(pattern);
    LocalDataHelper::resetPath();
    LocalDataHelper::mode = "qa";
    LocalDataProcessor::enabled = true;
    host::system::FileLayer::ensureFolder(LocalDataHelper::PATH() + "commands");
    return LocalDataHelper::filePath("user.get#data", "commands");
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = file();
  std::string content(reinterpret_cast<const char*>(data), size);
  if (!content.empty() && (content[0] & 1)) {
    const std::string json = content.substr(1);
    content = LocalDataProcessor::calcKey(json) + json;
  }
  host::system::FileLayer::replace(path, content, path + ".t");
  const foundation::Value got = LocalDataProcessor::getSavedResponse("user.get#data");
  if (!got.isNone() && !got.isMap()) std::abort();
  return 0;
}
