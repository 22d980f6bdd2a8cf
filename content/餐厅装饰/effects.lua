-- The decoration editor's effects in the room, hidden until the dressing shows them: a shimmer over the
-- floor or along the walls while a floor or a wallpaper is dragged over them, a burst of sparkles where
-- it lands, and confetti over the room when the player completes a redecoration. `L` is the room's
-- layout; the objects go under the dressing, which names them.
local T = require "kit.template"
local fx = require "kit.fx"

return function(L)
  local cx, cz, w, d = 1.05, -1.05, 9.5, 7.2
  -- `shown`: a part of a group, active under its hidden parent.
  local function shimmer(name, at, box, rate, shown)
    return fx.sparkles { name = name, at = at, active = shown or false, shape = "Box", boxSize = box, rate = rate,
      lifetime = { .7, 1.2 }, speed = { .1, .3 }, angle = 5, size = { .09, .15 }, endSize = .3,
      startColor = fx.rgba(0xffffff), endColor = fx.rgba(0xffd040, 0) }
  end
  local function burst(name, at, box, count, shown)
    return fx.sparkles { name = name, at = at, active = shown or false, shape = "Box", boxSize = box, rate = 0, loop = false,
      duration = 1.2, bursts = { { time = 0, count = count }, { time = .25, count = count // 2 } },
      lifetime = { .6, 1.1 }, speed = { .3, .8 }, angle = 25, size = { .1, .17 }, endSize = .25, gravity = { 0, -.6, 0 },
      startColor = fx.rgba(0xffffff), endColor = fx.rgba(0xffc83a, 0) }
  end
  -- Paper in the palette's colours thrown up over the whole room and tumbling down.
  local confetti = {}
  for i, colour in ipairs { 0xf0483e, 0xffc83a, 0x4a9be8, 0x6cc644, 0xff9aa8 } do
    confetti[i] = fx.sparkles { name = "Confetti" .. i, at = { cx - .5, 2.3, cz + .3 }, shape = "Box",
      boxSize = { 6, .1, 4 }, rate = 0, loop = false, duration = 1.5, bursts = { { time = 0, count = 36 }, { time = .3, count = 20 } },
      lifetime = { 1.6, 2.4 }, speed = { 1.2, 2.4 }, angle = 40, size = { .1, .15 }, endSize = .8, gravity = { 0, -2.2, 0 },
      drag = 1.2, spin = { -360, 360 }, startColor = fx.rgba(colour), endColor = fx.rgba(colour, 0) }
  end
  local back = { cx, 1.4, L.back - .12 }
  local walls = { w, 2.2, .05 }
  return {
    shimmer("FloorDrag", { cx, .04, cz }, { w, .02, d }, 110),
    burst("FloorDone", { cx, .05, cz }, { w, .02, d }, 120),
    T.object { "WallDrag", active = false,
      shimmer("Back", back, walls, 40, true), shimmer("Left", { L.left + .12, 1.4, cz }, { .05, 2.2, d }, 30, true) },
    T.object { "WallDone", active = false,
      burst("Back", back, walls, 80, true), burst("Left", { L.left + .12, 1.4, cz }, { .05, 2.2, d }, 60, true) },
    T.object { "Complete", active = false, confetti },
  }
end
