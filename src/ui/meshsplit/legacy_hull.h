#pragma once
// A hull that keeps its topology: every vertex at one position shares one Point, and every side of a
// triangle is one Edge, shared by the triangles on both sides of it. A split cuts each crossed edge once,
// so both triangles at that edge use the same new points, and the cut edges come out joined point to
// point: they are chained into closed outlines by those shared points and capped. The pieces are closed
// wherever the whole was, however many times they are cut.
//
// The records are handed on at a split, never copied: a triangle wholly on one side moves to that side's
// hull with its vertex numbers rewritten, and the split hull is left empty.
#include <glm/glm.hpp>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/assets/mesh_data.h"
#include "ui/meshsplit/hull.h"

class LegacyHull : public IHull {
 public:
  struct Point {
    int index = 0;
    glm::vec3 position{0};
    explicit Point(glm::vec3 p) : position(p) {}
  };
  struct Edge {
    int index = 0;
    Point* point0;
    Point* point1;
    glm::vec3 line;
    Edge(Point* p0, Point* p1) : point0(p0), point1(p1), line(p1->position - p0->position) {}
  };
  struct Triangle {
    int vertex0, vertex1, vertex2;
    Point *point0, *point1, *point2;
    Edge *edge0, *edge1, *edge2;
  };

  /// Pieces thinner than this share of the two together are dropped as slivers.
  static constexpr float kSmallestValidRatio = 0.05f;
  /// Two pieces shorter than this together along the normal are no cut at all.
  static constexpr float kSmallestValidLength = 0.01f;

  /// A mesh without normals is given the up normal and one without colours white: the hull keeps every
  /// attribute a vertex has and blends them along a cut.
  explicit LegacyHull(const clay::MeshData& mesh);
  /// An empty hull with room for twice the reference's records.
  explicit LegacyHull(const LegacyHull& reference, int);

  bool IsEmpty() const override;
  std::shared_ptr<clay::MeshData> GetMesh() const override;
  void Clear();
  void Split(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
             std::shared_ptr<LegacyHull>& a, std::shared_ptr<LegacyHull>& b);
  void SplitHull(glm::vec3 point, glm::vec3 normal, bool fillCut, const UvMapper* mapper,
                 std::shared_ptr<IHull>& a, std::shared_ptr<IHull>& b, const clay::MeshData* whole) override;

  size_t PointCount() const { return points.size(); }
  size_t EdgeCount() const { return edges.size(); }
  const std::vector<std::shared_ptr<Triangle>>& Triangles() const { return triangles; }

 private:
  struct EdgeHit {
    float scalar;
    Edge* splitA;
    Edge* splitB;
  };

  /// A new vertex on the segment from vertex `i` to `j` of `from`, at `t`, on `point`.
  int AddBlend(const clay::MeshData& from, size_t i, size_t j, float t, Point* point);
  Point* NewPoint(glm::vec3 position);
  Edge* NewEdge(Point* p0, Point* p1);
  void SplitTriangle(const Triangle& t, LegacyHull& top, LegacyHull& bottom, Edge* topEdge0, Edge* topEdge1,
                     Edge* topCutEdge, Edge* bottomEdge0, Edge* bottomEdge1, Edge* bottomCutEdge,
                     Edge* bottomEdge2, int prev, int topVertex, int next, float scalar0, float scalar1,
                     const std::vector<int>& oldToNewVertex);
  static void SortCutEdges(std::vector<Edge*>& edgesA, std::vector<Edge*>& edgesB);
  static void FillCutEdges(LegacyHull& a, LegacyHull& b, std::vector<Edge*>& edgesA,
                           std::vector<Edge*>& edgesB, glm::vec3 planeNormal, const UvMapper* mapper);
  float Extent(glm::vec3 n) const;

  mutable std::mutex key;
  /// The vertices' attributes (positions, normals, colours, surface, and texture coordinates and second
  /// colours where the mesh has them); its indices are unused.
  clay::MeshData vertices;
  std::vector<Point*> vertexToPointMap;
  // The records own by shared pointers, so a record handed on keeps its address.
  std::vector<std::shared_ptr<Point>> points;
  std::vector<std::shared_ptr<Edge>> edges;
  std::vector<std::shared_ptr<Triangle>> triangles;
};
