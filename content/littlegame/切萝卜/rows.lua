-- Knife row's rows: for each chef rank a list of rows of cabbages, eggplants and carrots that grows
-- longer and whose knife sweeps faster as the chef rises; every list ends with its only "难度三" row, and
-- its vegetables add up to a multiple of ten, at least thirty.
local rounds = require "kit.rounds"
local R = {}

local KINDS = { "白菜", "茄子", "胡萝卜" }
-- The rows' sizes in order; the last is the "难度三" row.
local LONG = { 2, 3, 5, 2, 3, 5, 5, 5 }
local LONGER = { 2, 3, 5, 2, 3, 5, 5, 5, 5, 5 }

function R.rank(r)
  local sizes = r < 5 and LONG or LONGER
  local sweep = 2.6 - r * .15
  local rows = {}
  for i, n in ipairs(sizes) do
    local level = i == #sizes and "难度三" or (i <= #sizes // 2 and "难度一" or "难度二")
    rows[i] = { Level = level, Type = KINDS[(i - 1) % 3 + 1], Number = n, KnifeMoveTime = sweep - (i > #sizes // 2 and .3 or 0) }
  end
  return rows
end

function R.ranks() return rounds.ranks("QieLuoBoLevelDatas", R.rank) end

-- The arcade: rows one after another, the last one again and again until the clock runs out.
function R.arcade()
  local rows = {}
  for i, n in ipairs { 2, 3, 5, 3, 5 } do
    rows[i] = { Level = i < 3 and "难度一" or "难度二", Type = KINDS[(i - 1) % 3 + 1], Number = n, KnifeMoveTime = 2.4 - i * .2 }
  end
  return rows
end

R.paces = { { moveTime = 5, duraTime = .5 }, { moveTime = 6, duraTime = .5 }, { moveTime = 7.5, duraTime = .6 } }

return R
