-- What the round-based mini-games share: a rank's race split into rounds of at most ten (the race bar's
-- blocks) over the game's difficulty steps, and the ten ranks under their names.
local M = {}

M.RANK_NAMES = { "一阶", "二阶", "三阶", "四阶", "五阶", "六阶", "七阶", "八阶", "九阶", "十阶" }

-- The rounds of rank r (0 to 9) for a race of `total`: rounds of ten and a last of what is left, the
-- first on step 1 + r // 3 and each next one a step harder, the hardest repeating; make(step, target)
-- builds one round.
function M.split(r, total, steps, make)
  local first = math.min(#steps, 1 + r // 3)
  local rounds, left, i = {}, total, 0
  while left > 0 do
    local take = math.min(left, 10)
    rounds[#rounds + 1] = make(steps[math.min(#steps, first + i)], take)
    left, i = left - take, i + 1
  end
  return rounds
end

-- The ten ranks in order, each { Level = name, [field] = rank(r) } for r from 0 to 9.
function M.ranks(field, rank)
  local list = {}
  for r = 0, 9 do list[r + 1] = { Level = M.RANK_NAMES[r + 1], [field] = rank(r) } end
  return list
end

return M
