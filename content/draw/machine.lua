-- The capsule machine on a screen of its own, over whatever scene it is put in: the dark masks, the
-- machine on its stage among the widgets, the prize show with its ribbon, and the coin prizes' templates.
-- The mini-game lottery's module and the appliance lottery scene both build it here; each passes the
-- components of its root and the extra widgets it needs.
local T = require "kit.template"
local W = require "frontend.widgets"
local fx = require "kit.fx"
local P = require "draw.parts"
local C = T.C

local M = {}

-- Canvas units a metre of the machine's stage takes.
local stageScale = 290

local function capsule(name, looks, t)
  t = t or {}
  local tops = {}
  for i, colour in ipairs(P.capsuleColours) do
    tops[#tops + 1] = T.object { "Look" .. (i - 1), active = i == 1, C.MeshRenderer { mesh = "draw/capsule_top_" .. colour } }
  end
  return T.object { name, at = t.at, scale = t.scale,
    t.rect and W.rect({ .5, .5 }, { 0, 0 }, { .36, .36 }) or nil,
    t.rect and C.Image { color = { 1, 1, 1, 0 }, raycastTarget = true } or nil,
    t.components or {},
    T.object { "Shell",
      T.object { "Bottom", C.MeshRenderer { mesh = "draw/capsule_bottom" } },
      T.object { "Top", table.unpack(tops) } } }
end

--- The machine's object paths, for the components that name them (below the module's root).
M.paths = {
  machine = "Canvas/Stage/Machine", egg = "Canvas/Stage/Machine/Chute/Home/Egg", home = "Canvas/Stage/Machine/Chute/Home",
  show = "Canvas/Stage/ShowEggPoint", mask = "Canvas/Mask", preMask = "Canvas/PreMask", uiMask = "Canvas/UIMask",
  show_control = "Canvas/PrizeShow",
}

