-- Clips and state machines for the cast's shared skeleton, written as poses in time.
--
--   local A = require "kit.anim"
--   return A.clip { "nod", length = 1,
--     { 0,  head = { rx = 0 } },
--     { .3, head = { rx = -6 } },          -- anticipation: up before down
--     { .6, head = { rx = 14 } },
--     { 1,  head = { rx = 0 } },
--   }
--
-- A pose names bones (root, body, head, armR, armL, legR, legL) with channels: x, y, z (metres moved
-- from the bone's rest place), rx, ry, rz (degrees, applied z, x, y), sx, sy, sz (scale), and blend
-- shapes of the face (blink, joy, calm: 0 to 100). A channel a clip moves starts from rest unless
-- its first pose says otherwise; a looping clip ends where it began. `blinks = {t, ...}` adds a blink
-- at each time. Looping clips flow through their poses; one-shots ease into each pose and out of it
-- (`flow = true` or false changes that).
--
-- Signs, as the engine turns bones: +rz lifts the right arm (armR) and -rz the left; -rx swings a leg
-- or an arm forward; +rx bows the head or the body; +ry turns to the character's right.
local cast = require "kit.cast"

local A = {}

local channels = {
  x = { "position.x", 0 }, y = { "position.y", 0 }, z = { "position.z", 0 },
  rx = { "rotation.x", 0 }, ry = { "rotation.y", 0 }, rz = { "rotation.z", 0 },
  sx = { "scale.x", 1 }, sy = { "scale.y", 1 }, sz = { "scale.z", 1 },
}
local blends = { blink = true, joy = true, calm = true }

-- Each bone's path below the character and its rest place (relative to its parent bone).
local bones = {}
do
  local byName = {}
  for _, b in ipairs(cast.skeleton()) do byName[b.name] = b end
  for _, b in ipairs(cast.skeleton()) do
    local path, p = b.name, byName[b.parent or ""]
    while p do
      path = p.name .. "/" .. path
      p = byName[p.parent or ""]
    end
    local parentPivot = b.parent and byName[b.parent].pivot or { 0, 0, 0 }
    bones[b.name] = { path = path, rest = { b.pivot[1] - parentPivot[1], b.pivot[2] - parentPivot[2], b.pivot[3] - parentPivot[3] } }
  end
end
A.bones = bones

-- The curve key of one channel ("armR.rz", "face.blink"): its path, property and rest value.
local function target(bone, channel, at)
  if bone == "face" then
    if not blends[channel] then error(at .. "the face has no blend shape '" .. channel .. "'", 0) end
    return "", "blend." .. channel, 0
  end
  local b = bones[bone]
  if not b then error(at .. "the cast's skeleton has no bone '" .. bone .. "'", 0) end
  local c = channels[channel]
  if not c then error(at .. "a bone has no channel '" .. channel .. "' (x, y, z, rx, ry, rz, sx, sy, sz)", 0) end
  local rest = c[2]
  local axis = ({ x = 1, y = 2, z = 3 })[channel]
  if axis then rest = b.rest[axis] end
  return b.path, c[1], rest, axis ~= nil
end

-- A pose may name blend shapes at its top level (blink = 100) or under `face`.
local function entries(pose)
  local out = {}
  for k, v in pairs(pose) do
    if type(k) == "string" and type(v) == "table" then
      for ch, value in pairs(v) do out[#out + 1] = { k, ch, value } end
    elseif type(k) == "string" and blends[k] then
      out[#out + 1] = { "face", k, v }
    elseif type(k) == "string" then
      error("a pose holds bones and blend shapes, not '" .. k .. "'", 0)
    end
  end
  table.sort(out, function(a, b) return a[1] .. "." .. a[2] < b[1] .. "." .. b[2] end)
  return out
end

-- Tangents: flowing curves take the slope through their neighbours (wrapping when they loop); posed
-- ones are flat at every key, so each pose is eased into and held for a beat.
local function tangents(keys, length, loop, flow)
  local n = #keys
  for i, k in ipairs(keys) do
    local slope = 0
    if flow and n > 1 then
      local prev, next = keys[i - 1], keys[i + 1]
      local pt, pv, nt, nv
      if prev then pt, pv = prev[1], prev[2] elseif loop then pt, pv = keys[n - 1][1] - length, keys[n - 1][2] end
      if next then nt, nv = next[1], next[2] elseif loop then nt, nv = keys[2][1] + length, keys[2][2] end
      if pt and nt and nt > pt then slope = (nv - pv) / (nt - pt) end
    end
    k[3] = slope
  end
end

-- spec: { name, length =, loop =, flow =, blinks = {...}, events = {{time, message, parameter}}, poses... }
function A.clip(spec)
  local name, length = spec[1] or spec.name, spec.length
  assert(type(name) == "string", "a clip needs a name, first in its list")
  assert(type(length) == "number" and length > 0, "clip '" .. name .. "' needs a length in seconds")
  local loop = spec.loop or false
  local flow = spec.flow
  if flow == nil then flow = loop end

  local curves, order = {}, {}
  local function key(bone, channel, time, value)
    local id = bone .. "." .. channel
    local c = curves[id]
    if not c then
      local path, property, rest, isPlace = target(bone, channel, ("clip '%s' at %g s: "):format(name, time))
      c = { path = path, property = property, rest = rest, offset = isPlace, keys = {} }
      curves[id] = c
      order[#order + 1] = id
    end
    if c.offset then value = c.rest + value end
    c.keys[#c.keys + 1] = { time, value }
  end
  for _, pose in ipairs(spec) do
    if type(pose) == "table" then
      local t = pose[1]
      if type(t) ~= "number" or t < 0 or t > length + 1e-6 then
        error("clip '" .. name .. "': a pose starts with its time, from 0 to " .. length, 2)
      end
      for _, e in ipairs(entries(pose)) do key(e[1], e[2], t, e[3]) end
    end
  end
  for _, t in ipairs(spec.blinks or {}) do
    key("face", "blink", math.max(0, t - .07), 0)
    key("face", "blink", t, 100)
    key("face", "blink", math.min(length, t + .05), 100)
    key("face", "blink", math.min(length, t + .14), 0)
  end

  local out = {}
  for _, id in ipairs(order) do
    local c = curves[id]
    table.sort(c.keys, function(a, b) return a[1] < b[1] end)
    if c.keys[1][1] > 0 then table.insert(c.keys, 1, { 0, c.rest }) end
    local last = c.keys[#c.keys]
    if loop and last[1] < length - 1e-6 then c.keys[#c.keys + 1] = { length, c.keys[1][2] } end
    if not loop and last[1] < length - 1e-6 then c.keys[#c.keys + 1] = { length, last[2] } end
    tangents(c.keys, length, loop, flow and not id:find("%.blink$"))
    out[#out + 1] = { c.path, c.property, c.keys }
  end
  local T = require "kit.template"
  return T.clip { name = name, length = length, loop = loop, curves = out, events = spec.events }
end

-- Lays `top` over `base`: the channels `top` moves are its own, the rest come from `base`, stretched
-- to `top`'s length, under `name` (else `top`'s). A seated talk is the sitting legs under the talking
-- head and arms.
function A.over(base, top, name)
  local scale = top.length / base.length
  local function poses(clip)
    local out = {}
    for _, p in ipairs(clip) do
      if type(p) == "table" then out[#out + 1] = p end
    end
    return out
  end
  local moved = {}
  for _, pose in ipairs(poses(top)) do
    for _, e in ipairs(entries(pose)) do moved[e[1] .. "." .. e[2]] = true end
  end
  if top.blinks then moved["face.blink"] = true end
  local out = { name or top[1] or top.name, length = top.length, loop = top.loop, flow = top.flow, events = top.events,
                blinks = top.blinks or base.blinks }
  if out.blinks == base.blinks and base.blinks then
    local b = {}
    for i, t in ipairs(base.blinks) do b[i] = t * scale end
    out.blinks = b
  end
  for _, pose in ipairs(poses(base)) do
    local p = { pose[1] * scale }
    local any = false
    for _, e in ipairs(entries(pose)) do
      if not moved[e[1] .. "." .. e[2]] then
        p[e[1]] = p[e[1]] or {}
        p[e[1]][e[2]] = e[3]
        any = true
      end
    end
    if any then out[#out + 1] = p end
  end
  for _, pose in ipairs(poses(top)) do out[#out + 1] = pose end
  return out
end

-- Conditions read as text: "Seated & !Talk", "Speed > .1".
local function conditions(text)
  local out = {}
  if not text or text == "" then return out end
  for part in text:gmatch("[^&]+") do
    part = part:gsub("^%s+", ""):gsub("%s+$", "")
    local name, op, value = part:match("^([%w_]+)%s*([<>=!]+)%s*([%d%.%-]+)$")
    if name then
      local modes = { [">"] = "Greater", ["<"] = "Less", ["=="] = "Equals", ["!="] = "NotEqual" }
      if not modes[op] then error("a condition has no operator '" .. op .. "'", 4) end
      out[#out + 1] = { name, modes[op], tonumber(value) }
    elseif part:sub(1, 1) == "!" then
      out[#out + 1] = { part:sub(2), "IfNot" }
    else
      out[#out + 1] = { part, "If" }
    end
  end
  return out
end

-- A controller from states and the moves between them:
--   A.controller {
--     parameters = { Speed = 0, Seated = false, Cheer = "trigger" },
--     states = { { "Sit", "cast/clips/sit" }, { "Move", blend = "Speed", { "cast/clips/idle", 0 }, ... } },
--     moves = { { "Move", "Sit", when = "Seated" } },   -- from "" is any state; exit = normalised time
--     triggers = { { "Cheer", "Cheer", back = "Move", when = "!Seated" } },
--   }
-- A trigger plays its state from any state once (its own too: `self = false` keeps it from restarting),
-- then goes `back` (fading over `fade`).
function A.controller(spec)
  local T = require "kit.template"
  local parameters, names = {}, {}
  for name in pairs(spec.parameters or {}) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do
    local v = spec.parameters[name]
    if v == "trigger" then parameters[#parameters + 1] = { name, "Trigger" }
    elseif type(v) == "boolean" then parameters[#parameters + 1] = { name, "Bool", v and 1 or 0 }
    elseif math.type(v) == "integer" then parameters[#parameters + 1] = { name, "Int", v }
    elseif type(v) == "number" then parameters[#parameters + 1] = { name, "Float", v }
    else error("parameter '" .. name .. "' is a number, a boolean or \"trigger\"", 2) end
  end
  local states = {}
  for _, s in ipairs(spec.states) do
    local st = { s[1], s[2], tag = s.tag, speed = s.speed, speedParameter = s.speedParameter, behaviours = s.behaviours }
    if s.blend then
      st.blendParameter = s.blend
      st.blend = {}
      for _, child in ipairs(s) do
        if type(child) == "table" then st.blend[#st.blend + 1] = { clip = child[1], threshold = child[2] } end
      end
      st[2] = nil
    end
    states[#states + 1] = st
  end
  local transitions = {}
  for _, t in ipairs(spec.triggers or {}) do
    local trigger, state = t[1], t[2]
    local when = conditions(t.when)
    table.insert(when, 1, { trigger, "If" })
    -- Set while its state already plays, a trigger plays it again rather than waiting for the next state.
    transitions[#transitions + 1] = { "", state, when = when, fade = t.fadeIn or .12, self = t.self ~= false }
    transitions[#transitions + 1] = { state, t.back, exit = t.exit or .94, fade = t.fade or .25 }
  end
  for _, m in ipairs(spec.moves or {}) do
    transitions[#transitions + 1] = { m[1] or "", m[2], when = conditions(m.when), exit = m.exit, fade = m.fade or .25 }
  end
  return T.controller { name = spec.name, parameters = parameters, default = spec.default or states[1][1],
                        states = states, machines = spec.machines, transitions = transitions }
end

return A
