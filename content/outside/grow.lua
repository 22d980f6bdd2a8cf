-- The star-up's growing buildings: for each new level a building that turns from its old look into its
-- new one under its state machine, and the ceremony camera's move round it. Level 3 adds a storey: the
-- upper floor rises out of the old roof, the new roof builds itself up from the eaves, flowers, hedges and
-- two trees grow, and the old roof is taken away; those pieces draw with the growing clay, whose "_Degree"
-- the outside's manager moves.
local T = require "kit.template"
local P = require "restaurant.poses"
local C = T.C

local G = {}

-- The building's own growth: the old look squashes into the ground at 1.5 s and the new one springs up
-- out of it with a bounce.
local function swap(old, new)
  local hold = function(v) return { { 0, v }, { 1.5, v } } end
  return {
    { old, "scale.x", { { 0, 1 }, { 1.5, 1 }, { 2.1, 1.06 } } },
    { old, "scale.y", { { 0, 1 }, { 1.5, 1 }, { 1.7, 1.06 }, { 2.1, .02 } } },
    { old, "scale.z", { { 0, 1 }, { 1.5, 1 }, { 2.1, 1.06 } } },
    { old, "active", { { 0, 1 }, { 2.1, 0 } }, interpolation = "Constant" },
    { new, "active", { { 0, 0 }, { 2.1, 1 } }, interpolation = "Constant" },
    { new, "scale.x", { { 0, .6 }, { 2.1, .6 }, { 2.6, 1.06 }, { 3, .97 }, { 3.4, 1.01 }, { 3.8, 1 } } },
    { new, "scale.y", { { 0, .02 }, { 2.1, .02 }, { 2.6, 1.25 }, { 3, .9 }, { 3.4, 1.04 }, { 3.8, 1 } } },
    { new, "scale.z", { { 0, .6 }, { 2.1, .6 }, { 2.6, 1.06 }, { 3, .97 }, { 3.4, 1.01 }, { 3.8, 1 } } },
    { "Burst", "active", { { 0, 0 }, { 2.05, 1 }, { 4.5, 0 } }, interpolation = "Constant" },
    hold = hold,
  }
end

-- The three-star growth: the upper storey rises out of the old roof; at 9.1 s, as the old roof goes,
-- a puff of sparkles covers it.
local function storey()
  return {
    { "Upper", "scale.x", { { 0, .9 }, { .3, .9 }, { 1.1, 1.04 }, { 1.35, .98 }, { 1.5, 1 } } },
    { "Upper", "scale.y", { { 0, .01 }, { .3, .01 }, { 1.1, 1.14 }, { 1.35, .94 }, { 1.5, 1 } } },
    { "Upper", "scale.z", { { 0, .9 }, { .3, .9 }, { 1.1, 1.04 }, { 1.35, .98 }, { 1.5, 1 } } },
    { "Burst", "active", { { 0, 0 }, { .3, 1 }, { 2, 0 }, { 9.1, 1 }, { 10.6, 0 } }, interpolation = "Constant" },
  }
end

-- The inn's three-star growth: its new pieces draw themselves in under the manager's own timing, over
-- 14 s; sparkles cover the storey's rise and the last banners.
local function pieces()
  return { { "Burst", "active", { { 0, 0 }, { 1, 1 }, { 3, 0 }, { 12.4, 1 }, { 13.9, 0 } }, interpolation = "Constant" } }
end

--- The clip of one state of level `level`'s growth: "before" holds the old look, "grow" plays the
--- change, "after" holds the new look. The inn's (`inn`) three stars grow pieces of its own.
function G.clip(level, stage, inn)
  local curves, length
  if level == 3 and inn then
    curves = stage == "grow" and pieces() or { { "Burst", "active", { { 0, 0 }, { 1, 0 } }, interpolation = "Constant" } }
    length = stage == "grow" and 14 or 1
  elseif level == 3 then
    if stage == "grow" then
      curves, length = storey(), 16
    else
      local s = stage == "before" and .01 or 1
      curves = { { "Upper", "scale.y", { { 0, s }, { 1, s } } }, { "Burst", "active", { { 0, 0 }, { 1, 0 } }, interpolation = "Constant" } }
      length = 1
    end
  else
    if stage == "grow" then
      curves, length = swap("Old", "New"), 4.5
      curves.hold = nil
    else
      local before = stage == "before"
      curves = {
        { "Old", "active", { { 0, before and 1 or 0 }, { 1, before and 1 or 0 } }, interpolation = "Constant" },
        { "New", "active", { { 0, before and 0 or 1 }, { 1, before and 0 or 1 } }, interpolation = "Constant" },
        { "Burst", "active", { { 0, 0 }, { 1, 0 } }, interpolation = "Constant" },
      }
      length = 1
    end
  end
  return T.clip { name = string.format("%sgrow%d_%s", inn and "inn_" or "", level, stage), length = length,
                  loop = stage ~= "grow", curves = curves }
end

