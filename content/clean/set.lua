-- Shorthands for the cleaning tasks' templates. Each task stands in its own corner of the restaurant's
-- back room, a few metres apart along x, and carries the camera point it is seen from; the tools are
-- picked up by touch and dragged, their working ray pointing from the tip along "Tip"'s forward axis.
local T = require "kit.template"
local C = T.C

local M = {}

--- Where task `i` (0 to 4, in the order they are done) stands.
function M.origin(i) return { 30 + 4 * i, 0, 0 } end

--- The back room: each task's corner of floor and wall with its furniture (the sink, the worktop, the
--- window), which stays when the tasks' own objects go.
function M.backRoom()
  local furniture = {
    T.object { "Sink", C.MeshRenderer { mesh = "clean/sink", staticShadow = true } },
    false,
    T.object { "Worktop", C.MeshRenderer { mesh = "clean/worktop", staticShadow = true } },
    false,
    T.object { "Window", at = { 0, .8, -.3 }, scale = .873, C.MeshRenderer { mesh = "room/window", staticShadow = true } },
  }
  local corners = {}
  for i = 0, 4 do
    corners[#corners + 1] = T.object { "Corner" .. i, at = M.origin(i),
      C.MeshRenderer { mesh = "clean/corner", staticShadow = true }, furniture[i + 1] or nil }
  end
  return T.object { "BackRoom", table.unpack(corners) }
end

--- The camera point: `at` in the task's space, looking down by `pitch` degrees toward -z.
function M.camera(at, pitch) return T.object { "机位", at = at, rot = { pitch, 180, 0 } } end

--- A tool: `name` holds its kind ("海绵", "抹布" or "吸尘器"); `tip` is the working ray's direction (degrees).
function M.tool(name, mesh, at, tip, t)
  t = t or {}
  return T.object { name, at = at, active = false,
    C.BoxCollider { center = t.center or { 0, .03, 0 }, size = t.size or { .16, .1, .14 } },
    C.CleanTool { RayPoint = name .. "/Tip", Edges = { 80, 30 }, AimFromCamera = t.aim or false },
    T.object { "Model", rot = t.rot, scale = t.scale, C.MeshRenderer { mesh = mesh } },
    T.object { "Tip", rot = tip },
  }
end

--- A flat stain picture of `size` {x, z} metres lying at `at`, with a collider the painter can hit.
function M.stainPlane(name, material, at, size, t)
  t = t or {}
  return T.object { name, at = at, rot = t.rot, scale = { size[1], 1, size[2] }, active = t.active,
    C.MeshRenderer { mesh = t.mesh or "clean/stain_plane", materials = { material } },
    C.MeshCollider { sharedMesh = t.mesh or "clean/stain_plane" },
  }
end

return M
