-- Food of the inn's board steps, in metres, standing on y = 0, facing +z. Pieces that are cut lie along
-- x: the knife works from +x towards -x.
local kit = require "kit"
local S = kit.shape

local board = {}

board.SHALLOT_R = .0085     -- a spring onion's radius
board.RING = .018           -- the length of one ring of it, as the knife cuts it

-- One ring of a spring onion lying along x, centred on its origin: a green tube, pale inside.
function board.shallotRing()
  local tube = S.cylinder(board.SHALLOT_R, board.RING / 2, .0012):place { rz = 90 }
  local hollow = S.cylinder(board.SHALLOT_R * .48, board.RING, 0):place { rz = 90 }
  local inner = S.cylinder(board.SHALLOT_R * .7, board.RING, 0):place { rz = 90 }
  return { kit.clay { shape = tube:cut(hollow, .0008):at(0, board.SHALLOT_R, 0), color = 0x58a83a, gloss = .45, cells = 40,
                      paints = { { inner:at(0, board.SHALLOT_R, 0), 0xd6ecb0, soft = .0015 } } } }
end

-- The root end of the spring onion, from its cut at x = 0 back along -x: a white bulb with its roots.
function board.shallotRoot()
  local bulb = S.capsule({ -.002, board.SHALLOT_R, 0 }, { -.03, board.SHALLOT_R * 1.05, 0 }, board.SHALLOT_R, board.SHALLOT_R * 1.2)
    :clip(S.half({ 1, 0, 0 }, 0), .001)
  local roots = {}
  for i = 0, 6 do
    local a = math.rad(i * 52)
    roots[#roots + 1] = S.worm { { -.038, board.SHALLOT_R, 0, .0012 },
      { -.046, board.SHALLOT_R + .004 * math.cos(a), .006 * math.sin(a), .001 },
      { -.052, board.SHALLOT_R - .002 + .006 * math.cos(a), .009 * math.sin(a), .0007 } }
  end
  local green = S.cylinder(board.SHALLOT_R * 1.01, .004, 0):place { rz = 90 }:at(-.003, board.SHALLOT_R, 0)
  return {
    kit.clay { shape = bulb, color = 0xf3f0dc, gloss = .5, cells = 48, paints = { { green, 0x8cc45a, soft = .004 } } },
    kit.clay { shape = S.union(.002, roots), color = 0xe2d6b0, gloss = .2, cells = 40 },
  }
end

return board
