-- An assistant's template: a friend from the cast on the shared skeleton under "Model", in a chef's hat,
-- its tool in the right hand (with a state machine of its own) and the point in front of the chest
-- where it holds the finished dish.
local T = require "kit.template"
local rig = require "kit.rig"
local C = T.C

-- The skeleton as objects, with extra children per bone, and the bone paths in the mesh's order.
local function skeleton(extras) return rig.skeleton(extras) end

-- The right hand, from the arm's pivot.
local HAND = rig.rightHand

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
