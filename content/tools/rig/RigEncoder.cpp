/*
 * Turns a parsed source tree into AMF bytes for the skeleton and its atlas, and places the atlas
 * images on a page. A skeleton is written by walking the tree and queueing each object's members
 * before they are emitted. For the global form the local form is first encoded and parsed back,
 * and the transforms computed from that parse replace those of the source lines in a second walk.
 * These replacements are found by node address, so both walks must use the same unchanged tree.
 */
#include "content/tools/rig/RigEncoder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>

#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "animation/utils/RigDataUtil.h"
#include "animation/utils/TransformUtil.h"
#include "content/tools/rig/AmfWriter.h"

namespace contenttools {

using rig::objects::RigTransform;

namespace {

// Source lines and written data hold skews in degrees, RigTransform holds them in radians.
constexpr double DEG = 180 / std::numbers::pi;
constexpr double RAD = std::numbers::pi / 180;

// Members of one object, written sealed or dynamic.
class ObjectOut {
 public:
  // Values are queued as callbacks because a sealed object must write its whole key list before
  // the first value. Whatever a callback captures has to live until write() runs.
  void add(std::string key, std::function<void(AmfWriter&)> value) { _members.emplace_back(std::move(key), std::move(value)); }
  void write(AmfWriter& w, bool dynamic) const {
    if (dynamic) {
      w.beginDynamic();
      for (const auto& [k, v] : _members) {
        w.key(k);
        v(w);
      }
      w.endDynamic();
      return;
    }
    std::vector<std::string> keys;
    for (const auto& m : _members) keys.push_back(m.first);
    w.beginObject(keys);
    for (const auto& m : _members) m.second(w);
  }

 private:
  std::vector<std::pair<std::string, std::function<void(AmfWriter&)>>> _members;
};

// These sets choose the written type by key name alone; a key found in none of them goes out as a
// double.
const std::set<std::string> kIntKeys{"frameRate", "duration", "z", "loop", "tweenRotate", "displayIndex"};
const std::set<std::string> kStringKeys{"parent", "type", "blendMode", "action", "event", "hide", "version"};
const std::set<std::string> kFlagKeys{"inheritScale", "inheritRotation", "autoTween"};
const std::set<std::string> kTransformKeys{"x", "y", "skX", "skY", "scX", "scY", "pX", "pY"};
const std::set<std::string> kColorKeys{"aM", "rM", "gM", "bM", "aO", "rO", "gO", "bO"};

std::function<void(AmfWriter&)> valueOf(const SourceNode& node, const std::string& key, const std::string& text) {
  // The two offsets are integers on a key node only; on other nodes they are written as doubles.
  const bool intKey = kIntKeys.count(key) || (node.kind == "key" && (key == "scXOffset" || key == "scYOffset"));
  if (intKey) {
    const auto v = static_cast<std::int32_t>(std::lround(node.number(key, 0)));
    return [v](AmfWriter& w) { w.integer(v); };
  }
  if (kStringKeys.count(key)) return [text](AmfWriter& w) { w.string(text); };
  if (kFlagKeys.count(key)) {
    // Anything but "0" and "false" counts as true, even an empty text.
    const bool v = !(text == "0" || text == "false");
    return [v](AmfWriter& w) { w.boolean(v); };
  }
  const double v = node.number(key, 0);
  return [v](AmfWriter& w) { w.number(v); };
}

// The transform a source line gives, skews in radians.
RigTransform sourceTransform(const SourceNode& node) {
  // An absent scale must default to 1, since 0 would collapse the part; the other members default
  // to 0.
  return RigTransform(static_cast<float>(node.number("x", 0)), static_cast<float>(node.number("y", 0)),
                      static_cast<float>(node.number("skX", 0) * RAD), static_cast<float>(node.number("skY", 0) * RAD),
                      static_cast<float>(node.number("scX", 1)), static_cast<float>(node.number("scY", 1)));
}

// What divParent(parent) undoes: `local` placed into the space of `parent`.
RigTransform mulParent(const RigTransform& local, const RigTransform& parent) {
  // Only the position goes through the parent's matrix. Scales multiply and skews add member by
  // member, so a scale of 0.5 under a parent of 2 gives 1.
  foundation::geom::Matrix m;
  rig::utils::TransformUtil::transformToMatrix(parent, m);
  RigTransform out;
  out.x = m.a * local.x + m.c * local.y + m.tx;
  out.y = m.b * local.x + m.d * local.y + m.ty;
  out.scaleX = local.scaleX * parent.scaleX;
  out.scaleY = local.scaleY * parent.scaleY;
  out.skewX = local.skewX + parent.skewX;
  out.skewY = local.skewY + parent.skewY;
  return out;
}

using Overrides = std::map<const SourceNode*, RigTransform>;

// The state of one encoding run. Nested objects are emitted through w from callbacks that hold
// this, so the Writer must stay in place until the outermost node() returns. The options and
// overrides are references and must outlive it as well.
struct Writer {
  const EncodeOptions& options;
  const Overrides& overrides;
  bool global;
  AmfWriter w;

