-- The interior's opening: the player's own chef arriving at the diner before it opens for the first
-- time. Two set-ups, one with the boy and one with the girl, stand beside the restaurant in the scene's
-- one root; each has the street, the diner as it stands on the first day, a sun, a camera and the chef,
-- and a timeline that walks the chef along the pavement, turns them to the camera for a cheer before the
-- diner, takes them up the path to the door and, at its last moment, turns on the object whose OpenEnd
-- reloads the interior.
local T = require "kit.template"
local fx = require "kit.fx"
local actor = require "cast.chef.actor"
local street = require "outside.street_set"
local C = T.C

local O = {}

-- ---- references written from a new root ----

-- Every object path below `o` (relative to it), "" for `o` itself.
local function paths(o, prefix, out)
  out[prefix] = true
  for _, child in ipairs(o.children or {}) do
    paths(child, prefix == "" and child.name or prefix .. "/" .. child.name, out)
  end
  return out
end

local function rewrite(o, known, prefix)
  local function fix(v)
    if type(v) == "string" and v ~= "" and known[v] then return prefix .. "/" .. v end
    return v
  end
  for _, c in ipairs(o.components or {}) do
    for k, v in pairs(c.fields or {}) do
      if type(v) == "string" then
        c.fields[k] = fix(v)
      elseif type(v) == "table" and #v > 0 and type(v[1]) == "string" then
        local list = {}
        for i, s in ipairs(v) do list[i] = fix(s) end
        c.fields[k] = list
      end
    end
  end
  for _, child in ipairs(o.children or {}) do rewrite(child, known, prefix) end
end

