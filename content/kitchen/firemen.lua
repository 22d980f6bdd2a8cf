-- The firemen who come when the whole kitchen burns: two of them spray the row from the front while
-- their own camera films them; the flames along the worktop go out, smoke clears and the room sparkles.
-- The object waits inactive inside the kitchen module; the kitchen fire shows it.
local T, fx = require "kit.template", require "kit.fx"
local rig = require "kit.rig"
local C = T.C

local function fireman(name, at, ry)
  local prefix = "FireMen/" .. name .. "/Model"
  local hose = T.object { "Hose", at = rig.rightHand, rot = { -40, 0, 0 },
    C.MeshRenderer { mesh = "做菜/着火/hose" },
    fx.foam { name = "Spray", at = { 0, 0, .16 }, rot = { 90, 0, 0 }, speed = { 1.6, 2.2 }, gravity = { 0, -2, 0 }, rate = 60 } }
  local bones, paths = rig.skeleton({ armR = { hose } }, prefix)
  return T.object { name, at = at, rot = { 0, ry, 0 },
    T.object { "Model",
      C.Animator { controller = "做菜/着火/fireman" },
      C.SkinnedMeshRenderer { mesh = "做菜/着火/fireman", bones = paths },
      bones,
    },
  }, prefix .. "/" .. "root/body/armR/Hose"
end

local one, hose1 = fireman("One", { -2.1, -.9, 1.1 }, 200)
local two, hose2 = fireman("Two", { -.3, -.9, 1.25 }, 160)

local flames, flameAnims = {}, {}
for i, x in ipairs { -2.4, -1.6, -.8, 0 } do
  local name = "Flame" .. i
  flames[i] = T.object { name, at = { x, .02, -.3 },
    C.Animator { controller = "做菜/着火/flame" },
    T.object { "Flames", fx.flame { radius = .22, rate = 110, size = { .18, .26 }, lifetime = { .5, .8 }, maxParticles = 150 },
               fx.flame { name = "Core", radius = .1, rate = 60, size = { .1, .14 }, startColor = fx.rgba(0xfff4b0) },
               fx.embers { at = { 0, .1, 0 } } } }
  flameAnims[i] = "FireMen/Flames/" .. name
end

local smokes, smokePaths = {}, {}
for i, x in ipairs { -2.0, -.6 } do
  smokes[i] = fx.smoke { name = "Smoke" .. i, at = { x, .3, 0 }, radius = .5, rate = 14, size = { .2, .3 },
                         startColor = { .95, .95, .98, .7 }, endColor = { 1, 1, 1, 0 } }
  smokePaths[i] = "FireMen/Smoke/Smoke" .. i
end

return T.object { "FireMen", active = false,
  C.FireManControl {
    Anims = { "FireMen/One/Model", "FireMen/Two/Model" }, FireEffectAnimList = flameAnims,
    FireExtinguisherSmokeList = smokePaths, ToolAnimObjList = { hose1, hose2 },
    EnterAtmosphere = "FireMen/Enter", PutOffAtmosphere = "FireMen/PutOff",
  },
  C.ObjectPosition { _list = { { _desc = "西式" }, { _desc = "日式" } } },
  T.object { "Camera", at = { -1.2, 1.5, 4.6 }, rot = { 23, 180, 0 },
    C.Camera { fieldOfView = 32, nearClip = .3, farClip = 30, background = { 1, .9, .8, 1 }, depth = 1 } },
  one, two,
  T.object { "Flames", flames },
  T.object { "Smoke", smokes },
  T.object { "Enter", fx.smoke { at = { -1.2, .9, -.2 }, radius = 1.2, rate = 12, size = { .3, .45 },
                                 startColor = fx.rgba(0x4a4048, .5), endColor = fx.rgba(0x8a8088, 0) } },
  T.object { "PutOff", active = false, fx.sparkles { at = { -1.2, .4, .2 }, radius = 1.4, rate = 30 } },
}
