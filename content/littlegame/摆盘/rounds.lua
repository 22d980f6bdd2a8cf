-- Plating's recipes and round sets: a plate of each difficulty carries more outlines over a fuller table;
-- each of the four round sets is ten plates (the race's ten blocks, one plate each), harder for the
-- higher ranks; the arcade runs through all five difficulties and repeats the last.
local R = {}

-- Outlines on a plate and the options the table is topped up to before it.
R.recipes = {
  { Difficalty = "难度1", TargetNum = 1, OptionNum = 3 }, { Difficalty = "难度2", TargetNum = 2, OptionNum = 4 },
  { Difficalty = "难度3", TargetNum = 3, OptionNum = 5 }, { Difficalty = "难度4", TargetNum = 4, OptionNum = 6 },
  { Difficalty = "难度5", TargetNum = 5, OptionNum = 8 },
}

local function set(runs)
  local list = {}
  for i, r in ipairs(runs) do list[i] = { Difficalty = r[1], RoundCount = r[2] } end
  return { LevelDifficaltyRoundList = list }
end

-- Ranks 1 to 3, 4 to 6, 7 and 8, 9 and 10.
R.sets = {
  set { { "难度1", 3 }, { "难度2", 4 }, { "难度3", 3 } },
  set { { "难度2", 3 }, { "难度3", 4 }, { "难度4", 3 } },
  set { { "难度3", 3 }, { "难度4", 4 }, { "难度5", 3 } },
  set { { "难度3", 2 }, { "难度4", 4 }, { "难度5", 4 } },
}

R.arcade = set { { "难度1", 2 }, { "难度2", 3 }, { "难度3", 3 }, { "难度4", 4 }, { "难度5", 4 } }

-- The AI's three paces, fastest first: seconds to finish a plate, and the pause before the next.
R.paces = { { moveTime = 5, duraTime = .6 }, { moveTime = 6.5, duraTime = .6 }, { moveTime = 8, duraTime = .8 } }

return R
