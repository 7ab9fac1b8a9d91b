#pragma once
// Small builders for AMF3 trees in tests: each value is a function that
// writes itself, so a test states a file the way it reads.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "content/tools/rig/AmfWriter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "host/zlib/AmfCompressedInput.h"

namespace amftest {

using Amf = std::function<void(contenttools::AmfWriter&)>;
using Member = std::pair<std::string, Amf>;

inline Amf i(std::int32_t v) {
  return [v](contenttools::AmfWriter& w) { w.integer(v); };
}
inline Amf d(double v) {
  return [v](contenttools::AmfWriter& w) { w.number(v); };
}
inline Amf s(std::string v) {
  return [v](contenttools::AmfWriter& w) { w.string(v); };
}
inline Amf b(bool v) {
  return [v](contenttools::AmfWriter& w) { w.boolean(v); };
}
inline Amf nil() {
  return [](contenttools::AmfWriter& w) { w.null(); };
}
// A dynamic object, members in this order.
inline Amf obj(std::vector<Member> members) {
  return [members](contenttools::AmfWriter& w) {
    w.beginDynamic();
    for (const auto& [k, v] : members) {
      w.key(k);
      v(w);
    }
    w.endDynamic();
  };
}
inline Amf arr(std::vector<Amf> items) {
  return [items](contenttools::AmfWriter& w) {
    w.beginArray(static_cast<std::uint32_t>(items.size()));
    for (const auto& v : items) v(w);
  };
}

inline std::vector<std::uint8_t> bytes(const Amf& root) {
  contenttools::AmfWriter w;
  root(w);
  return w.bytes();
}

// A one-armature skeleton at 24 frames a second around the given members.
inline Amf skeleton(std::vector<Member> armature, std::vector<Member> root = {}) {
  std::vector<Member> members{{"name", s("t")}, {"frameRate", i(24)}};
  for (auto& m : root) members.push_back(std::move(m));
  members.emplace_back("armature", arr({obj(std::move(armature))}));
  return obj(std::move(members));
}

inline std::shared_ptr<rig::objects::RigData> parse(const Amf& root) {
  return rig::objects::ObjectDataParserAmf::parseSkeletonDataBytes(bytes(root));
}

inline foundation::ValueMapPtr parseAtlas(const Amf& root) {
  return rig::objects::ObjectDataParserAmf::parseTextureAtlasDataFromBytes(bytes(root));
}

// A skeleton from source text, through the encoder and the zlib stream.
inline std::shared_ptr<rig::objects::RigData> parseSource(const std::string& text,
                                                          std::optional<contenttools::TransformMode> mode =
                                                              contenttools::TransformMode::Local) {
  contenttools::EncodeOptions options;
  options.mode = mode;
  const auto encoded = contenttools::encodeSkeleton(contenttools::parseRigSource(text, "test"), options);
  host::zlib::AmfCompressedInput input(encoded);
  return rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input);
}

}  // namespace amftest
