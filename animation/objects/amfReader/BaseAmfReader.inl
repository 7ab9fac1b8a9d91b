#pragma once
#include "animation/objects/amfReader/AmfFormatError.h"
#include "animation/objects/amfReader/AmfReader.h"

namespace rig::objects::amfReader {

template <class Start, class Done>
void BaseAmfReader::readElements(std::int32_t n, IAmfReaderProcessor& child, Start start, Done done) {
  _reader->setProcessor(&child);
  for (std::int32_t k = 0; k < n; ++k) {
    start();
    _reader->read();
    // Lists hold objects only; anything else would make records out of
    // single bytes.
    if (_reader->lastMarker() != AmfReader::OBJECT) throw AmfFormatError("AMF list element is not an object");
    done(static_cast<std::size_t>(k));
  }
  _reader->setProcessor(this);
}

}  // namespace rig::objects::amfReader
