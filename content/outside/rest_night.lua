-- The night of a restaurant's rest: its building of the current level on the street after dark, the
-- chef asleep on the lawn before the door, the street's lamps aglow, and a board counting the rest down.
-- Every tap takes a second off with a "-1" floating up from the board; the corner's return button leads
-- back to the map with the rest still running. One kit serves both restaurants:
-- each passes its building meshes, its record's type and its scene's name.
local T = require "kit.template"
local W = require "frontend.widgets"
local street = require "outside.street_set"
local C = T.C

local M = {}

local theme = "ui/theme/"

local function board()
  return W.group("Board", {
    W.image("Back", "menu/ui/total", { .5, 1 }, { 0, -120 }, { 360, 190 }, { type = "Sliced" }),
    W.image("Track", theme .. "ring_track", { .5, 1 }, { -110, -120 }, { 130, 130 }),
    W.image("Ring", theme .. "ring", { .5, 1 }, { -110, -120 }, { 130, 130 },
            { type = "Filled", fillMethod = "Radial360", fillOrigin = 2, fillAmount = 1 }),
    W.image("Moon", "frontend/loading_art/moon", { .5, 1 }, { -110, -120 }, { 70, 70 }),
    W.text("Time", "0", { .5, 1 }, { 50, -120 }, { 200, 90 },
           { fontSize = 72, color = { .45, .25, .1, 1 }, outline = 0 }),
    -- The minus signs float up from here; their pool keeps the template hidden under it.
    W.group("Minus", {
      W.text("减号", "-1", { .5, .5 }, { 100, 0 }, { 120, 80 },
             { fontSize = 64, color = { 1, 1, 1, 1 }, outline = 4, active = false,
               components = { C.AscendStarCutTimeItem { Trans = "Screen/Board/Minus/减号", ShowText = "Screen/Board/Minus/减号" } } }),
    }, { anchor = { .5, 1 }, pos = { 50, -120 },
         components = { C.LittleGamePoolManager { ObjectPoolInfos = { { obj = "减号", initPoolSize = 6, isAutoGrow = true } } } } }),
  }, { fill = true, components = { C.AscendStarTimeControl { text = "Screen/Board/Time", Progress = "Screen/Board/Ring",
                                                             PoolItemParent = "Screen/Board/Minus", PoolManager = "Screen/Board/Minus" } } })
end

-- The flyer's invitation: the player's chef in a versus pose on a card, a breathing play button to go to
-- a mini-game and a close button to stay.
local function invitation()
  local star = theme .. "star"
  return W.group("Invite", {
    W.full("Mask", nil, { color = { .03, .03, .12, .55 }, touch = true, active = false }),
    W.group("Panel", {
      W.image("Card", theme .. "panel", { .5, .5 }, { 0, 10 }, { 620, 460 }, { type = "Sliced" }),
      W.image("Star1", star, { .5, .5 }, { -250, 190 }, { 80, 80 }, { rot = { 0, 0, 15 } }),
      W.image("Star2", star, { .5, .5 }, { 250, 190 }, { 80, 80 }, { rot = { 0, 0, -15 } }),
      W.image("Glow", "frontend/loading_art/glow", { .5, .5 }, { 150, 60 }, { 320, 320 }),
      -- The mini-games' airship, as the map shows it, names where the play button leads.
      W.group("Airship", { W.model("Ship", "map/airship", { 0, 0, 0 }, 1, { rot = { 0, 130, 0 },
        components = { C.IdleMotion { pulse = .03, period = 2.4 } } }) },
        { pos = { 150, 70 }, at = { 150, 70, -900 }, scale = 95 }),
      W.image("Confirm", theme .. "button_play", { .5, .5 }, { 150, -90 }, { 150, 150 },
              { touch = true, components = { C.CommonUIButtonBase {} } }),
      W.image("Cancel", theme .. "button_close", { .5, .5 }, { 290, 220 }, { 96, 96 },
              { touch = true, components = { C.CommonUIButtonBase {} } }),
    }, { active = false }),
    -- The chef stands on the card while it is open (its point stays awake so the chef can be made).
    W.group("Chef", {}, { pos = { -140, -170 }, at = { -140, -170, -900 }, scale = 250, rot = { 0, 180, 0 } }),
  }, { fill = true, components = { C.AscendStarLittlegamePanelControl {
    ConfrimButton = "Screen/Invite/Panel/Confirm", CancelButton = "Screen/Invite/Panel/Cancel",
    Panel = "Screen/Invite/Panel", Mask = "Screen/Invite/Mask", BoxCollider = "Block",
    CharacterInitPoint = "Screen/Invite/Chef" } } })
end

