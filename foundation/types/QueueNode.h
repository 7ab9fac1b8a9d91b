#pragma once
#include <memory>
#include <utility>

namespace types {

// One node of a Queue: the data and the following node (none at the end).
template <class T>
class QueueNode {
 public:
  explicit QueueNode(T value) : data(std::move(value)) {}
  QueueNode(const QueueNode&) = delete;
  QueueNode& operator=(const QueueNode&) = delete;
  // Unlinks the following nodes nobody else holds one by one, so that
  // dropping a long chain never recurses.
  ~QueueNode() {
    while (next && next.use_count() == 1) next = std::exchange(next->next, nullptr);
  }

  std::shared_ptr<QueueNode> next;
  T data;
};

}  // namespace types
