-- The older food menu screen, made over a restaurant day's corner canvas when the developers' level panel
-- opens it: a board that pops in with the day, the menu slots at its left (a dish dragged sideways out of
-- the list lands on an open one), the price, the complete, medal and decoration buttons, the two dish
-- lists at its right (the first while dishes are locked, with its book; the second once all are open),
-- the medal panel, and on a canvas of its own the free-dish draw that slides in first.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local INK = { .45, .25, .1, 1 }
local SLOTS, ITEMS, PLACES = 8, 12, 5
local function older(name) return "menu/older/" .. name end

-- A menu slot: its back (locked, open or holding a dish), the dish on it, and the collider a drop's ray finds.
local function slot(i)
  local col, row = (i - 1) % 4, (i - 1) // 4
  local at = "Centre/Slots/点餐块" .. i .. "/"
  return T.object { "点餐块" .. i, W.rect({ .5, .5 }, { -150 + col * 100, 60 - row * 110 }, { 96, 96 }),
    C.Image { sprite = "menu/ui/lock" },
    C.BoxCollider { size = { 96, 96, 40 } },
    C.FoodMenuChoiceControl { FoodBG = "Centre/Slots/点餐块" .. i, FoodImage = at .. "Holder/Food",
      LockSprite = "menu/ui/lock", UnLock_UnSelectSprite = older("slot_open"), UnLock_SelectSprite = older("slot_chosen") },
    W.group("Holder", { W.image("Food", nil, { .5, .5 }, { 0, 0 }, { 160, 160 }, { active = false, preserveAspect = true }) },
            { scale = .5 }),
  }
end

-- A dish of a list: its picture (the icon a drag pulls out), its hands, the lock cover with its price, the
-- mark of a dish on the menu, and the glow of a dish just opened.
local function item(list, i)
  local at = "Centre/" .. list .. "/View/Items/Item" .. i .. "/"
  return W.image("Item" .. i, "menu/ui/card", { .5, .5 }, { 0, 0 }, { 150, 170 }, { type = "Sliced", touch = true,
    components = { C.FoodMenuScrollItem { foodType = i - 1, IconTransform = at .. "Icon", Image_Food = at .. "Icon",
      LockObj = at .. "Lock", LockPriceText = at .. "Lock/Tag/Price", Image_HandObj = at .. "Hands/Hand",
      UsedMaskObj = at .. "Used", UnLockEffect = at .. "Glow" } },
    children = {
      -- A dish just opened rings for a moment.
      W.image("Glow", "menu/ui/ring", { .5, .5 }, { 0, 14 }, { 140, 140 }, { active = false,
        components = { C.GoDisappear { Delay = 1.2 } } }),
      W.group("Hands", { W.image("Hand", "menu/ui/hand", { .5, .5 }, { 0, 0 }, { 26, 26 }) },
        { pos = { 0, -64 }, size = { 130, 26 }, components = { C.HorizontalLayoutGroup { spacing = 2, childAlignment = "MiddleCenter",
          childControlWidth = false, childControlHeight = false, childForceExpandWidth = false, childForceExpandHeight = false } } }),
      -- The dish pictures keep a wide clear margin round the plate: the icon overhangs the card to fill it.
      W.image("Icon", nil, { .5, .5 }, { 0, 14 }, { 190, 190 }, { preserveAspect = true }),
      W.image("Lock", older("cover"), { .5, .5 }, { 0, 0 }, { 150, 170 }, { type = "Sliced", color = { 1, 1, 1, .72 }, active = false,
        children = {
          W.image("Padlock", "menu/ui/lock", { .5, .5 }, { 0, 20 }, { 72, 72 }),
          W.image("Tag", "menu/ui/tag", { .5, 0 }, { 0, 4 }, { 120, 44 }, { type = "Sliced", children = {
            W.image("Coin", "menu/ui/coin", { 0, .5 }, { 22, 0 }, { 40, 40 }),
            W.text("Price", "0", { .5, .5 }, { 14, 0 }, { 70, 40 }, { fontSize = 30, color = INK, outline = 0 }),
          } }),
        } }),
      W.group("Used", {
        W.image("Veil", "menu/ui/card", { .5, .5 }, { 0, 0 }, { 150, 170 }, { type = "Sliced", color = { 1, 1, 1, .55 } }),
        W.image("Tick", "menu/ui/picked", { 1, 1 }, { -34, -34 }, { 56, 56 }),
      }, { fill = true, active = false }),
    } })
