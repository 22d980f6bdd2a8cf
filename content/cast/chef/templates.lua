-- The chef's templates: the finished chef of each sex, the part templates the look is built from, and
-- the photo rig. The finished chef stands on the cast's skeleton under "Model" (moved by the chef's
-- small per-scene offsets); the head bone is the parent of every part; the props the actions show
-- (extinguisher, dish cart, medal) and the effects wait hidden.
local T = require "kit.template"
local fx = require "kit.fx"
local cast = require "kit.cast"
local look = require "cast.chef.look"
local C = T.C

local templates = {}

-- The skeleton as objects, and the paths of its bones in the meshes' order.
local function skeleton()
  local bones, byName, paths = cast.skeleton(), {}, {}
  for _, b in ipairs(bones) do byName[b.name] = b end
  local function path(b)
    local p = b.name
    local parent = byName[b.parent or ""]
    while parent do
      p = parent.name .. "/" .. p
      parent = byName[parent.parent or ""]
    end
    return p
  end
  local function object(b)
    local parent = byName[b.parent or ""]
    local at = parent and { b.pivot[1] - parent.pivot[1], b.pivot[2] - parent.pivot[2], b.pivot[3] - parent.pivot[3] } or b.pivot
    local children = {}
    for _, c in ipairs(bones) do
      if c.parent == b.name then children[#children + 1] = object(c) end
    end
    if b.name == "head" then
      children[#children + 1] = T.object { "Eyes", C.SkinnedMeshRenderer { mesh = "MESH/eye01" } }
      children[#children + 1] = T.object { "Blush", C.SkinnedMeshRenderer { mesh = "MESH/blush" } }
    end
    if b.name == "body" then
      children[#children + 1] = T.object { "HoldDish", at = { 0, .1, .32 } }
      children[#children + 1] = T.object { "Material", at = { 0, .05, .3 } }
    end
    return T.object { b.name, at = at, children }
  end
  for _, b in ipairs(bones) do paths[#paths + 1] = "Model/" .. path(b) end
  return object(bones[1]), paths
end

-- Replaces the MESH placeholder by the sex's mesh folder all through an object tree.
local function meshes(o, folder)
  for _, c in ipairs(o.components or {}) do
    if type(c.fields.mesh) == "string" then c.fields.mesh = c.fields.mesh:gsub("^MESH", folder) end
  end
  for _, child in ipairs(o.children or {}) do meshes(child, folder) end
  return o
end

function templates.chef(sex)
  local cn, folder = look.sexes[sex], "cast/chef/" .. sex
  local bones, bonePaths = skeleton()
  local function skinned(name, mesh)
    return T.object { name, C.SkinnedMeshRenderer { mesh = mesh, bones = bonePaths } }
  end
  local head = "Model/root/body/head"
  local medalDisc = T.object { "Disc", C.MeshRenderer { mesh = "cast/chef/medal" } }
  return meshes(T.object { cn,
    C.CharacterControl {
      Sex = cn, EyeRender = head .. "/Eyes", MouthRender = "Model/Mouth", BlusherRender = head .. "/Blush",
      HeadRender = "Model/Head", HeadParent = head, OriginalBody = "Model/Body", NewBody = "Model",
      CurrentNavMeshAgent = "", CharacterAnimator = "", ToolAnimator = "Props/Tool", MedalAnimator = "Props/Medal",
      CartAnimator = "Props/Cart", Medal = "Props/Medal", ShowMedalEffect = "Effects/MedalSparkles",
      SleepEffect = "Effects/Sleep", UpHatEffect = "Effects/HatUp", DownHatEffect = "Effects/HatDown",
      DishParent = "Props/Cart/Dishes", HoldDishPoint = "Model/root/body/HoldDish", MaterialPoint = "Model/root/body/Material",
      FireExtinguisherEffect = "Props/Tool/Spray", Shadow = "",
    },
    C.CharacterAnimator { CurrentCharacterAnimator = "Model" },
    C.NavMeshAgent { enabled = false, speed = .9, acceleration = 6, angularSpeed = 400, radius = .2, height = 1.1 },
    C.AIShadow { Target = "", Shadow = "Shadow" },
    T.object { "Model",
      C.Animator { controller = "角色/动画/" .. cn },
      C.SkinnedMeshRenderer { mesh = "MESH/outfit01", bones = bonePaths },
      bones,
      skinned("Body", "MESH/body"), skinned("Head", "MESH/head"), skinned("Mouth", "MESH/mouth01"),
    },
    T.object { "Shadow" },
    T.object { "Props",
      T.object { "Tool", active = false, at = { .12, .55, .3 }, C.Animator {},
        fx.steam { name = "Spray", at = { 0, 0, .15 }, rate = 30 } },
      T.object { "Cart", active = false, at = { 0, 0, .6 }, C.Animator {},
        T.object { "Dishes", at = { 0, .55, 0 },
          T.object { "Slot1", at = { 0, 0, 0 } }, T.object { "Slot2", at = { -.3, 0, 0 } }, T.object { "Slot3", at = { .3, 0, 0 } } } },
      -- Caught, the medal rests in the arms before the chest, at the height of the hands.
      T.object { "Medal", active = false, at = { 0, .48, .34 }, scale = .02, C.Animator {},
        T.object { "Ribbon" }, T.object { "Back" }, medalDisc },
    },
    T.object { "Effects",
      fx.sparkles { name = "MedalSparkles", at = { 0, 1, .2 }, active = false },
      fx.steam { name = "Sleep", at = { .1, .5, 0 }, active = false, rate = 2 },
      fx.sparkles { name = "HatUp", at = { 0, 1.15, 0 }, active = false, rate = 20 },
      fx.smoke { name = "HatDown", at = { 0, 1.15, 0 }, active = false, rate = 6 },
    },
  }, folder)
end

-- ---- part templates, each with its part component on the root ----
local function mesh(sex, name) return "cast/chef/" .. sex .. "/" .. name end

function templates.eye(sex, i)
  local member = string.format("眼睛%02d", i)
  return T.object { member, C.SkinnedMeshRenderer { mesh = mesh(sex, string.format("eye%02d", i)) },
                    C.CharacterEye { EyeType = member, EyeRenderer = "" } }
end

function templates.mouth(sex, i)
  local member = string.format("嘴巴%02d", i)
  -- Seven bone slots on the part itself until the chef binds them to its own skeleton.
  local slots = {}
  for n = 1, #cast.skeleton() do slots[n] = "" end
  return T.object { member, C.SkinnedMeshRenderer { mesh = mesh(sex, string.format("mouth%02d", i)), bones = slots },
                    C.CharacterMouth { MouthType = member, MouthRenderer = "" } }
end

function templates.hair(sex, i)
  local member = string.format("发型%02d", i)
  return T.object { member, C.MeshRenderer { mesh = mesh(sex, string.format("hair%02d", i)) }, C.CharacterHair { HairType = member } }
end

-- A hat or an outfit by its number, or, given `model`, the part of another dress on that model (a
-- restaurant's cook's dress), named as the part it stands in for.
function templates.hat(sex, i, model)
  return T.object { string.format("帽子%02d", i), C.SkinnedMeshRenderer { mesh = model or mesh(sex, string.format("hat%02d", i)) },
                    C.CharacterHat { HatSkinMeshrender = "" } }
end

function templates.cloth(sex, i, model)
  local member = string.format("衣服%02d", i)
  return T.object { member,
    C.CharacterCloth { ClothType = member, ClothRoot = "Root", ClothRenderer = { "Root/Outfit" } },
    T.object { "Root", T.object { "Outfit", C.SkinnedMeshRenderer { mesh = model or mesh(sex, string.format("outfit%02d", i)) } } },
  }
end

return templates