--- `o` moved below a new root as its child: every reference inside it to one of its own objects, which
--- was written from `o`, is written from the new root (`o`'s name first).
function O.within(o)
  local known = paths(o, "", {})
  known[""] = nil
  rewrite(o, known, o.name)
  return o
end

-- ---- the chef ----

--- The chef of `sex` ("boy" or "girl") as the opening shows it; `prefix` is its path from the root.
function O.chef(sex, prefix)
  return actor.chef(sex, prefix, { controller = "restaurant/opening/chef", dresser = "OpenCharacterControl" })
end

-- ---- the timeline ----

-- The choreography, in seconds: along the pavement, the turn to the camera, the end of the cheer, at
-- the door, the end.
O.times = { walk = 4, turn = 4.4, cheer = 6.1, door = 9.1, finish = 9.6 }
local PAVEMENT, DOOR = 9, 6.2

-- A camera `dist` back from `target` along { pitch, yaw }, as the poses place cameras.
local function behind(target, rot, dist)
  local p, y = math.rad(rot[1]), math.rad(rot[2])
  local fx_, fy, fz = math.sin(y) * math.cos(p), -math.sin(p), math.cos(y) * math.cos(p)
  return { target[1] - fx_ * dist, target[2] - fy * dist, target[3] - fz * dist }
end

-- The camera's shots: { time, target, { pitch, yaw }, distance }.
local function shots(side)
  local t = O.times
  return {
    -- Ahead of the chef along the pavement, so the face shows; aimed over the chef's head, so the chef
    -- walks in the lower half with the diner's front above rather than over half a screen of pavement.
    { 0, { side * 2.4, 1.15, PAVEMENT }, { 6, 180 - side * 28 }, 5 },
    { t.walk, { side * .3, 1.05, PAVEMENT }, { 7, 180 - side * 10 }, 4 },
    -- Close on the cheer, the diner behind.
    { t.turn, { 0, .85, PAVEMENT }, { 6, 180 }, 3.2 },
    { t.cheer, { 0, .9, PAVEMENT - .2 }, { 7, 180 }, 3.4 },
    -- Up and back as the chef walks to the door.
    { t.finish, { 0, 1.9, 4.6 }, { 13, 180 - side * 8 }, 9.5 },
  }
end

--- The set-up's timeline from side `side` (1: the chef comes from the right, -1: from the left).
function O.timeline(side, name)
  local t = O.times
  local keys = { px = {}, py = {}, pz = {}, rx = {}, ry = {} }
  for _, s in ipairs(shots(side)) do
    local at = behind(s[2], s[3], s[4])
    keys.px[#keys.px + 1], keys.py[#keys.py + 1], keys.pz[#keys.pz + 1] = { s[1], at[1] }, { s[1], at[2] }, { s[1], at[3] }
    keys.rx[#keys.rx + 1], keys.ry[#keys.ry + 1] = { s[1], s[3][1] }, { s[1], s[3][2] }
  end
  local facing = side > 0 and -90 or 90
  local lin = "Linear"
  return T.clip { name = name, length = t.finish + .2, loop = false, curves = {
    { "Camera", "position.x", keys.px, interpolation = lin }, { "Camera", "position.y", keys.py, interpolation = lin },
    { "Camera", "position.z", keys.pz, interpolation = lin }, { "Camera", "rotation.x", keys.rx, interpolation = lin },
    { "Camera", "rotation.y", keys.ry, interpolation = lin },
    { "Walk", "position.x", { { 0, side * 3.6 }, { t.walk, 0 } }, interpolation = lin },
    { "Walk", "position.z", { { 0, PAVEMENT }, { t.cheer, PAVEMENT }, { t.door, DOOR } }, interpolation = lin },
    -- Along the pavement, round to the camera for the cheer, then round to the diner.
    { "Walk", "rotation.y", { { 0, facing }, { t.walk, facing }, { t.turn, 0 }, { t.cheer, 0 },
                              { t.cheer + .4, side * 180 } }, interpolation = lin },
    { "Welcome", "active", { { 0, 0 }, { t.door - .4, 1 } }, interpolation = "Constant" },
    { "End", "active", { { 0, 0 }, { t.finish, 1 } }, interpolation = "Constant" },
  } }
end

--- The set-up `name` ("Boy" or "Girl") with the chef of `sex`, from side `side`; inactive at load.
function O.setup(name, sex, side)
  local t = O.times
  return T.object { name, active = false,
    C.Animator { controller = "restaurant/opening/" .. sex },
    T.object { "Sun", rot = { 50, 150, 0 }, C.Light {} },
    -- The morning's tune, as the chef arrives.
    T.object { "Music", C.OpenMusic { Music = "am://pantrovia/BGM/bgm23" } },
    T.object { "Camera", tag = "MainCamera",
      C.Camera { fieldOfView = 38, nearClip = .2, farClip = 160, shadowDistance = 18, background = { .62, .84, 1, 1 } } },
    street.day(),
    T.object { "Diner", scale = 3, C.MeshRenderer { mesh = "map/western0", staticShadow = true } },
    T.object { "Walk", at = { side * 3.6, 0, PAVEMENT }, rot = { 0, side > 0 and -90 or 90, 0 },
      O.chef(sex, name .. "/Walk/Chef") },
    -- A twinkle at the door as the chef reaches it.
    fx.sparkles { name = "Welcome", at = { 0, 1.4, 3.4 }, scale = 3, rate = 40, active = false },
    T.object { "End", active = false, C.OpenEnd {} },
  }
end

--- The opening chef's state machine: walking along the pavement, a cheer at the diner, walking up the
--- path, then waiting at the door; each step follows the last by its exit time, in time with the
--- timeline (the walk takes 0.9 s a stride pair).
function O.chefController()
  local t = O.times
  local function clip(n) return "角色/动画/" .. n end
  return T.controller {
    name = "opening chef", default = "走路",
    states = { { "走路", clip "walk" }, { "开心", clip "cheer" }, { "上门", clip "walk" }, { "待机", clip "breathe" } },
    transitions = {
      { "走路", "开心", exit = t.turn / .9, fade = .15 },
      { "开心", "上门", exit = .98, fade = .2 },
      { "上门", "待机", exit = (t.door - t.cheer) / .9, fade = .25 },
    },
  }
end

--- The set-up's timeline player: one state that plays the timeline once.
function O.controller(sex)
  return T.controller { name = "opening " .. sex, default = "Timeline",
                        states = { { "Timeline", "restaurant/opening/arrive_" .. sex } } }
end

return O
