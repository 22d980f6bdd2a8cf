-- Swipe cut's rounds: for each chef rank, rounds whose waves grow fuller and faster, with more bombs; each
-- rank's targets and the closing pumpkin's twenty cuts add up to a multiple of ten, at least fifty. The
-- arcade's rounds end in turn in nothing, a crazy burst and the big pumpkin.
local rounds = require "kit.rounds"
local R = {}

-- Five difficulties: items a wave (fewest, most), seconds between waves and between throws, the chance a
-- wave holds bombs and how many (fewest, most).
local steps = {
  { "难度一", 1, 2, 1.7, .3, .1, 1, 1 }, { "难度二", 2, 3, 1.6, .25, .2, 1, 1 }, { "难度三", 2, 3, 1.5, .25, .3, 1, 2 },
  { "难度四", 3, 4, 1.4, .2, .35, 1, 2 }, { "难度五", 3, 5, 1.3, .2, .4, 1, 3 },
}

local function fields(s, target)
  return { TargetNum = target, MinNumberEachWave = s[2], MaxNumberEachWave = s[3], IntervalEachWave = s[4],
           IntervalEachTime = s[5], ObstacleProbability = s[6], MinCount = s[7], MaxCount = s[8] }
end

function R.rank(r)
  local total = ({ 30, 30, 40, 40, 40, 50, 50, 60, 60, 70 })[r + 1]
  return rounds.split(r, total, steps, function(s, take)
    local round = fields(s, take)
    round.Level = s[1]
    return round
  end)
end

function R.ranks() return rounds.ranks("QieShuCaiLevelDatas", R.rank) end

function R.arcade()
  local ends = { "无", "狂欢", "无", "大南瓜", "狂欢" }
  local list = {}
  for i, s in ipairs(steps) do
    local round = fields(s, 8 + 2 * i)
    round.EndType = ends[i]
    list[i] = round
  end
  return list
end

-- The AI's three paces, fastest first: seconds to fill a block of its bar, and the pause after it.
R.paces = { { moveTime = 6, duraTime = .5 }, { moveTime = 7.5, duraTime = .5 }, { moveTime = 9, duraTime = .6 } }

return R
