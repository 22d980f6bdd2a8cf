-- The marks a slot shows on the floor while ornaments are edited: a soft ring where an ornament may go,
-- a green disc with a tick under the slots a dragged ornament would take, and a red disc with a cross
-- where it does not fit. Each is drawn a unit across and ten units high; the slot lays it flat (0.62
-- across, a thousandth as high), so it floats a hair over the tiles.
local kit = require "kit.base"

local M = {}

local function ring(r0, r1, y0, y1, color, emit)
  return kit.lathe { profile = { { r0, y0 }, { r1, y0 }, { r1, y1 }, { r0, y1 }, { r0, y0 } }, color = color,
                     segments = 40, emit = emit, gloss = 0 }
end
local function disc(r, y0, y1, color, emit, at)
  return kit.lathe { profile = { { 0, y0 }, { r, y0 }, { r, y1 }, { 0, y1 } }, color = color, segments = 40,
                     emit = emit, gloss = 0, place = at }
end
local function bar(x, z, len, ry, y0, y1, color)
  return kit.box { size = { len, y1 - y0, .09 }, round = 0, color = color, emit = .6, gloss = 0,
                   place = { x, (y0 + y1) / 2, z, ry = ry } }
end

-- Free: a cream ring with four little dots, like a place laid for something.
function M.idle()
  local p = { ring(.38, .47, 6, 8, 0xfff6e4, .5) }
  for i = 0, 3 do
    local a = math.rad(45 + i * 90)
    p[#p + 1] = disc(.05, 6, 8, 0xffffff, .6, { .26 * math.cos(a), 0, .26 * math.sin(a) })
  end
  return p
end

-- Fits: a bright green disc with a white rim and a tick.
function M.yes()
  return { disc(.5, 6, 8, 0xffffff, .6), disc(.44, 8, 9, 0x49c85a, .5),
           bar(-.1, .06, .26, 45, 9, 10, 0xffffff), bar(.1, -.04, .46, -50, 9, 10, 0xffffff) }
end

-- Does not fit: a coral-red disc with a white rim and a cross.
function M.no()
  return { disc(.5, 6, 8, 0xffffff, .6), disc(.44, 8, 9, 0xf0584a, .5),
           bar(0, 0, .5, 45, 9, 10, 0xffffff), bar(0, 0, .5, -45, 9, 10, 0xffffff) }
end

return M
