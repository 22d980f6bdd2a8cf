-- Where things stand in the inn's dining room, in metres: the six low-table seats, the doorway under the
-- noren, the counter with the pass, the chef's and the waiter's points and the kitchen's place. The scene,
-- its templates and its camera poses read this one table (the fields are restaurant/layout.lua's).
local room = require "kit.room"
local K = room.scale

local L = {}

L.K = K
L.left, L.back = -4.3 * K, 3 * K  -- the left and back walls
-- Table seats by desk index: the first two are what one star shows, the rest open one by one.
L.seats = {
  { -1.75, .55 },   -- under the window
  { -.9, -2.75 },   -- front left
  { 2.6, -1.9 },    -- front right
  { 4.35, .2 },     -- back right
  { -3.0, -1.6 },   -- by the door
  { .85, -.55 },    -- the middle
}
L.door = { L.left + .45, 0, 0 }         -- inside the doorway
L.outside = { L.left - 1.6, 0, -.1 }    -- the street side, where customers come from and go to
L.counter = { 1.35 * K, 0, 1.62 * K }
L.pass = { 1.1, 0, .75 }                -- before the counter: the waiter takes dishes here
-- The kitchen row, out of the dining room's sight; its worktop stands a little higher than the diner's
-- and its stations' fronts nearer, where the kitchen fire puts its bars.
L.kitchen = { -30, .169, 1.845 }
L.offstage = { L.left - 1.6, -20, -40 }  -- where the chef waits while the day does not show him
L.showArea = { 3.7, 0, 1.35 }           -- the served customers' line-up for the settlement
L.chefAtCounter = { at = { 1.05, .37, 2.0 }, yaw = 166 }
L.dropArea = { 1.05, -1.05, 9.5, 7.2 }
L.chairCloth = "inn/桌布"               -- the sheet over a table not open yet

return L