--- The scene `name` for `restaurant` ("西式" or "日式"), its building of level i from `building(i)`,
--- the building's lit windows `glow` (a model, or nil) and the `town` it stands in ("western" unless
--- given). The street and its night are the ones that fall between two days, seen from the same far
--- pavement.
function M.scene(name, restaurant, building, glow, town)
  local buildings, paths = {}, {}
  for level = 0, 5 do
    buildings[#buildings + 1] = T.object { "Building" .. level, scale = 3, active = false,
      C.MeshRenderer { mesh = building(level), staticShadow = true } }
    paths[#paths + 1] = "Night/Building" .. level
  end
  return T.scene { name = name, T.object { "夜景",
    T.object { "Night Camera", at = street.nightShot.at, rot = street.nightShot.rot, tag = "MainCamera",
      C.Camera { fieldOfView = 38, nearClip = .2, farClip = 160, shadowDistance = 18, background = { .07, .09, .24, 1 } },
      C.PhysicsRaycaster {},
      -- Every tap on the sleeping street lands here, far behind it and wider than any screen, unless the
      -- flyer, the invitation's block or the interface takes it first: a second off the board. It is no
      -- wider than that, so that the box around it, square to the street, still lies wholly in front of
      -- the camera (what a finder of targets measures it by).
      T.object { "TapArea", at = { 0, 0, 100 },
        C.BoxCollider { size = { 180, 100, .1 } }, C.AscendStarTapArea { Board = "Screen" } } },
    T.object { "Night",
      C.AscendStarRestManager { RestaurantType = restaurant, BoardControl = "Screen", Buildings = paths,
        ManCharacterPoint = "Marks/ManPoint", GirlCharacterPoint = "Marks/GirlPoint", BlackMask = "Screen/Black",
        PanelControl = "Screen/Invite", SenderInitPoint = "Marks/Sender", SendFlyerPoint = "Marks/Send", MoveEndPoint = "Marks/RideOff",
        FlyerFallPoint = "Marks/FlyerFall" },
      street.day(nil, town),
      table.unpack(buildings),
    },
    -- While the invitation is open this keeps taps off the street (the interface's layer: a tap there
    -- takes no time off), two metres before the camera.
    T.object { "Block", at = { 2.7, 2, 18.6 }, rot = { 0, 20, 0 }, layer = 5, C.BoxCollider { enabled = false, size = { 20, 12, .1 } } },
    street.night("Nightfall", nil, { glow = glow, active = true, town = town }),
    T.object { "Marks",
      -- The chef sleeps seen side on on the near pavement before the door, beside the path, between the
      -- lawn's fence (8 m out) and the kerb (11 m), clear of the road and its crossing.
      T.object { "ManPoint", at = { 1.3, .05, 9.4 }, rot = { 0, 106, 0 } },
      T.object { "GirlPoint", at = { 1.3, .05, 9.4 }, rot = { 0, 106, 0 } },
      -- Her snore rises from just above her face.
      T.object { "Snore", at = { .85, .55, 9.4 } },
      T.object { "Sender", at = { -9, 0, 11 }, rot = { 0, 90, 0 } },
      T.object { "Send", at = { -1.6, 0, 11 } },
      T.object { "RideOff", at = { 12, 0, 11 } },
      T.object { "FlyerFall", at = { -1.2, .02, 13.6 } },
    },
    T.object { "Screen", C.RectTransform {}, C.Canvas { sortingOrder = 40 },
      C.AscendStarBoardControl { MainCamera = "Night Camera", Board = "Screen/Board", timeControl = "Screen/Board" },
      -- The corner's way back to the map; the rest keeps counting while the child is away.
      C.AscendSatrUIControl { ReturnButton = "Screen/Return" },
      -- The sleeper's snore: three Z's of growing size rising and fading in turn above its head.
      W.group("Zzz", {
        W.text("Z1", "Z", { .5, .5 }, { 0, 0 }, { 60, 60 }, { fontSize = 40, color = { 1, 1, 1, 1 }, outline = 3,
               components = { C.IdleMotion { bob = { 10, 24, 0 }, pulse = .15, period = 1.6 } } }),
        W.text("Z2", "Z", { .5, .5 }, { 34, 40 }, { 70, 70 }, { fontSize = 52, color = { 1, 1, 1, 1 }, outline = 3,
               components = { C.IdleMotion { bob = { 10, 24, 0 }, pulse = .15, period = 1.6, delay = .5 } } }),
        W.text("Z3", "Z", { .5, .5 }, { 76, 92 }, { 84, 84 }, { fontSize = 66, color = { 1, 1, 1, 1 }, outline = 3,
               components = { C.IdleMotion { bob = { 10, 24, 0 }, pulse = .15, period = 1.6, delay = 1 } } }),
      }, { components = { C.WorldAnchor { Target = "Marks/Snore", copyScale = false } } }),
      board(),
      W.button("Return", "frontend/common/button_back", { 0, 1 }, { 70, -70 }, { 100, 100 },
               { components = { C.CommonUIButtonBase {} } }),
      invitation(),
      W.full("Black", nil, { color = { 0, 0, 0, 1 } }),
    },
  } }
end

return M
