-- The mini-games' select screen "小游戏选择(暂用)": first the three ways to play beside the player's
-- chef and rank strip, then the carousel of the ten games with the chosen one's title above it. Reached
-- from the map panel's games button, and from a game's result when it was started here.
local T = require "kit.template"
local W = require "frontend.widgets"
local fx = require "kit.fx"
local names = require "littlegame.names"
local C = T.C

local theme, sel, front = "ui/theme/", "frontend/select/", "frontend/ui/"
local root = "Canvas/"

-- A button of the game's own kind.
local function button(name, sprite, anchor, at, size, t)
  t = t or {}
  t.touch = true
  t.components = { C.CommonUIButtonBase {} }
  return W.image(name, sprite, anchor, at, size, t)
end

-- One rank of the strip, as on the map panel. The view holds five whole medals: with the chef's rank in its
-- middle, or the first or last five at the strip's ends, no medal is cut at the view's edge.
local RANKS, RANK_STEP, VIEW = 10, 80, 400
local CONTENT = RANKS * RANK_STEP
local function rank_item(i)
  local x = (i - .5) * RANK_STEP
  return W.rank_item(i, root .. "Modes/Ranks/Viewport/Content/Rank" .. i, { 0, .5 }, { x, -6 },
                     { rowShift = W.rank_row_shift(x, 0, CONTENT) })
end

-- The content scrolls under the view, which ends left of the mode boards, so none of its badges runs under
-- them on a 16:9 screen. The view's mask reaches high enough for the star row over the chef's rank.
local function rank_strip()
  local ranks, items, positions = {}, {}, {}
  local content = CONTENT
  for i = 1, RANKS do
    ranks[i] = rank_item(i)
    items[i] = root .. "Modes/Ranks/Viewport/Content/Rank" .. i
    local centre = (i - .5) * RANK_STEP - VIEW / 2
    positions[i] = math.max(0, math.min(1, centre / (content - VIEW)))
  end
  local strip = W.image("Ranks", theme .. "bar_track", { .5, 0 }, { -443, 110 }, { VIEW + 40, 112 }, { type = "Sliced", touch = true,
    components = { C.LittleGameStarScrollRect { content = root .. "Modes/Ranks/Viewport/Content",
                                                viewport = root .. "Modes/Ranks/Viewport", vertical = false } },
    children = {
      T.object { "Viewport", W.rect({ .5, .5 }, { 0, 0 }, { VIEW, 230 }), C.Mask {}, C.Image { color = { 1, 1, 1, 0 }, raycastTarget = true },
        W.group("Content", ranks, { anchor = { 0, .5 }, size = { content, 110 }, components = {} }),
      },
    } })
  return strip, items, positions
end

-- A way to play: a board with the mode's picture, its flight sparkles (second child), and its button. The
-- boards stand low enough that the chef challenge's button and its name in the top right corner stay
-- clear of the third on a 16:9 screen, the shortest one.
local MODE_Y = -60
local function mode_panel(name, picture, x, tappable)
  local comps = tappable and { C.CommonUIButtonBase { PressScale = 1.04 } } or {}
  return W.image(name, theme .. "panel", { .5, .5 }, { x, MODE_Y }, { 270, 400 }, { type = "Sliced", touch = tappable, components = comps,
    children = {
      W.image("Picture", sel .. picture, { .5, .5 }, { 0, 50 }, { 230, 230 }),
      fx.sparkles { name = "Fly", active = false, rate = 30, radius = 1.6, size = { .12, .24 } },
      button((name:gsub("Panel", "Button")), theme .. "button_play", { .5, 0 }, { 0, 82 }, { 130, 130 }, { scale = .8 }),
    } })
end

local strip, items, positions = rank_strip()
local m = root .. "Modes/"

