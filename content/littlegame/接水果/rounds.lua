-- Catch fruit's rounds: for each chef rank, rounds whose waves come faster and fuller, with stones and
-- then bombs among the fruit; each rank's targets add up to a multiple of ten, at least fifty.
local rounds = require "kit.rounds"
local R = {}

local function round(level, target, s)
  return { Level = level, TargetNum = target, IntervalTime = s[2], NumberEachTime = s[3], FallTime = s[4],
           ObstacleType = s[5], ObstacleProbability = s[6] }
end

-- Five difficulties: seconds between waves, items a wave, seconds of a fall, obstacles and their chance.
local steps = {
  { "难度一", 1.5, 1, 2.4, "无", 0 }, { "难度二", 1.5, 2, 2.2, "石头", .15 }, { "难度三", 1.4, 2, 2.0, "炸弹", .2 },
  { "难度四", 1.3, 2, 1.8, "炸弹和石头", .25 }, { "难度五", 1.2, 3, 1.7, "炸弹和石头", .3 },
}

-- The rounds of rank r (0 to 9): the race grows longer and starts harder as the chef rises.
function R.rank(r)
  local total = ({ 50, 50, 50, 60, 60, 60, 70, 70, 80, 80 })[r + 1]
  return rounds.split(r, total, steps, function(s, take) return round(s[1], take, s) end)
end

function R.ranks() return rounds.ranks("JieShuiGuoLevelDatas", R.rank) end

-- The arcade: the difficulties one after another, the last one repeating until the clock runs out.
function R.arcade()
  local list = {}
  for i, s in ipairs(steps) do list[i] = round(s[1], 8 + 2 * i, s) end
  return list
end

-- The AI's three paces, fastest first: seconds to fill a block of its bar, and the pause after it.
R.paces = { { moveTime = 7, duraTime = .5 }, { moveTime = 8.5, duraTime = .5 }, { moveTime = 10, duraTime = .6 } }

return R
