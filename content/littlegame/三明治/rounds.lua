-- The sandwich game's difficulties and round sets: each harder difficulty offers more fillings and asks
-- taller sandwiches; each of the three round sets is ten sandwiches (the race's ten blocks), harder for
-- the higher ranks; the arcade runs through all six and repeats the last.
local R = {}

local BREADS = { "白面包", "绿面包", "三角面包" }
local FILLINGS = { "黄瓜片", "西红柿", "包菜丝", "黄奶酪", "粉奶酪", "香肠片", "培根" }

-- Difficulty i: how many breads and fillings are on offer, and the least and most layers wanted. From the
-- first one most of the counter's ten trays hold food; the harder ones fill the rest and ask taller
-- sandwiches.
local steps = { { 2, 4, 3, 3 }, { 2, 5, 3, 4 }, { 3, 5, 4, 4 }, { 3, 6, 4, 5 }, { 3, 7, 5, 6 }, { 3, 7, 6, 6 } }

local function difficulty(i)
  local s = steps[i]
  local list = {}
  for b = 1, s[1] do list[#list + 1] = BREADS[b] end
  for f = 1, s[2] do list[#list + 1] = FILLINGS[f] end
  return { Level = "难度" .. i, BreadCount = s[1], OptionTypeList = list, MinOptionCount = s[3], MaxOptionCount = s[4] }
end

R.difficulties = {}
for i = 1, #steps do R.difficulties[i] = difficulty(i) end

local function set(runs)
  local list = {}
  for i, r in ipairs(runs) do list[i] = { Level = "难度" .. r[1], Round = r[2] } end
  return { DifficaltyRoundPairCountList = list }
end

-- Ranks 1 to 3, 4 to 6, 7 to 10.
R.sets = {
  set { { 1, 4 }, { 2, 3 }, { 3, 3 } },
  set { { 2, 3 }, { 3, 4 }, { 4, 3 } },
  set { { 3, 2 }, { 4, 3 }, { 5, 3 }, { 6, 2 } },
}

R.arcadePairs = { { Level = "难度1", Round = 2 }, { Level = "难度2", Round = 2 }, { Level = "难度3", Round = 3 },
                  { Level = "难度4", Round = 3 }, { Level = "难度5", Round = 3 }, { Level = "难度6", Round = 3 } }

-- The AI's three paces, fastest first: seconds to finish a sandwich, and the pause before the next.
R.paces = { { moveTime = 6, duraTime = .6 }, { moveTime = 7.5, duraTime = .6 }, { moveTime = 9, duraTime = .8 } }

return R