-- The chef challenge's name under its button, in the player's language; a long name shrinks to the
-- label's width, which stays on a 16:9 screen beside the button in the corner.
local CHALLENGE_WORDS = {
  zh = "厨师挑战", zht = "廚師挑戰", ja = "シェフたいけつ", en = "Chef Challenge", fr = "Défi du chef",
  ru = "Битва поваров", ko = "셰프 대결", pt = "Desafio do chef", es = "Reto del chef", vi = "Thách đấu bếp",
  ["in"] = "Tantangan Koki", th = "ท้าประลองเชฟ", ar = "تحدي الطاهي",
}
local function challenge_name()
  local at, size, list = { 0, -10 }, { 180, 50 }, {}
  for i, lang in ipairs(names.languages) do
    list[i] = { desc = lang, text = CHALLENGE_WORDS[lang], fontSize = 34, anchoredPosition = at, sizeDelta = size }
  end
  return W.text("Name", CHALLENGE_WORDS.en, { .5, 0 }, at, size, { fontSize = 34, bestFit = { 20, 34 },
    alignment = "MiddleCenter", components = { C.InternationalText { _list = list }, C.InternationalUIControl {} } })
end

local modes = W.group("Modes", {
  -- The chef on a sunny spot, filmed on its stage; its hat stays below the home button on a 16:9 screen,
  -- the shortest one.
  W.image("Spot", "frontend/loading_art/glow", { .5, .5 }, { -470, 50 }, { 420, 420 }, { color = { 1, .86, .5, .9 } }),
  T.object { "Chef", W.rect({ .5, .5 }, { -470, 55 }, { 350, 350 }), C.RawImage { raycastTarget = false },
             C.ModelView { Camera = "SelectStage/Camera", width = 384, height = 384 } },
  fx.sparkles { name = "ShowEffect", at = { -470, -20, 0 }, rate = 8, radius = 160, size = { 8, 16 }, speed = { 20, 50 } },
  fx.sparkles { name = "IdleShowEffect", at = { -470, 150, 0 }, rate = 4, radius = 120, size = { 6, 12 }, speed = { 10, 30 } },
  strip,
  mode_panel("ChallengePanel", "mode_challenge", -68, false),
  mode_panel("TwoPlayerPanel", "mode_two", 227, true),
  mode_panel("ArcadePanel", "mode_arcade", 522, true),
  button("Return", theme .. "button_home", { 0, 1 }, { 86, -86 }, { 120, 120 }),
  -- The chef challenge: the player's chef against a computer chef on a stage.
  W.image("ChefChallenge", sel .. "chef_challenge", { 1, 1 }, { -110, -110 }, { 160, 160 }, { touch = true,
    components = { C.CommonUIButtonBase {}, C.ChefChallengeEntry {} },
    children = { challenge_name() } }),
}, { fill = true, components = { C.ChallengeUIController {
  ChallengeUIPanel = m .. "ChallengePanel", CharacterPoint = "SelectStage/Chef", CharacterStage = "SelectStage",
  StartScrollRect = m .. "Ranks", Items = items, ScrollPos = positions,
  ChallengeButton = m .. "ChallengePanel/ChallengeButton", ArcadePanel = m .. "ArcadePanel",
  ArcadeButton = m .. "ArcadePanel/ArcadeButton", TwoPlayerPanel = m .. "TwoPlayerPanel",
  TwoPlayerButton = m .. "TwoPlayerPanel/TwoPlayerButton", ReturnButton = m .. "Return",
  GreyMat = "frontend/gray_star", LocksStar = theme .. "star", UnLockStar = theme .. "star",
  ShowEffect = m .. "ShowEffect", IdleShowEffect = m .. "IdleShowEffect", clickEffectCanvas = root .. "Flight",
  panelShowEffect = root .. "Arrive", light = root .. "Light", modeMask = root .. "ModeMask",
  moveEase = "InOutQuad", moveChangeSizeEase = "OutBack" } } })

