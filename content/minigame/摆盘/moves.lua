-- The helper's hand: away to the right, reaching in to the plate's rim, holding it, and letting go.
local T = require "kit.template"

local H = {}
-- How far right of the rim the hand waits, and how long its moves take.
H.AWAY, H.REACH, H.LET_GO = 1.5, .25, .3

local function clip(name, length, xs)
  return T.clip { name = name, length = length, loop = false, curves = { { "Model", "position.x", xs } } }
end

function H.away() return clip("hand_away", .1, { { 0, H.AWAY }, { .1, H.AWAY } }) end
function H.hold() return clip("hand_hold", .1, { { 0, 0 }, { .1, 0 } }) end
-- Fetching: the hand reaches in and takes the rim; the carrier then moves away with it.
function H.fetch() return clip("hand_fetch", H.REACH, { { 0, H.AWAY }, { H.REACH, 0 } }) end
-- Putting: the hand comes in with the carrier, sets the plate down and goes.
function H.put() return clip("hand_put", .25 + H.LET_GO, { { 0, 0 }, { .25, 0 }, { .25 + H.LET_GO, H.AWAY } }) end

return H
