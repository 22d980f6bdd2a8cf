-- The cast: every character shares one skeleton and one set of proportions, so a new customer is a
-- head and an outfit. Characters are drawn 1.26 tall (the numbers below) and scaled to 1.1 m. The
-- head is half the height. Arms are mittens long enough to cheer over the shoulders and to carry.
-- A character faces +z; its right hand is at +x.
local kit = require "kit.base"
local face = require "kit.face"
local S = kit.shape

local cast = {}

cast.height = 1.1
cast.roomQuality = .7
-- Seen small (a whole room on the screen) and in the shadow map, a character draws a lighter level of
-- itself: its clay parts simplified again, its face as it is.
cast.far = { quality = .25, below = 320 }
local DRAWN = 1.26
local SCALE = cast.height / DRAWN

cast.head = { 0, .93, 0 }      -- the head's centre, in drawn units
local SHOULDER = { .16, .55, 0 }
local ARM_ANGLE = -48          -- the rest pose: arms hang out and down
local ARM_LENGTH = .46         -- shoulder to the middle of the mitten: raised, it clears the head
local HIP = { .105, .24, 0 }

local function scaled(p) return { p[1] * SCALE, p[2] * SCALE, p[3] * SCALE } end

local function along(from, angle, length)
  local a = math.rad(angle)
  return { from[1] + math.cos(a) * length, from[2] + math.sin(a) * length, from[3] }
end

-- The shared skeleton, in metres.
function cast.skeleton()
  local mirror = function(p) return { -p[1], p[2], p[3] } end
  local hand = along(SHOULDER, ARM_ANGLE, ARM_LENGTH)
  return {
    { name = "root", pivot = { 0, 0, 0 } },
    { name = "body", parent = "root", pivot = scaled { 0, .3, 0 }, tail = scaled { 0, .6, 0 } },
    { name = "head", parent = "body", pivot = scaled { 0, .66, 0 }, tail = scaled(cast.head) },
    { name = "armR", parent = "body", pivot = scaled(SHOULDER), tail = scaled(hand) },
    { name = "armL", parent = "body", pivot = scaled(mirror(SHOULDER)), tail = scaled(mirror(hand)) },
    { name = "legR", parent = "body", pivot = scaled(HIP), tail = scaled { HIP[1], 0, 0 } },
    { name = "legL", parent = "body", pivot = scaled(mirror(HIP)), tail = scaled { -HIP[1], 0, 0 } },
  }
end

-- Two soft ellipsoids, chest over belly. No neck: the head sits on the chest.
function cast.torso(wide)
  local w = wide or 1
  return S.union(.1, {
    S.ellipsoid(.235 * w, .2, .205 * w):at(0, .355, 0),
    S.ellipsoid(.175 * w, .16, .155 * w):at(0, .53, 0),
  })
end

-- A head: a big ellipsoid with fuller cheeks set lower, in head coordinates.
function cast.skull(w, h)
  w, h = w or 1, h or 1
  return S.union(.08, { S.ellipsoid(.35 * w, .33 * h, .32), S.ellipsoid(.375 * w, .23 * h, .30):at(0, -.09, .025) })
end

-- A child's head with small ears and a button nose.
function cast.kidHead()
  return S.union(.02, {
    cast.skull(),
    S.ellipsoid(.05, .065, .04):at(.37, -.06, 0):mirror(),
    S.ellipsoid(.03, .023, .03):at(0, -.078, .318),
  })
end

-- A point on the head's surface by azimuth and elevation (degrees), with a radius: for hair worms.
function cast.onHead(azimuth, elevation, radius, out)
  local k = out or 1
  local a, e = math.rad(azimuth), math.rad(elevation)
  return { .355 * k * math.sin(a) * math.cos(e), .335 * k * math.sin(e), .325 * k * math.cos(a) * math.cos(e), radius }
end

-- The hair cap: a shell over the back and top of the skull, open at the face.
function cast.scalp()
  return S.ellipsoid(.39, .36, .365):at(0, .035, -.03)
    :cut(S.union(.05, { S.ellipsoid(.35, .33, .4):at(0, -.1, .25), S.ellipsoid(.5, .2, .2):at(0, -.2, .06) }), .04)
end

-- A mitten arm along +x from the shoulder: sleeve, arm and a hand with a thumb towards the front.
local function arm(side, sleeve, hand, handMaterial)
  local bone = side > 0 and "armR" or "armL"
  local place = { SHOULDER[1], SHOULDER[2], SHOULDER[3], rz = ARM_ANGLE }
  local L = ARM_LENGTH
  return kit.bind(bone, {
    kit.clay {
      shape = S.capsule({ -.02, 0, 0 }, { .2, 0, 0 }, .068, .066):clip(S.half({ 1, 0, 0 }, .19), .02),
      color = sleeve, cells = 32, place = place, joint = .05,
    },
    kit.clay {
      shape = S.union(.025, {
        S.capsule({ .04, 0, 0 }, { L - .05, 0, 0 }, .046, .05),
        S.ellipsoid(.072, .062, .06):at(L, 0, 0),
        S.capsule({ L - .02, .012, .02 }, { L - .005, .04, .062 }, .026),
      }),
      color = hand, cells = 40, place = place, material = handMaterial,
    },
  })