--- Level `level`'s state machine, its clips in `folder` ("outside/grow" unless given): it waits in the
--- old look; "升N星" readies it and "开始升星" plays the growth, which ends in the new look. Each state
--- reports its entry and exit to the building's hook.
function G.controller(level, folder)
  local go = "升" .. level .. "星"
  local hook = { "AnimationStateMachine" }
  local clips = (folder or "outside/grow") .. "/grow" .. level
  return T.controller {
    name = "grow" .. level,
    parameters = { { go, "Trigger" }, { "开始升星", "Trigger" } },
    default = "Before",
    states = {
      { "Before", clips .. "_before", behaviours = hook },
      { "Ready", clips .. "_before", behaviours = hook },
      { "Grow", clips .. "_grow", behaviours = hook },
      { "After", clips .. "_after", behaviours = hook },
    },
    transitions = {
      { "Before", "Ready", when = { { go } }, fade = 0 },
      { "Ready", "Grow", when = { { "开始升星" } }, fade = 0 },
      { "Before", "Grow", when = { { "开始升星" } }, fade = 0 },
      { "Grow", "After", exit = 1, fade = 0 },
    },
  }
end

-- Where the three-star growth puts its flowers, hedges and trees, in the building's own units.
G.gardenAt = { Pot1 = { -.5, .12, 1.14 }, Pot2 = { .5, .12, 1.14 }, TreeL = { -1.25, 0, -1.9 }, TreeR = { 1.35, 0, -2.05 } }

--- What the three-star growth planted, grown and in plain clay: it stands beside the building from three
--- stars on, every morning and through the later star-ups.
function G.garden()
  local function piece(n, mesh, count)
    local plain = {}
    for i = 1, count do plain[i] = "outside/grow/plain" end
    return T.object { n, at = G.gardenAt[n], C.MeshRenderer { mesh = mesh, materials = plain, staticShadow = true } }
  end
  return T.object { "Garden",
    piece("Pot1", "outside/grow/flower_pot", 2), piece("Pot2", "outside/grow/flower_pot", 2),
    piece("Hedges", "outside/grow/hedge", 1),
    piece("TreeL", "outside/grow/tree", 1), piece("TreeR", "outside/grow/tree", 1) }
end

-- The ceremony camera's shots: where each level's move starts, and where they all end, close on the
-- grown building before the cut to the applause.
G.centre = { 0, 3.2, 0 }
G.opening = { at = { 0, 5.5, 21 }, rot = { 7, 180 } }
function G.startShot(level) return { 8 + level, 180 - (level - 3) * 8 }, 22 end
G.endShot = { { 14, 200 }, 17 }

--- The ceremony camera's state machine, its moves in `folder`: still until a level's trigger starts
--- that level's move.
function G.cameraController(folder)
  local states, transitions, parameters = { { "Still", "outside/grow/camera_still" } }, {}, {}
  for level = 1, 5 do
    local name = "升" .. level .. "星"
    states[#states + 1] = { name, folder .. "/camera" .. level }
    parameters[#parameters + 1] = { name, "Trigger" }
    transitions[#transitions + 1] = { "", name, when = { { name } }, fade = 0 }
  end
  return T.controller { name = "ceremony_camera", parameters = parameters, default = "Still", states = states,
                        transitions = transitions }
end

-- A point `dist` back from `target` along { pitch, yaw }, as the poses place cameras.
local function behind(target, rot, dist)
  local p, y = math.rad(rot[1]), math.rad(rot[2])
  local fx, fy, fz = math.sin(y) * math.cos(p), -math.sin(p), math.cos(y) * math.cos(p)
  return { target[1] - fx * dist, target[2] - fy * dist, target[3] - fz * dist }
end

--- The camera's move of level `level`: from its starting shot it circles in on the building over the
--- `seconds` until the applause.
function G.cameraClip(level, seconds)
  local keys = { px = {}, py = {}, pz = {}, rx = {}, ry = {} }
  local rot0, dist0
  if level == 1 then
    -- The first star starts from the scene's own opening shot, 21 m out on the street.
    rot0 = G.opening.rot
    local o = G.opening.at
    dist0 = math.sqrt(o[1] ^ 2 + (o[2] - G.centre[2]) ^ 2 + o[3] ^ 2)
  else
    rot0, dist0 = G.startShot(level)
  end
  local rot1, dist1 = G.endShot[1], G.endShot[2]
  local n = math.max(4, math.floor(seconds))
  for i = 0, n do
    local t = i / n
    local e = t * t * (3 - 2 * t)
    local rot = { rot0[1] + (rot1[1] - rot0[1]) * e, rot0[2] + (rot1[2] - rot0[2]) * e }
    local at = behind(G.centre, rot, dist0 + (dist1 - dist0) * e)
    local time = seconds * t
    keys.px[#keys.px + 1], keys.py[#keys.py + 1], keys.pz[#keys.pz + 1] = { time, at[1] }, { time, at[2] }, { time, at[3] }
    keys.rx[#keys.rx + 1], keys.ry[#keys.ry + 1] = { time, rot[1] }, { time, rot[2] }
  end
  return T.clip { name = "ceremony_camera" .. level, length = seconds, loop = false, curves = {
    { "", "position.x", keys.px, interpolation = "Linear" }, { "", "position.y", keys.py, interpolation = "Linear" },
    { "", "position.z", keys.pz, interpolation = "Linear" }, { "", "rotation.x", keys.rx, interpolation = "Linear" },
    { "", "rotation.y", keys.ry, interpolation = "Linear" },
  } }
end

return G
