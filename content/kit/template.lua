-- Templates, scenes, clips and state machines as short descriptions.
--
--   local T = require "kit.template"
--   return T.object { "Tomato", at = { 0, .1, 0 },
--     T.C.MeshRenderer { mesh = "food/tomato" },
--     T.object { "Steam", at = { 0, .2, 0 }, T.C.ParticleSystem { rate = 8 } },
--   }
--
-- An object's list part holds its name first, then its components and children in any order; named
-- fields set its place (at, rot, scale), active, layer and tag. Components are T.C.<Type> { fields }.
-- Every object and component remembers the content line that wrote it, so the bake's errors name it.
local T = {}

local function isComponent(v) return type(v) == "table" and v.__component end
local function isObject(v) return type(v) == "table" and v.__object end

local objectKeys = { at = true, rot = true, scale = true, active = true, layer = true, tag = true, name = true }

function T.object(spec)
  local o = {
    __object = true, name = spec.name or spec[1], where = where(), components = {}, children = {},
    transform = { position = spec.at or { 0, 0, 0 }, rotation = spec.rot or { 0, 0, 0 } },
  }
  assert(type(o.name) == "string", "an object needs a name, first in its list")
  local s = spec.scale or 1
  o.transform.scale = type(s) == "number" and { s, s, s } or s
  if spec.active ~= nil then o.active = spec.active end
  o.layer, o.tag = spec.layer, spec.tag
  for k in pairs(spec) do
    if type(k) == "string" and not objectKeys[k] then error("an object has no field '" .. k .. "'", 2) end
  end
  for i = 2, #spec do
    local v = spec[i]
    if isComponent(v) then
      if v.isTransform then o.transform.type, o.transform.fields = v.type, v.fields
      else o.components[#o.components + 1] = v end
    elseif isObject(v) then o.children[#o.children + 1] = v
    elseif type(v) == "table" then
      -- lists of children or components, as helpers return them, nested as deep as they come
      local function add(list)
        for _, e in ipairs(list) do
          if isComponent(e) then o.components[#o.components + 1] = e
          elseif isObject(e) then o.children[#o.children + 1] = e
          elseif type(e) == "table" then add(e)
          else error("an object's list holds components and children, not a " .. type(e), 3) end
        end
      end
      add(v)
    else error("an object's list holds components and children, not a " .. type(v), 2) end
  end
  return o
end

-- T.C.Camera { fieldOfView = 22 } is the component "Camera" (found by short or full name).
T.C = setmetatable({}, {
  __index = function(_, typeName)
    return function(fields)
      local enabled = true
      if fields and fields.enabled ~= nil then enabled = fields.enabled; fields.enabled = nil end
      return { __component = true, type = typeName, fields = fields or {}, enabled = enabled, where = where(),
               isTransform = typeName == "RectTransform" or nil }
    end
  end,
})

-- A copy of a template with changes: named children are matched by name, components by type.
function T.extend(base, changes)
  local function copy(v)
    if type(v) ~= "table" then return v end
    local c = {}
    for k, x in pairs(v) do c[k] = copy(x) end
    return c
  end
  local o = copy(base)
  for k, v in pairs(changes) do
    if k == "at" then o.transform.position = v
    elseif k == "rot" then o.transform.rotation = v
    elseif k == "name" then o.name = v
    elseif type(k) == "string" then o[k] = v end
  end
  for _, v in ipairs(changes) do
    if isComponent(v) then
      local merged = false
      for _, c in ipairs(o.components) do
        if c.type == v.type then
          for fk, fv in pairs(v.fields) do c.fields[fk] = fv end
          merged = true
        end
      end
      if not merged then o.components[#o.components + 1] = v end
    elseif isObject(v) then
      o.children[#o.children + 1] = v
    end
  end
  o.where = where()
  return o
end

-- Strips the kit's markers so only the template's own data is written.
local function clean(o)
  if type(o) ~= "table" then return o end
  local c = {}
  for k, v in pairs(o) do
    if k ~= "__object" and k ~= "__component" and k ~= "isTransform" then c[k] = clean(v) end
  end
  return c
end
T.clean = clean

function T.template(root) return clean(root) end

-- A data asset: a registered record type and its fields, checked by the bake against the type.
--   return T.data("Pantrovia.Cook.FaceData", { FaceInfoList = { "ui/faces/sad" } })
function T.data(typeName, fields) return { type = typeName, where = where(), fields = fields or {} } end

function T.scene(spec)
  local roots = {}
  for _, r in ipairs(spec) do roots[#roots + 1] = clean(r) end
  return { name = spec.name, buildIndex = spec.buildIndex or -1, roots = roots, where = where(), nav = spec.nav }
end

-- A clip: curves are { path, property, { {time, value}, ... }, interpolation = "Linear" }.
function T.clip(spec)
  local curves = {}
  for _, c in ipairs(spec.curves or {}) do
    local keys = {}
    for _, k in ipairs(c[3]) do
      keys[#keys + 1] = { time = k[1], value = k[2], inTangent = k[3] or 0, outTangent = k[4] or k[3] or 0,
                          interpolation = c.interpolation or "Smooth" }
    end
    curves[#curves + 1] = { path = c[1], property = c[2], keys = keys }
  end
  local events = {}
  for _, e in ipairs(spec.events or {}) do
    events[#events + 1] = { time = e[1], ["function"] = e[2], parameter = e[3] }
  end
  return { type = "Clay.AnimationClip", where = where(),
           fields = { name = spec.name, length = spec.length, loop = spec.loop or false, curves = curves, events = events } }
end

-- A state machine: states { name, clip, ... }, transitions { from, to, when = { param, mode, value }, ... }.
function T.controller(spec)
  local layers = {}
  for _, l in ipairs(spec.layers or { spec }) do
    local transitions = {}
    for _, t in ipairs(l.transitions or {}) do
      local conditions = {}
      for _, c in ipairs(t.when or {}) do
        conditions[#conditions + 1] = { parameter = c[1], mode = c[2] or "If", threshold = c[3] or 0 }
      end
      transitions[#transitions + 1] = {
        from = t[1] or "", to = t[2], hasExitTime = t.exit ~= nil, exitTime = t.exit or 1,
        duration = t.fade or .15, fixedDuration = true, canTransitionToSelf = t.self or false, conditions = conditions,
      }
    end
    local states = {}
    for _, s in ipairs(l.states) do
      states[#states + 1] = { name = s[1], clip = s[2] or s.clip or "", speed = s.speed or 1,
                              speedParameter = s.speedParameter or "", tag = s.tag or "", behaviours = s.behaviours or {},
                              blendParameter = s.blendParameter or "", blend = s.blend or {} }
    end
    -- A controller without explicit layers has one, the "Base Layer" state paths begin with.
    layers[#layers + 1] = { name = spec.layers and l.name or "Base Layer", defaultState = l.default or "", weight = 1,
                            states = states, machines = l.machines or {}, transitions = transitions }
  end
  local parameters = {}
  for _, p in ipairs(spec.parameters or {}) do
    parameters[#parameters + 1] = { name = p[1], type = p[2] or "Trigger", defaultValue = p[3] or 0 }
  end
  return { type = "Clay.AnimatorController", where = where(),
           fields = { name = spec.name or "", parameters = parameters, layers = layers } }
end

return T
