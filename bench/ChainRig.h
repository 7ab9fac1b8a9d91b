#pragma once
// The skeleton the armature benchmarks play, as rig source text: a chain of
// 20 bones, one slot each with two displays. In "play" every bone turns and
// moves over four keys and every slot fades and switches its display. With
// images, each display has a picture of its own to draw; with sway, a second
// animation "sway" moves them over two keys, for animation switches.
#include <sstream>
#include <string>

namespace benchsupport {

inline std::string chainRigSource(bool images, bool sway) {
  std::ostringstream s;
  s << "skeleton bench frameRate=30\n";
  if (images)
    for (int i = 0; i < 20; ++i) {
      s << "image d" << i << " shape=square color=#ff8000 w=8 h=8\n";
      s << "image e" << i << " shape=circle color=#0080ff w=8 h=8\n";
    }
  s << "armature a\n";
  for (int i = 0; i < 20; ++i) {
    s << "bone b" << i;
    if (i > 0) s << " parent=b" << i - 1;
    s << "\n";
  }
  const char* pivot = images ? " pX=4 pY=4" : "";
  s << "skin default\n";
  for (int i = 0; i < 20; ++i) {
    s << "slot b" << i << " parent=b" << i << " z=" << i << "\n";
    s << "display d" << i << " type=image" << pivot << "\ndisplay e" << i << " type=image" << pivot << "\n";
  }
  s << "animation play duration=40 loop=0\n";
  for (int i = 0; i < 20; ++i) {
    s << "timeline b" << i << "\n";
    for (int k = 0; k < 4; ++k) {
      s << "key duration=10 x=" << (k * 3 + i) << " skX=" << k * 10 << " skY=" << k * 10
        << " displayIndex=" << (k % 2) << " aM=" << (100 - k * 10) << "\n";
    }
  }
  if (sway) {
    s << "animation sway duration=20 loop=0\n";
    for (int i = 0; i < 20; ++i) {
      s << "timeline b" << i << "\n";
      s << "key duration=10 y=" << i << " skX=5 skY=5 displayIndex=1\n";
      s << "key duration=10 y=" << -i << " skX=-5 skY=-5 displayIndex=0 rM=80\n";
    }
  }
  return s.str();
}

}  // namespace benchsupport
