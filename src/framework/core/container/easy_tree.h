#pragma once
// A tree node with data and ordered children; the game's dish step trees are made of these.
//
//   auto root = std::make_shared<EasyTree<Step>>(dish);
//   root->AddNode(std::make_shared<EasyTree<Step>>(chop));
//
// Children are shared; a node knows the node it was last added to, without keeping it alive.
#include <algorithm>
#include <memory>
#include <vector>

namespace MVTools {

template <typename T>
class EasyTree : public std::enable_shared_from_this<EasyTree<T>> {
 public:
  using Node = std::shared_ptr<EasyTree<T>>;

  EasyTree() = default;
  explicit EasyTree(T data) : Data(std::move(data)) {}

  T Data{};
  /// The node this one was last added to; empty when it was never added, or that node is gone or is
  /// not held by a shared_ptr.
  std::weak_ptr<EasyTree<T>> Parent;
  /// Children in insertion order.
  std::vector<Node> Nodes;

  /// Appends `node` unless it is already a child (the same node). It is not removed from an earlier
  /// parent's children.
  void AddNode(const Node& node) {
    if (!node || std::find(Nodes.begin(), Nodes.end(), node) != Nodes.end()) return;
    node->Parent = this->weak_from_this();
    Nodes.push_back(node);
  }
  void AddNode(const std::vector<Node>& nodes) {
    for (auto& n : nodes) AddNode(n);
  }
  /// Removes the first occurrence; the node's Parent is left as it was.
  bool RemoveNode(const Node& node) {
    auto it = std::find(Nodes.begin(), Nodes.end(), node);
    if (it == Nodes.end()) return false;
    Nodes.erase(it);
    return true;
  }
  void RemoveAll() { Nodes.clear(); }

  /// Gives `target` new nodes in the shape of `source`'s descendants, sharing their data (a T that is a
  /// shared_ptr is shared, not copied). Callers pass a fresh target that holds the root's data.
  static void CopyTree(const EasyTree& source, EasyTree& target) {
    for (auto& child : source.Nodes) {
      auto copy = std::make_shared<EasyTree>(child->Data);
      target.AddNode(copy);
      CopyTree(*child, *copy);
    }
  }
};

}  // namespace MVTools
