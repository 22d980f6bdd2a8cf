#pragma once
// Fills the outlines of a cut with triangles in the cut's plane: the outline edges are walked into closed
// loops, ears are cut off each loop, and a hole (a loop inside another, wound the other way) is bridged
// into the loop around it when an ear would cover it. Outer loops wind anticlockwise about the normal.
#include <glm/glm.hpp>

#include <map>
#include <mutex>
#include <vector>

class Triangulator {
 public:
  /// `edges` holds two point indices an edge; the edges of a loop follow each other end to start.
  Triangulator(std::vector<glm::vec3> points, std::vector<int> edges, glm::vec3 planeNormal);

  /// `newEdges`: the edges added while filling (two point indices each); `newTriangles`: three point
  /// indices a triangle, wound anticlockwise about the normal; `newTriangleEdges`: each triangle's three
  /// edges, as numbers into the given edges followed by the new ones.
  void Fill(std::vector<int>& newEdges, std::vector<int>& newTriangles, std::vector<int>& newTriangleEdges);

 private:
  int Start(int edge) const { return edges[size_t(2 * edge)]; }
  int End(int edge) const { return edges[size_t(2 * edge + 1)]; }
  int AddEdge(int from, int to);
  bool IsConcave(const std::vector<int>& loop, size_t i) const;
  /// The concave corner points of loop `other` inside the triangle, other than its corners.
  std::vector<int> ConcaveInside(size_t other, int t0, int t1, int t2) const;
  void CutEar(size_t loop, size_t i);
  void MergeHole(size_t loop, size_t i, size_t hole, int point);

  std::vector<glm::vec3> points;
  std::vector<int> edges;
  std::vector<int> triangles;
  std::vector<int> triangleEdges;
  std::vector<std::vector<int>> loops;
  std::vector<std::vector<bool>> concavities;
  std::vector<int> duplicateEdges;
  glm::vec3 planeNormal;
  int originalEdgeCount = 0;
  /// Each bridge's second edge and the first one, which runs the other way along the same line.
  std::map<int, int> _twins;
  std::mutex _lock;
};
