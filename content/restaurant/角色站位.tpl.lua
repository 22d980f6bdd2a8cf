-- Where the chef stands during a day: out of sight, behind the counter for the talks and the settlement,
-- and inside the door to see the customers off.
local T = require "kit.template"
local L = require "restaurant.layout"
local C = T.C

local behind = { 1.05, .37, 2.0 }
return T.template(T.object { "CharacterPos",
  C.CharacterPosControl { OutPoint = "Out", CloseRestauranPoint = "SeeOff", SettlementPoint_man = "Counter",
                          SettlementPoint_girl = "Counter", BornOutDoorPoint = "Out", OpenRestaurantPoint = "Counter" },
  T.object { "Out", at = L.offstage, rot = { 0, 90, 0 } },
  T.object { "Counter", at = behind, rot = { 0, 166, 0 } },
  -- Beside the door on its front side, so the guests he waves off are seen walking out past him.
  T.object { "SeeOff", at = { L.door[1] - .05, 0, L.door[3] - 1.2 }, rot = { 0, 128, 0 } },
})