  void transform(const SourceNode& node, bool pivot, ObjectOut& out) {
    // An override replaces the whole transform except the pivot, which is read from the source
    // line and written only where given.
    auto found = overrides.find(&node);
    const RigTransform t = found != overrides.end() ? found->second : sourceTransform(node);
    std::vector<std::pair<std::string, double>> members{{"x", t.x}, {"y", t.y}, {"skX", t.skewX * DEG},
                                                        {"skY", t.skewY * DEG}, {"scX", t.scaleX}, {"scY", t.scaleY}};
    if (pivot)
      for (const char* k : {"pX", "pY"})
        if (node.get(k)) members.emplace_back(k, node.number(k, 0));
    out.add("transform", [this, members](AmfWriter&) {
      ObjectOut o;
      for (const auto& [k, v] : members) {
        // The limit lies inside the range AmfWriter::integer accepts, so 12 goes out as an integer
        // and 12.5 as a double. A skew that went through radians may miss its whole number and
        // become a double.
        const double value = v;
        // Whole values go as integers where they fit, like an exporter would.
        if (value == std::floor(value) && std::fabs(value) < (1 << 27))
          o.add(k, [value](AmfWriter& ww) { ww.integer(static_cast<std::int32_t>(value)); });
        else
          o.add(k, [value](AmfWriter& ww) { ww.number(value); });
      }
      o.write(w, options.dynamicObjects);
    });
  }

  // The children are written when the parent's member is emitted, which keeps the output depth
  // first. An empty list still writes an array, of length 0.
  void list(ObjectOut& out, const std::string& key, const std::vector<const SourceNode*>& items) {
    out.add(key, [this, items](AmfWriter&) {
      w.beginArray(static_cast<std::uint32_t>(items.size()));
      for (const SourceNode* item : items) node(*item);
    });
  }

