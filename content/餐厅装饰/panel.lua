-- The decoration editor's screen, a layer of the restaurant day's canvas: along the bottom a board that
-- slides up with four tabs (floor, wallpaper, table sets, ornaments) over sideways-scrolling lists of
-- cards, and at the top right the complete button that drops in a moment later. The board starts below
-- the screen: that is where it hides again. `root` is the layer's path from the template's root.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

local ui = function(name) return "餐厅装饰/ui/" .. name end

local kinds = {
  { type = "地板", list = "Floor", count = 5, icon = "icon_floor", listClass = "DecorateFloorScrollUI",
    card = "DecorateFloorScrollItem", field = "floorType", value = function(i) return "地板" .. i end },
  { type = "墙纸", list = "Wall", count = 5, icon = "icon_wall", listClass = "DecorateWallScrollUI",
    card = "DecorateWallScrollItem", field = "wallType", value = function(i) return "墙纸" .. i end },
  { type = "桌椅", list = "Chair", count = 6, icon = "icon_chair", listClass = "DecorateChairScrollUI",
    card = "DecorateChairScrollItem", field = "chairType", value = function(i) return "桌椅" .. i end },
  { type = "摆件装饰", list = "Decoration", count = 10, icon = "icon_vase", listClass = "DecorateDecorationlScrollUI",
    card = "DecorateDecorationScrollItem", field = "decorationType",
    value = function(i)
      return ({ "收藏柜", "灯", "留声机", "绿化栏", "花", "花架", "花瓶", "酒架", "金属摆件", "雕像" })[i]
    end },
}

local CARD = { 150, 184 }
-- The board's shadow margin and white rim, from its picture's edge to its cream inside.
local RIM = 22

