-- A restaurant's kitchen: a worktop against a wall with the row of six stations on it, the row's camera
-- points, the cook area and the kitchen controller. Scenes place it as one object: the worktop's top is at
-- local y = 0, the fronts of the stations at local z = 0, and the row runs along x.
--
-- The kitchen camera looks along -z, pitched 38 degrees, so the row runs towards -x to read left to right
-- on the screen: drink, board, pot, iron plate, fryer, oven. Every camera pose is relative to this
-- object, so the kitchen can stand anywhere in a room.
--
-- What a restaurant's kitchen looks like is its style (kitchen/western.lua, kitchen/inn.lua):
--   type     the restaurant type the kitchen cooks for ("西式", "日式")
--   drink    the drink appliance its drink station is first set up for ("可乐机", "清酒壶")
--   meshes   { worktop =, desks =, desk =, wall =, stove =, fryer = }: the worktop's frame, the first four
--            stations' desks, the fryer's and the oven's desk, the wall behind (all in the worktop's frame);
--            the stove under the pot and the iron plate and the fryer's tub under the basket (the kitchen's
--            own, "kitchen/stove" and "kitchen/fryer", when absent); `panFlames`, the flames under the
--            iron plate ("kitchen/flames", the pot's, when absent)
--   things   what stands along the back of the worktop and before the stations, made with `put`
--   board    what lies on the board station besides the board (its knife and its cloth, named "Cloth")
local T, fx = require "kit.template", require "kit.fx"
local C = T.C

local PITCH = 38
local NEAR, ROW = 1.8, 2.1  -- camera distance close to a working station, and along the row
-- Along the row the camera looks a little behind the stations, so they stand low in the picture, clear
-- of the slips and the step line across its top.
local ROW_AIM = .16
local DEPTH = .3            -- a station's middle behind the worktop's front
-- A cooker on a stove stands on the stove's pan supports, this far over the burner its model is set on,
-- so the flames burn under it.
local ON_STOVE = .026
local function back(d, pitch) local r = math.rad(pitch or PITCH); return d * math.sin(r), d * math.cos(r) end

-- Name, cook type, x along the row, what stands on the station besides its cooker (the style's stove or
-- fryer), and where the dial
-- stands when the station's cooker is tall (beside it, clear of the step line and of the slip pinned at the end
-- of a long line; the pot's and the fryer's on the screen's left, where their near views on a 4:3 screen
-- keep Done clear of the appliance drawer at the right-hand edge).
-- The sixth field is how far behind the station a working camera looks: a tall cooker's view aims further
-- back, so the cooker stands low in the picture with its rim and its food clear of the step line. A
-- station may also say how far its working camera stands (`near`, NEAR when absent), how steeply it looks
-- down (`pitch`, PITCH when absent), where its vertical bar stands (`bar`, beside the station on the
-- screen's left when absent) and where its dial and its bar stand on a narrow screen (`narrowDial`,
-- `narrowBar`, where they always stand when absent).
local BESIDE = { .3, .05, .08 }
local STOVE_NEAR = 1.55
local TALL_AIM = .16
local kinds = {
  -- The cola machine's dial stands on its left, before the bottles, clear of the tomatoes on its right.
  -- The machine is the tallest cooker: its camera stands a little further off and aims further back,
  -- so the whole machine, its top too, stands below the step line.
  { "Drink", "饮料机", .8, nil, { .3, .05, .08 }, .3, near = 1.95, drinks = true },
  -- The board's camera comes near, so its food fills the picture; its bar and the chocolate's dial stand
  -- nearer in and before the board, or the near view would cut them off. It nearly fills a narrow screen
  -- as it stands, so it comes only a little nearer there (`narrow`, the share of a narrow screen's
  -- widening a working view takes back, half when absent), and turns up to show the rest of the extra
  -- height above the board (`lift`), so the board's front still meets the screen's bottom edge and no
  -- bare worktop lies under it. There its bar stands a little further in, or its pointer would reach
  -- off the screen's edge. The dial stands under the pan's middle: further right, its Done lay under the
  -- appliance drawer on a 4:3 screen.
  { "Board", "切", 0, nil, { -.06, .04, .16 }, .12, near = 1.1, bar = { .27, .08, .1 },
    narrowBar = { .26, .08, .1 }, narrow = .3, lift = 1 },
  -- The pot's and the plate's cameras look more steeply down, into the soup and onto the food in the pan,
  -- and stand nearer than the others, so an egg, a patty or a chicken leg in the pan reads as large as
  -- the food on the board.
  { "Pot", "煮", -.8, "stove", BESIDE, TALL_AIM, pitch = 50, near = STOVE_NEAR },
  { "IronPlate", "铁板", -1.6, "stove", { .3, .1, .08 }, TALL_AIM, pitch = 48, near = STOVE_NEAR },
  -- The fryer's camera looks steeply down into the tub, so the food in the basket shows over its front.
  { "Fryer", "油炸", -2.4, "fryer", BESIDE, TALL_AIM, pitch = 50, near = STOVE_NEAR },
  -- The oven is wider than the others: its dial stands further out and before its door, or the oven hides it,
  -- on the screen's left beside its knobs: at this near view the right-hand side would put Done under the
  -- appliance drawer, where no finger reaches it.
  -- Its view stands nearer and looks in at the door from lower down, so the window and the food baking
  -- behind it fill the middle of the picture, and the roof stands below the step line. On a screen
  -- narrower than 16:10 there is no room beside it: the dial stands before the door instead (`narrowDial`),
  -- on the worktop below the window, and the view comes nearer by more of the widening, turning up a
  -- little (`lift`) so its lowest line stays above the worktop's yellow front edge.
  { "Oven", "烤箱", -3.2, nil, { .31, .12, .26 }, .36, near = 1.65, pitch = 24, narrow = .45,
    narrowDial = { -.025, .03, .25 }, lift = .3 },
}

