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
  return W.image(name, sprite, anchor, at, size, t)
end

--- A text in the game's rounded face with a dark rim.
function W.text(name, text, anchor, at, size, t)
  t = t or {}
  return T.object { name, active = t.active,
    rect(anchor, at, size, t),
    C.Text { text = text, font = t.font or "quicksand", fontSize = t.fontSize or 40, color = t.color or { 1, .98, .95, 1 },
             outlineWidth = t.outline or 3, raycastTarget = false, alignment = t.alignment, bestFit = t.bestFit and true,
             bestFitMinSize = t.bestFit and t.bestFit[1], bestFitMaxSize = t.bestFit and t.bestFit[2] },
    t.components or {} }
end

--- One rank of a chef's rank strip (the map's mini-game panel, the select screen): a medal with its number,
--- a padlock over it while the rank is out of reach, and the row of the stars won there, which rises above the
--- medal at the chef's own rank. `path` is the medal's path from the scene's root. The row is a finger's size
--- and reads from across the room; `t.rowShift` moves it along the strip, so that over the first and last
--- medals it stays above the strip instead of hanging past its end. The number shrinks to fit the medal ("10").
W.RANK_STAR, W.RANK_STAR_STEP = 46, 50
W.RANK_ROW_HALF = 2 * W.RANK_STAR_STEP + W.RANK_STAR * 1.2 / 2
function W.rank_item(i, path, anchor, at, t)
  t = t or {}
  local stars, starPaths = {}, {}
  for s = 1, 5 do
    stars[s] = W.image("Star" .. s, "ui/theme/star", { .5, .5 }, { (s - 3) * W.RANK_STAR_STEP, 0 },
                       { W.RANK_STAR, W.RANK_STAR })
    starPaths[s] = path .. "/Stars/Star" .. s
  end
  return W.image("Rank" .. i, "frontend/ui/rank", anchor, at, { 76, 76 }, { children = {
    -- Hidden behind the medal; at the chef's own rank it rises above it.
    W.group("Stars", stars, { anchor = { .5, .5 }, pos = { t.rowShift or 0, 0 },
                              size = { 5 * W.RANK_STAR_STEP, W.RANK_STAR }, active = false }),
    W.text("Number", tostring(i), { .5, .5 }, { 0, 3 }, { 30, 56 }, { fontSize = 36, bestFit = { 20, 36 } }),
    W.image("Lock", "frontend/ui/button_lock", { .5, .5 }, { 22, -20 }, { 42, 42 }, { active = false }),
  }, components = { C.LittleGameStartItem { BgImage = path, GlassObj = path .. "/Lock", StarImages = starPaths,
                                            StarImageRect = path .. "/Stars" } } })
end

--- How far a rank's star row moves along a strip whose medals stand between `low` and `high` (in the strip's
--- units), so that the row over the medal at `x` stays within them.
function W.rank_row_shift(x, low, high)
  local margin = 6
  local min, max = low + W.RANK_ROW_HALF + margin, high - W.RANK_ROW_HALF - margin
  if x < min then return min - x end
  if x > max then return max - x end
  return 0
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
