-- Where things stand in the Western dining room, in metres: the six table seats, the door, the counter
-- with the pass, the chef's and the waiter's points and the kitchen's place. The scene, its templates and
-- its camera poses read this one table, so a move here moves everything that belongs to it.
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
L.kitchen = { -30, 0, 2.1 }             -- the kitchen row, out of the dining room's sight
-- Where the chef waits while the day does not show him: below and behind every camera of the room, so he
-- is culled and costs no drawing (behind the left wall he stood in the camera's view, hidden but drawn).
L.offstage = { L.left - 1.6, -20, -40 }
L.showArea = { 3.7, 0, 1.35 }           -- the served customers' line-up for the settlement
L.chefAtCounter = { at = { 1.05, .37, 2.0 }, yaw = 166 }  -- the chef behind the counter for the talks
L.dropArea = { 1.05, -1.05, 9.5, 7.2 }  -- the floor the decoration editor drops on: its middle and size

return L
