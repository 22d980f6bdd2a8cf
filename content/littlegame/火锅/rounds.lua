-- Hotpot's rounds: for each chef rank, rounds that come faster, with more bones and more jumping
-- slices; each rank's targets add up to a multiple of ten (the race's ten blocks), and the plates hold
-- the largest (five plates of eight).
local rounds = require "kit.rounds"
local R = {}

local function round(s, target)
  return { Level = s[1], TargetNum = target, MoveTime = s[2], IntervalTime = s[3], ShowTime = s[4],
           ObstacleProbability = s[5], NormalProbability = s[6], NormalFlyProbability = s[7], ExchangeProbability = s[8] }
end

-- Five difficulties: level, rise time, interval, time up, bones, plain slices, jumps in place, the rest jump holes.
local steps = {
  { "难度一", .35, 1.1, 2.2, .1, 1, 0, 0 }, { "难度二", .3, 1.0, 2.0, .15, .8, .2, 0 },
  { "难度三", .28, .9, 1.8, .2, .65, .2, .15 }, { "难度四", .25, .8, 1.6, .25, .5, .25, .25 },
  { "难度五", .22, .7, 1.4, .3, .4, .3, .3 },
}

function R.rank(r)
  local total = ({ 20, 20, 30, 30, 30, 40, 40, 40, 40, 40 })[r + 1]
  return rounds.split(r, total, steps, round)
end

function R.ranks() return rounds.ranks("JieShuiGuoLevelDatas", R.rank) end

-- The arcade: the difficulties one after another, the last repeating until the clock runs out.
function R.arcade()
  local list = {}
  for i, s in ipairs(steps) do list[i] = round(s, 6 + 2 * i) end
  return list
end

-- The AI's three paces, fastest first: seconds to fill a block of its bar, and the pause after it.
R.paces = { { moveTime = 4.5, duraTime = .5 }, { moveTime = 6, duraTime = .5 }, { moveTime = 7.5, duraTime = .6 } }

return R
