-- Shorthands for the cleaning tasks' templates. Each task stands in its own corner of the restaurant's
-- back room, a few metres apart along x, and carries the camera point it is seen from; the tools are
-- picked up by touch and dragged, their working ray pointing from the tip along "Tip"'s forward axis.
local T = require "kit.template"
local C = T.C

local M = {}

--- Where task `i` (0 to 4, in the order they are done) stands.
function M.origin(i) return { 30 + 4 * i, 0, 0 } end

--- The back room: each task's corner of floor and wall with its furniture (the sink, the worktop, the
--- window), which stays when the tasks' own objects go, and the room's own things along the walls
--- (shelves, crates, the mop basin, a clock and a plant), kept to the corners' sides and the wall above, clear of every task's
--- dirt, and without colliders, so no tool's ray ever meets them. Each restaurant dresses it its own
--- way, under a child its profile names (`BackRoom`): the diner in cream and coral tiles, the inn on long
--- cypress boards, dark timber and its plaster with its lantern, its flowers, a lattice window and a stone
--- basin of soapy water; the room shows the day's.
function M.backRoom()
  local function piece(name, mesh, at, yaw)
    return T.object { name, at = at, rot = yaw and { 0, yaw, 0 } or nil, C.MeshRenderer { mesh = mesh, staticShadow = true } }
  end
  local kWall, kDado = -.69, -.6 -- the paper's face and the dado rail's front, in metres
  local looks = {
    { "DinerBackRoom", "clean/corner", {
      { piece("Sink", "clean/sink", { 0, 0, 0 }), piece("Crates", "clean/crates", { -1.55, 0, kDado + .2 }, 4) },
      { piece("Shelf", "clean/shelf", { -.2, 1.5, kWall }), piece("Basin", "clean/utility_sink", { 1.3, 0, kDado }) },
      { piece("Worktop", "clean/worktop", { 0, 0, 0 }), piece("Shelf", "clean/shelf", { 0, 1.5, kWall }),
        T.object { "Clock", at = { 1.35, 1.95, kWall + .03 }, scale = .9, C.MeshRenderer { mesh = "room/clock", staticShadow = true } } },
      { piece("Crates", "clean/crates", { -1.6, 0, kDado + .2 }, -6), piece("Shelf", "clean/shelf", { .8, 1.45, kWall }),
        T.object { "Plant", at = { -2.2, 0, kDado + .25 }, rot = { 0, 30, 0 },
                   C.MeshRenderer { mesh = "room/plant", staticShadow = true } } },
      { T.object { "Window", at = { 0, .8, -.3 }, scale = .873, C.MeshRenderer { mesh = "room/window", staticShadow = true } },
        piece("Crates", "clean/crates", { 1.3, 0, kDado + .2 }, 10) },
    } },
    { "InnBackRoom", "clean/inn/corner", {
      { piece("Sink", "clean/inn/sink", { 0, 0, 0 }), piece("Crates", "clean/crates", { -1.55, 0, kDado + .2 }, 4) },
      { piece("Shelf", "clean/shelf", { -.2, 1.5, kWall }), piece("Basin", "clean/utility_sink", { 1.3, 0, kDado }) },
      { piece("Worktop", "clean/inn/worktop", { 0, 0, 0 }), piece("Shelf", "clean/shelf", { 0, 1.5, kWall }),
        piece("Lantern", "餐厅装饰/日式/摆件装饰/日式装饰3", { 1.35, 0, kDado + .2 }) },
      { piece("Crates", "clean/crates", { -1.6, 0, kDado + .2 }, -6), piece("Shelf", "clean/shelf", { .8, 1.45, kWall }),
        piece("Flowers", "餐厅装饰/日式/摆件装饰/日式装饰6", { -2.2, 0, kDado + .25 }, 20) },
      { T.object { "Window", at = { 0, .8, -.3 }, scale = .873, C.MeshRenderer { mesh = "clean/inn/window", staticShadow = true } },
        piece("Crates", "clean/crates", { 1.3, 0, kDado + .2 }, 10) },
    } },
  }
  local dressings = {}
  for _, look in ipairs(looks) do
    local corners = {}
    for i = 0, 4 do
      corners[#corners + 1] = T.object { "Corner" .. i, at = M.origin(i),
        C.MeshRenderer { mesh = look[2], staticShadow = true }, table.unpack(look[3][i + 1]) }
    end
    -- A bare corner beyond each end, so a wide screen looking at the first or the last task sees the room
    -- go on past its side instead of the world's edge.
    for _, i in ipairs { -1, 5 } do
      corners[#corners + 1] = T.object { "End" .. (i < 0 and "First" or "Last"), at = M.origin(i),
        C.MeshRenderer { mesh = look[2], staticShadow = true } }
    end
    dressings[#dressings + 1] = T.object { look[1], table.unpack(corners) }
  end
  return T.object { "BackRoom", C.BackRoomLook {}, table.unpack(dressings) }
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

--- A skinned cleaner named `name` with the state machine `controller`: the skeleton's bones under it,
--- then (at child 3) what she works with. `t.mesh` puts another member of the cast in her place.
function M.cleaner(name, controller, t)
  t = t or {}
  local cast = require "kit.cast"
  local bones, byName, paths = cast.skeleton(), {}, {}
  for _, b in ipairs(bones) do byName[b.name] = b end
  local function path(b)
    local p, parent = b.name, byName[b.parent or ""]
    while parent do
      p = parent.name .. "/" .. p
      parent = byName[parent.parent or ""]
    end
    return p
  end
  local function object(b)
    local parent = byName[b.parent or ""]
    local at = parent and { b.pivot[1] - parent.pivot[1], b.pivot[2] - parent.pivot[2], b.pivot[3] - parent.pivot[3] } or b.pivot
    local children = {}
    for _, c in ipairs(bones) do
      if c.parent == b.name then children[#children + 1] = object(c) end
    end
    return T.object { b.name, at = at, children }
  end
  for _, b in ipairs(bones) do paths[#paths + 1] = t.prefix .. path(b) end
  return T.object { name, at = t.at, rot = t.rot, active = t.active,
    C.Animator { controller = controller },
    C.SkinnedMeshRenderer { mesh = t.mesh or "clean/cleaner", bones = paths },
    object(bones[1]),
    T.object { "Shadow" }, T.object { "Hand" },
    T.object { "Bucket", at = t.bucket or { .35, 0, .15 }, active = not t.noBucket, C.MeshRenderer { mesh = "clean/bucket" } },
  }
end

return M
