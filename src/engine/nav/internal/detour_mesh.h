#pragma once
// Detour's objects behind a NavMesh; only the nav folder's sources include this.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>

namespace clay::detail {

struct DetourMesh {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  ~DetourMesh() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

/// Detour keeps area flags in 16 bits: one bit an area.
inline dtQueryFilter FilterFor(uint32_t areaMask) {
  dtQueryFilter f;
  f.setIncludeFlags(uint16_t(areaMask & 0xffff));
  f.setExcludeFlags(0);
  return f;
}

}  // namespace clay::detail
