-- The chef's own moves, on the cast's skeleton (see kit.anim for the channels), and the clip maker that
-- points the face's blend shapes at the chef's eye and mouth renderers. Every state of the chef's
-- controller plays one of these; the shared moves (idle, walk, talk, cheer, sulk) come from kit.moves.
local A, M = require "kit.anim", require "kit.moves"

local moves = {}

-- Where the chef template keeps the face renderers whose weights its parts copy.
local FACE = { "root/body/head/Eyes", "Mouth" }

-- A clip whose face curves drive the chef's eyes and mouth.
function moves.clip(spec)
  local clip = A.clip(spec)
  local curves = {}
  for _, c in ipairs(clip.fields.curves) do
    if c.path == "" then
      for _, path in ipairs(FACE) do curves[#curves + 1] = { path = path, property = c.property, keys = c.keys } end
    else
      curves[#curves + 1] = c
    end
  end
  clip.fields.curves = curves
  return clip
end

local function named(move, name)
  local copy = {}
  for k, v in pairs(move) do copy[k] = v end
  copy[1] = name
  return copy
end

moves.breathe = named(M.idle, "breathe")
moves.walk = named(M.walk, "walk")
moves.talk = named(M.talk, "talk")
moves.sulk = named(M.sulk, "sulk")
moves.cheer = A.over(M.hop, M.cheerArms, "cheer")

-- Showing off while waiting: a look to each side and a little wave.
moves.perform = { "perform", length = 3, blinks = { .6, 2.2 },
  { 0,   head = { ry = 0 }, armR = { rz = -2 }, body = { rz = 0 } },
  { .5,  head = { ry = 22, rz = -4 }, body = { rz = 2 } },
  { 1.1, head = { ry = -22, rz = 4 }, body = { rz = -2 } },
  { 1.5, head = { ry = 0, rz = 0 }, armR = { rz = 20 }, joy = 40 },
  { 1.8, armR = { rz = 120, rx = 10 }, joy = 100 },
  { 2.05, armR = { rz = 100, ry = -20 } },
  { 2.3, armR = { rz = 124, ry = 10 } },
  { 3,   armR = { rz = -2, ry = 0, rx = 0 }, body = { rz = 0 }, joy = 0 },
}

-- Seeing a customer off: a bow, then a wave.
moves.send = { "send", length = 2, blinks = { 1.6 },
  { 0,   body = { rx = 0 }, head = { rx = 0 }, armR = { rz = -2 } },
  { .35, body = { rx = 22 }, head = { rx = 10 }, calm = 100 },
  { .8,  body = { rx = -3 }, head = { rx = -6 }, armR = { rz = 125 }, calm = 0, joy = 80 },
  { 1.05, armR = { rz = 105, ry = -25 } },
  { 1.3, armR = { rz = 128, ry = 15 } },
  { 1.55, armR = { rz = 108, ry = -20 } },
  { 2,   body = { rx = 0 }, head = { rx = 0 }, armR = { rz = -2, ry = 0 }, joy = 0 },
}

-- Talking happily or sorrily: the talk with a smile, or the talk with a hung head.
moves.happyTalk = A.over(M.idle, { "happyTalk", length = 2, blinks = { 1.4 },
  { 0, head = { rx = -6, rz = 3 }, armR = { rz = 10 }, armL = { rz = -10 }, joy = 60 },
  { .4, head = { rx = -2, rz = -4 }, armR = { rz = 70, ry = -30 }, joy = 100 },
  { .9, head = { rx = -8, rz = 4 }, armR = { rz = 40 }, armL = { rz = -60, ry = 30 }, joy = 70 },
  { 1.4, head = { rx = -4, rz = -2 }, armL = { rz = -20, ry = 0 }, joy = 100 },
  { 2, head = { rx = -6, rz = 3 }, armR = { rz = 10, ry = 0 }, armL = { rz = -10 }, joy = 60 },
}, "happyTalk")
moves.sorryTalk = A.over(M.sulk, { "sorryTalk", length = 2.2,
  { 0, head = { rx = 14, rz = 6 }, calm = 100 },
  { .5, head = { rx = 8, rz = -4 }, calm = 20, armR = { rz = 30, ry = -40 } },
  { 1.1, head = { rx = 16, rz = 4 }, calm = 90, armR = { rz = 10, ry = -20 } },
  { 1.6, head = { rx = 10, rz = -3 }, calm = 10 },
  { 2.2, head = { rx = 14, rz = 6 }, calm = 100, armR = { rz = 0, ry = 0 } },
}, "sorryTalk")

-- Fighting the kitchen fire: braced legs, both hands forward on the extinguisher, shaking.
moves.firePull = { "firePull", length = .6, loop = true,
  { 0,   body = { rx = 10, rz = 1 }, legR = { rx = -14 }, legL = { rx = 12 }, head = { rx = -8 },
         armR = { rz = 40, ry = -62 }, armL = { rz = -40, ry = 62 }, calm = 100 },
  { .3,  body = { rx = 12, rz = -1 }, armR = { rz = 44, ry = -60 }, armL = { rz = -44, ry = 60 } },
}

-- The day's result: a big cheer; clapping goes on while the bool holds.
moves.clap = { "clap", length = .5, loop = true, blinks = { .3 },
  { 0,   armR = { rz = 55, ry = -70 }, armL = { rz = -55, ry = 70 }, joy = 100, root = { y = 0 } },
  { .25, armR = { rz = 55, ry = -48 }, armL = { rz = -55, ry = 48 }, root = { y = .015 } },
}

-- The rest break: lying down on the back, sleeping, waking up with a stretch.
moves.lieDown = { "lieDown", length = 2,
  { 0,   root = { rx = 0, y = 0 }, body = { rx = 0 }, legR = { rx = 0 }, legL = { rx = 0 } },
  { .5,  root = { rx = 0, y = -.05 }, body = { rx = 20 }, legR = { rx = -40 }, legL = { rx = -40 } },
  { 1.4, root = { rx = -86, y = .22 }, body = { rx = 0 }, legR = { rx = -6 }, legL = { rx = -6 }, blink = 60 },
  { 2,   root = { rx = -90, y = .2 }, legR = { rx = 0 }, legL = { rx = 0 }, armR = { rz = -8 }, armL = { rz = 8 }, blink = 100 },
}
moves.sleep = { "sleep", length = 3, loop = true,
  { 0,   root = { rx = -90, y = .2 }, body = { sy = 1 }, head = { rz = 4 }, blink = 100, calm = 100 },
  { 1.5, root = { rx = -90, y = .2 }, body = { sy = 1.08 }, head = { rz = 7 }, blink = 100, calm = 60 },
}
moves.wakeUp = { "wakeUp", length = 2.4, blinks = { 1.9 },
  { 0,   root = { rx = -90, y = .2 }, blink = 100 },
  { .7,  root = { rx = -40, y = .1 }, blink = 40 },
  { 1.2, root = { rx = 0, y = 0 }, armR = { rz = 150 }, armL = { rz = -150 }, body = { sy = 1.06 }, joy = 80, blink = 0 },
  { 1.7, armR = { rz = 140 }, armL = { rz = -140 }, body = { sy = 1 } },
  { 2.4, armR = { rz = 0 }, armL = { rz = 0 }, joy = 0 },
}

-- Handing over the building material: both hands held out with the gift, then a nod.
moves.give = { "give", length = 2,
  { 0,   armR = { rz = 0, ry = 0 }, armL = { rz = 0, ry = 0 } },
  { .5,  armR = { rz = 36, ry = -70 }, armL = { rz = -36, ry = 70 }, body = { rx = 8 }, joy = 80 },
  { 1.4, armR = { rz = 40, ry = -72 }, armL = { rz = -40, ry = 72 }, body = { rx = 12 }, head = { rx = 10 } },
  { 2,   armR = { rz = 0, ry = 0 }, armL = { rz = 0, ry = 0 }, body = { rx = 0 }, head = { rx = 0 }, joy = 0 },
}

-- A turn on the spot for new clothes, ending in a cheer.
moves.twirl = { "twirl", length = 2,
  { 0,   root = { ry = 0 }, armR = { rz = 0 }, armL = { rz = 0 } },
  { .9,  root = { ry = 360 }, armR = { rz = 70 }, armL = { rz = -70 }, joy = 100 },
  { 1.3, armR = { rz = 130 }, armL = { rz = -130 } },
  { 2,   armR = { rz = 0 }, armL = { rz = 0 }, joy = 0 },
}

-- The cook challenge: a hop and a point at the rival, a fist for the VS, pushing the dish cart,
-- holding a dish, catching the medal.
moves.opening = A.over(M.hop, { "opening", length = 1.7,
  { 0, armR = { rz = 0, ry = 0 } }, { .4, armR = { rz = 80, ry = -70 }, joy = 100 }, { 1.3, armR = { rz = 85, ry = -72 } },
  { 1.7, armR = { rz = 0, ry = 0 }, joy = 0 },
}, "opening")
moves.vs = { "vs", length = 1.2, loop = true,
  { 0,  armR = { rz = 150 }, armL = { rz = -30, ry = 40 }, body = { rz = -4 }, legR = { rz = 8 }, legL = { rz = -8 }, joy = 100 },
  { .6, armR = { rz = 158 }, body = { rz = -6 } },
}
moves.push = { "push", length = .9, loop = true,
  { 0,   body = { rx = 14 }, armR = { rz = 30, ry = -72 }, armL = { rz = -30, ry = 72 }, legR = { rx = -20 }, legL = { rx = 16 } },
  { .45, body = { rx = 16 }, legR = { rx = 16 }, legL = { rx = -20 } },
}
moves.hold = { "hold", length = 2.4, loop = true, blinks = { 1.2 },
  { 0,   armR = { rz = 30, ry = -76 }, armL = { rz = -30, ry = 76 }, body = { sy = 1 }, joy = 50 },
  { 1.2, armR = { rz = 32, ry = -76 }, armL = { rz = -32, ry = 76 }, body = { sy = 1.02 } },
}
moves.catch = { "catch", length = 3.4,
  { 0,   armR = { rz = 0 }, armL = { rz = 0 } },
  { .8,  armR = { rz = 150 }, armL = { rz = -150 }, head = { rx = -16 }, joy = 60 },
  { 2.5, armR = { rz = 140 }, armL = { rz = -140 } },
  { 3,   armR = { rz = 40, ry = -70 }, armL = { rz = -40, ry = 70 }, head = { rx = 0 }, joy = 100 },
  { 3.4, armR = { rz = 38, ry = -72 }, armL = { rz = -38, ry = 72 } },
}

-- The photo: a smile and a peace sign by the face.
moves.photo = { "photo", length = 1.5, loop = true, blinks = { 1.2 },
  { 0,  armR = { rz = 130, ry = -40 }, head = { rz = -6 }, joy = 100 },
  { .75, armR = { rz = 134, ry = -42 }, head = { rz = -7 } },
}

return moves