end

-- A list container: a masked view whose grid of items scrolls up and down.
local function list(name, active, extra)
  local items, refs = {}, {}
  for i = 1, ITEMS do
    items[#items + 1] = item(name, i)
    refs[#refs + 1] = "Centre/" .. name .. "/View/Items/Item" .. i
  end
  local children = {
    T.object { "View", W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
      C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
      C.ScrollRect { content = "Centre/" .. name .. "/View/Items", horizontal = false, movementType = "Clamped" },
      T.object { "Items", W.rect({ .5, 1 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { .5, 1 } }),
        C.GridLayoutGroup { cellSize = { 150, 170 }, spacing = { 14, 14 }, constraint = "FixedColumnCount", constraintCount = 4,
                            childAlignment = "UpperCenter", padding = { 8, 8, 8, 8 } },
        C.ContentSizeFitter { verticalFit = "PreferredSize" },
        table.unpack(items) },
    },
  }
  for _, e in ipairs(extra or {}) do children[#children + 1] = e end
  local base = "Centre/" .. name
  return W.group(name, children, { pos = { 250, -20 }, size = { 700, 560 }, active = active,
    components = { C.FoodMenuScrollUI { ScrollView = base .. "/View", items = refs, itemBase = refs,
      Book = extra and base .. "/Book" or nil, PriceObj = extra and base .. "/PriceTag" or nil } } })
end

-- A reel window with its strip of five dish places, `first` the number of its first place. A strip rests
-- 200 below the window (place 0 in it), laps from 700 below up to 300 above and jumps back, so the
-- window sees its places 2, 1, 0, 3 and 4 go by; the second strip rests at the bottom on place 2.
local STRIP = { 200, 450, 700, -50, -300 }
local function reel(name, x, first)
  local places = {}
  for k = 0, PLACES - 1 do
    local n = first + k
    places[#places + 1] = T.object { "Place" .. n, W.rect({ .5, .5 }, { 0, STRIP[k + 1] }, { 160, 160 }),
      C.FoodMenuFreeFoodControl { FoodImage = "Draw/Panel/" .. name .. "/Window/Strip/Place" .. n .. "/Holder/Food",
        ItemTrans = "Draw/Panel/" .. name .. "/Window/Strip/Place" .. n },
      W.group("Holder", { W.image("Food", nil, { .5, .5 }, { 0, 0 }, { 160, 160 }) }, { scale = .7 }) }
  end
  return W.image(name, older("reel"), { .5, .5 }, { x, -10 }, { 170, 200 }, { type = "Sliced", children = {
    T.object { "Window", W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
      C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
      T.object { "Strip", W.rect({ .5, .5 }, { 0, -200 }, { 170, 0 }), table.unpack(places) } },
  } })
end

local placeRefs = {}
for n = 0, 2 * PLACES - 1 do
  placeRefs[#placeRefs + 1] = "Draw/Panel/" .. (n < PLACES and "Reel1" or "Reel2") .. "/Window/Strip/Place" .. n
end

local slots, slotRefs = {}, {}
for i = 1, SLOTS do
  slots[#slots + 1] = slot(i)
  slotRefs[#slotRefs + 1] = "Centre/Slots/点餐块" .. i
end

-- The medal panel: five slots on a board over a dark mask, as on the daily menu.
local medalBacks, medalSlots, medalRefs = {}, {}, {}
for i = 0, 4 do
  local at = "Medals/Panel/Slot" .. i
  medalBacks[#medalBacks + 1] = W.image("Back" .. i, "menu/ui/slot", { .5, .5 }, { -300 + i * 150, 0 }, { 136, 160 }, { type = "Sliced" })
  medalSlots[#medalSlots + 1] = T.object { "Slot" .. i, W.rect({ .5, .5 }, { -300 + i * 150, 0 }, { 136, 160 }),
    C.MedalRoundItem { MedalParent = at .. "/Medal", Lock = at .. "/Lock", Line = at .. "/Line", GrayMat = "menu/medal_grey" },
    T.object { "Medal", W.rect({ .5, .5 }, { 0, 8 }, { 100, 100 }), scale = 110 },
    W.image("Line", "menu/ui/ring", { .5, .5 }, { 0, 8 }, { 126, 126 }, { active = false }),
    W.image("Lock", "menu/ui/lock", { .5, 0 }, { 0, 10 }, { 56, 56 }, { active = false }),
  }
  medalRefs[#medalRefs + 1] = at
end
for _, s in ipairs(medalSlots) do medalBacks[#medalBacks + 1] = s end

return T.template(T.object { "OlderMenu", W.rect({ .5, .5 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
  C.Canvas { overrideSorting = true, sortingOrder = 60 },
  C.FoodMenuManager {
    CenterTrans = "Centre", FoodMenuUIObj = { "Centre/List0", "Centre/List1" }, FoodMenuUI = { "Centre/List0", "Centre/List1" },
    FreeFoodManager = "Draw", FoodChoiceMgr = "Centre/Slots", TimeControl = "Centre/Day", PriceControl = "Centre/Price",
    CompleteButton = "Centre/Complete", CoinControl = "Centre/Medal", DecorateButton = "Centre/Decorate",
    FreeFoodCanvas = "Draw", BlackPanel = "Medals/Mask", MedalPanel = "Medals", MedalPenalCtrl = "Medals",
    MedalBtnObj = "Centre/Medal", BookBtnObj = "Centre/List0/Book",
  },
  -- Holds every touch on the restaurant behind the screen.
  W.full("Backdrop", nil, { color = { .1, .08, .2, .45 }, touch = true }),
  W.group("Centre", {
    W.image("Board", "menu/ui/board", { .5, .5 }, { 0, -10 }, { 1240, 680 }, { type = "Sliced", touch = true }),
    W.group("Day", {
      W.image("Back", "menu/ui/total", { .5, .5 }, { 0, 0 }, { 260, 64 }, { type = "Sliced" }),
      W.text("Month", "第1天", { .5, .5 }, { -50, 2 }, { 140, 50 }, { fontSize = 34, font = "wqy-microhei", color = INK, outline = 0,
        alignment = "MiddleCenter" }),
      W.text("Week", "周一", { .5, .5 }, { 70, 2 }, { 100, 50 }, { fontSize = 34, font = "wqy-microhei", color = INK, outline = 0,
        alignment = "MiddleCenter" }),
    }, { pos = { -400, 270 }, size = { 260, 64 },
         components = { C.FoodMenuTimeControl { MonthText = "Centre/Day/Month", WeekText = "Centre/Day/Week" } } }),
    W.group("Slots", slots, { pos = { -400, 60 }, size = { 400, 220 }, components = { C.FoodMenuChoiceManager { controls = slotRefs } } }),
    W.group("Price", {
      W.image("Back", "menu/ui/total", { .5, .5 }, { 0, 0 }, { 200, 70 }, { type = "Sliced" }),
      W.image("Coin", "menu/ui/coin", { 0, .5 }, { 34, 0 }, { 56, 56 }),
      W.text("Cost", "0", { .5, .5 }, { 24, 0 }, { 120, 56 }, { fontSize = 40, color = INK, outline = 0 }),
    }, { pos = { -400, -110 }, size = { 200, 70 }, components = { C.FoodMenuPriceControl { CostPrice = "Centre/Price/Cost" } } }),
    -- The medal and decoration buttons come once the draw has handed on, each when the day has a use for it.
    W.button("Medal", "menu/ui/medal", { .5, .5 }, { -530, -240 }, { 110, 110 }, { active = false,
      components = { C.FoodMenuCoinControl {} } }),
    W.button("Complete", "menu/ui/confirm", { .5, .5 }, { -400, -240 }, { 144, 144 }, { components = { C.FoodMenuCompleteButton {} } }),
    W.button("Decorate", "menu/ui/decorate", { .5, .5 }, { -270, -240 }, { 110, 110 }, { active = false,
      components = { C.CommonUIButtonBase {} } }),
    list("List0", true, {
      W.image("Book", older("title"), { .5, 1 }, { -60, 46 }, { 260, 76 }, { type = "Sliced", active = false, children = {
        W.text("Text", "菜谱", { .5, .5 }, { 0, 2 }, { 220, 56 }, { fontSize = 36, font = "wqy-microhei", alignment = "MiddleCenter" }) } }),
      W.image("PriceTag", "menu/ui/coin", { .5, 1 }, { 100, 40 }, { 64, 64 }, { active = false }),
    }),
    list("List1", false),
  }, { fill = true, scale = 0 }),
  W.group("Medals", {
    W.full("Mask", nil, { color = { 0, 0, 0, 0 } }),
    W.image("Panel", "menu/ui/board", { .5, .5 }, { 0, 0 }, { 860, 300 }, { type = "Sliced", scale = 0, children = {
      W.button("Close", "menu/ui/close", { .5, .5 }, { 400, 130 }, { 96, 96 }, { components = { C.CommonUIButtonBase {} } }),
      table.unpack(medalBacks) } }),
  }, { fill = true, components = { C.MedalPanalControl { ItemList = medalRefs, MaskImage = "Medals/Mask",
    PanelTransform = "Medals/Panel", CloseBtn = "Medals/Panel/Close" } } }),
  -- The draw, over the screen until it hands on: its mask, its panel parked above the screen, and the
  -- point it slides to.
  T.object { "Draw", W.rect({ .5, .5 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
    C.Canvas { overrideSorting = true, sortingOrder = 62 },
    C.FoodMenuFreeFoodManager {
      FreeFoodCtrls = placeRefs, Trans1 = "Draw/Panel/Reel1/Window/Strip", Trans2 = "Draw/Panel/Reel2/Window/Strip",
      FreeContainerRectTrans = "Draw/Panel", FreeContainerShowPoint = "Draw/ShowPoint", ShowMask = "Draw/Mask",
      Canvas = "Draw", HandAnima = "Draw/Panel/Hand", HandShakeRotatePoint = "Draw/Panel/Hand/Pivot",
      FreeDragControl = "Draw/Panel/Pull", FreeSprite = older("free"), FreeFoodEffect = "Draw/Panel/Won",
    },
    W.full("Mask", nil, { color = { .1, .08, .2, .5 }, touch = true, active = false }),
    W.group("ShowPoint", {}, { pos = { 0, 10 }, scale = 1.5 }),
    W.image("Panel", older("draw_board"), { .5, .5 }, { 0, 900 }, { 560, 330 }, { type = "Sliced", children = {
      W.image("Title", older("title"), { .5, 1 }, { -60, 30 }, { 240, 72 }, { type = "Sliced", children = {
        W.text("Text", "免费菜品", { .5, .5 }, { 0, 2 }, { 220, 56 }, { fontSize = 34, font = "wqy-microhei", alignment = "MiddleCenter" }) } }),
      reel("Reel1", -160, 0),
      reel("Reel2", 30, PLACES),
      -- The lever at the right: its stick turns about its foot, and the hand that pulls it.
      T.object { "Hand", W.rect({ .5, .5 }, { 190, -10 }, { 0, 0 }), active = false,
        C.Animator { controller = "menu/free_hand" },
        T.object { "Stick", W.rect({ .5, .5 }, { 0, 0 }, { 34, 130 }, { pivot = { .5, 0 } }),
          C.Image { sprite = older("stick"), type = "Sliced" },
          W.image("Knob", older("knob"), { .5, 1 }, { 0, 10 }, { 80, 80 }) },
        T.object { "Pivot", W.rect({ .5, .5 }, { 0, 120 }, { 0, 0 }),
          W.image("Picture", "frontend/common/pointer", { .5, .5 }, { 40, -50 }, { 110, 110 }) } },
      W.image("Pull", nil, { .5, .5 }, { 190, 20 }, { 140, 300 }, { touch = true, color = { 1, 1, 1, 0 },
        components = { C.FoodMenuFreeDragControl {} } }),
      W.group("Won", {
        W.image("Ring", "menu/ui/ring", { .5, .5 }, { -160, -10 }, { 210, 210 }),
        W.image("Star", "menu/ui/star", { .5, .5 }, { -90, 70 }, { 64, 64 }),
      }, { fill = true, active = false }),
    } }),
  },
})
