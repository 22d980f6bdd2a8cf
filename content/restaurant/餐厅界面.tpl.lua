-- The restaurant day's screen shell: the thought bubbles and the payment labels, the day's screens, the
-- tutorial's tapping hand, the full-screen skip button, the appliance drawer over it, the panel that
-- swallows taps while the day changes scene, and over all of it the black fade. It draws through the scene's
-- UI camera, above the coin bar and the corner button.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local function layer(name, t)
  return W.group(name, t and t.children or {}, { fill = true, active = t and t.active, components = t and t.components })
end

return T.template(T.object { "RestaurantUI",
  C.RestaurantUIManager {
    ShellCanvas = "Canvas", DecorateManager = "Canvas/Decorate", ThinkObj = "Canvas/Think", PayMoneyObj = "Canvas/PayMoney",
    MaskImage = "Canvas/Mask", ScreenButtonPass = "Canvas/Skip", UnclickPanel = "Canvas/Unclick",
    FoodMenuObj = "Canvas/FoodMenu", StarProgressObj = "Canvas/StarProgress", CookerObj = "Canvas/Cooker",
  },
  T.object { "Canvas", C.RectTransform {}, C.Canvas { renderMode = "ScreenSpaceCamera", planeDistance = 1, sortingOrder = 30 },
    layer("Think", { components = { C.OrderThinkManager {
      VeryHappySprite = "气泡/ui/face_laugh", NormalSprite = "气泡/ui/face_plain", AngrySprite = "气泡/ui/face_angry",
      ThinkCtrlFace = "气泡/表情气泡", ThinkCtrlFood = "气泡/点单气泡" } } }),
    layer("PayMoney", { components = { C.OrderPayMoneyManager { payControl = "金币/付钱标签" } } }),
    require "menu.screen" ("Canvas/FoodMenu", 14),
    require "menu.star_row" ("Canvas/StarProgress"),
    require "餐厅装饰.panel" ("Canvas/Decorate"),
    -- On the tutorial days a hand taps on the table whose guests wait to order (its fingertip on the
    -- anchor, the table's top).
    W.group("Hints", {
      W.group("Hand", {
        W.image("Picture", "frontend/common/pointer", { .5, .5 }, { 10, -62 }, { 130, 130 },
                { components = { C.IdleMotion { bob = { 0, 24, 0 }, period = .8 } } }),
      }, { active = false, components = { C.WorldAnchor { copyScale = false } } }),
    }, { fill = true, components = { C.RestaurantTapHint { Hand = "Canvas/Hints/Hand" } } }),
    W.full("Skip", nil, { active = false, color = { 1, 1, 1, 0 }, touch = true,
                          components = { C.CommonUIButtonBase { PressScale = 1 } } }),
    require "shop.drawer" ("Canvas/Cooker"),
    W.full("Unclick", nil, { active = false, color = { 1, 1, 1, 0 }, touch = true }),
    -- On a canvas of its own above the pause button, which the service lifts over this shell: the black
    -- between two scenes of the day hides the whole screen.
    W.full("Mask", nil, { color = { 0, 0, 0, 1 }, touch = true,
                          components = { C.Canvas { overrideSorting = true, sortingOrder = 40 } } }),
  },
})
