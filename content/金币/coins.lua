-- A paying customer's coin group: `count` coins in a little heap on the table, which fly to the coin bar.
local T = require "kit.template"
local C = T.C
return function(name, count)
  local coins = {}
  for i = 1, count do
    local a = i * 2.4
    local r = i == 1 and 0 or .035 + .012 * (i % 3)
    coins[#coins + 1] = T.object { "Coin" .. i, at = { math.cos(a) * r, .006 + (i // 4) * .011, math.sin(a) * r },
                                   rot = { (i % 2) * 8, i * 40, 0 }, C.MeshRenderer { mesh = "金币/coin" } }
  end
  return T.template(T.object { name, scale = .01,
    C.CoinControl { CurrentCoinGroup = "Group", CoinFlyEffects = { "金币/飞金币1", "金币/飞金币2", "金币/飞金币3", "金币/飞金币4" } },
    T.object { "Group", coins },
  })
end
