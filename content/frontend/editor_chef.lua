-- The chef editor's models: the chef of a sex standing on its own (cast.chef.actor) with the editor's
-- own model component, state machine and effects. `prefix` is the chef's path from the scene's root
-- ("Welcome/Chefs/Boy/Chef").
local T = require "kit.template"
local actor = require "cast.chef.actor"
local fx = require "kit.fx"
local C = T.C

local editor = {}

--- The chef of `sex` ("boy" or "girl") as the editor shows it, standing at its object's origin.
function editor.chef(sex, prefix, t)
  t = t or {}
  local o = actor.chef(sex, prefix, { controller = "frontend/editor_chef", dresser = "CustomizationCharacter", fields = {
    CharacterAnimator = prefix, HairEffect = prefix .. "/Effects/HairBurst", EyeEffect = prefix .. "/Effects/EyeSparkle",
    EndEffect = prefix .. "/Effects/EndConfetti",
  } })
  o.transform.rotation = t.rot or { 0, 0, 0 }
  o.components[#o.components + 1] = C.CustomizationCharacterAnimator { CharacterAnimator = prefix .. "/Model" }
  for _, child in ipairs(o.children) do
    if child.name == "Effects" then
      child.children[#child.children + 1] = fx.sparkles { name = "HairBurst", at = { 0, 1.1, .1 }, active = false, rate = 40 }
      child.children[#child.children + 1] = fx.sparkles { name = "EyeSparkle", at = { 0, .85, .25 }, active = false }
      child.children[#child.children + 1] = fx.confetti { name = "EndConfetti", at = { 0, 1.3, 0 }, active = false }
    end
  end
  return o
end

return editor
