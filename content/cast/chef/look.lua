-- The player's chef, boy and girl, as exchangeable parts on the cast's skeleton: a bare body and head
-- whose skin is a texture (so one mesh takes five skin colours), nine eyes, nine mouths, nine hairdos,
-- two hats and five outfits. Parts that sit on the head are drawn around the head's pivot at the neck,
-- where the chef model puts them; the mouth and the outfits are skinned to the whole skeleton.
local kit = require "kit"
local S, cast, face = kit.shape, kit.cast, kit.face

local look = {}

local SCALE = cast.height / 1.26
local NECK = .66                 -- the head bone's pivot, drawn units
local LIFT = cast.head[2] - NECK -- from the pivot up to the head's centre

look.sexes = { girl = "女", boy = "男" }
look.skins = { 0xffd9b8, 0xf3bf98, 0xdca27a, 0xb57a52, 0x8a5a3c }

local function mat(sex, name) return "角色/材质/" .. look.sexes[sex] .. name end

-- Parts around the head's centre, moved to the neck pivot and scaled to metres.
local function onNeck(parts) return kit.place({ s = SCALE }, kit.place({ 0, LIFT, 0 }, parts)) end
-- Parts around the head's centre on the skeleton's head bone, in model space.
local function onHeadBone(parts) return kit.place({ s = SCALE }, kit.bind("head", kit.place(cast.head, parts))) end

