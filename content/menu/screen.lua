-- The daily menu screen, a layer of the restaurant day's canvas: a board that springs in with the
-- building and its stars, a scrolling grid of cards (the reward card, then one card per dish of the
-- catalogue), the total and the confirm button, the decorate and medal buttons, the reward's coin show
-- and the medal panel. `root` is the screen's path from the template's root.
local T = require "kit.template"
local W = require "frontend.widgets"
local C = T.C

-- The middle of the board's left column (the building, its stars, the total and the buttons); the card
-- grid stands right of it, the two keeping like margins to the board's rim and a wider gap between them.
local COLUMN = -440

return function(root, dishCount)
  local p = function(path) return root .. "/" .. path end

  local function foodCard(i)
    local name = "Dish" .. i
    local at = p("Show/Grid/View/Cards/" .. name)
    return W.image(name, "menu/ui/card", { .5, .5 }, { 0, 0 }, { 180, 210 }, { type = "Sliced", touch = true,
      components = { C.NewFoodMenuItem { ItemType = "食物", Background = at, Icon = at .. "/Dish/Icon",
        FoodLevelHandGameobject = at .. "/Hands/Hand", LockGameobject = at .. "/Lock", UnLockGameobject = at .. "/Unlock",
        ChooseStateGameobject = at .. "/Picked", SailPriceText = at .. "/Tag/Price", EffectGameobject = at .. "/Glow" } },
      children = {
        W.image("Glow", "menu/ui/ring", { .5, .5 }, { 0, 20 }, { 170, 170 }, { active = false }),
        -- The dish picture is shown at 0.6 of its size; its holder makes it fill the card above the hands.
        W.group("Dish", { W.image("Icon", nil, { .5, .5 }, { 0, 0 }, { 120, 120 }, { preserveAspect = true }) },
                { pos = { 0, 24 }, scale = 2 }),
        W.group("Hands", { W.image("Hand", "menu/ui/hand", { .5, .5 }, { 0, 0 }, { 30, 30 }) },
          { pos = { 0, -52 }, size = { 160, 30 }, components = { C.HorizontalLayoutGroup { spacing = 2, childAlignment = "MiddleCenter",
            childControlWidth = false, childControlHeight = false, childForceExpandWidth = false, childForceExpandHeight = false } } }),
        W.image("Tag", "menu/ui/tag", { .5, 0 }, { 0, 2 }, { 120, 44 }, { type = "Sliced", children = {
          W.image("Coin", "menu/ui/coin", { 0, .5 }, { 22, 0 }, { 40, 40 }),
          W.text("Price", "0", { .5, .5 }, { 14, 0 }, { 70, 40 }, { fontSize = 30, color = { .45, .25, .1, 1 }, outline = 0 }),
        } }),
        W.group("Lock", {}, { active = false }),
        W.group("Unlock", {}),
        -- The tick sits inside the card's corner, so the tutorial's frame round the card never cuts it.
        W.image("Picked", "menu/ui/picked", { 1, 1 }, { -40, -40 }, { 64, 64 }, { active = false }),
      } })
  end

  local cards = {
    W.group("Gift", {}, { size = { 180, 210 }, components = { C.NewFoodMenuItem { ItemType = "礼物" } } }),
    W.image("Reward", "menu/ui/card_reward", { .5, .5 }, { 0, 0 }, { 180, 210 }, { type = "Sliced", touch = true,
      components = { C.NewFoodMenuItem { ItemType = "奖励", ActiveGameobject = p("Show/Grid/View/Cards/Reward/Ready"),
        CDGameobject = p("Show/Grid/View/Cards/Reward/Cooling"), FillProgressImage = p("Show/Grid/View/Cards/Reward/Cooling/Fill"),
        FillPregressText = p("Show/Grid/View/Cards/Reward/Cooling/Left"), EffectGameobject = p("Show/Grid/View/Cards/Reward/Glow") } },
      children = {
        -- The ring rounds the coin inside the card's face (the card's picture keeps 12 units round it for
        -- its shadow), and the words below stand clear of its foot.
        W.image("Glow", "menu/ui/ring", { .5, .5 }, { 0, 18 }, { 144, 144 }),
        W.group("Ready", {
          W.image("Coin", "menu/ui/coin_big", { .5, .5 }, { 0, 18 }, { 120, 120 }),
          W.text("Plus", "+50", { .5, 0 }, { 0, 8 }, { 160, 50 }, { fontSize = 40 }),
        }, { fill = true }),
        W.group("Cooling", {
          W.image("Coin", "menu/ui/coin_big", { .5, .5 }, { 0, 18 }, { 120, 120 }, { color = { .7, .7, .7, 1 } }),
          -- The time still to wait, as a disc over the grey coin that empties clockwise from the top, beside
          -- the minutes and seconds.
          W.image("Fill", "menu/ui/timer_pie", { .5, .5 }, { 0, 18 }, { 120, 120 }, { type = "Filled",
            fillMethod = "Radial360", fillOrigin = 2, color = { 1, 1, 1, .85 } }),
          W.text("Left", "10:00", { .5, 0 }, { 0, 8 }, { 160, 50 }, { fontSize = 36 }),
        }, { fill = true, active = false }),
      } }),
  }
  local items = { p("Show/Grid/View/Cards/Gift"), p("Show/Grid/View/Cards/Reward") }
  for i = 1, dishCount do
    cards[#cards + 1] = foodCard(i)
    items[#items + 1] = p("Show/Grid/View/Cards/Dish" .. i)
  end

  local buildings, stars = {}, {}
  local buildingPaths, starPaths = {}, {}
  for level = 0, 5 do
    buildings[#buildings + 1] = W.image("Level" .. level, "menu/icons/western" .. level, { .5, .5 }, { 0, 0 }, { 190, 190 },
      { active = level == 0, preserveAspect = true })
    buildingPaths[#buildingPaths + 1] = p("Show/Building/Level" .. level)
  end
  for i = 1, 5 do
    stars[#stars + 1] = W.image("Star" .. i, "menu/ui/star", { .5, .5 }, { -100 + (i - 1) * 50, -110 }, { 48, 48 })
    starPaths[#starPaths + 1] = p("Show/Building/Star" .. i)
  end
  local all = {}
  for _, b in ipairs(buildings) do all[#all + 1] = b end
  for _, s in ipairs(stars) do all[#all + 1] = s end

  -- The slots' white backs come first, ahead of every medal: a model on the canvas hides what was drawn
  -- before it and is hidden by what comes after, so each medal stands on its back and under its ring and lock.
  local backs, slots, slotPaths = {}, {}, {}
  for i = 0, 4 do
    local at = p("Medals/Panel/Slot" .. i)
    backs[#backs + 1] = W.image("Back" .. i, "menu/ui/slot", { .5, .5 }, { -300 + i * 150, 0 }, { 136, 160 }, { type = "Sliced" })
    slots[#slots + 1] = T.object { "Slot" .. i, W.rect({ .5, .5 }, { -300 + i * 150, 0 }, { 136, 160 }),
      C.MedalRoundItem { MedalParent = at .. "/Medal", Lock = at .. "/Lock", Line = at .. "/Line", GrayMat = "menu/medal_grey",
        MedalShowEffect = at .. "/Effect" },
      T.object { "Medal", W.rect({ .5, .5 }, { 0, 8 }, { 100, 100 }), scale = 110 },
      W.image("Line", "menu/ui/ring", { .5, .5 }, { 0, 8 }, { 126, 126 }, { active = false }),
      W.image("Lock", "menu/ui/lock", { .5, 0 }, { 0, 10 }, { 56, 56 }, { active = false }),
      require("kit.fx").sparkles { at = { 0, 0, 0 }, rate = 20, active = false, name = "Effect" },
    }
    slotPaths[#slotPaths + 1] = at
  end
  for _, b in ipairs(slots) do backs[#backs + 1] = b end

  return W.group("FoodMenu", {
    W.full("Backdrop", nil, { color = { .1, .08, .2, .45 }, touch = true }),
    W.group("Out", {}, { active = false }),
    W.group("Show", {
      W.image("Board", "menu/ui/board", { .5, .5 }, { 0, -10 }, { 1240, 680 }, { type = "Sliced", touch = true }),
      W.group("Building", all, { pos = { COLUMN, 150 }, size = { 220, 220 },
        components = { C.NewFoodMenuBuildingStateControl { Building = buildingPaths, Srar = starPaths } } }),
      W.group("Grid", {
        T.object { "View", W.rect({ 0, 0 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 1 } }),
          C.Mask {}, C.Image { color = { 1, 1, 1, 0 } },
          C.ScrollRect { content = p("Show/Grid/View/Cards"), horizontal = false, movementType = "Clamped" },
          T.object { "Cards", W.rect({ .5, 1 }, { 0, 0 }, { 0, 0 }, { anchorMin = { 0, 1 }, anchorMax = { 1, 1 }, pivot = { .5, 1 } }),
            C.GridLayoutGroup { cellSize = { 180, 210 }, spacing = { 16, 16 }, constraint = "FixedColumnCount", constraintCount = 4,
                                childAlignment = "UpperCenter", padding = { 8, 8, 8, 8 } },
            C.ContentSizeFitter { verticalFit = "PreferredSize" },
            table.unpack(cards) },
        },
        -- Over the view's lower edge, where the scroll cuts the third row: it fades into the board.
        W.image("Fade", "menu/ui/fade", { .5, 0 }, { 0, 0 }, { 0, 90 }, { anchorMin = { 0, 0 }, anchorMax = { 1, 0 }, pivot = { .5, 0 } }),
      }, { pos = { 160, 10 }, size = { 800, 560 },
           components = { C.NewFoodMenuItemContainer { Items = items, ScrollRect = p("Show/Grid/View"), UnLockBackgroundSprite = "menu/ui/card" } } }),
      W.image("Total", "menu/ui/total", { .5, .5 }, { COLUMN, -140 }, { 200, 70 }, { type = "Sliced", children = {
        W.image("Coin", "menu/ui/coin", { 0, .5 }, { 34, 0 }, { 56, 56 }),
        W.text("Sum", "0", { .5, .5 }, { 24, 0 }, { 120, 56 }, { fontSize = 40, color = { .45, .25, .1, 1 }, outline = 0 }),
      } }),
      W.button("Confirm", "menu/ui/confirm", { .5, .5 }, { COLUMN, -255 }, { 144, 144 }, { components = { C.CommonUIButtonBase {} } }),
      W.button("Decorate", "menu/ui/decorate", { .5, .5 }, { COLUMN - 70, -50 }, { 120, 120 }, { components = { C.CommonUIButtonBase {} } }),
      W.button("Medal", "menu/ui/medal", { .5, .5 }, { COLUMN + 70, -50 }, { 120, 120 }, { components = { C.CommonUIButtonBase {} } }),
    }, { fill = true, scale = 0 }),
    W.group("CoinShow", {
      W.full("Shade", nil, { color = { 0, 0, 0, .45 } }),
      W.image("Coin", "menu/ui/coin_big", { .5, .5 }, { 0, 20 }, { 260, 260 }),
      W.text("Title", "+50", { .5, .5 }, { 0, -150 }, { 300, 90 }, { fontSize = 72 }),
      require("kit.fx").sparkles { at = { 0, 20, 0 }, rate = 30, name = "ShowEffect" },
      W.group("MoveEffect", {}, { active = false }),
    }, { fill = true, active = false, components = { C.NewFoodMenuCoinControl { CoinGameobject = p("CoinShow/Coin"),
      CoinGameShowEffect = p("CoinShow/ShowEffect"), CoinMoveEffect = p("CoinShow/MoveEffect"), CoinTitle = p("CoinShow/Title") } } }),
    require("kit.fx").coins { at = { COLUMN, -255, 0 }, name = "CoinEffect", active = false },
    W.group("Medals", {
      W.full("Mask", nil, { color = { 0, 0, 0, 0 } }),
      W.image("Panel", "menu/ui/board", { .5, .5 }, { 0, 0 }, { 860, 300 }, { type = "Sliced", scale = 0, children = {
        W.button("Close", "menu/ui/close", { .5, .5 }, { 400, 130 }, { 96, 96 }, { components = { C.CommonUIButtonBase {} } }),
        table.unpack(backs) } }),
    }, { fill = true, components = { C.MedalPanalControl { ItemList = slotPaths, MaskImage = p("Medals/Mask"),
      PanelTransform = p("Medals/Panel"), CloseBtn = p("Medals/Panel/Close") } } }),
  -- The menu sorts just under the restaurant's corner button, so the way out stays in reach above the
  -- menu's backdrop and board, and every fade of the day still covers both.
  }, { fill = true, active = false, components = { C.Canvas { overrideSorting = true, sortingOrder = 19 }, C.NewFoodMenuManager {
    RestaurantType = "西式", ItemContainer = p("Show/Grid"), ConfirmButtonImage = p("Show/Confirm"), ConfirmButton = p("Show/Confirm"),
    DecorateButton = p("Show/Decorate"), MedalButton = p("Show/Medal"), MedalPenalCtrl = p("Medals"),
    BuildingControl = p("Show/Building"), CoinControl = p("CoinShow"), GreyMat = "menu/grey", ShowPoint = p("Show"),
    OutPoint = p("Out"), MaskQuad = p("Backdrop"), TotalPriceText = p("Show/Total/Sum"), CoinEffect = p("CoinEffect") } } })
end
