-- Conveyor cut's rounds: for each chef rank, rounds whose items come closer together and ride faster, with
-- bombs among them from the second difficulty on; each rank's targets add up to a multiple of ten, at
-- least thirty. The belt's surface scrolls as fast as the items ride.
local rounds = require "kit.rounds"
local R = {}

-- Items ride from the belt's start to its end over this distance; the belt's texture repeats this often.
R.RIDE, R.SLAT = 6, .8

-- Five difficulties: the pause between spawns (least, most), seconds of a ride, and the bombs' chance.
local steps = {
  { "难度一", 1.4, 1.8, 7.5, 0 }, { "难度二", 1.3, 1.7, 7, .15 }, { "难度三", 1.2, 1.6, 6.5, .25 },
  { "难度四", 1.1, 1.5, 6, .3 }, { "难度五", 1, 1.4, 5.5, .35 },
}

local function round(s, target)
  return { Level = s[1], TargetNumber = target, MinIntervalTime = s[2], MaxIntervalTime = s[3], MoveTime = s[4],
           ObstacleProbability = s[5] }
end

-- The rounds of rank r (0 to 9): the race grows longer and starts harder as the chef rises.
function R.rank(r)
  local total = ({ 30, 30, 30, 40, 40, 40, 50, 50, 60, 60 })[r + 1]
  return rounds.split(r, total, steps, round)
end

function R.ranks() return rounds.ranks("ChuanSongDaiLevelDatas", R.rank) end

-- The arcade: the difficulties one after another, the last one repeating until the clock runs out.
function R.arcade()
  local list = {}
  for i, s in ipairs(steps) do list[i] = round(s, 6 + 2 * i) end
  return list
end

-- Seconds the belt's texture takes to scroll one width at each difficulty: the items' own speed.
function R.beltTimes()
  local times = {}
  for i, s in ipairs(steps) do times[i] = R.SLAT * s[4] / R.RIDE end
  return times
end

-- The AI's three paces, fastest first: seconds to fill a block of its bar, and the pause after it.
R.paces = { { moveTime = 7, duraTime = .5 }, { moveTime = 8.5, duraTime = .5 }, { moveTime = 10, duraTime = .6 } }

return R
