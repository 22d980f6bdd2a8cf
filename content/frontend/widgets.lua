-- Shorthands for the front end's canvases: pictures, full-screen layers, buttons, texts and 3D models
-- standing among the widgets. Positions are canvas units from the anchor (the canvas is 768 high).
local T = require "kit.template"
local C = T.C

local W = {}

local function rect(anchor, at, size, t)
  t = t or {}
  return C.RectTransform { anchorMin = t.anchorMin or anchor, anchorMax = t.anchorMax or anchor, pivot = t.pivot,
                           anchoredPosition = at, sizeDelta = size }
end
W.rect = rect

-- The top right corner belongs to a restaurant scene's corner button (pause, home or back), which every
-- layer of the scene shares: whatever else stands at the right goes in the column below it, so nothing
-- lies on that button. W.corner is the button's place; W.belowCorner(size) is the place of a button of
-- that size right under it, its right edge in line with the corner button's.
W.corner = { anchor = { 1, 1 }, at = { -70, -62 }, size = 100 }
local CORNER_GAP = 24
function W.belowCorner(size)
  local right = W.corner.at[1] + W.corner.size / 2
  local bottom = W.corner.at[2] - W.corner.size / 2
  return { right - size / 2, bottom - CORNER_GAP - size / 2 }
end

--- A picture: W.image("Sun", "frontend/loading_art/sun", { .5, .5 }, { 0, 100 }, { 200, 200 }, { children = {...} }).
function W.image(name, sprite, anchor, at, size, t)
  t = t or {}
  return T.object { name, active = t.active, scale = t.scale, rot = t.rot,
    rect(anchor, at, size, t),
    C.Image { sprite = sprite, type = t.type, color = t.color, raycastTarget = t.touch or false, fillMethod = t.fillMethod,
              fillOrigin = t.fillOrigin, fillAmount = t.fillAmount, preserveAspect = t.preserveAspect, material = t.material },
    t.components or {}, t.children or {} }
end

--- A layer that covers the whole screen (a plain colour when `sprite` is nil).
function W.full(name, sprite, t)
  t = t or {}
  t.anchorMin, t.anchorMax = { 0, 0 }, { 1, 1 }
  --- A chef's little stage far from the scene's own camera, whose camera films the chef into a canvas
--- picture (a ModelView naming NAME .. "/Camera"); the chef is a placeholder the player's chef replaces.
function W.chef_stage(name, at)
  return T.object { name, at = at, active = false,
    T.object { "Camera", at = { 0, .78, 4.3 }, rot = { 3, 180, 0 },
      C.Camera { fieldOfView = 24, nearClip = .5, farClip = 10, background = { 1, 1, 1, 0 }, depth = -5 } },
    T.object { "Chef", rot = { 0, -20, 0 }, C.SkinnedMeshRenderer { mesh = "cast/chef" }, C.Animator { controller = "cast/character" } } }
end

return W.image(name, sprite, { 0, 0 }, { 0, 0 }, { 0, 0 }, t)
end

--- An empty rectangle holding children: W.group("Looks", { ... }, { active = false }).
function W.group(name, children, t)
  t = t or {}
  return T.object { name, active = t.active, scale = t.scale, at = t.at, rot = t.rot,
    rect(t.anchor or { .5, .5 }, t.pos or { 0, 0 }, t.size or { 0, 0 },
         { anchorMin = t.anchorMin or (t.fill and { 0, 0 }), anchorMax = t.anchorMax or (t.fill and { 1, 1 }) }),
    t.components or {}, children }
end

--- A button: a picture that takes touches and squashes when pressed.
function W.button(name, sprite, anchor, at, size, t)
  t = t or {}
  t.touch = true
  local comps = { C.Button { transition = t.transition } }
  for _, c in ipairs(t.components or {}) do comps[#comps + 1] = c end
  t.components = comps
  --- A chef's little stage far from the scene's own camera, whose camera films the chef into a canvas
--- picture (a ModelView naming NAME .. "/Camera"); the chef is a placeholder the player's chef replaces.
function W.chef_stage(name, at)
  return T.object { name, at = at, active = false,
    T.object { "Camera", at = { 0, .78, 4.3 }, rot = { 3, 180, 0 },
      C.Camera { fieldOfView = 24, nearClip = .5, farClip = 10, background = { 1, 1, 1, 0 }, depth = -5 } },
    T.object { "Chef", rot = { 0, -20, 0 }, C.SkinnedMeshRenderer { mesh = "cast/chef" }, C.Animator { controller = "cast/character" } } }
end

return W.image(name, sprite, anchor, at, size, t)
end

--- A text in the game's rounded face with a dark rim.
function W.text(name, text, anchor, at, size, t)
  t = t or {}
  return T.object { name, active = t.active,
    rect(anchor, at, size, t),
    C.Text { text = text, font = t.font or "quicksand", fontSize = t.fontSize or 40, color = t.color or { 1, .98, .95, 1 },
             outlineWidth = t.outline or 3, raycastTarget = false, alignment = t.alignment },
    t.components or {} }
end

--- A 3D model standing among the widgets: one metre is `scale` canvas units.
function W.model(name, mesh, at, scale, t)
  t = t or {}
  return T.object { name, at = at, rot = t.rot, scale = scale, active = t.active,
    t.skinned and C.SkinnedMeshRenderer { mesh = mesh } or C.MeshRenderer { mesh = mesh },
    t.components or {}, t.children or {} }
end

--- A chef's little stage far from the scene's own camera, whose camera films the chef into a canvas
--- picture (a ModelView naming NAME .. "/Camera"); the chef is a placeholder the player's chef replaces.
function W.chef_stage(name, at)
  return T.object { name, at = at, active = false,
    T.object { "Camera", at = { 0, .78, 4.3 }, rot = { 3, 180, 0 },
      C.Camera { fieldOfView = 24, nearClip = .5, farClip = 10, background = { 1, 1, 1, 0 }, depth = -5 } },
    T.object { "Chef", rot = { 0, -20, 0 }, C.SkinnedMeshRenderer { mesh = "cast/chef" }, C.Animator { controller = "cast/character" } } }
end

return W
