-- A customer's seated move (see cast/customers/moves.lua).
local C = require "cast.customers.moves"
return C.seatedClip(C.angry1, "angry1")
