#pragma once

namespace vantrel::misc::sort {

// A sort order for ArrayUtils' quicksort: negative puts a before b, positive
// after, 0 leaves their placement to the sort. Sorters return -1, 0 or 1.
// Some sorters draw from the level's random stream inside compare, so the
// exact sequence of calls the sort makes matters.
template <class T>
class ISorter {
 public:
  virtual ~ISorter() = default;
  virtual int compare(const T& a, const T& b) = 0;
};

}  // namespace vantrel::misc::sort
