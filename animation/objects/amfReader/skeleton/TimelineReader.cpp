/*
 * Turns one timeline record into a bone track and a slot track that run in parallel. startRead
 * makes both tracks and has to come first, since onKeyFound writes through them without a null
 * test. The "frame" key leads through the reader into onArrayFound, where one child reader parses
 * the elements and its two results are stored at the same index. The frames gather in static lists
 * on the way.
 */
#include "animation/objects/amfReader/skeleton/TimelineReader.h"

#include "animation/objects/SlotTimeline.h"
#include "animation/objects/TransformTimeline.h"
#include "animation/objects/amfReader/skeleton/TimelineFrameReader.h"

namespace rig::objects::amfReader::skeleton {

std::vector<std::shared_ptr<TransformFrame>> TimelineReader::tempTransformFrames;
std::vector<std::shared_ptr<SlotFrame>> TimelineReader::tempSlotFrames;

void TimelineReader::startRead() {
  _timeline = std::make_shared<TransformTimeline>();
  _slotTimeline = std::make_shared<SlotTimeline>();
  _timeline->initFrameArray(0);
  _slotTimeline->initFrameArray(0);
}

void TimelineReader::onKeyFound(const std::string& key) {
  if (is(key, "name")) _timeline->name = _slotTimeline->name = readText();
  else if (is(key, "scale")) _timeline->scale = _slotTimeline->scale = _reader->readNumber();
  else if (is(key, "offset")) _timeline->offset = _slotTimeline->offset = _reader->readNumber();
  else if (is(key, "pX")) _timeline->originPivot->x = _reader->readNumber();
  else if (is(key, "pY")) _timeline->originPivot->y = _reader->readNumber();
  else if (is(key, "frame")) {
    // The flag marks the coming array as the frame list; onArrayFound refuses an array met without
    // it. Clearing it after read() keeps a non-array value from leaving it set for a later key.
    _listComing = true;
    _reader->read();
    _listComing = false;
  } else {
    skip();
  }
}

void TimelineReader::onArrayFound(std::int32_t length) {
  if (!_listComing) unexpectedArray("timeline");
  _listComing = false;
  auto& tFrames = tempTransformFrames;
  auto& sFrames = tempSlotFrames;
  // Emptied however reading ends, so that no frame outlives a failed parse here.
  struct Clear {
    ~Clear() {
      tempTransformFrames.clear();
      tempSlotFrames.clear();
    }
  } clear;
  tFrames.clear();
  sFrames.clear();
  TimelineFrameReader child(_reader);
  readElements(length, child, [&] { child.startRead(); }, [&](std::size_t) {
    tFrames.push_back(child.getTransformFrameData());
    sFrames.push_back(child.getSlotFrameData());
  });
  // Sized from the frames collected. Both lists grow in the same callback, so one index serves
  // both.
  _timeline->initFrameArray(tFrames.size());
  _slotTimeline->initFrameArray(sFrames.size());
  for (std::size_t i = 0; i < tFrames.size(); ++i) {
    _timeline->addFrame(std::move(tFrames[i]), i);
    _slotTimeline->addSlotFrame(std::move(sFrames[i]), i);
  }
}

}  // namespace rig::objects::amfReader::skeleton
