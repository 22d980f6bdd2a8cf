-- The order board: the slips pinned on a string along the top left, the guests still waiting at the top
-- right, the chosen dish's step line across the top, the dim cover while the player chooses, and the
-- reminder window that slides in from the left with the waiter filmed on a stage of its own.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local art = "做菜/订单UI/订单/"
local topLeft, topRight, left, centre = { 0, 1 }, { 1, 1 }, { 0, .5 }, { .5, .5 }
local FILMED = 15  -- the layer the reminder camera films

-- Far below the kitchen: the waiter is brought here while it speaks, and a camera films it.
local function stage()
  return T.object { "Stage", at = { 0, -60, 0 },
    T.object { "Point", rot = { 0, 180, 0 } },
    T.object { "Camera", at = { 0, .95, -3.2 }, rot = { 4, 0, 0 },
      C.Camera { fieldOfView = 24, nearClip = .3, farClip = 8, background = { .66, .9, .86, 1 }, depth = -5,
                 cullingMask = 1 << FILMED } },
  }
end

local function reminder()
  return T.object { "Reminder", W.rect(left, { 0, 40 }, { 0, 0 }),
    C.ReminderControl { RemindCamera = "Stage/Camera", RawImg = "Canvas/Reminder/Panel/Window/Picture",
                        ReminderPoint = "Stage/Point", MaskRectTransform = "Canvas/Reminder/Panel/Window",
                        _rt = "Canvas/Reminder/Panel" },
    W.image("Panel", art .. "window", left, { -150, 0 }, { 250, 250 }, { type = "Sliced", active = false, children = {
      T.object { "Window", W.rect(centre, { 0, 4 }, { 212, 212 }), C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
        T.object { "Picture", W.rect(centre, { 0, 0 }, { 212, 212 }), C.RawImage { raycastTarget = false } } },
    } }),
  }
end

return T.template(T.object { "订单面板",
  C.AllOrderManager {
    OrderItemListPanel = "Canvas/Container/Row", OrderStepListPanel = "Canvas/Container/Steps",
    SlipString = "Canvas/Container/Row/String", BlackBg = "Canvas/Dim",
    OrderItemParent = "Canvas/Container/Row/Items", OrderItemLayoutGroup = "Canvas/Container/Row/Items",
    OrderManagerParent = "Canvas/Container/Steps", OrderCanvas = "Canvas", ContainerRectTransform = "Canvas/Container",
    PeopleCountMark = "Canvas/Container/Guests", _peopleCountText = "Canvas/Container/Guests/Count",
    PeopleReduceEffectTemplate = "做菜/订单UI/人数减少", RemindController = "Canvas/Reminder", BlockPanel = "Canvas/Block",
    _hideMoveDistance = 240,  -- the guests' mark goes up off the screen while a panel is up
  },
  stage(),
  T.object { "Canvas", C.RectTransform {}, C.Canvas { sortingOrder = 10 },
    W.full("Dim", nil, { active = false, color = { .23, .13, .15, .38 }, touch = true }),
    W.group("Container", {
      W.group("Row", {
        -- The string runs in from the screen's left edge and is tied to a peg at its right end.
        W.image("String", art .. "string", topLeft, { 400, -40 }, { 820, 14 }, { type = "Sliced", children = {
          W.image("Peg", art .. "peg", { 1, .5 }, { 0, 0 }, { 34, 34 }),
        } }),
        T.object { "Items", W.rect(topLeft, { 30, -32 }, { 760, 200 }, { pivot = { 0, 1 } }),
          C.HorizontalLayoutGroup { spacing = 75, childAlignment = "UpperLeft", childControlWidth = false,
                                    childControlHeight = false, childForceExpandWidth = false, childForceExpandHeight = false } },
      }, { fill = true, components = { C.SlipRowClearance { String = "Canvas/Container/Row/String" } } }),
      W.group("Steps", {}, { fill = true, active = false }),
      -- Below the restaurant's pause button in the same corner, clear of it.
      W.image("Guests", art .. "guests", topRight, { -70, -125 }, { 96, 96 }, { children = {
        W.text("Count", "0", centre, { 30, -30 }, { 60, 50 }, { fontSize = 40, outline = 4 }),
      } }),
    }, { fill = true, pos = { 0, -50 } }),
    reminder(),
    W.full("Block", nil, { active = false, color = { 1, 1, 1, 0 }, touch = true }),
  },
})
