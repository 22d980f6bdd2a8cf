-- Pull radishes' rounds: for each chef rank, rounds that grow faster and fuller of bombs; each rank's
-- targets add up to a multiple of ten (the race's ten blocks), at least thirty.
local rounds = require "kit.rounds"
local R = {}

local function round(level, target, interval, show, bombs)
  return { Level = level, TargetNum = target, IntervalTime = interval, ShowTime = show, ObstacleProbability = bombs }
end

-- Five difficulties, from an easy stroll to a crowded bed.
local steps = {
  { "难度一", 1.15, 2.4, .1 }, { "难度二", 1.0, 2.2, .15 }, { "难度三", .9, 2.0, .2 }, { "难度四", .8, 1.8, .25 },
  { "难度五", .7, 1.6, .3 },
}

-- The rounds of rank r (0 to 9): the race grows longer and starts harder as the chef rises.
function R.rank(r)
  local total = ({ 30, 30, 40, 40, 40, 50, 50, 50, 60, 60 })[r + 1]
  return rounds.split(r, total, steps, function(s, take) return round(s[1], take, s[2], s[3], s[4]) end)
end

function R.ranks() return rounds.ranks("BaLuoBoLevelDatas", R.rank) end

-- The arcade: the difficulties one after another, the last one repeating until the clock runs out.
function R.arcade()
  local list = {}
  for i, s in ipairs(steps) do list[i] = round(s[1], 8 + 2 * i, s[2], s[3], s[4]) end
  return list
end

-- The AI's three paces, fastest first: seconds to fill a block of its bar, and the pause after it.
R.paces = { { moveTime = 5, duraTime = .5 }, { moveTime = 6.5, duraTime = .5 }, { moveTime = 8, duraTime = .6 } }

return R
