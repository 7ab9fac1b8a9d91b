#pragma once
#include <memory>
#include <utility>

#include "foundation/Object.h"
#include "foundation/types/QueueNode.h"

namespace types {

// A singly linked queue. Callers walk it from head() along next and read
// tail() only after testing isEmpty().
template <class T>
class Queue : public foundation::Object {
 public:
  using Node = QueueNode<T>;
  using NodePtr = std::shared_ptr<Node>;

  Queue() = default;
  Queue(const Queue&) = delete;
  Queue& operator=(const Queue&) = delete;
  ~Queue() override { clear(); }

  virtual bool isEmpty() const { return first == nullptr; }

  virtual void push(T data) {
    auto node = std::make_shared<Node>(std::move(data));
    if (last) {
      last->next = node;
    } else {
      first = node;
    }
    last = std::move(node);
    ++_length;
  }

  virtual void unshift(T data) {
    auto node = std::make_shared<Node>(std::move(data));
    node->next = first;
    first = node;
    if (!last) last = std::move(node);
    ++_length;
  }

  // The first item, taken off; the default item when empty.
  virtual T shift() {
    if (!first) return T{};
    NodePtr node = first;
    first = node->next;
    if (!first) last.reset();
    --_length;
    // A node a caller still holds (from head()) keeps its data.
    if (node.use_count() > 1) return node->data;
    return std::move(node->data);
  }

  // Takes off the first node (from the front) whose data equals value.
  virtual void removeNode(const T& value) {
    NodePtr previous;
    for (NodePtr node = first; node; previous = node, node = node->next) {
      if (!(node->data == value)) continue;
      if (previous) {
        previous->next = node->next;
      } else {
        first = node->next;
      }
      if (node == last) last = previous;
      --_length;
      return;
    }
  }

  virtual NodePtr tail() const { return last; }
  virtual NodePtr head() const { return first; }

  virtual void clear() {
    last.reset();
    first.reset();
    _length = 0;
  }

  int length() const { return _length; }

  NodePtr first;
  NodePtr last;

 private:
  int _length = 0;
};

}  // namespace types