-- Face layers need a solid part to size their model by: a small ball hidden inside the head, by default
-- at its centre. A part drawn on its own (the editor's cells, seen from the front) hides it right behind
-- the feature, where it frames the picture on the feature and never shows.
local ANCHOR_DEPTH = .2  -- in front of the head's centre, still well inside it
local function anchor(material, at)
  return kit.ball { radius = at and .02 or .03, color = "white", segments = 6, material = material, occludes = false,
                    place = at }
end

local function headShape(sex)
  if sex == "girl" then return cast.kidHead() end
  return S.union(.02, { cast.skull(1.02, .98), S.ellipsoid(.05, .065, .04):at(.375, -.06, 0):mirror(),
                        S.ellipsoid(.034, .026, .03):at(0, -.075, .318) })
end
look.headShape = headShape

-- ---- the body and the head ----

function look.body(sex)
  return kit.model {
    kit.place({ s = SCALE }, {
      kit.bind("body", kit.clay { shape = cast.torso(), color = "white", material = mat(sex, "-身体") }),
      cast.limbs { sleeve = "white", hand = "white", trousers = "white", shoe = "white", handMaterial = mat(sex, "-身体") },
    }),
    skeleton = cast.skeleton(), ao = { radius = .2 * SCALE }, far = cast.far,
  }
end

-- The skull takes the skin picture; the brows above the eyes take the eyes' own lash-and-brow picture.
function look.head(sex)
  local head = headShape(sex)
  local brows = kit.both(function()
    return kit.stroke { onto = head, path = kit.arc(.155, .085, .052, .03, 50, 130, 4), radius = sex == "boy" and .012 or .008,
                        color = "white", gloss = 0, material = mat(sex, "眼睫眉") }
  end)
  return kit.model {
    onHeadBone { kit.clay { shape = head, color = "white", cells = 72, error = .0011, material = mat(sex, "-头部") }, brows },
    skeleton = cast.skeleton(), ao = { radius = .2 * SCALE }, far = cast.far,
  }
end

-- ---- eyes: size, height, iris, lashes and lids ----
look.eyes = {
  { size = 1, iris = 0x9a5a32 },
  { size = 1.12, iris = 0x3f7fd0, lashes = true },
  { size = .9, iris = 0x2f9a52, y = -.005 },
  { size = 1.05, iris = 0x6a3a8a, lid = true },
  { size = .82, iris = 0x5a3020, y = -.02 },
  { size = 1.18, iris = 0xd08a20, lashes = true },
  { size = .95, iris = 0x2a9aa0, lid = true, lashes = true },
  { size = 1.08, iris = 0xc0405a },
  { size = .88, iris = 0x404a8a, lashes = true, y = .005 },
}
-- Where each pair of eyes puts the cheeks: the blush shapes "眼01" to "眼09".
local function cheekShift(i)
  local e = look.eyes[i]
  return (e.size - 1) * .05, (e.y or 0) - (e.size - 1) * .06
end

local browColors = { 0x6a3a22, 0x2a1a18, 0x9a5a2a, 0x3a2226, 0xb8743a, 0x5a2a1a, 0x7a4a2a, 0x2a2040, 0x8a3020 }
look.browColors = browColors

function look.eye(sex, i)
  local e = look.eyes[i]
  local head = headShape(sex)
  local parts = { face.eyes { onto = head, size = e.size, iris = e.iris, lashes = false, y = -.01 + (e.y or 0) } }
  -- Lashes (or, for a plain pair, a small corner line) carry the eyes' lash-and-brow picture.
  for _, side in ipairs { 1, -1 } do
    local x, y, k = side * .155, -.01 + (e.y or 0), e.size
    local path = e.lashes and { { x + side * .05 * k, y + .05 * k }, { x + side * .085 * k, y + .075 * k } }
                 or { { x + side * .058 * k, y + .035 * k }, { x + side * .07 * k, y + .045 * k } }
    parts[#parts + 1] = kit.stroke { onto = head, path = path, radius = .0065, color = "white", gloss = 0,
                                     material = mat(sex, "眼睫眉" .. string.format("%02d", i)),
                                     targets = { blink = { { path[1][1], y - .03 }, { path[2][1], y - .032 } },
                                                 joy = { { path[1][1], path[1][2] - .03 }, { path[2][1], path[2][2] - .03 } } } }
    if e.lid then
      -- A heavy upper lid in the skin's colour: sleepy, friendly eyes.
      local lid = kit.oval(x, y + .05 * k, .07 * k, .034 * k, 20)
      parts[#parts + 1] = kit.decal { onto = head, outline = lid, color = "white", layer = 7, gloss = 0,
                                      material = mat(sex, "-头部"),
                                      targets = { blink = kit.oval(x, y - .005, .07 * k, .03 * k, 20),
                                                  joy = kit.oval(x, y + .03 * k, .07 * k, .03 * k, 20) } }
    end
    parts[#parts + 1] = anchor(nil, { side * .155, -.01 + (e.y or 0), ANCHOR_DEPTH })
  end
  return kit.model { onNeck(parts), ao = false }
end

-- ---- mouths ----
look.mouths = {
  { width = .068, height = .075 },
  { width = .05, height = .05, y = -.13 },
  { width = .085, height = .06, teeth = true },
  { width = .06, height = .09, y = -.14 },
  { width = .075, height = .045, teeth = true, y = -.128 },
  { width = .045, height = .07, y = -.145 },
  { width = .09, height = .08, y = -.14, teeth = true },
  { width = .055, height = .04, y = -.125 },
  { width = .072, height = .066, lip = 0xd04a5a },
}

function look.mouth(sex, i)
  local m = look.mouths[i]
  local head = headShape(sex)
  local y = m.y or -.135
  -- Cheek skin under the smile comes first, so its material is the one that takes the skin picture.
  local parts = {
    kit.decal { onto = head, outline = kit.oval(0, y + .012, m.width * 1.25, .02, 16), color = "white", layer = 0,
                gloss = 0, material = mat(sex, "-头部"),
                targets = { joy = kit.oval(0, y + .016, m.width * 1.3, .02, 16), calm = kit.oval(0, y + .01, m.width * 1.1, .018, 16) } },
    face.mouth { onto = head, y = y, width = m.width, height = m.height },
  }
  if m.teeth then
    local top = kit.arc(0, y - .004, m.width * .7, -.016, 200, 340, 8)
    local calm = {}
    for j, p in ipairs(top) do calm[j] = { p[1] * .2, y + .002 } end
    parts[#parts + 1] = kit.decal { onto = head, outline = top, color = "white", layer = 3, emit = .3, gloss = .4,
                                    targets = { joy = top, calm = calm } }
  end
  if m.lip then
    local lip = kit.arc(0, y, m.width * 1.05, -.012, 20, 160, 10)
    parts[#parts + 1] = kit.stroke { onto = head, path = lip, radius = .007, color = m.lip, gloss = .5,
                                     targets = { joy = lip, calm = lip } }
  end
  parts[#parts + 1] = anchor(nil, { 0, y - m.height / 2, ANCHOR_DEPTH })
  return kit.model { onHeadBone(parts), skeleton = cast.skeleton(), ao = false }
end

-- The face the chef template carries under its parts: its blend shapes drive the parts'.
function look.blush(sex)
  local head = headShape(sex)
  local parts = {}
  for _, side in ipairs { 1, -1 } do
    local cx, cy = side * .245, -.115
    local targets = {}
    for i = 1, 9 do
      local dx, dy = cheekShift(i)
      targets[string.format("眼%02d", i)] = kit.oval(cx + side * dx, cy + dy, .066, .048, 20)
    end
    -- The blusher picture repeats once per cheek, centred on each.
    local k = 4 / .49
    parts[#parts + 1] = kit.decal { onto = head, outline = kit.oval(cx, cy, .066, .048, 20), color = "white", layer = 0,
                                    gloss = 0, emit = .25, material = mat(sex, "腮红"), targets = targets,
                                    uv = { u = { k, 0, 0, .5 - k * .245 }, v = { 0, k, 0, .5 + k * .115 } } }
  end
  parts[#parts + 1] = anchor(mat(sex, "腮红"))
  return kit.model { onNeck(parts), ao = false }
end

return look