end

local function leg(side, trousers, shoe)
  return kit.bind(side > 0 and "legR" or "legL", {
    kit.clay { shape = S.capsule({ HIP[1], .25, 0 }, { HIP[1], .1, 0 }, .082, .068), color = trousers, cells = 24, error = .001 },
    kit.clay {
      shape = S.ellipsoid(.083, .072, .12):at(HIP[1] + .003, .045, .035):clip(S.half({ 0, -1, 0 }, 0), .02),
      color = shoe, cells = 32, gloss = .4,
    },
  })
end

-- Arms and legs for both sides; `handMaterial` gives the hands a material of their own (a chef's skin
-- colour is a texture on it).
function cast.limbs(t)
  return kit.both(function(side)
    return { arm(side, t.sleeve, t.hand, t.handMaterial), leg(side, t.trousers, t.shoe) }
  end)
end

-- The face on a head shape: eyes, mouth and blush. Options as in kit.face.
function cast.face(onto, t)
  t = t or {}
  return {
    face.eyes { onto = onto, x = t.eyeX, y = t.eyeY, size = t.eyeSize, iris = t.iris, lashes = t.lashes, brow = t.brow },
    face.mouth { onto = onto, y = t.mouthY, width = t.mouthWidth, height = t.mouthHeight },
    face.blush { onto = onto, x = t.blushX, y = t.blushY, color = t.blush, skin = t.skin },
  }
end

-- A member of the cast in a yukata: the look `t` (as cast.character takes it, with its torso's `wide`)
-- with its clothes swapped for a cotton robe over the torso, crossed at the front under a collar, an obi
-- round the waist, the robe's colour down the sleeves and legs and dark sandals; what else the body wears
-- (a tail, a scarf) stays. `dress` gives `robe`, `obi`, `collar` and `sandal` colours and, optionally, a
-- `pattern` colour for a scatter of flowers on the robe. `t` is left as it is.
function cast.yukata(t, dress)
  local out = {}
  for k, v in pairs(t) do out[k] = v end
  -- A little fuller and longer than the torso, so the clothes under it stay inside.
  local w = (t.wide or 1.1) * 1.05
  local robe = S.union(.1, {
    S.ellipsoid(.235 * w, .215, .205 * w):at(0, .345, 0),
    S.ellipsoid(.175 * w, .168, .155 * w):at(0, .535, 0),
  })
  local front = S.half({ 0, 0, -1 }, 0)
  local paints = {
    { S.union(0, { S.box(.02, .2, 1):place { -.05, .56, 0, rz = 32 }, S.box(.02, .2, 1):place { .05, .56, 0, rz = -32 } })
        :clip(front), dress.collar },
    { S.box(1, .05, 1):at(0, .405, 0), dress.obi },
  }
  if dress.pattern then
    -- A scatter of flowers round and up the robe, each five petals round a heart of the obi's colour. A
    -- petal is a rod from the robe's axis out through its surface, so it paints a round spot of its own
    -- size wherever the robe's surface lies: the flowers read from across the room.
    local petals, hearts = {}, {}
    for i = 0, 13 do
      local a, y = i * 2.4, .23 + (i % 7) * .058
      local out, side = { math.sin(a), 0, math.cos(a) }, { math.cos(a), 0, -math.sin(a) }
      local function rod(off, r)
        local from = { side[1] * off[1], y + off[2], side[3] * off[1] }
        return S.capsule(from, { from[1] + out[1], from[2], from[3] + out[3] }, r)
      end
      for j = 0, 4 do
        local b = j * 2 * math.pi / 5
        petals[#petals + 1] = rod({ math.cos(b) * .03, math.sin(b) * .03 }, .025)
      end
      hearts[#hearts + 1] = rod({ 0, 0 }, .017)
    end
    table.insert(paints, 1, { S.union(0, petals), dress.pattern })
    table.insert(paints, 2, { S.union(0, hearts), dress.obi })
  end
  local body = { kit.clay { shape = robe, color = dress.robe, paints = paints } }
  for i = 2, #t.body do body[#body + 1] = t.body[i] end
  out.body = body
  local limbs = {}
  for k, v in pairs(t.limbs) do limbs[k] = v end
  limbs.sleeve, limbs.trousers, limbs.shoe = dress.robe, dress.robe, dress.sandal
  out.limbs = limbs
  return out
end

-- character{body = parts, head = parts, headShape = shape, face = {...}, limbs = {...}}
-- body parts are in drawn units on the body bone; head parts are around the head's centre.
function cast.character(t)
  local head = kit.place(cast.head, { t.head, cast.face(t.headShape, t.face) })
  local parts = {
    kit.bind("body", t.body),
    kit.bind("head", head),
    cast.limbs(t.limbs),
  }
  return kit.model {
    kit.place({ s = SCALE }, parts),
    skeleton = cast.skeleton(),
    ao = { radius = .2 * SCALE },
    -- Characters are seen across a room: 4,000 to 6,500 triangles there (t.quality = 1 for close-ups).
    quality = t.quality or cast.roomQuality,
    far = cast.far,
  }
end

return cast