return function(root)
  local p = function(path) return root .. "/" .. path end
  local tabs, lists, tabPaths = {}, {}, {}
  for k, kind in ipairs(kinds) do
    local listPath = p("Container/Lists/" .. kind.list)
    local cards, cardPaths = {}, {}
    for i = 1, kind.count do
      local name = "Card" .. i
      local at = listPath .. "/View/Cards/" .. name
      cards[i] = W.group(name, {
        W.image("Blue", ui("card_blue"), { .5, .5 }, { 0, 0 }, CARD, { type = "Sliced" }),
        W.image("Gray", ui("card_gray"), { .5, .5 }, { 0, 0 }, CARD, { type = "Sliced", active = false, children = {
          W.group("Mask", {
            W.image("Veil", ui("gray_mask"), { .5, .5 }, { 0, 0 }, CARD, { type = "Sliced", color = { 1, 1, 1, .55 } }),
            W.image("InRoom", ui("in_room"), { 1, 1 }, { -26, -26 }, { 60, 60 }),
          }, { fill = true }),
        } }),
        W.image("Icon", nil, { .5, .5 }, { 0, 14 }, { 126, 126 }, { preserveAspect = true }),
        W.group("Hands", { W.image("Hand", ui("thumb"), { .5, .5 }, { 0, 0 }, { 30, 30 }) },
          { anchor = { .5, 0 }, pos = { 0, 24 }, size = { 140, 30 },
            components = { C.HorizontalLayoutGroup { spacing = 0, childAlignment = "MiddleCenter", childControlWidth = false,
              childControlHeight = false, childForceExpandWidth = false, childForceExpandHeight = false } } }),
      }, { size = CARD, components = {
        C.Image { color = { 1, 1, 1, 0 }, raycastTarget = true },
        C[kind.card] { ID = i, [kind.field] = kind.value(i), IconTransform = at .. "/Icon", IconAnsPos = { 0, 14 },
          Image_Blue = at .. "/Blue", Image_Gray = at .. "/Gray", Image_HandGood = at .. "/Hands/Hand" } } })
      cardPaths[i] = at
    end
    lists[k] = T.object { kind.list, W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
      active = k == 1,
      C[kind.listClass] { ScrollView = listPath .. "/View", itemBase = cardPaths },
      -- The view, which clips the scrolled cards, stops inside the board's rim, so a card half scrolled in
      -- is cut by the cream and never lies over the rim or the room.
      T.object { "View", W.rect({ 0, 0 }, { 0, 0 }, { -2 * RIM, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
        C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
        C.ScrollRect { content = listPath .. "/View/Cards", horizontal = true, vertical = false, movementType = "Clamped" },
        -- Centred on the view: a list shorter than the board (five floors) stands in its middle instead
        -- of leaving its right half bare; a longer one scrolls from its first card as before.
        T.object { "Cards", W.rect({ .5, .5 }, { 0, 0 }, { 0, 0 }, { anchorMin = { .5, 0 }, anchorMax = { .5, 1 }, pivot = { .5, .5 } }),
          C.HorizontalLayoutGroup { spacing = 18, childAlignment = "MiddleLeft", padding = { 28 - RIM, 28 - RIM, 10, 10 },
            childControlWidth = false, childControlHeight = false, childForceExpandWidth = false, childForceExpandHeight = false },
          C.ContentSizeFitter { horizontalFit = "PreferredSize" },
          cards },
      } }
    local tabPath = p("Container/Tabs/" .. kind.list)
    tabs[k] = W.image(kind.list, ui(k == 1 and "tab_on" or "tab_off"), { .5, .5 }, { -240 + (k - 1) * 160, 0 }, { 120, 120 },
      { touch = true, components = { C.DecorateChoiceButtonControl { CurrentUIContainer = listPath,
          CurrentImage = tabPath, CurrentIconImage = tabPath .. "/Icon", decotateType = kind.type } },
        children = { W.image("Icon", ui(kind.icon), { .5, .5 }, { 0, 2 }, { 64, 64 }) } })
    tabPaths[k] = tabPath
  end

  return T.object { root:match("[^/]+$"), active = false,
    W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
    C.DecorateManager { UIContainer = p("Container"), ButtonManager = p("Container/Tabs"),
      CompleteButtonTrans = p("Complete"), CompleteButton = p("Complete") },
    -- A child who waits on the ornaments is shown the hand pulling a card up to a free slot's ring.
    C.DecorateIdleHint { OrnamentList = p("Container/Lists/Decoration"), Hand = p("IdleHint") },
    -- Hidden below the screen until the editor opens.
    T.object { "Container", W.rect({ .5, 0 }, { 0, -330 }, { -40, 250 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { .5, 0 } }),
      W.image("Board", ui("board"), { .5, .5 }, { 0, 0 }, { 0, 0 }, { type = "Sliced", touch = true,
        anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
      W.group("Lists", lists, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
      W.group("Tabs", tabs, { anchor = { .5, 1 }, pos = { 0, 20 }, size = { 640, 120 },
        components = { C.DecorateChoiceButtonManager { ButtonCotrols = tabPaths, SelectSprite = ui("tab_on"),
          UnSelectSprite = ui("tab_off") } } }),
    },
    -- The Yes and No beside an ornament waiting in its new place (shown at scale 1).
    W.group("Popup", {
      W.image("Yes", ui("yes"), { .5, .5 }, { -60, 0 }, { 100, 100 },
              { touch = true, components = { C.DecorateUIContainButton { isYes = true } } }),
      W.image("No", ui("no"), { .5, .5 }, { 60, 0 }, { 100, 100 },
              { touch = true, components = { C.DecorateUIContainButton { isYes = false } } }),
    }, { size = { 240, 110 }, scale = 0, components = { C.DecorateUIContainControl { DecorationAll = p("Popup"),
         NormalYesButton = p("Popup/Yes"), NoButton = p("Popup/No") } } }),
    W.group("Complete", {
      -- It breathes, as the chef editor's tick does, so a child who has dressed the room sees how to finish.
      W.image("Face", ui("complete"), { .5, .5 }, { 0, 0 }, { 148, 148 }, { preserveAspect = true,
        components = { C.IdleMotion { pulse = .06, period = 1.2 } } }),
    }, { anchor = { 1, .5 }, pos = { -70, 550 }, size = { 150, 150 },
         components = { C.Image { color = { 1, 1, 1, 0 }, raycastTarget = true }, C.DecorateCompleteButton {} } }),
    -- The waiting child's hand, over everything; the group's point is the tip of its finger.
    W.group("IdleHint", { W.image("Hand", "frontend/common/pointer", { .5, .5 }, { 10, -62 }, { 130, 130 }) },
      { active = false }),
  }
end
