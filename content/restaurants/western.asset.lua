-- The Western restaurant's profile: what its day, kitchen and dining room do differently from another
-- restaurant's. Sounds are clip names of content/sound/keys.lua.
local T = require "kit.template"

return T.data("Pantrovia.RestaurantProfile", {
  Type = "西式",
  OutsideScene = "西式餐厅外景白天",
  NightScene = "西式餐厅外景-夜晚",
  -- The kitchen: a cola machine at the drink station, the diner's tune and its hurried second half.
  DrinkMachine = "可乐机",
  Cookers = "厨具",
  KitchenMusic = { Clip = "bgm02_1", FadeIn = 0, FadeOut = .2 },
  KitchenUrgentMusic = { Clip = "bgm02_2", FadeIn = 0, FadeOut = .2 },
  BurnDeskOrder = { 1, 0, 3, 2 },
  -- The assistant offered at each star level, none to five.
  Assistants = { "铁板助手", "铁板助手", "铁板助手", "烤箱助手", "烤箱助手", "全能助手" },
  -- The dining room.
  DishSetDownSeconds = 1.1,
  LastGroupExitStep = { .5, 0, 0 },
  WaiterStartOrderSound = "ctxs20100",
  WaiterWriteOrderSound = "ctxs20101",
  WaiterChangeSuitSound = "ctxs20099",
  WaiterOrderSeconds = 4,
  ChairClothAt = { -.07, .1, 0 },
  -- Ornament slots: three rows along the walls, and three slots linked round a corner.
  OrnamentSlotCount = 41,
  OrnamentRows = { { 0, 13 }, { 14, 27 }, { 28, 40 } },
  OrnamentCorners = { { 25, 24, 30 }, { 29, 28, 25 }, { 30, 25, 31 } },
  GirlChefBodyDrop = 0,
  SettlementCameraPushZ = -.15,
  SendGuestsMaskAt = { 13.63, 1.37, -14.8 },
  SendGuestsMaskScale = { 0, 0, 0 },
  -- The guests sit on chairs at the height they stand.
  SeatShift = { 0, 0, 0 },
  -- A fire: the firemen come through the dining room past the book stand, which is put away for them.
  FireBarYZ = { .15, 2.1 },
  FireChefSpot = { .07, -.207, 3.26 },
  FireCrewPose = "西式",
  FireCrewSeatAt = { .41, -.35, -3.18 },
  FireShowsCutFloor = false,
  FireHidesBookList = true,
  -- The star-up.
  AscendMusic = "bgm22",
  AscendStarSounds = { "ctxs21004", "ctxs21005", "ctxs21006", "ctxs21007", "ctxs21008" },
  AscendCrowdIn = { 0, 0, 0 },
  AscendCrowdOut = { 0, -2, 0 },
  -- The ceremony's cuts at each star level, none to five: the crowd, then the applause camera.
  AscendCrowdSeconds = { 10.09, 10.09, 15.13, 16.28, 12.21, 16.08 },
  AscendApplauseSeconds = { 13.333, 11.333, 17.533, 22, 16.1, 20.5 },
  AscendApplauseExtraSeconds = 0,
  -- Decorating: the floor's tiles and the wallpaper take the chosen pictures.
  FloorLooks = { "room/floor" },
  WallLooks = { { "room/wallpaper" } },
  -- The cleaning: the back room's dressing it cleans among.
  BackRoom = "DinerBackRoom",
  -- The menu's board shows the building at its star level.
  MenuBuildingIcons = "menu/icons/western",
  -- Analytics: the restaurant's page and its first dish-cooked event.
  AnalyticsPage = "西餐厅",
  FirstOwnCookEvent = "西餐厅0星自己做菜_超时或剩时",
})
