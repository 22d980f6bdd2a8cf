-- The five computer chefs of the cook challenge, one a level: each a character of its own in chef's
-- whites and a tall hat, with a neckerchief of its colour, a pan it cooks with at its cart, a serving
-- cart for the dish show and a blob shadow. The gentle first one is a bear; the last, a fox with a gold
-- star on its hat.
local kit = require "kit"
local T = require "kit.template"
local rig = require "kit.rig"
local C = T.C
local S, cast = kit.shape, kit.cast

local rival = {}

-- Per level: the fur, the muzzle, the neckerchief, the eyes, and what makes the head its own.
local looks = {
  { name = "bear", fur = 0xb8743e, muzzle = 0xffe2b8, scarf = "red", iris = 0x6a3a22,
    head = function()
      local ear = S.sphere(.1):at(.27, .25, -.03):mirror()
      return S.union(.05, { cast.skull(1.04, .98), ear, S.ellipsoid(.15, .105, .1):at(0, -.11, .27) })
    end,
    paints = function(muzzle) return { { S.ellipsoid(.16, .12, .12):at(0, -.11, .28), muzzle } } end,
    nose = { radii = { .05, .035, .03 }, color = 0x3a2226, place = { 0, -.06, .37 } } },
  { name = "cat", fur = 0x8a8f9e, muzzle = 0xfff3e0, scarf = "blue", iris = 0xffc83a,
    head = function()
      local ear = S.capsule({ 0, 0, 0 }, { 0, .17, 0 }, .125, .03):place { .24, .18, 0, rz = -34, s = { 1, 1, .6 } }
      return S.union(.04, { cast.skull(1.08, .95), ear:mirror() })
    end,
    paints = function(muzzle) return { { S.ellipsoid(.17, .125, .3):at(0, -.17, .25), muzzle } } end,
    nose = { radii = { .033, .022, .02 }, color = 0xf0657e, place = { 0, -.07, .325 } } },
  { name = "pig", fur = 0xffaab4, muzzle = 0xff8f9e, scarf = "green", iris = 0x3a2226,
    head = function()
      local ear = S.ellipsoid(.1, .12, .04):place { .25, .2, .02, rz = -40, rx = 20 }
      return S.union(.05, { cast.skull(1.06, .96), ear:mirror(), S.capsule({ 0, -.08, .26 }, { 0, -.08, .34 }, .1, .02) })
    end,
    paints = function(muzzle) return { { S.capsule({ 0, -.08, .3 }, { 0, -.08, .4 }, .105, .02), muzzle } } end,
    nose = { radii = { .02, .028, .01 }, color = 0xc0506a, place = { .04, -.08, .445 }, mirror = true } },
  { name = "bunny", fur = 0xf4eee8, muzzle = 0xffffff, scarf = "yellow", iris = 0x4a9be8,
    head = function()
      local ear = S.capsule({ 0, 0, 0 }, { 0, .3, 0 }, .07, .04):place { .13, .28, -.04, rz = -18, s = { 1, 1, .55 } }
      return S.union(.04, { cast.skull(1.02, .98), ear:mirror() })
    end,
    paints = function(muzzle) return { { S.ellipsoid(.15, .11, .2):at(0, -.13, .25), muzzle },
                                       { S.capsule({ .15, .3, .0 }, { .2, .52, -.02 }, .035, .02):mirror(), "pink" } } end,
    nose = { radii = { .03, .02, .02 }, color = 0xff8f9e, place = { 0, -.06, .33 } } },
  { name = "fox", fur = 0xe8702c, muzzle = 0xfffaf2, scarf = "teal", iris = 0x2fb9b0, star = true,
    head = function()
      local ear = S.capsule({ 0, 0, 0 }, { 0, .2, 0 }, .13, .02):place { .22, .2, -.02, rz = -24, s = { 1, 1, .5 } }
      return S.union(.045, { cast.skull(1.05, .94), ear:mirror(), S.ellipsoid(.12, .09, .16):at(0, -.13, .26) })
    end,
    paints = function(muzzle) return { { S.union(.05, { S.ellipsoid(.16, .12, .2):at(0, -.15, .28),
                                                        S.ellipsoid(.2, .1, .2):at(.18, -.18, .15):mirror() }), muzzle } } end,
    nose = { radii = { .034, .024, .022 }, color = 0x3a2226, place = { 0, -.1, .42 } } },
}
rival.looks = looks