  void node(const SourceNode& n) {
    ObjectOut out;
    // Frames and keys go out without a name; other nodes get it as their first member.
    if (n.kind != "frame" && n.kind != "key") out.add("name", [name = n.name](AmfWriter& ww) { ww.string(name); });
    bool transformWritten = false, colorWritten = false;
    for (const auto& [key, text] : n.attrs) {
      // This attribute selects the form to encode and is read by sourceMode; the output states the
      // form as isGlobal.
      if (n.kind == "skeleton" && key == "transforms") continue;
      // The first transform key adds one object holding all of them, and the rest are skipped. A
      // timeline is exempt, so there the same names stay ordinary attributes. Bones get no pivot.
      if (kTransformKeys.count(key) && n.kind != "timeline") {
        if (!transformWritten) transform(n, n.kind != "bone", out);
        transformWritten = true;
        continue;
      }
      if (kColorKeys.count(key) && n.kind == "key") {
        if (!colorWritten) {
          std::vector<std::pair<std::string, double>> members;
          // Collects every colour key of the node at the first one met, so the object holds just
          // the members the line gives.
          for (const auto& [k, t] : n.attrs)
            if (kColorKeys.count(k)) members.emplace_back(k, n.number(k, 100));
          out.add("colorTransform", [this, members](AmfWriter&) {
            ObjectOut o;
            for (const auto& member : members) {
              const double value = member.second;
              o.add(member.first, [value](AmfWriter& ww) { ww.number(value); });
            }
            o.write(w, options.dynamicObjects);
          });
        }
        colorWritten = true;
        continue;
      }
      out.add(key, valueOf(n, key, text));
    }
    // Bones and timeline frames always carry their transform, so that the
    // global form has somewhere to go.
    if (!transformWritten && (n.kind == "bone" || n.kind == "key")) transform(n, n.kind != "bone", out);
    // Child lists follow the attributes, in a fixed order for each kind.
    if (n.kind == "skeleton") {
      out.add("isGlobal", [g = global](AmfWriter& ww) { ww.integer(g ? 1 : 0); });
      list(out, "armature", n.all("armature"));
    } else if (n.kind == "armature") {
      list(out, "bone", n.all("bone"));
      list(out, "skin", n.all("skin"));
      list(out, "animation", n.all("animation"));
    } else if (n.kind == "skin") {
      list(out, "slot", n.all("slot"));
    } else if (n.kind == "slot") {
      list(out, "display", n.all("display"));
    } else if (n.kind == "animation") {
      // The frame list is left out when empty, unlike the other lists.
      if (!n.all("frame").empty()) list(out, "frame", n.all("frame"));
      list(out, "timeline", n.all("timeline"));
    } else if (n.kind == "timeline") {
      // Source nodes of kind "key" are written under the name "frame"; the animation's own "frame"
      // nodes are a separate list one level up.
      list(out, "frame", n.all("key"));
    }
    out.write(w, options.dynamicObjects);
  }
};

std::vector<std::uint8_t> write(const SourceNode& skeleton, const EncodeOptions& options, const Overrides& overrides,
                                bool global) {
  // Starts with an empty AmfWriter, so string and traits references never reach into an earlier
  // run.
  Writer writer{options, overrides, global, {}};
  writer.node(skeleton);
  return options.compress ? AmfWriter::compress(writer.w.bytes()) : writer.w.bytes();
}

// Frame and bind transforms of the global form, worked out from a parse of
// the local form.
Overrides globalTransforms(const SourceNode& skeleton) {
  // The parser is given the plain AMF bytes, so compression is off whatever the caller chose for
  // the final output.
  EncodeOptions plain;
  plain.compress = false;
  const auto bytes = write(skeleton, plain, {}, false);
  const auto data = rig::objects::ObjectDataParserAmf::parseSkeletonDataBytes(bytes);
  Overrides out;
  const auto armatures = skeleton.all("armature");
  // Source nodes and parsed objects are paired by index here and for the animations, timelines and
  // keys below. This holds only while the parser keeps the order and count of what was written.
  for (std::size_t a = 0; a < armatures.size(); ++a) {
    const SourceNode& armatureSource = *armatures[a];
    rig::objects::ArmatureData& armature = *data->armatureDataList()[a];
    // Bind poses composed down the parent chain.
    std::map<std::string, const SourceNode*> bonesByName;
    for (const SourceNode* b : armatureSource.all("bone")) bonesByName[b->name] = b;
    std::map<std::string, RigTransform> globalBind;
    std::function<RigTransform(const SourceNode&, int)> bindOf = [&](const SourceNode& b, int depth) {
      if (auto it = globalBind.find(b.name); it != globalBind.end()) return it->second;
      RigTransform t = sourceTransform(b);
      const std::string* parent = b.get("parent");
      // A bone without a parent, or with one not in this armature, keeps its own transform. The
      // depth limit ends the recursion if parents form a loop. Results are stored by name, so a
      // shared ancestor is composed once.
      if (parent && bonesByName.count(*parent) && depth < 64) t = mulParent(t, bindOf(*bonesByName[*parent], depth + 1));
      globalBind[b.name] = t;
      return t;
    };
    for (const SourceNode* b : armatureSource.all("bone")) out[b] = bindOf(*b, 0);

    // The reader reads an ancestor's frames through `global`, which global
    // data points at the frame's own transform.
    for (const auto& animation : armature.animationDataList())
      for (const auto& timeline : animation->timelineList())
        for (std::size_t k = 0; k < timeline->frameList().size(); ++k)
          timeline->frame(k)->global = timeline->frame(k)->transform;

    const auto animations = armatureSource.all("animation");
    for (std::size_t n = 0; n < animations.size(); ++n) {
      const rig::objects::AnimationData& animation = *armature.animationDataList()[n];
      const auto timelines = animations[n]->all("timeline");
      for (std::size_t t = 0; t < timelines.size(); ++t) {
        const rig::objects::TransformTimeline& timeline = *animation.timelineList()[t];
        // Timelines are matched to bones by name. Without a match the key keeps its parsed
        // transform.
        const rig::objects::BoneData* bone = armature.getBoneData(timeline.name);
        const auto keys = timelines[t]->all("key");
        for (std::size_t k = 0; k < keys.size(); ++k) {
          const rig::objects::TransformFrame& frame = *timeline.frame(k);
          // This is a copy, and results go to out, so the parsed frames stay as they were. A
          // parent's timeline may therefore come before or after its child's.
          RigTransform g = *frame.transform;
          if (bone) {
            const bool root = bone->parent.empty() || !armature.getBoneData(bone->parent);
            if (root) {
              // A root has no parent to compose with, so its bind pose is combined directly: a key
              // at x 5 on a bind at x 10 gives 15, and scales 1.5 and 2 give 3.
              const RigTransform& bind = *bone->transform;
              g = RigTransform(g.x + bind.x, g.y + bind.y, g.skewX + bind.skewX, g.skewY + bind.skewY,
                               g.scaleX * bind.scaleX, g.scaleY * bind.scaleY);
            } else if (auto parent = rig::utils::RigDataUtil::getParentGlobalTransform(animation, armature, *bone,
                                                                                        frame.position)) {
              // The parent's transform is taken at this frame's position in time, as the parent
              // need not have a key there. If none is returned, g stays as it is.
              g = mulParent(g, *parent);
            }
          }
          out[keys[k]] = g;
        }
      }
    }
  }
  return out;
}

}  // namespace

// A missing attribute means local; any other unknown text throws with the source line.
TransformMode sourceMode(const SourceNode& skeleton) {
  const std::string* mode = skeleton.get("transforms");
  if (!mode || *mode == "local") return TransformMode::Local;
  if (*mode == "global") return TransformMode::Global;
  throw SourceError("line " + std::to_string(skeleton.line) + ": transforms must be global or local");
}

std::vector<std::uint8_t> encodeSkeleton(const SourceNode& skeleton, const EncodeOptions& options) {
  // The argument of value_or is evaluated first, so a bad transforms attribute throws even when
  // the options set the mode.
  const TransformMode mode = options.mode.value_or(sourceMode(skeleton));
  if (mode == TransformMode::Local) return write(skeleton, options, {}, false);
  return write(skeleton, options, globalTransforms(skeleton), true);
}

// Packs images in rows, left to right, on a page whose width doubles from 64 until everything
// fits. A gap of 2 pixels separates neighbours and borders the page.
AtlasLayout layoutAtlas(const SourceNode& skeleton) {
  constexpr int gap = 2;
  std::vector<AtlasPlace> places;
  for (const SourceNode* image : skeleton.all("image")) {
    AtlasPlace p;
    p.name = image->name;
    // Points into the source tree, which must outlive the layout because the painter reads shape
    // and colours through it.
    p.image = image;
    // Fractions are cut off, and the size defaults to 32 x 32.
    p.width = static_cast<int>(image->number("w", 32));
    p.height = static_cast<int>(image->number("h", 32));
    p.pad = static_cast<int>(image->number("pad", 0));
    if (p.width < 1 || p.height < 1 || p.width > 1024 || p.height > 1024 || p.pad < 0)
      throw SourceError("line " + std::to_string(image->line) + ": image size out of range");
    places.push_back(p);
  }
  // Tallest first, so the first image of a row sets its height. The stable sort keeps source order
  // among equal heights, which makes the page repeatable.
  std::stable_sort(places.begin(), places.end(), [](const AtlasPlace& a, const AtlasPlace& b) { return a.height > b.height; });
  AtlasLayout layout;
  // Each width starts over from the top corner. Two 32 x 32 images need 70 rows at width 64, which
  // is too many; at 128 they share a row, 36 rows are used and the page becomes 128 x 64.
  for (int width = 64;; width *= 2) {
    int x = gap, y = gap, shelf = 0;
    bool fits = true;
    for (auto& p : places) {
      if (p.width + 2 * gap > width) {
        fits = false;
        break;
      }
      if (x + p.width + gap > width) {
        x = gap;
        y += shelf + gap;
        shelf = 0;
      }
      p.x = x;
      p.y = y;
      x += p.width + gap;
      shelf = std::max(shelf, p.height);
    }
    const int used = y + shelf + gap;
    // As used is at most width, itself a power of two, the height found by doubling never exceeds
    // the width.
    if (fits && used <= width) {
      layout.width = width;
      layout.height = 1;
      while (layout.height < used) layout.height *= 2;
      break;
    }
  }
  layout.places = std::move(places);
  return layout;
}

std::vector<std::uint8_t> encodeAtlas(const SourceNode& skeleton, const AtlasLayout& layout, const EncodeOptions& options) {
  // The callbacks below capture locals by reference. That works because each record is written
  // inside its loop pass and the root before the function returns.
  AmfWriter w;
  // The reader keeps a record's fields for the next one, so once any image
  // has a frame every record states its own (0 wide: none).
  const bool frames = std::any_of(layout.places.begin(), layout.places.end(), [](const AtlasPlace& p) { return p.pad > 0; });
  ObjectOut root;
  root.add("name", [&](AmfWriter&) { w.string(skeleton.name); });
  root.add("imagePath", [&](AmfWriter&) { w.string(skeleton.name + ".png"); });
  root.add("SubTexture", [&](AmfWriter&) {
    w.beginArray(static_cast<std::uint32_t>(layout.places.size()));
    for (const AtlasPlace& p : layout.places) {
      ObjectOut o;
      o.add("name", [&](AmfWriter&) { w.string(p.name); });
      o.add("x", [&](AmfWriter&) { w.integer(p.x); });
      o.add("y", [&](AmfWriter&) { w.integer(p.y); });
      o.add("width", [&](AmfWriter&) { w.integer(p.width); });
      o.add("height", [&](AmfWriter&) { w.integer(p.height); });
      // The frame is the image with its padding: width 32 and pad 3 give frameX -3 and frameWidth
      // 38. The x, y, width and height above cover the painted pixels alone.
      if (frames) {
        const bool own = p.pad > 0;
        o.add("frameX", [&, own](AmfWriter&) { w.number(own ? -p.pad : 0); });
        o.add("frameY", [&, own](AmfWriter&) { w.number(own ? -p.pad : 0); });
        o.add("frameWidth", [&, own](AmfWriter&) { w.number(own ? p.width + 2 * p.pad : 0); });
        o.add("frameHeight", [&, own](AmfWriter&) { w.number(own ? p.height + 2 * p.pad : 0); });
      }
      // Written as a string, not as an AMF boolean.
      o.add("rotated", [&](AmfWriter&) { w.string("false"); });
      o.write(w, options.dynamicObjects);
    }
  });
  root.write(w, options.dynamicObjects);
  return options.compress ? AmfWriter::compress(w.bytes()) : w.bytes();
}

}  // namespace contenttools
