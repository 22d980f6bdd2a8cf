-- The chef editor's models: the finished chef of a sex with the editor's own model component and state
-- machine in place of the actor's. A scene's root is read as one template, so every reference inside
-- the chef is written from that root: `prefix` is the chef's path there ("Welcome/Chefs/Boy/Chef").
local T = require "kit.template"
local templates = require "cast.chef.templates"
local look = require "cast.chef.look"
local fx = require "kit.fx"
local C = T.C

local editor = {}

-- Components of the restaurant's chef actor that the editor's chef does without.
local dropped = { CharacterControl = true, CharacterAnimator = true, NavMeshAgent = true, AIShadow = true }

local function prefixRefs(o, prefix)
  for _, c in ipairs(o.components or {}) do
    if c.type == "SkinnedMeshRenderer" and c.fields.bones then
      -- The chef's renderers share one list of bone paths: each gets its own copy.
      local bones = {}
      for i, b in ipairs(c.fields.bones) do bones[i] = prefix .. "/" .. b end
      c.fields.bones = bones
    end
    if c.type == "Animator" and c.fields.controller and c.fields.controller:find("^角色/动画/") then
      c.fields.controller = "frontend/editor_chef"
    end
  end
  for _, child in ipairs(o.children or {}) do prefixRefs(child, prefix) end
end

--- The chef of `sex` ("boy" or "girl") as the editor shows it, standing at its object's origin.
function editor.chef(sex, prefix, t)
  t = t or {}
  local o = templates.chef(sex)
  local kept = {}
  for _, c in ipairs(o.components) do
    if not dropped[c.type] then kept[#kept + 1] = c end
  end
  o.components = kept
  prefixRefs(o, prefix)
  o.name = "Chef"
  o.transform.rotation = t.rot or { 0, 0, 0 }
  local head = prefix .. "/Model/root/body/head"
  o.components[#o.components + 1] = C.CustomizationCharacter {
    Sex = look.sexes[sex], EyeRender = head .. "/Eyes", MouthRender = prefix .. "/Model/Mouth",
    BlusherRender = head .. "/Blush", HeadRender = prefix .. "/Model/Head", HeadParent = head,
    OriginalBody = prefix .. "/Model/Body", NewBody = prefix .. "/Model",
    CharacterAnimator = prefix, HairEffect = prefix .. "/Effects/HairBurst", EyeEffect = prefix .. "/Effects/EyeSparkle",
    EndEffect = prefix .. "/Effects/EndConfetti",
  }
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
