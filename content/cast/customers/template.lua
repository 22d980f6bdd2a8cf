-- A customer's template: the body on the cast's skeleton under "Model" (whose animator also carries
-- the pay clips' coin operation), the utensils in the right hand, the mood effects over the head, and
-- the actor's components on the root. `coins` names the four coin groups of this customer's payment.
local T = require "kit.template"
local fx = require "kit.fx"
local rig = require "kit.rig"
local C = T.C

-- The skeleton as objects, with extra children per bone, and the bone paths in the mesh's order.
local function skeleton(extras) return rig.skeleton(extras) end

-- The right hand, from the arm's pivot (the arm hangs 48 degrees down, 0.46 drawn units long).
local HAND = rig.rightHand

local function utensil(name, mesh)
  return T.object { name, at = HAND, active = false,
    C.Animator { controller = "cast/customers/utensils" },
    T.object { "Piece", rot = { -70, 0, 0 }, C.MeshRenderer { mesh = mesh } },
  }
end

-- name: the customer's member name; mesh: its model; coins: the folder of its coin groups.
return function(name, mesh)
  local head = "Model/root/body/head"
  local bones, bonePaths = skeleton {
    armR = { utensil("Fork", "cast/customers/fork"), utensil("Chopsticks", "cast/customers/chopsticks"),
             T.object { "CoinPoint", at = HAND } },
    head = {
      fx.sparkles { name = "Happy", at = { 0, .62, .1 }, active = false, rate = 14 },
      fx.steam { name = "Sad", at = { .2, .6, .05 }, active = false, rate = 6, startColor = { .55, .7, 1, .6 } },
      fx.smoke { name = "Angry", at = { 0, .6, .15 }, active = false, rate = 10, startColor = fx.rgba(0xf0483e, .75),
                 endColor = fx.rgba(0xff9a8a, 0) },
      fx.smoke { name = "BackAngry", at = { 0, .6, -.15 }, active = false, rate = 10,
                 startColor = fx.rgba(0xf0483e, .75), endColor = fx.rgba(0xff9a8a, 0) },
    },
  }
  local coin = function(kind) return "金币/客人金币/" .. kind end
  return T.object { name,
    C.OrderCustomerControl {
      CustomerName = name, CurrentAnimator = "", CurrentNavMeshAgent = "",
      ForkAnimator = "Model/root/body/armR/Fork", ChopsticksAnimator = "Model/root/body/armR/Chopsticks",
      HeadMeshRender = "Model", HappyEffect = head .. "/Happy", SadEffect = head .. "/Sad",
      AngryEffect = head .. "/Angry", BackAngryEffect = head .. "/BackAngry", RunInFireEffect = "RunInFire",
      ShadowPoint = "Model/root", CustomerShadow = "Shadow",
    },
    C.CustomerAnimator { CharacterAnimator = "Model" },
    C.NavMeshAgent { enabled = false, speed = 1, acceleration = 6, angularSpeed = 480, radius = .2, height = 1.1 },
    T.object { "Model",
      C.Animator { controller = "cast/customers/controllers/" .. name },
      C.SkinnedMeshRenderer { mesh = mesh, bones = bonePaths },
      C.OrderCustomerPayControl {
        CustomerName = name, CoinTemplate_Happy = coin "开心", CoinTemplate_Normal = coin "正常",
        CoinTemplate_Unpalatable = coin "难吃", CoinTemplate_Angry = coin "生气",
        CoinInitPoint = "Model/root/body/armR/CoinPoint",
      },
      bones,
    },
    T.object { "Shadow" },
    fx.smoke { name = "RunInFire", at = { 0, .3, -.2 }, active = false, rate = 14 },
  }
end
