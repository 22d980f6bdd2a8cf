-- A star medal: a round medal with a raised star on a ribbon, in the colour of its star level; the inn's
-- medals (`emblem` "blossom") carry a cherry blossom of five round petals instead.
local kit = require "kit"
local S = kit.shape
return function(face, ribbon, emblem)
  local star = {}
  if emblem == "blossom" then
    for i = 0, 59 do
      local a = math.rad(90 + i * 6)
      local petal = math.abs(math.sin(math.rad(i * 15)))  -- five lobes round the circle
      local r = .12 + .2 * petal ^ .5 - .03 * math.max(0, petal - .97) * 30  -- a notch at each petal's tip
      star[#star + 1] = { math.cos(a) * r, math.sin(a) * r }
    end
  else
    for i = 0, 9 do
      local a = math.rad(90 + i * 36)
      local r = i % 2 == 0 and .3 or .13
      star[#star + 1] = { math.cos(a) * r, math.sin(a) * r }
    end
  end
  return kit.model {
    kit.clay { shape = S.union(.03, S.box(.12, .28, .02, .02):place { -.09, .55, -.02, rz = -12 },
                               S.box(.12, .28, .02, .02):place { .09, .55, -.02, rz = 12 }), color = ribbon },
    kit.clay { shape = S.cylinder(.4, .05, .04):place { 0, 0, 0, rx = 90 }, color = face, gloss = .7,
               paints = { { S.extrude(star, .2, .02):at(0, 0, .04), emblem == "blossom" and 0xffc2d2 or 0xfff6c8 } } },
    quality = .6,
  }
end
