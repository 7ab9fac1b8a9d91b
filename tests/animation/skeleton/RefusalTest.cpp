// Files whose records the runtime could not trust are refused whole.
#include <gtest/gtest.h>

#include "animation/support/AmfBytes.h"
#include "support/ErrorText.h"

namespace {

using namespace amftest;
using testsupport::errorText;

// A valid opening that the cases extend: one armature with one bone. It ends in a newline, so
// whatever is appended starts a new line of the source. The std::string around it at each use is
// needed because two character pointers cannot be added.
const char* kHead = "skeleton t frameRate=24\narmature a\nbone root\n";

// Each source runs through parseSource, so encoder, zlib stream and parser all take part, and the
// whole error text is compared: rewording a message breaks its case. Values sit just past their
// limits where they can: z 256 and -1, or display index 2 on a slot whose two displays are 0 and
// 1. A duration of 3000000 frames lasts 125000000 ms at 24 frames a second, below 2147483647; its
// product with 1000, 3000000000, is above it.
TEST(Refusals, RecordsTheRuntimeTrusts) {
  struct Case {
    const char* what;
    std::string source;
    const char* error;
  } cases[] = {
      {"frame rate 0", "skeleton t frameRate=0\narmature a\nbone root\n", "Frame rate must be above 0, not 0"},
      {"no frame rate", "skeleton t\narmature a\nbone root\n", "Frame rate must be above 0, not 0"},
      {"parents in a cycle", std::string(kHead) + "bone p parent=q\nbone q parent=p\n",
       "Armature \"a\": bone parents form a cycle at \"p\""},
      {"a bone its own parent", "skeleton t frameRate=24\narmature a\nbone self parent=self\n",
       "Armature \"a\": bone parents form a cycle at \"self\""},
      {"slot on a missing bone", std::string(kHead) + "skin s\nslot x parent=nobody\n",
       "Armature \"a\": slot \"x\" names no bone \"nobody\""},
      {"z-order above 255", std::string(kHead) + "skin s\nslot x parent=root z=256\n",
       "Armature \"a\": slot \"x\" has z-order 256"},
      {"z-order below 0", std::string(kHead) + "skin s\nslot x parent=root z=-1\n",
       "Armature \"a\": slot \"x\" has z-order -1"},
      {"display index past the list",
       std::string(kHead) + "skin s\nslot root parent=root\ndisplay i type=image\ndisplay j type=image\n"
                            "animation go\ntimeline root\nkey duration=1 displayIndex=2\n",
       "Armature \"a\": slot \"root\" of \"go\" shows display 2"},
      {"display index far past any list", std::string(kHead) + "animation go\ntimeline root\nkey displayIndex=5000\n",
       "Display index out of range: 5000"},
      {"timeline without frames", std::string(kHead) + "animation go\ntimeline root\n",
       "Armature \"a\": timeline \"root\" of \"go\" has no frame"},
      {"duration past 32 bits of milliseconds", std::string(kHead) + "animation go duration=3000000\ntimeline root\nkey\n",
       "Duration out of range: 3000000"},
  };
  // The lambda makes the parse run inside errorText rather than while its argument is evaluated.
  // EXPECT lets the remaining cases run after a mismatch, and the label tells which one it was.
  for (const Case& c : cases) EXPECT_EQ(errorText([&] { parseSource(c.source); }), c.error) << c.what;
}

TEST(Refusals, TimelinesPastTheMillisecondRange) {
  // Each frame fits, their sum does not.
  EXPECT_EQ(errorText([&] {
              // At 1 frame a second a duration of 2000000 is 2000000000 ms, under the signed
              // 32-bit maximum of 2147483647. The second key already brings the sum to 4000000000.
              parseSource(std::string("skeleton t frameRate=1\narmature a\nbone root\nanimation go\ntimeline root\n") +
                          "key duration=2000000\nkey duration=2000000\nkey duration=1\n");
            }),
            "Timeline longer than the millisecond range");
}

// These trees are written straight to AMF3 bytes, bypassing the source text, the encoder and zlib,
// so they can hold shapes that are unrelated to any rig source. In the transform case the 9 in the
// error is the AMF3 marker for an array, met where a number was due.
TEST(Refusals, StructureOutOfStep) {
  // A well-formed bone shared by the cases, so that the member beside it is what gets refused.
  auto bone = obj({{"name", s("root")}});
  struct Case {
    const char* what;
    Amf root;
    const char* error;
  } cases[] = {
      {"array under an unknown armature key", skeleton({{"bone", arr({bone})}, {"extra", arr({})}}),
       "Unexpected array in armature"},
      {"array under an unknown root key", skeleton({{"bone", arr({bone})}}, {{"list", arr({})}}),
       "Unexpected array in skeleton"},
      {"array inside a bone", skeleton({{"bone", arr({obj({{"name", s("root")}, {"tags", arr({})}})})}}),
       "Unexpected array in bone"},
      {"array in a skin under another key", skeleton({{"bone", arr({bone})}, {"skin", arr({obj({{"slots", arr({})}})})}}),
       "Unexpected array in skin"},
      {"array as a transform member", skeleton({{"bone", arr({obj({{"transform", obj({{"x", arr({})}})}})})}}),
       "Unknown number AMF 9"},
      {"list element that is not an object", skeleton({{"bone", arr({i(1)})}}), "AMF list element is not an object"},
      {"list key holding a number, then an array elsewhere",
       skeleton({{"bone", i(3)}, {"other", arr({bone})}}), "Unexpected array in armature"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorText([&] { parse(c.root); }), c.error) << c.what;
}

}  // namespace
