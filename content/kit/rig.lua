-- A character's skeleton as template objects under "Model", with extra children per bone, and the bone
-- paths in the mesh's order (what a SkinnedMeshRenderer's bones list takes).
--
--   local bones, paths = rig.skeleton { armR = { T.object { "Hose", ... } } }
local T = require "kit.template"
local cast = require "kit.cast"

local rig = {}

function rig.skeleton(extras, prefix)
  extras, prefix = extras or {}, prefix or "Model"
  local bones, byName, paths = cast.skeleton(), {}, {}
  for _, b in ipairs(bones) do byName[b.name] = b end
  local function path(b)
    local p, parent = b.name, byName[b.parent or ""]
    while parent do
      p = parent.name .. "/" .. p
      parent = byName[parent.parent or ""]
    end
    return p
  end
  local function object(b)
    local parent = byName[b.parent or ""]
    local at = parent and { b.pivot[1] - parent.pivot[1], b.pivot[2] - parent.pivot[2], b.pivot[3] - parent.pivot[3] }
      or b.pivot
    local children = {}
    for _, c in ipairs(bones) do
      if c.parent == b.name then children[#children + 1] = object(c) end
    end
    for _, e in ipairs(extras[b.name] or {}) do children[#children + 1] = e end
    return T.object { b.name, at = at, children }
  end
  for _, b in ipairs(bones) do paths[#paths + 1] = prefix .. "/" .. path(b) end
  return object(bones[1]), paths
end

-- The right hand, from the arm's pivot (the arm hangs 48 degrees down, 0.46 drawn units long).
rig.rightHand = { .269, -.298, .02 }

return rig