-- The chef's hat: a band round the head and a puff on top, in the head's space.
local function toque(star)
  local puff = S.union(.06, {
    S.capsule({ 0, .3, -.02 }, { 0, .46, -.02 }, .2, .01),
    S.sphere(.16):at(.1, .56, -.02), S.sphere(.16):at(-.1, .56, -.02), S.sphere(.15):at(0, .6, .08),
    S.sphere(.15):at(0, .6, -.12),
  })
  local parts = { kit.clay { shape = puff, color = "white", cells = 40 } }
  if star then
    parts[#parts + 1] = kit.ball { radii = { .05, .05, .015 }, color = "yellow", gloss = .9, place = { 0, .4, .2 } }
  end
  return parts
end

function rival.model(level)
  local l = looks[level]
  local head = l.head()
  local torso = cast.torso(1.1)
  local buttons = kit.many(0, 3, function(i) return S.sphere(.018):at(.05, .3 + i * .07, 1):mirror() end)
  local headParts = {
    kit.clay { shape = head, color = l.fur, cells = 80, error = .0012, paints = l.paints(l.muzzle) },
    l.nose.mirror and kit.both(function(side)
      local p = l.nose.place
      return kit.ball { radii = l.nose.radii, color = l.nose.color, gloss = .6, place = { p[1] * side, p[2], p[3] } }
    end) or kit.ball { radii = l.nose.radii, color = l.nose.color, gloss = .6, place = l.nose.place },
    toque(l.star),
  }
  return cast.character {
    body = {
      kit.clay { shape = torso, color = "white",
                 paints = { { S.half({ 0, 1, 0 }, .29), 0x4a4a58 }, { S.box(1, .035, 1):at(0, .5, 0), l.scarf },
                            { buttons, l.scarf } } },
    },
    headShape = head,
    head = headParts,
    face = { skin = l.fur, eyeX = .16, iris = l.iris, mouthWidth = .06, mouthY = -.14, blushX = .25 },
    limbs = { sleeve = "white", hand = l.fur, trousers = 0x4a4a58, shoe = 0x3a2226 },
  }
end

-- The template: the body with its state machine, the pan in the right hand, the serving cart and the
-- shadow, with the AI's own snapshots: where it cooks at its cart and where it holds its dish up.
function rival.template(level)
  local L, P = require "challenge.layout", require "restaurant.poses"
  local bones, bonePaths = rig.skeleton({
    armR = { T.object { "Pan", at = rig.rightHand, active = false, C.Animator { controller = "副本/厨师挑战/pan" },
      T.object { "Piece", rot = { -70, 0, 0 }, C.MeshRenderer { mesh = "副本/厨师挑战/pan" } } } },
    body = { T.object { "HoldDish", at = { 0, .1, .32 } } },
  }, "Body/Model")
  -- The body stands half a metre to the side of the AI's own place, so at the stage's marks it stands
  -- beside the chef, not in it.
  local B = "Body/"
  return T.object { "AI" .. level,
    C.ChallengeAI { AIAnim = B .. "Model", CookerAnim = B .. "Model/root/body/armR/Pan", CartAnim = B .. "Cart", Index = level,
                    DishParent = B .. "Cart/Dishes", HoldDishPoint = B .. "Model/root/body/HoldDish", Shadow = "" },
    -- Behind its cart, facing the audience, while it cooks; in front of it with its dish.
    C.ObjectPosition { _list = { P.pose("做菜", { L.aiCook[1] - L.bodyOffset, 0, L.aiCook[3] }, { 0, 0 }),
                                 P.pose("手捧菜", { L.aiHold[1] - L.bodyOffset, 0, L.aiHold[3] }, { 0, -15 }) } },
    C.AIShadow { Target = B .. "Model/root", Shadow = B .. "Shadow" },
    T.object { "Body", at = { L.bodyOffset, 0, 0 },
      T.object { "Model",
        C.Animator { controller = "副本/厨师挑战/controller" },
        C.SkinnedMeshRenderer { mesh = "副本/厨师挑战/ai" .. level, bones = bonePaths },
        bones,
      },
      T.object { "Shadow", at = { 0, .005, 0 }, C.MeshRenderer { mesh = "副本/厨师挑战/shadow", castShadows = false } },
      -- The cart stands out to the side away from the chef, so in the dish show it covers no part of it.
      T.object { "Cart", active = false, at = { -.3, 0, .6 }, C.Animator { controller = "副本/厨师挑战/cart" },
        C.MeshRenderer { mesh = "副本/厨师挑战/cart" },
        T.object { "Dishes", at = { 0, .62, 0 },
          T.object { "Slot1" }, T.object { "Slot2", at = { -.3, 0, 0 } }, T.object { "Slot3", at = { .3, 0, 0 } } } },
    },
  }
end

return rival
