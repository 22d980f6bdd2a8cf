-- The world map: an island in the sea with the Western diner on the left and the Japanese inn on the
-- right, the mini-games' airship over the hills, and the screen panel (home, chef photo, building
-- material, the mini-game entry panel). Badges, stars and the tutorial spotlight are drawn on the canvas
-- at the points of the world they belong to. Everything is one root: references are written from it.
local T = require "kit.template"
local W = require "frontend.widgets"
local fx = require "kit.fx"
local C = T.C

local ui, theme = "frontend/ui/", "ui/theme/"

-- The camera looks down at the island from the front (the -z side is behind the buildings).
local CAMERA = { 0, 9.4, 12.6 }

-- Canvas-sized effects.
local function burst(name, at, colour)
  return fx.sparkles { name = name, at = at, active = false, rate = 40, size = { .12, .25 }, speed = { .8, 1.6 },
                       radius = 1.2, startColor = colour }
end

-- A restaurant on the map: its plot, building site and finished looks (one for each star level), its
-- effects, its tap area and the points the camera, the icon and the badges go to.
local function building(name, kind, x, ry)
  local path = name
  local levels = {}
  for level = 0, 5 do
    levels[#levels + 1] = T.object { "Level" .. level, active = false, C.MeshRenderer { mesh = "map/" .. kind .. level } }
  end
  return T.object { name, at = { x, 0, 0 }, rot = { 0, ry, 0 }, scale = 1.3,
    T.object { "Lock", active = false, C.MeshRenderer { mesh = "map/locked" } },
    T.object { "Site", active = false, C.MeshRenderer { mesh = "map/construction" } },
    T.object { "Built", active = false, levels },
    burst("MaterialDone", { 0, 1.4, .5 }),
    fx.smoke { name = "ToBuilding", at = { 0, .4, .6 }, active = false, rate = 12 },
    fx.confetti { name = "ToComplete", at = { 0, 2.2, .5 }, active = false, size = { .08, .14 }, speed = { 2, 4 } },
    T.object { "Tap", at = { 0, 1.2, 0 }, C.BoxCollider { size = { 3.2, 2.6, 2.6 } }, C.MapChoiceClickItem {} },
    T.object { "IconTarget", at = { 0, 1.6, .6 } },
    T.object { "BadgeAt", at = { 0, 2.5, .4 } },
    T.object { "GuideAt", at = { 0, 2.2, 1.2 } },
  }
end

-- A download badge: an icon that bobs, or a filling ring while the package comes.
local function download_badge(path, components)
  local list = { C.MapchoiceDownControl { Container = path .. "/Box", Image = path .. "/Box/Icon",
                                          UnDwonloadSprite = ui .. "button_download", WaitDownloadSprite = ui .. "button_wait",
                                          Progress = path .. "/Box/Progress", FillImage = path .. "/Box/Progress/Ring" } }
  for _, c in ipairs(components or {}) do list[#list + 1] = c end
  return W.group(path:match("[^/]+$"), {
    W.group("Box", {
      W.image("Icon", ui .. "button_download", { .5, .5 }, { 0, 0 }, { 104, 104 },
              { components = { C.IdleMotion { bob = { 0, 10, 0 }, period = 1 } } }),
      W.group("Progress", {
        W.image("Track", theme .. "ring_track", { .5, .5 }, { 0, 0 }, { 110, 110 }),
        W.image("Ring", theme .. "ring", { .5, .5 }, { 0, 0 }, { 110, 110 },
                { type = "Filled", fillMethod = "Radial360", fillOrigin = 2, fillAmount = 0 }),
      }, { active = false }),
    }),
  }, { components = list })
end

-- The canvas parts of a building: lock badge, material bar, star row, download badge and tutorial point.
local function building_badges(name)
  local stars = {}
  for i = 1, 5 do stars[i] = W.image("Star" .. i, theme .. "star", { .5, .5 }, { (i - 3) * 54, 0 }, { 64, 64 }) end
  return W.group(name .. "Badges", {
    W.button("Lock", ui .. "button_lock", { .5, .5 }, { 0, 0 }, { 110, 110 }, { active = false,
      components = { C.IdleMotion { pulse = .06, period = 1.4 } } }),
    -- The crate and the bar are one button, a finger's height: a tap pours the material held.
    W.group("Material", {
      W.button("Bar", nil, { .5, .5 }, { 0, 0 }, { 356, 100 }, { color = { 1, 1, 1, 0 }, children = {
        -- The track's pill is its picture less the shadow's margin; the fill lies inside it.
        W.image("Track", theme .. "bar_track", { .5, .5 }, { 44, 0 }, { 266, 88 }, { type = "Sliced", children = {
          W.image("Fill", ui .. "material_fill", { .5, .5 }, { 0, 3 }, { 228, 38 },
                  { type = "Filled", fillMethod = "Horizontal", fillOrigin = 0, fillAmount = 0 }),
        } }),
        W.text("Count", "0/51", { .5, .5 }, { 44, 2 }, { 250, 56 }, { fontSize = 36 }),
        W.image("Crate", ui .. "crate", { .5, .5 }, { -126, 4 }, { 100, 100 }),
      } }),
    }, { active = false }),
    W.group("Stars", stars, { active = false }),
    download_badge("Canvas/" .. name .. "Badges/Download"),
  }, { components = { C.WorldAnchor { Target = name .. "/Model/BadgeAt", copyScale = false } } })
end

local function building_control(name, kind, restaurant)
  local b, world = "Canvas/" .. name .. "Badges", name .. "/Model"
  local levels = {}
  for level = 0, 5 do levels[#levels + 1] = world .. "/Built/Level" .. level end
  local stars = {}
  for i = 1, 5 do stars[i] = b .. "/Stars/Star" .. i end
  return C.MapChoiceBuildingControl {
    RestaurantType = restaurant, LockBuildingObj = world .. "/Lock", BuildingObj = world .. "/Site",
    UnLockBuildingObj = world .. "/Built", BuildingImageObj = levels, GrayMat = "frontend/gray_star",
    MaterialDoneEffect = world .. "/MaterialDone", ToBuildingEffect = world .. "/ToBuilding",
    ToCompleteEffect = world .. "/ToComplete", GuidEffectPoint = "Canvas/" .. name .. "Guide",
    ClickItem = world .. "/Tap", CameraTargetPoint = kind == "western" and { 2.9, 3.4, 6 } or { -2.9, 3.4, 6 },
    BuildingDownloadControl = b .. "/Download", LockObj = b .. "/Lock", MatObj = b .. "/Material", StarObj = b .. "/Stars",
    MatButton = b .. "/Material/Bar", LockButton = b .. "/Lock", StarImages = stars, FillProgress = b .. "/Material/Bar/Track/Fill",
    FillText = b .. "/Material/Bar/Count", MatIconMoveTarget = world .. "/IconTarget",
  }
end

-- The tutorial spotlight: a round hole in a dark mask, and the points it goes to.
local function guide()
  return W.group("Guide", {
    W.image("Mask", ui .. "spot", { .5, .5 }, { 0, 0 }, { 3200, 3200 }, { active = false }),
  }, { fill = true, components = { C.MapChoiceGuidControl { MaskTrans = "Canvas/Guide/Mask", WesternPoint = "Canvas/WesternGuide",
                                                            japanesePoint = "Canvas/JapaneseGuide", LittlegamePoint = "Canvas/ShipGuide" } } })
end

local function anchor(name, target)
  return W.group(name, {}, { components = { C.WorldAnchor { Target = target, copyScale = false } } })
end

local RANKS, RANK_STEP, SHELF = 10, 82, 850
local function rank_item(i, at)
  return W.rank_item(i, "Canvas/Panel/Entry/Board/Ranks/Rank" .. i, { .5, .5 }, at,
                     { rowShift = W.rank_row_shift(at[1], -SHELF / 2, SHELF / 2) })
end

-- The screen panel: home and chef buttons, the material counter, and the mini-game entry panel.
local function screen_panel()
  local ranks, items = {}, {}
  for i = 1, RANKS do
    ranks[i] = rank_item(i, { (i - (RANKS + 1) / 2) * RANK_STEP, 0 })
    items[i] = "Canvas/Panel/Entry/Board/Ranks/Rank" .. i
  end
  return W.group("Panel", {
    W.button("Home", theme .. "button_home", { 0, 1 }, { 86, -86 }, { 120, 120 }),
    W.button("Chef", ui .. "button_chef", { 1, 1 }, { -90, -90 }, { 130, 130 }, { children = {
      T.object { "Photo", active = false, W.rect({ .5, .5 }, { 0, 2 }, { 92, 92 }), C.RawImage { raycastTarget = false } },
    } }),
    W.image("MatBox", theme .. "counter", { 0, 1 }, { 290, -60 }, { 220, 82 }, { type = "Sliced", children = {
      W.image("Crate", ui .. "crate", { 0, .5 }, { 30, 4 }, { 92, 92 }),
      W.text("Count", "0", { .5, .5 }, { 30, 2 }, { 120, 60 }, { fontSize = 44 }),
    } }),
    W.image("MatIcon", ui .. "crate", { 0, 1 }, { 210, -56 }, { 88, 88 }),
    W.group("Entry", {
      W.full("Dim", nil, { color = { 0, 0, 0, .45 }, touch = true }),
      W.image("Board", theme .. "panel", { .5, .5 }, { 0, -10 }, { 900, 560 }, { type = "Sliced", touch = true, children = {
        -- The chef on a sunny spot, the start beside it, the rank strip along the foot.
        W.image("Spot", "frontend/loading_art/glow", { .5, .5 }, { -170, 70 }, { 420, 420 }, { color = { 1, .86, .5, .9 } }),
        T.object { "Chef", W.rect({ .5, .5 }, { -170, 76 }, { 360, 360 }), C.RawImage { raycastTarget = false },
                   C.ModelView { Camera = "PanelStage/Camera", width = 384, height = 384 } },
        -- The first start is free; later ones show their price in coins under the same play button.
        W.button("Start", theme .. "button_play", { .5, .5 }, { 150, 90 }, { 170, 170 },
                 { components = { C.IdleMotion { pulse = .06, period = 1 } } }),
        W.button("StartCoin", theme .. "button_play", { .5, .5 }, { 150, 90 }, { 170, 170 }, { active = false,
          components = { C.IdleMotion { pulse = .06, period = 1 } }, children = {
            W.image("Tag", theme .. "counter", { .5, 0 }, { 0, -36 }, { 150, 62 }, { type = "Sliced", children = {
              W.image("Coin", theme .. "coin", { 0, .5 }, { 26, 2 }, { 54, 54 }),
              W.text("Price", "10", { .5, .5 }, { 22, 2 }, { 90, 50 }, { fontSize = 38 }),
            } }),
            fx.coins { name = "Coins", active = false },
          } }),
        -- The select screen: the player picks the way to play and the game there.
        W.button("Games", "frontend/select/button_games", { .5, .5 }, { 330, 90 }, { 130, 130 }),
        -- Development builds only: straight into any game at any rank.
        W.button("Dev", theme .. "button_plus", { .5, .5 }, { 330, 190 }, { 80, 80 }, { active = false }),
        W.image("Shelf", theme .. "bar_track", { .5, 0 }, { 0, 84 }, { SHELF, 104 }, { type = "Sliced" }),
        W.group("Ranks", ranks, { anchor = { .5, 0 }, pos = { 0, 84 } }),
        W.button("Return", theme .. "button_close", { 1, 1 }, { -20, -20 }, { 96, 96 }),
      } }),
    }, { fill = true, active = false }),
  }, { fill = true, active = false, components = { C.LittleGameStartManager {
    MatBox = "Canvas/Panel/MatBox", MatCountText = "Canvas/Panel/MatBox/Count", MatIcon = "Canvas/Panel/MatIcon",
    HomeButton = "Canvas/Panel/Home", ChefButton = "Canvas/Panel/Chef", ChefPhoto = "Canvas/Panel/Chef/Photo",
    EntryPanel = "Canvas/Panel/Entry", StartButton = "Canvas/Panel/Entry/Board/Start",
    StartCoinButton = "Canvas/Panel/Entry/Board/StartCoin", CoinButtonPriceText = "Canvas/Panel/Entry/Board/StartCoin/Tag/Price",
    CoinEffect = "Canvas/Panel/Entry/Board/StartCoin/Coins", SelectButton = "Canvas/Panel/Entry/Board/Games",
    DevChooseButton = "Canvas/Panel/Entry/Board/Dev",
    ReturnButton = "Canvas/Panel/Entry/Board/Return", CharacterPoint = "PanelStage/Chef", CharacterStage = "PanelStage",
    Items = items, GreyMat = "frontend/gray_star", UnLockStar = theme .. "star" } } })
end

return T.scene {
  name = "Pantrovia欢迎场景",
  T.object { "Map",
    C.MapChoiceManager { StartUIManamer = "Canvas/Panel", SceneManager = "Scene", LittleGameClickItem = "Airship/Ship/Tap",
                         littlegameDownLoadControl = "Canvas/ShipBadge" },
    T.object { "Scene", C.MapChoiceSceneManager {
      ShipTrans = "Airship/Ship", ArrivalPath = "Airship", ShipMoveEffect = "Airship/Ship/Trail", BackEffect = { "Airship/Ship/Trail" },
      LittlegameSowEffect = "Airship/Ship/Glow", BuildingControls = { "Western", "Japanese" }, GuidControl = "Canvas/Guide",
      GuidEffect = "Canvas/Pointer" } },
    T.object { "Main Camera", at = CAMERA, rot = { 32, 180, 0 }, tag = "MainCamera",
      C.Camera { fieldOfView = 34, nearClip = 1, farClip = 110, background = { .5, .8, .86, 1 } },
      C.PhysicsRaycaster {} },
    T.object { "Sun", rot = { 50, 150, 0 }, C.Light {} },
    -- The panel's chef stands on a stage of its own far behind the map's camera.
    W.chef_stage("PanelStage", { 0, 0, 300 }),
    T.object { "Sea", at = { 0, -.45, 0 }, C.MeshRenderer { mesh = "map/sea", castShadows = false } },
    T.object { "Island", C.MeshRenderer { mesh = "map/island" } },
    T.object { "Western", at = { 2.9, 0, .4 },
      building_control("Western", "western", "西式"),
      building("Model", "western", 0, 10) },
    T.object { "Japanese", at = { -2.9, 0, .4 },
      building_control("Japanese", "japanese", "日式"),
      building("Model", "japanese", 0, -10) },
    T.object { "Airship", at = { 0, 1.7, -1.8 },
      -- Its way in: from high over the sea it swoops down towards the camera and comes round
      -- to its place over the island.
      C.BezierCurve { nodes = {
        { type = "Linked", origin = { -9, 2, 2 }, handle0 = { 0, 0, 0 }, handle1 = { 3.5, -2.4, 2.2 } },
        { type = "Linked", origin = { 0, 0, 0 }, handle0 = { -3, .8, 1.4 }, handle1 = { 0, 0, 0 } } } },
      T.object { "Ship", active = false, rot = { 0, 70, 0 },
        C.MeshRenderer { mesh = "map/airship" },
        T.object { "Tap", at = { 0, .8, 0 }, C.BoxCollider { size = { 1.4, 1.6, 2.6 } }, C.MapChoiceClickItem {} },
        fx.smoke { name = "Trail", at = { 0, .9, -1.3 }, active = false, rate = 8 },
        fx.sparkles { name = "Glow", at = { 0, .9, 0 }, active = false, rate = 6, radius = 1.2 },
        T.object { "BadgeAt", at = { 0, 1.9, 0 } },
        -- The spotlight's middle in the airship's lesson: the airship's body, so its badge and the
        -- pointer below it stand in the light too.
        T.object { "SpotAt", at = { 0, .9, 0 } } } },
    T.object { "Canvas", C.RectTransform {}, C.Canvas {},
      building_badges("Western"), building_badges("Japanese"),
      anchor("WesternGuide", "Western/Model/GuideAt"), anchor("JapaneseGuide", "Japanese/Model/GuideAt"),
      anchor("ShipGuide", "Airship/Ship/SpotAt"),
      download_badge("Canvas/ShipBadge", { C.WorldAnchor { Target = "Airship/Ship/BadgeAt", copyScale = false } }),
      guide(),
      W.image("Pointer", "frontend/common/pointer", { .5, .5 }, { 0, 0 }, { 130, 130 }, { active = false,
        components = { C.IdleMotion { bob = { 0, 30, 0 }, period = .8 } } }),
      screen_panel(),
    },
  },
  -- The grown-ups' gate, opened in code: read and drawn ahead behind the loading screen with the rest.
  T.object { "ReadAhead", C.ReadAhead { assets = { "乘法验证", "金币/[金币商城]Canva" } } },
}