-- The carousel: eleven cards wide, so that its middle card is the sixth from its left edge.
local CARD, SLOTS = 230, 11
local icons, titles = {}, {}
for i, member in ipairs(names.members) do icons[i] = sel .. "game_" .. member end
local titleFields = { TitleSprites = {} }
local fieldOf = { ar = "Ar", zh = "Zh", zht = "Zht", ja = "Ja", en = "En", fr = "Fr", ru = "Ru", ko = "Ko", pt = "Pt", es = "Es",
                  vi = "Vi", ["in"] = "In", th = "Th" }
for _, lang in ipairs(names.languages) do
  local list = {}
  for i, member in ipairs(names.members) do list[i] = "frontend/game_titles/" .. lang .. "/" .. member end
  titleFields[fieldOf[lang] .. "TitleSprites"] = list
  if lang == "en" then titleFields.TitleSprites = list end
end
titleFields.Title = root .. "TitlePanel/Board/Title"
titleFields.TitlePanel = root .. "TitlePanel/Board"

local carousel = T.object { "Carousel", active = true,
  W.rect({ .5, .5 }, { 0, -60 }, { CARD * SLOTS, 330 }),
  C.Image { color = { 1, 1, 1, 0 }, raycastTarget = true },
  C.ScrollPanel { container = root .. "Carousel/Container", isInfiniteScroll = true, doSnapPosition = true,
                  itemSelectionMode = "Click" },
  C.ScrollPanelPageFlipController {},
  C.CookScrollPanelGlideController {},
  C.CookScrollPanelMouseController {},
  C.GameSelectScroll { Canvas = "Canvas", modeSelectUI = root .. "Modes", mouseMask = root .. "MouseMask",
                       titleControl = root .. "TitlePanel", TitlePanel = root .. "TitlePanel/Board",
                       returnButton = root .. "CarouselReturn", gameIcons = icons, dataSource = "frontend/select_cards" },
  W.group("Container", {}),
}

local title = W.group("TitlePanel", {
  W.image("Board", theme .. "panel", { .5, .5 }, { 0, 0 }, { 640, 130 }, { type = "Sliced", active = false,
    color = { 1, .94, .82, 1 }, components = { C.Animator { controller = "frontend/title_panel" } }, children = { T.object { "Title", W.rect({ .5, .5 }, { 0, 0 }, { 600, 110 }),
      W.image("Text", nil, { .5, .5 }, { 0, 0 }, { 400, 100 }) } } }),
}, { anchor = { .5, .5 }, pos = { 0, 250 }, components = { C.TitleControl(titleFields) } })

return T.scene {
  name = "小游戏选择(暂用)",
  -- One root, so that every reference is written from it.
  T.object { "Select",
  T.object { "Main Camera", at = { 0, 0, -10 }, tag = "MainCamera", C.Camera { background = { .75, .9, .95, 1 }, depth = -10 } },
  W.chef_stage("SelectStage", { 0, 0, 300 }),
  T.object { "Canvas", C.RectTransform {}, C.Canvas {},
    W.full("Backdrop", "frontend/loading_art/backdrop_sky"),
    W.image("Hills", "frontend/loading_art/glow", { .5, 0 }, { 0, -260 }, { 2400, 700 }, { color = { .55, .85, .5, .7 } }),
    modes,
    carousel,
    title,
    button("CarouselReturn", theme .. "button_close", { 0, 1 }, { 86, -86 }, { 110, 110 }, { active = false }),
    W.full("ModeMask", nil, { color = { .12, .06, .08, .55 }, active = false }),
    W.group("Flight", {}, { fill = true }),
    fx.confetti { name = "Arrive", active = false, size = { 8, 14 }, speed = { 200, 400 } },
    W.full("Light", nil, { color = { 1, 1, 1, 0 }, active = false }),
    W.full("MouseMask", nil, { color = { 1, 1, 1, 0 }, touch = true, active = false }),
  },
  },
}
