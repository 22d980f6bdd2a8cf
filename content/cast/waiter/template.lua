-- The waiter's templates: the waiter himself (body on the cast's skeleton under "Model", the head its
-- own renderer, the order book and the tray riding on the body bone, the costume-change sparkles) and
-- one costume template a star level, whose meshes the waiter merges onto his body.
local T = require "kit.template"
local fx = require "kit.fx"
local rig = require "kit.rig"
local C = T.C

local templates = {}
local levels = { "零星", "一星", "二星", "三星", "四星", "五星" }
templates.levels = levels

local function skeleton(extras) return rig.skeleton(extras) end

-- Where dishes sit on the tray for one to four dishes, in tray units: a dish's place, its drink's place
-- and the size both are carried at. A single dish rides at the size it is served at, so it reads from
-- across the room; more dishes are carried smaller so that they all fit on the tray.
local layouts = {
  One = { s = 1, { -.045, .035, .12, -.1 } },
  Two = { s = .75, { -.11, .03, -.07, -.12 }, { .11, .03, .15, -.12 } },
  Three = { s = .6, { -.094, .055, -.04, .011 }, { .094, .055, .149, .011 }, { 0, -.094, .055, -.138 } },
  Four = { s = .55, { -.088, .088, -.033, .044 }, { .088, .088, .143, .044 }, { -.088, -.088, -.033, -.132 },
           { .088, -.088, .143, -.132 } },
}
local order = { "One", "Two", "Three", "Four" }

-- `t` may give the restaurant type (`type`, "西式" when absent) and the head's and the first costume's
-- meshes (`head`, `costume`).
function templates.waiter(name, controller, animator, t)
  t = t or {}
  local tray = "Model/root/body/Tray/Slots/"
  local slots, refs = {}, {}
  for _, n in ipairs(order) do
    local food, drink = {}, {}
    local size = layouts[n].s
    for i, p in ipairs(layouts[n]) do
      slots[#slots + 1] = T.object { n .. "Food" .. i, at = { p[1], .017, p[2] }, scale = size }
      slots[#slots + 1] = T.object { n .. "Drink" .. i, at = { p[3], .017, p[4] }, scale = size }
      food[#food + 1] = tray .. n .. "Food" .. i
      drink[#drink + 1] = tray .. n .. "Drink" .. i
    end
    refs["FoodPointInPlates_" .. n] = food
    refs["DrinkPointInPlates_" .. n] = drink
  end
  local bones, bonePaths = skeleton {
    body = {
      T.object { "Book", at = { -.07, .14, .24 }, rot = { -35, 10, 0 }, active = false,
        C.Animator { controller = "cast/waiter/props" },
        T.object { "Piece", C.MeshRenderer { mesh = "cast/waiter/book" } } },
      T.object { "Tray", at = { .03, .14, .3 }, active = false,
        C.Animator { controller = "cast/waiter/props" },
        T.object { "Piece", C.MeshRenderer { mesh = "cast/waiter/tray" } },
        T.object { "Slots", slots } },
    },
  }
  local control = {
    resType = t.type or "西式", CurrentAnimator = "", PlateAnimator = "Model/root/body/Tray", BookAnimator = "Model/root/body/Book",
    NewBody = "Model", ChangeEffect = "ChangeEffect",
    -- By a table he turns to the dining room's camera (which looks in from the front right) as much as
    -- to the table, so he is seen from the front as he writes and serves.
    StanceYaw = -150,
  }
  for k, v in pairs(refs) do control[k] = v end
  return T.object { name,
    C.OrderWaiterControl(control),
    C[animator] { CharacterAnimator = "Model" },
    T.object { "Model",
      C.Animator { controller = controller },
      C.SkinnedMeshRenderer { mesh = t.costume or "cast/waiter/costume0", bones = bonePaths },
      bones,
      T.object { "Head", C.SkinnedMeshRenderer { mesh = t.head or "cast/waiter/head", bones = bonePaths } },
    },
    fx.sparkles { name = "ChangeEffect", at = { 0, .6, 0 }, active = false, rate = 40, radius = .5 },
  }
end

-- The costume of star level `i` (0 to 5); its meshes are `prefix` .. i ("cast/waiter/costume" when absent).
function templates.costume(name, i, prefix)
  return T.object { name,
    C.WaiterCloth { ClothRoot = "Root", ClothRenderer = { "Root/Outfit" } },
    T.object { "Root", T.object { "Outfit", C.SkinnedMeshRenderer { mesh = (prefix or "cast/waiter/costume") .. i } } },
  }
end

return templates