local function put(name, mesh, at, rot)
  return T.object { name, at = at, rot = rot, C.MeshRenderer { mesh = mesh, staticShadow = true } }
end

-- The station kind's component, and the fields its effects need.
local placeKinds = { ["煮"] = "PotCookPlace", ["铁板"] = "IronPlateFryCookPlace", ["油炸"] = "DeepFryCookPlace",
                     ["烤箱"] = "OvenCookPlace" }

local function cameraPoint(near, pitch, aim)
  local up, out = back(near, pitch)
  return { 0, up + .02 + aim * math.tan(math.rad(pitch)), out }
end

-- The drink station holds either restaurant's drink appliance: each of its camera, cooker and bar points
-- carries a snapshot a drink's name, which the station applies as it puts that drink. The tall cola machine
-- is seen from a little further off; the low sake pot on its tray from nearer and more steeply, its bar
-- beside the cup.
local drinkLooks = {
  ["可乐机"] = { near = 1.95, aim = .3, pitch = PITCH, bar = { .31, .1, .06 }, cooker = { 0, 0, 0 } },
  ["清酒壶"] = { near = 1.35, aim = .05, pitch = 44, bar = { .24, .08, .1 }, cooker = { 0, 0, .02 } },
}
local drinkOrder = { "可乐机", "清酒壶" }
local P = require "restaurant.poses"
local function drinkSnapshots(which)
  local list = {}
  for _, drink in ipairs(drinkOrder) do
    local look = drinkLooks[drink]
    if which == "camera" then
      list[#list + 1] = P.pose(drink, cameraPoint(look.near, look.pitch, look.aim), { look.pitch, 180 })
    else
      list[#list + 1] = P.pose(drink, which == "bar" and look.bar or look.cooker, { 0, 0 })
    end
  end
  for _, p in ipairs(list) do p._fieldofView = nil end
  return C.ObjectPosition { _list = list }
end

local stands = { stove = "kitchen/stove", fryer = "kitchen/fryer" }

local function station(k, extra, drink, meshes)
  local name, kind, x, dial, aim = k[1], k[2], k[3], k[5], k[6]
  local stand = k[4] and (meshes[k[4]] or stands[k[4]])
  local pitch = k.pitch or PITCH
  local near = k.near or NEAR
  -- The drink station starts where its restaurant's own drink is seen from.
  if k.drinks and drink then near, aim, pitch = drinkLooks[drink].near, drinkLooks[drink].aim, drinkLooks[drink].pitch end
  local cameraAt = cameraPoint(near, pitch, aim)
  local function drinkPoses(which) return k.drinks and drinkSnapshots(which) or nil end
  local fields = { CookPlaceCookType = kind, CameraPoint = name .. "/CameraPoint", NarrowScreenZoom = k.narrow,
                   NarrowScreenLift = k.lift,
                   CookerPoint = name .. "/CookerPoint",
                   VProgressBarPoint = name .. "/VBar", HProgressBarPoint = name .. "/HBar",
                   NarrowHProgressBarPoint = k.narrowDial and name .. "/NarrowHBar" or nil,
                   NarrowVProgressBarPoint = k.narrowBar and name .. "/NarrowVBar" or nil, FirePoint = name .. "/FirePoint",
                   CookPutOutFirePoint = name .. "/PutOutFirePoint", FireTestColl = name .. "/FireTest" }
  local own = {}
  local cooker = kind ~= "切" and kind ~= "饮料机"
  if cooker or kind == "饮料机" then
    fields.DispearEffect, fields.UseTimeHintEffectTemplate = "做菜/厨具消失", "做菜/厨具次数少"
  end
  if cooker then
    fields.PutMark = name .. "/PutMark"
    -- The ghosts a dragged cooker shows: green where it can be put, red where the station is working.
    own[#own + 1] = T.object { "PutMark", at = { 0, .28, .14 },
      C.MeshRenderer { mesh = "kitchen/put_mark" }, C.SphereCollider { radius = .06 }, C.ObjectButton {},
      C.PutCookerMark {} }
  end
  if kind == "煮" or kind == "铁板" then
    fields.CookEffect = name .. "/Flames"
    -- Over the pan, thin wisps of steam rise from the sizzling food while the flames burn (the pot has
    -- steam of its own): from the pan's back half, and fainter, so they curl up beside the food and over
    -- the back rim instead of hiding the food under white strokes.
    local sizzle = kind == "铁板" and fx.steam { name = "Sizzle", material = "kitchen/wisp", at = { 0, .07, -.055 },
                                                  rate = 4, lifetime = { 1, 1.4 }, radius = .055, size = { .09, .13 },
                                                  speed = { .08, .12 }, endSize = 1.5, spin = { -8, 8 },
                                                  startColor = { 1, 1, 1, .6 }, endColor = { 1, 1, 1, 0 } } or {}
    -- The hot oil spits: tiny golden drops hop up round the food and fall back.
    local spatter = kind == "铁板" and fx.steam { name = "Spatter", at = { 0, .056, 0 }, rate = 16, lifetime = { .22, .36 },
                                                   radius = .07, angle = 30, speed = { .22, .4 }, size = { .004, .007 },
                                                   endSize = .6, gravity = { 0, -3, 0 }, drag = 0, spin = { 0, 0 },
                                                   startColor = { 1, .96, .78, .95 }, endColor = { 1, .84, .45, 0 } } or {}
    -- The flames flicker: their ring swells and settles a few times a second.
    own[#own + 1] = T.object { "Flames", at = { 0, .04, 0 }, active = false,
                               T.object { "Tongues", C.MeshRenderer { mesh = kind == "铁板" and meshes.panFlames or "kitchen/flames",
                                                                        castShadows = false },
                                          C.IdleMotion { pulse = .05, period = .3 } },
                               sizzle, spatter }
  end
  if kind == "铁板" then
    fields.BurnEffect = name .. "/Burn"
    fields.SmokeParticlesList = { name .. "/Burn/Smoke" }
    own[#own + 1] = T.object { "Burn", active = false, fx.smoke { at = { 0, .07, 0 }, play = false, rate = 10 } }
  elseif kind == "油炸" then
    fields.OilFlowerEffect = name .. "/OilFlower"
    fields.OilBurnEffect = name .. "/OilBurn"
    fields.BubbleEffect = name .. "/Bubbles"
    fields.SmokeEffect = name .. "/FrySmoke"
    own[#own + 1] = fx.splash { name = "OilFlower", at = { 0, .113, -.01 }, active = false, loop = true, duration = .6,
                                startColor = fx.rgba(0xffd85a, .9), endColor = fx.rgba(0xf6b73a, 0), speed = { .3, .6 },
                                size = { .012, .02 }, gravity = { 0, -2.5, 0 } }
    own[#own + 1] = fx.smoke { name = "OilBurn", at = { 0, .123, -.01 }, active = false, rate = 12 }
    -- While food fries the oil seethes round it: bubbles large and small rise over the basket, glinting,
    -- and pop.
    own[#own + 1] = fx.sparkles { name = "Bubbles", material = "kitchen/bubble", at = { 0, .111, -.01 }, play = false,
                                  rate = 80, shape = "Box", boxSize = { .19, .005, .17 }, speed = { .005, .02 },
                                  lifetime = { .25, .55 }, size = { .006, .022 }, endSize = 1.4, spin = { 0, 0 },
                                  startColor = fx.rgba(0xfffbe8, .95), endColor = fx.rgba(0xfff2c0, 0) }
    -- Light runs over the hot oil: glints turn slowly across it, fried in or not.
    own[#own + 1] = T.object { "OilSheen", at = { 0, .1112, -.01 },
                               C.MeshRenderer { mesh = "kitchen/oil_sheen", castShadows = false },
                               C.IdleMotion { sway = { 0, 360, 0 }, turn = true, period = 16 } }
    own[#own + 1] = fx.steam { name = "FrySmoke", at = { 0, .15, -.01 }, play = false, rate = 4 }
  end
  local hints = {}
  if cooker then
    hints = { T.object { "可放置", active = false, C.MeshRenderer { mesh = "kitchen/put_mark", materials = { "kitchen/put_green" }, castShadows = false } },
              T.object { "不可放置", active = false, C.MeshRenderer { mesh = "kitchen/put_mark", materials = { "kitchen/put_red" }, castShadows = false } } }
  end
  return T.object { name, at = { x, 0, -DEPTH },
    C.BoxCollider { center = { 0, .1, 0 }, size = { .62, .2, .5 } },
    C[placeKinds[kind] or "CookPlaceBase"](fields),
    -- Raised so that it looks `aim` further back at the same pitch; it stays as far in front of the station,
    -- so what the kitchen puts before the camera (the extinguisher) stays clear of the cooker.
    T.object { "CameraPoint", at = cameraAt, rot = { pitch, 180, 0 }, drinkPoses("camera") },
    T.object { "CookerPoint", at = k[4] == "stove" and { 0, ON_STOVE, 0 } or nil, hints,
               drinkPoses("cooker") },
    T.object { "VBar", at = k.bar or { .31, .1, .06 }, drinkPoses("bar") },
    T.object { "HBar", at = dial or { 0, .26, .02 } },
    k.narrowDial and T.object { "NarrowHBar", at = k.narrowDial } or {},
    k.narrowBar and T.object { "NarrowVBar", at = k.narrowBar } or {},
    T.object { "FirePoint", at = { 0, .08, 0 } },
    -- What the extinguisher's spray finds while the station burns (switched on with the fire).
    T.object { "FireTest", C.BoxCollider { enabled = false, center = { 0, .2, -.15 }, size = { .62, .5, .3 } } },
    -- Where the chef stands to put the station's fire out: on the floor in front of it, facing it.
    T.object { "PutOutFirePoint", at = { 0, -.9, .8 }, rot = { 0, 180, 0 } },
    stand and put("Stand", stand) or {},
    own,
    extra or {},
  }
end

local points = {}
for i, k in ipairs(kinds) do
  local up, out = back(ROW)
  points[i] = T.object { "Point" .. i, at = { k[3], up, out - DEPTH - ROW_AIM }, rot = { PITCH, 180, 0 } }
end

-- The serving points along the pass, from the middle outwards: left of the middle first (the screen's left
-- is the row's +x), then right, a dish and its drink apart. The dishes wait there a little smaller than
-- served, so a row of them stays clear of the step line.
local PASS_Z, PASS_SCALE = .62, .75
local passPoints = {}
for i, x in ipairs({ .15, -.15, .45, -.45, .75, -.75 }) do
  passPoints[i] = T.object { "P" .. i, at = { x, .05, 0 }, scale = PASS_SCALE }
end

return function(style)
  local m = style.meshes
  return T.object { "Kitchen",
  C.CookAreaDragController { CameraPointsParent = "CameraPoints" },
  C.CookAreaController { CookPlaceList = { "Drink", "Board", "Pot", "IronPlate", "Fryer", "Oven" } },
  C.CookManager { RestaurantType = style.type, OrderPanel = "做菜/订单UI/订单面板", GestureHint = "做菜/订单UI/手势提示",
                  ShowFinishedDishPanel = "做菜/成品展示", FireControlObj = "做菜/着火/着火控制",
                  FireManControlObj = "FireMen" },
  C.CookPlaceGetBurnControl { FirstFourDeskRenderer = "Room/Desks", DeepFryDeskRenderer = "Room/FryDesk",
                              OvenDeskRenderer = "Room/OvenDesk", StoveRenderer = "Pot/Stand",
                              CutClothRenderer = "Board/Cloth", RestaurantType = style.type },
  T.object { "CameraPoints", points },
  T.object { "Room",
    put("Worktop", m.worktop, { -1.2, -.9, -.4 }),
    -- Each station's desk, which blackens while the station burns.
    put("Desks", m.desks, { -1.2, -.9, -.4 }),
    put("FryDesk", m.desk, { -2.4, -.9, -.4 }),
    put("OvenDesk", m.desk, { -3.2, -.9, -.4 }),
    -- The wall casts no shadow: a room's light may come from behind it, and the worktop stays clear.
    T.object { "Wall", at = { -1.2, -.9, -.8 }, C.MeshRenderer { mesh = m.wall, castShadows = false } },
    style.things(put),
  },
  station(kinds[1], nil, style.drink, m),
  station(kinds[2], style.board(put), nil, m),
  station(kinds[3], nil, nil, m), station(kinds[4], nil, nil, m), station(kinds[5], nil, nil, m),
  station(kinds[6], nil, nil, m),
  -- The pass along the back of the worktop behind the board, in sight of the kitchen's first view below
  -- the step line: six serving points in a row, filled from the middle outwards, each with room for its
  -- drink in front of it and to its right.
  T.object { "Pass", at = { 0, 0, -PASS_Z },
    C.FinishedDishManager { FinishedDishParentList = { "Pass/P1", "Pass/P2", "Pass/P3", "Pass/P4", "Pass/P5", "Pass/P6" } },
    put("Tray", "kitchen/pass"),
    passPoints,
  },
  require "kitchen.firemen",
  }
end
