-- The chef as an actor standing on its own in a scene (the chef editor, the interior's opening): the
-- finished chef of a sex without the restaurant actor's control, animator glue, navigation and shadow,
-- on a state machine of the scene's own, dressed in the saved look by a component of the scene's own.
-- A scene's root is read as one template, so every reference inside the chef is written from that root:
-- `prefix` is the chef's path there ("Welcome/Chefs/Boy/Chef").
local T = require "kit.template"
local templates = require "cast.chef.templates"
local look = require "cast.chef.look"
local C = T.C

local actor = {}

-- Components of the restaurant's chef actor that a chef standing on its own does without.
local dropped = { CharacterControl = true, CharacterAnimator = true, NavMeshAgent = true, AIShadow = true }

local function prefixRefs(o, prefix, controller)
  for _, c in ipairs(o.components or {}) do
    if c.type == "SkinnedMeshRenderer" and c.fields.bones then
      -- The chef's renderers share one list of bone paths: each gets its own copy.
      local bones = {}
      for i, b in ipairs(c.fields.bones) do bones[i] = prefix .. "/" .. b end
      c.fields.bones = bones
    end
    if c.type == "Animator" and c.fields.controller and c.fields.controller:find("^角色/动画/") then
      c.fields.controller = controller
    end
  end
  for _, child in ipairs(o.children or {}) do prefixRefs(child, prefix, controller) end
end

--- The chef of `sex` ("boy" or "girl") named "Chef", for the path `prefix`. `t.controller` is its state
--- machine; `t.dresser` names the component that puts the saved look on it, which gets the chef's parts
--- (eyes, mouth, blush, head, bodies) and `t.fields` besides.
function actor.chef(sex, prefix, t)
  local o = templates.chef(sex)
  local kept = {}
  for _, c in ipairs(o.components) do
    if not dropped[c.type] then kept[#kept + 1] = c end
  end
  o.components = kept
  prefixRefs(o, prefix, t.controller)
  o.name = "Chef"
  local head = prefix .. "/Model/root/body/head"
  local fields = {
    Sex = look.sexes[sex], EyeRender = head .. "/Eyes", MouthRender = prefix .. "/Model/Mouth",
    BlusherRender = head .. "/Blush", HeadRender = prefix .. "/Model/Head", HeadParent = head,
    OriginalBody = prefix .. "/Model/Body", NewBody = prefix .. "/Model",
  }
  for k, v in pairs(t.fields or {}) do fields[k] = v end
  o.components[#o.components + 1] = C[t.dresser](fields)
  return o
end

return actor
