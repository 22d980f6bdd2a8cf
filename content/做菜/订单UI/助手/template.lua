-- An assistant's template: a friend from the cast on the shared skeleton under "Model", in a chef's hat,
-- its tool in the right hand (with a state machine of its own) and the point in front of the chest
-- where it holds the finished dish.
local T = require "kit.template"
local cast = require "kit.cast"
local C = T.C

-- The skeleton as objects, with extra children per bone, and the bone paths in the mesh's order.
local function skeleton(extras)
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
  for _, b in ipairs(bones) do paths[#paths + 1] = "Model/" .. path(b) end
  return object(bones[1]), paths
end

-- The right hand, from the arm's pivot.
local HAND = { .269, -.298, .02 }

-- name: the assistant's type; mesh: the friend's model; tool: the tool's model.
return function(name, mesh, tool)
  local bones, bonePaths = skeleton {
    head = { T.object { "Hat", at = { 0, .44, -.03 }, rot = { -10, 0, 0 }, C.MeshRenderer { mesh = "做菜/订单UI/助手/hat" } } },
    armR = { T.object { "Tool", at = HAND, C.Animator { controller = "做菜/订单UI/助手/tool" },
      T.object { "Piece", rot = { -60, 0, 0 }, C.MeshRenderer { mesh = tool } } } },
    body = { T.object { "DishPoint", at = { 0, .16, .32 }, scale = 1.6 } },
  }
  return T.template(T.object { name,
    C.AssitantAnimControl { Type = name, AssistantAnim = "Model", ToolAnim = "Model/root/body/armR/Tool",
                            DishParent = "Model/root/body/DishPoint" },
    T.object { "Model",
      C.Animator { controller = "做菜/订单UI/助手/controller" },
      C.SkinnedMeshRenderer { mesh = mesh, bones = bonePaths },
      bones,
    },
  })
end