function M.machine_component()
  local p = M.paths
  local outEggs, picked = {}, {}
  for i = 0, #P.capsuleColours - 1 do
    outEggs[#outEggs + 1] = p.machine .. "/Chute/Out" .. i
    picked[#picked + 1] = p.egg .. "/Shell/Top/Look" .. i
  end
  return C.EggMachineController {
    EggMachineTransform = p.machine, EggMachineAnim = p.machine, OutEggs = outEggs, PickedEggs = picked,
    EggTrasform = p.egg, EggAnim = p.egg, OriEggParent = p.home, ShowEggPoint = p.show, Mask = p.mask, PreMask = p.preMask,
    EggMachineWorkEffect = p.machine .. "/Work", OpenEggGetToolEffect = p.show .. "/Prize",
    OpenEggGetEmptyEffect = p.show .. "/Empty",
  }
end


local function outEggs()
  local list = {}
  for i, colour in ipairs(P.capsuleColours) do
    list[#list + 1] = T.object { "Out" .. (i - 1), at = { 0, 0, .02 }, scale = .8,
      T.object { "Bottom", C.MeshRenderer { mesh = "draw/capsule_bottom" } },
      T.object { "Top", C.MeshRenderer { mesh = "draw/capsule_top_" .. colour } } }
  end
  return list
end

--- The module's objects: `root` is its name, `components` its root's components, `extra` more widgets
--- on its canvas (the lottery scene's buttons), `stage` where its machine stands ({ y, scale }: canvas
--- units below the middle and a metre's canvas units; the middle of the screen at 290 by default).
function M.tree(root, components, extra, stage)
  local p = M.paths
  local stageY, scale = stage and stage.y or -30, stage and stage.scale or stageScale
  return T.object { root, components,
    T.object { "Canvas", C.RectTransform {}, C.Canvas { sortingOrder = 80 },
      W.full("UIMask", nil, { color = { 0, 0, 0, 0 }, touch = true, active = false }),
      W.full("PreMask", nil, { color = { .1, .06, .2, .35 }, touch = true, active = false }),
      W.full("Mask", nil, { color = { .1, .06, .2, .6 }, touch = true, active = false }),
      W.group("Stage", {
        T.object { "Machine", at = { 0, -.61, 0 }, rot = { -6, 180, 0 },
          C.Animator { controller = "draw/machine" },
          T.object { "Cabinet", C.MeshRenderer { mesh = "draw/machine_cabinet" } },
          T.object { "Pile", at = { 0, .93, 0 }, C.MeshRenderer { mesh = "draw/capsule_pile" } },
          T.object { "Cage", C.MeshRenderer { mesh = "draw/machine_cage" } },
          T.object { "Crank", at = { -.24, .6, .36 }, C.MeshRenderer { mesh = "draw/crank" } },
          T.object { "Chute", at = { 0, .26, .36 }, outEggs(),
            T.object { "Home", at = { 0, 0, .05 }, capsule("Egg", nil, { rect = true,
              components = { C.Animator { controller = "draw/capsule" }, C.GestureEvent {}, C.ShakeHint {} } }) } },
          fx.sparkles { name = "Work", at = { 0, 1.05, .2 }, scale = 3, rate = 14, play = false, active = false },
        },
        W.group("ShowEggPoint", {
          fx.coins { name = "Prize", scale = .5, play = false, active = false },
          fx.smoke { name = "Empty", scale = 1.2, rate = 0, bursts = { { time = 0, count = 10 } }, loop = false, duration = .6,
                     play = false, active = false },
        }, { pos = { .05, -.32 }, at = { .05, -.32, -2 }, scale = 2.2 }),
      }, { scale = scale, pos = { 0, stageY }, at = { 0, stageY, -400 } }),
      W.group("PrizeShow", {
        W.full("Mask", nil, { color = { .1, .06, .2, .45 }, active = false }),
        W.group("PrizeStage", { W.group("PrizeParent", {}) }, { scale = 120, at = { 0, 0, -2500 } }),
        W.image("Ribbon", "ui/theme/panel", { .5, .5 }, { 0, -190 }, { 360, 110 }, { type = "Sliced", scale = 0,
          children = {
            W.text("金币1", "+10", { .5, .5 }, { 0, 0 }, { 300, 90 }, { fontSize = 64, color = { .9, .55, .1, 1 }, active = false }),
            W.text("金币2", "+100", { .5, .5 }, { 0, 0 }, { 300, 90 }, { fontSize = 64, color = { .9, .55, .1, 1 }, active = false }),
            W.text("金币3", "+500", { .5, .5 }, { 0, 0 }, { 300, 90 }, { fontSize = 64, color = { .9, .55, .1, 1 }, active = false }),
          } }),
        fx.coins { name = "Glints", scale = 160, at = { 0, 0, -2600 }, loop = true, rate = 18, active = false },
        fx.sparkles { name = "Trail", scale = 1 / 100, active = false },
        -- The prizes are made among the widgets: a model drawn on the canvas is born under it.
        T.object { "Prizes", active = false,
          T.object { "金币1", C.MeshRenderer { mesh = "draw/coin_prize1" } },
          T.object { "金币2", C.MeshRenderer { mesh = "draw/coin_prize2" } },
          T.object { "金币3", C.MeshRenderer { mesh = "draw/coin_prize3" } } },
      }, { fill = true, components = { C.PrizeGenerator { CoinList = { p.show_control .. "/Prizes/金币1",
        p.show_control .. "/Prizes/金币2", p.show_control .. "/Prizes/金币3" } }, C.ShowDrawResultControl {
        PrizeParent = p.show_control .. "/PrizeStage/PrizeParent", CoinRibbon = p.show_control .. "/Ribbon",
        CoinNumList = { p.show_control .. "/Ribbon/金币1", p.show_control .. "/Ribbon/金币2", p.show_control .. "/Ribbon/金币3" },
        Mask = p.show_control .. "/Mask", ShowCoinEffectObj = p.show_control .. "/Glints",
        CoinDragEffectObj = p.show_control .. "/Trail" } } }),
      extra or {},
    },
  }
end

--- The components every lottery's root carries: the machine, the rules and the prize maker.
function M.common()
  return { M.machine_component(), C.DrawController {} }
end

return M
