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

-- Where dishes sit on the tray for one to four dishes (tray units; the slots are scaled down so that
-- four plates fit), and their drinks just behind.
local layouts = {
  One = { { 0, 0 } },
  Two = { { -.15, 0 }, { .15, 0 } },
  Three = { { -.17, .1 }, { .17, .1 }, { 0, -.17 } },
  Four = { { -.16, .16 }, { .16, .16 }, { -.16, -.16 }, { .16, -.16 } },
}
local order = { "One", "Two", "Three", "Four" }

function templates.waiter(name, controller, animator)
  local tray = "Model/root/body/Tray/Slots/"
  local slots, refs = {}, {}
  for _, n in ipairs(order) do
    local food, drink = {}, {}
    for i, p in ipairs(layouts[n]) do
      slots[#slots + 1] = T.object { n .. "Food" .. i, at = { p[1], .03, p[2] } }
      slots[#slots + 1] = T.object { n .. "Drink" .. i, at = { p[1] + .1, .03, p[2] - .08 } }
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
        T.object { "Slots", scale = .55, slots } },
    },
  }
  local control = {
    resType = "西式", CurrentAnimator = "", PlateAnimator = "Model/root/body/Tray", BookAnimator = "Model/root/body/Book",
    NewBody = "Model", ChangeEffect = "ChangeEffect",
  }
  for k, v in pairs(refs) do control[k] = v end
  return T.object { name,
    C.OrderWaiterControl(control),
    C[animator] { CharacterAnimator = "Model" },
    T.object { "Model",
      C.Animator { controller = controller },
      C.SkinnedMeshRenderer { mesh = "cast/waiter/costume0", bones = bonePaths },
      bones,
      T.object { "Head", C.SkinnedMeshRenderer { mesh = "cast/waiter/head", bones = bonePaths } },
    },
    fx.sparkles { name = "ChangeEffect", at = { 0, .6, 0 }, active = false, rate = 40, radius = .5 },
  }
end

-- The costume of star level `i` (0 to 5).
function templates.costume(name, i)
  return T.object { name,
    C.WaiterCloth { ClothRoot = "Root", ClothRenderer = { "Root/Outfit" } },
    T.object { "Root", T.object { "Outfit", C.SkinnedMeshRenderer { mesh = "cast/waiter/costume" .. i } } },
  }
end

return templates
