-- The mini-games' chef: the full chef's model and look with the mini-game chef's control (running and
-- turning, the catch-fruit basket with its four landing slots and the conveyor's knife, their reactions),
-- for a sex's template. Its state machine adds running, turning and the tools' work to the full chef's.
local T = require "kit.template"
local templates = require "cast.chef.templates"
local fx = require "kit.fx"
local C = T.C

-- The fields the look itself needs; the full chef's other fields (its agent, cart, medal) stay behind.
local kept = { Sex = true, EyeRender = true, MouthRender = true, BlusherRender = true, HeadRender = true,
               HeadParent = true, OriginalBody = true, NewBody = true }

return function(sex)
  local chef = templates.chef(sex)
  local components = {}
  for _, c in ipairs(chef.components) do
    if c.type == "CharacterControl" then
      local fields = {}
      for k, v in pairs(c.fields) do if kept[k] then fields[k] = v end end
      fields.CharacterAnima = "Model"
      fields.BasketAnima = "Tools/Basket"
      fields.KnifeAnima = "Tools/Knife"
      fields.BasketEffectPoint = "Tools/Basket/Catch"
      fields.BoomEffectPoint = "Tools/Basket/Boom"
      fields.ShakeEffect = "Tools/Dizzy"
      fields.Body = "Model"
      fields.BasketPoints = { "Tools/Basket/Slots/Slot1", "Tools/Basket/Slots/Slot2", "Tools/Basket/Slots/Slot3",
                              "Tools/Basket/Slots/Slot4" }
      components[#components + 1] = C.LittleGameCharacterControl(fields)
    elseif c.type ~= "NavMeshAgent" and c.type ~= "AIShadow" and c.type ~= "CharacterAnimator" then
      components[#components + 1] = c
    end
  end
  chef.components = components
  for _, child in ipairs(chef.children) do
    if child.name == "Model" then
      for _, c in ipairs(child.components) do
        if c.type == "Animator" then c.fields.controller = "minigame/chef/" .. (sex == "girl" and "女" or "男") end
      end
    end
  end
  chef.children[#chef.children + 1] = T.object { "Tools",
    T.object { "Basket", active = false, at = { 0, .26, .32 }, C.Animator { controller = "minigame/chef/basket" },
      T.object { "Model", scale = .5, C.MeshRenderer { mesh = "minigame/拔萝卜/basket" } },
      -- Four fruits lie in the basket at a time, the fifth taking the first one's place.
      T.object { "Slots", T.object { "Slot1", at = { -.1, .24, .07 } }, T.object { "Slot2", at = { .1, .24, .07 } },
        T.object { "Slot3", at = { -.08, .28, -.08 } }, T.object { "Slot4", at = { .09, .3, -.07 } } },
      T.object { "Catch", at = { 0, .35, 0 } }, T.object { "Boom", at = { 0, .35, 0 } } },
    T.object { "Knife", active = false, at = { .25, .55, .3 }, C.Animator { controller = "minigame/chef/knife_" .. sex },
      -- Larger than the kitchen's, so that it reads in the chef's hand from across the belt.
      T.object { "Model", scale = 2.2, C.MeshRenderer { mesh = "kitchen/knife" } } },
    fx.sparkles { name = "Dizzy", at = { 0, 1.2, 0 }, active = false, rate = 10 },
  }
  return T.template(chef)
end
