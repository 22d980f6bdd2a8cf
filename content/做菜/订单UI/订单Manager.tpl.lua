-- A dish's step line across the top of the screen: its step cards in a row, the finished dish last, and
-- the slip that opened it pinned at its right end. Below it, when the restaurant has stars and the order
-- two dishes, the choice between cooking oneself and the free assistant; then the assistant's window,
-- filmed from a little stage far off to the side.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local art = "做菜/订单UI/订单/"
local centre = { .5, .5 }
local FILMED = 15  -- the layer the assistant's camera films

local function choice()
  return W.image("Background", art .. "window", centre, { 0, -190 }, { 420, 220 }, { type = "Sliced", active = false,
    components = { C.ChooseAssistantControl { CookByAssistantBtn = "Background/Assistant", CookBySelfBtn = "Background/Self",
                                              AssistantImg = "Background/Assistant/Picture", FreeObj = "Background/Assistant/Free",
                                              AssistantList = { "做菜/订单UI/助手/助手/铁板助手", "做菜/订单UI/助手/助手/烤箱助手",
                                                                "做菜/订单UI/助手/助手/全能助手" } } },
    children = {
      W.button("Assistant", art .. "button_assistant", centre, { -95, 0 }, { 150, 150 }, {
        components = { C.CommonUIButtonBase {} },
        children = {
          W.image("Picture", "做菜/订单UI/助手/助手/铁板助手", centre, { 0, 6 }, { 128, 128 }, { preserveAspect = true }),
          W.image("Free", art .. "free", centre, { 0, -58 }, { 90, 40 }, { type = "Sliced", children = {
            W.text("Text", "0", centre, { 0, 0 }, { 80, 36 }, { fontSize = 30, outline = 3 }),
          } }),
        } }),
      W.button("Self", art .. "button_self", centre, { 95, 0 }, { 150, 150 }, {
        components = { C.CommonUIButtonBase {} },
        children = { W.image("Picture", "kitchen/icons/tomato", centre, { 0, 4 }, { 96, 96 }, { preserveAspect = true }) } }),
    } })
end

local function assistantPanel()
  return W.image("Assistant", art .. "window", centre, { 0, -200 }, { 300, 340 }, { type = "Sliced", active = false, touch = true,
    components = { C.CommonUIButtonBase {}, C.ShakeHint { Strength = 5 },
                   C.AssistantCookControl { AssistantParent = "Stage/Point", AssistantCamera = "Stage/Camera",
                                            RawImg = "Assistant/Window/Picture", DishImg = "Assistant/Dish",
                                            ProgressBar = "Assistant/Bar", GreenBar = "Assistant/Bar/Green",
                                            BarRange = { 0, 236 }, DoneEffect = "Assistant/Done" } },
    children = {
      T.object { "Window", W.rect(centre, { 0, 30 }, { 250, 250 }), C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
        T.object { "Picture", W.rect(centre, { 0, 0 }, { 250, 250 }), C.RawImage { raycastTarget = false } } },
      W.image("Done", "kitchen/ui/button_done", centre, { 105, -70 }, { 80, 80 }, { active = false }),
      W.image("Dish", "kitchen/icons/burger", centre, { 100, 120 }, { 90, 90 }, { preserveAspect = true }),
      W.image("Bar", art .. "wave_track", centre, { 0, -130 }, { 248, 26 }, { type = "Sliced", children = {
        T.object { "Green", W.rect({ 0, .5 }, { 6, 0 }, { 0, 20 }, { pivot = { 0, .5 } }),
          C.Image { sprite = art .. "wave_fill", type = "Sliced", color = { .42, .78, .27, 1 }, raycastTarget = false } },
      } }),
    } })
end

return T.template(T.object { "订单Manager",
  C.RectTransform { anchorMin = { .5, 1 }, anchorMax = { .5, 1 }, anchoredPosition = { 0, -86 }, sizeDelta = { 900, 130 } },
  C.OrderManager { StepListParent = "Line/Steps", PlusMarkParent = "Line/Marks", CookStepItemOriTemplate = "做菜/订单UI/订单步骤",
                   StepListOffset = { 0, 0, 0 }, StepMask = "Line/Mask", StepFormula = "Line/Formula",
                   Background = "Background", CookByAssistantPanel = "Assistant",
                   _chooseAssistantControl = "Background", _assistantCookControl = "Assistant" },
  T.object { "Line", C.RectTransform { sizeDelta = { 900, 130 } },
    T.object { "Steps", C.RectTransform { sizeDelta = { 900, 130 } },
      C.HorizontalLayoutGroup { spacing = 26, childAlignment = "MiddleCenter", childControlWidth = false, childControlHeight = false,
                                childForceExpandWidth = false, childForceExpandHeight = false } },
    T.object { "Marks", C.RectTransform { sizeDelta = { 0, 0 } } },
    T.object { "Mask", C.RectTransform { sizeDelta = { 0, 0 } } },
    T.object { "Formula", C.RectTransform { sizeDelta = { 0, 0 } } },
  },
  choice(),
  assistantPanel(),
  -- Far off to the side of the screen's plane, where nothing else is: the assistant cooks here.
  T.object { "Stage", at = { 6000, 0, 0 },
    T.object { "Point", rot = { 0, 0, 0 } },
    T.object { "Camera", at = { 0, .62, 3.4 }, rot = { 3, 180, 0 },
      C.Camera { fieldOfView = 24, nearClip = .3, farClip = 6, background = { .66, .9, .86, 1 }, depth = -5,
                 cullingMask = 1 << FILMED } },
  },
})
