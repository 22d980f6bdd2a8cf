-- The street as a scene places it: the day's ground, houses and sky, and the night that falls over them,
-- a second light with the night sky, the lit windows, lamp light, the moon and the stars. Any scene
-- before a restaurant takes these objects; the night is inactive until its owner shows it.
local T = require "kit.template"
local street = require "outside.street"
local C = T.C

local set = {}

--- Where a camera stands to see the restaurant and its sleeping chef at night: back on the far
--- pavement, a little low, so the roofs, a band of sky with its moon and stars and the lit street fill
--- the screen together.
set.nightShot = { at = { 3.4, 2, 20.5 }, rot = { -1, 200, 0 } }

--- The day's street of `town` (a town's name, "western" unless given; see outside/street.lua): the
--- ground takes shadows only, the houses and trees cast them, the sky is unlit.
function set.day(name, town)
  local t = street.town(town)
  local houses = {}
  for i, h in ipairs(t.houses) do
    houses[i] = T.object { "House" .. i, at = h.at, rot = { 0, h.ry, 0 },
      C.MeshRenderer { mesh = t.meshes.house .. i, staticShadow = true } }
  end
  return T.object { name or "Street",
    T.object { "Ground", C.MeshRenderer { mesh = t.meshes.ground, castShadows = false, staticShadow = true } },
    T.object { "Trees", C.MeshRenderer { mesh = t.meshes.street, staticShadow = true } },
    T.object { "Houses", table.unpack(houses) },
    T.object { "Sky",
      C.MeshRenderer { mesh = "outside/sky", castShadows = false, receiveShadows = false } },
  }
end

-- A point `dist` metres from the night shot's camera, `yaw` degrees to the left of its view and
-- `up` degrees above the horizon.
local function fromShot(yaw, up, dist)
  local a, e = math.rad(set.nightShot.rot[2] - yaw), math.rad(up)
  local at = set.nightShot.at
  return { at[1] + math.sin(a) * math.cos(e) * dist, at[2] + math.sin(e) * dist, at[3] + math.cos(a) * math.cos(e) * dist }
end

-- The stars over the rooftops: how far left of the view and how high.
set.stars = { { -27, 15 }, { -17, 18.5 }, { -7, 16.5 }, { 6, 19 }, { 12, 16 }, { -35, 19.5 }, { 33, 17.5 } }

--- The night over the street: `name` (by default "Night") holds the moonlight that takes over from the
--- sun, the night sky inside the day's, the glowing windows and lanterns with the light they throw, and
--- the children "Moon" and "Star1" ... "Star7" for its animator to bring out; `extra` adds components
--- and children (its animator). `opts.glow` is the restaurant's own lit windows (a model), `opts.town`
--- the town's name ("western" unless given) and `opts.active` shows the night from the start;
--- otherwise it waits for its owner.
function set.night(name, extra, opts)
  opts = opts or {}
  local town = street.town(opts.town)
  local _, lanterns = street.nightLights(town)
  -- The moon and the stars turn their fronts to the night's camera.
  local face = { 0, set.nightShot.rot[2] + 180, 0 }
  local pieces = {
    T.object { "Moonlight", rot = { 52, 160, 0 },
      C.Light { priority = 1, color = { .2, .25, .6 }, ambient = { .15, .17, .34 } } },
    T.object { "NightSky",
      C.MeshRenderer { mesh = "outside/night_sky", castShadows = false, receiveShadows = false } },
    T.object { "Glow", C.MeshRenderer { mesh = town.meshes.nightGlow, castShadows = false, receiveShadows = false } },
    T.object { "Moon", at = fromShot(-24, 13.5, 48), rot = face,
      C.MeshRenderer { mesh = "outside/moon", castShadows = false, receiveShadows = false } },
  }
  for i, l in ipairs(lanterns) do
    -- A pool of warm light under each lamp and a halo round its lantern.
    pieces[#pieces + 1] = T.object { "Pool" .. i, at = { l[1] - .2, .07, l[3] - .1 }, scale = { 6, 1, 5 },
      C.MeshRenderer { mesh = "outside/glow", castShadows = false, receiveShadows = false } }
    pieces[#pieces + 1] = T.object { "Halo" .. i, at = { l[1], l[2], l[3] + .3 }, rot = face, scale = 2.6,
      C.MeshRenderer { mesh = "outside/halo", castShadows = false, receiveShadows = false } }
  end
  for i, s in ipairs(set.stars) do
    pieces[#pieces + 1] = T.object { "Star" .. i, at = fromShot(s[1], s[2], 52), rot = face,
      C.MeshRenderer { mesh = "outside/star", castShadows = false, receiveShadows = false } }
  end
  if opts.glow then
    pieces[#pieces + 1] = T.object { "RestaurantGlow",
      C.MeshRenderer { mesh = opts.glow, castShadows = false, receiveShadows = false } }
  end
  for _, e in ipairs(extra or {}) do pieces[#pieces + 1] = e end
  return T.object { name or "Night", active = opts.active == true, table.unpack(pieces) }
end

return set
