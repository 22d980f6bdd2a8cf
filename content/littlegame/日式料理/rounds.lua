-- Japanese chopping's data: the arcade's difficulty steps (the ranks' are the game's own table), and the
-- AI's three paces for the race of ten dishes. A dish takes a child about four seconds.
local R = {}

-- Cuts a food from min (inclusive) to max (exclusive), the first `typeCount` foods, for `count` dishes;
-- the last step repeats until the clock runs out.
R.arcade = {
  { minPieceCount = 2, maxPieceCount = 4, typeCount = 2, count = 2 },
  { minPieceCount = 3, maxPieceCount = 5, typeCount = 3, count = 3 },
  { minPieceCount = 3, maxPieceCount = 6, typeCount = 4, count = 3 },
  { minPieceCount = 4, maxPieceCount = 7, typeCount = 5, count = 4 },
  { minPieceCount = 5, maxPieceCount = 8, typeCount = 5, count = 4 },
}

-- The AI's three paces, fastest first: seconds to finish a dish, and the pause after it.
R.paces = { { moveTime = 6, duraTime = .5 }, { moveTime = 7.5, duraTime = .5 }, { moveTime = 9, duraTime = .6 } }

return R
