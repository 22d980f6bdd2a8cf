-- Two wooden crates for the back room, one on the other and turned a little, full of tomatoes, oranges
-- and green apples. They stand on y = 0 with their backs towards -z.
local kit = require "kit"
local wood, dark = 0xe9a85c, 0xb86f3c

local function crate(x, y, z, yaw, fruit)
  local w, h, d = .5, .26, .36
  local parts = {
    kit.box { size = { w - .04, .03, d - .04 }, round = .01, color = dark, place = { 0, .02, 0 } },
  }
  -- Slatted sides with a gap between the slats, and corner posts.
  for _, sy in ipairs { .06, .19 } do
    for _, sz in ipairs { -d / 2, d / 2 } do
      parts[#parts + 1] = kit.box { size = { w, .09, .025 }, round = .01, color = wood, place = { 0, sy, sz } }
    end
    for _, sx in ipairs { -w / 2, w / 2 } do
      parts[#parts + 1] = kit.box { size = { .025, .09, d }, round = .01, color = wood, place = { sx, sy, 0 } }
    end
  end
  for _, sx in ipairs { -w / 2, w / 2 } do
    for _, sz in ipairs { -d / 2, d / 2 } do
      parts[#parts + 1] = kit.box { size = { .045, h, .045 }, round = .012, color = dark, place = { sx, h / 2, sz } }
    end
  end
  for i = 0, 5 do
    local fx, fz = (i % 3 - 1) * .14, (i // 3 - .5) * .15
    parts[#parts + 1] = kit.ball { radii = { .075, .07, .075 }, color = fruit, gloss = .8, place = { fx, .2 + (i % 2) * .02, fz } }
  end
  return kit.place({ x, y, z, ry = yaw }, parts)
end

return kit.model {
  crate(0, 0, 0, 0, "red"),
  crate(.06, .265, -.02, -8, 0xff9a2a),
  crate(.52, 0, .06, 6, "green"),
  ao = false,
}
