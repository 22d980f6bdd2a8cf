-- The Japanese inn's profile, ready for its scenes: what its day, kitchen and dining room do differently
-- from another restaurant's. Sounds are clip names of content/sound/keys.lua.
local T = require "kit.template"

return T.data("Pantrovia.RestaurantProfile", {
  Type = "日式",
  OutsideScene = "日式餐厅外景",
  NightScene = "日式餐厅外景-夜晚",
  -- The kitchen: a sake jug at the drink station, and the inn's own cast-iron cookers from its package;
  -- the inn's tune fades in, its hurried one fades out.
  DrinkMachine = "清酒壶",
  Cookers = "Assets/Yumbria/japaneserestaurant/厨具",
  CookerPictures = "Assets/Yumbria/japaneserestaurant/厨具/卡片",
  KitchenMusic = { Clip = "bgm16", FadeIn = 0, FadeOut = .5 },
  KitchenUrgentMusic = { Clip = "bgm17", FadeIn = .5, FadeOut = 0 },
  BurnDeskOrder = { 0, 2, 3, 1 },
  -- The assistant offered at each star level, none to five.
  Assistants = { "油炸助手", "油炸助手", "油炸助手", "煮助手", "煮助手", "全能助手" },
  -- The dining room: guests kneel at low tables, so the dishes come down more slowly and the last group
  -- files out one behind the other.
  DishSetDownSeconds = 1.7,
  LastGroupExitStep = { 0, 0, .4 },
  WaiterStartOrderSound = "ctxs20096",
  WaiterWriteOrderSound = "ctxs20097",
  WaiterChangeSuitSound = "ctxs20095",
  WaiterOrderSeconds = 2.8,
  ChairClothAt = { 0, 0, 0 },
  OrnamentSlotCount = 40,
  OrnamentRows = { { 0, 14 }, { 15, 26 }, { 27, 39 } },
  OrnamentCorners = { { 24, 23, 28 }, { 28, 27, 24 }, { 29, 24, 30 } },
  -- The chef cooks in the inn's dress, an indigo jacket, a white apron and a headband in the rank's colour,
  -- which comes with the inn's package; the kimono sits lower on the girl chef.
  ChefDress = "Assets/Yumbria/japaneserestaurant/角色",
  GirlChefBodyDrop = .005,
  SettlementCameraPushZ = -.29,
  SendGuestsMaskAt = { 23.04, 2.44, -21.77 },
  SendGuestsMaskScale = { 97.03098, 41.56735, -41.56735 },
  -- The guests kneel at the low tables: each settles a little into its floor chair's cushion (whose top
  -- stands .07 below a Western chair's seat), some a little further forward or back than others.
  SeatShift = { 0, -.07, 0 },
  CustomerSeatShifts = {
    { Customer = "客人6女", Shift = { 0, -.07, -.007 } },
    { Customer = "客人3男", Shift = { 0, -.07, -.054 } },
    { Customer = "客人7男", Shift = { 0, -.07, .06 } },
    { Customer = "客人9男", Shift = { 0, -.07, .06 } },
    { Customer = "客人10女", Shift = { 0, -.07, -.012 } },
  },
  -- A fire: the firemen come in over the cut floor.
  FireBarYZ = { .319, 1.845 },
  FireChefSpot = { .187, .014, 3.203 },
  FireCrewPose = "日式",
  FireCrewSeatAt = { -.124, -.103, -3.66 },
  FireShowsCutFloor = true,
  FireHidesBookList = false,
  -- The star-up: the crowd stands on the inn's street.
  AscendMusic = "bgm21",
  AscendStarSounds = { "ctxs21009", "ctxs21010", "ctxs21011", "ctxs21012", "ctxs21013" },
  AscendCrowdIn = { -1.06, 1.09, .04 },
  AscendCrowdOut = { -1.06, -1, .04 },
  -- The ceremony's cuts at each star level, none to five: the crowd, then the applause camera, which
  -- waits 3 s more for the inn's longer sweep.
  AscendCrowdSeconds = { 9.37, 9.37, 14.233, 13.833, 9.5, 8.667 },
  AscendApplauseSeconds = { 13.333, 8.633, 13.833, 14, 10, 8.8 },
  AscendApplauseExtraSeconds = 3,
  -- Decorating: the room's planks take the chosen floor, its plaster and its dado the wallpaper's plaster
  -- and wainscot.
  FloorLooks = { "inn/floor" },
  WallLooks = { { "inn/plaster", "inn/plaster_left" }, { "inn/dado" } },
  -- The cleaning: the back room's dressing it cleans among.
  BackRoom = "InnBackRoom",
  -- The menu's board shows the building at its star level.
  MenuBuildingIcons = "menu/icons/japanese",
  -- Analytics: the restaurant's page and its first dish-cooked event.
  AnalyticsPage = "日料馆",
  FirstOwnCookEvent = "日料馆0星自己做菜_超时或剩时",
})
