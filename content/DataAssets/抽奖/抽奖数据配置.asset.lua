-- The capsule lottery's prizes, one row per kind in their order: the four premium cookers, three coin
-- prizes, the empty capsule, the Western cola machine and the Japanese sake jug. The premium set is owned
-- from the start, so the game sets the tool rows' weights to nothing and a capsule holds coins or nothing:
-- small coins most often, the big purse rarely, and an empty capsule now and then.
local T = require "kit.template"
local function row(kind, weight, pieces, increment)
  return { ItemType = kind, InitiakWeight = weight, Increment = increment or 0, PieceCount = pieces or 1 }
end
return T.data("Pantrovia.Draw.DrawItemsConfig", {
  ItemDataList = {
    row("高级锅", 1, 6, 1), row("高级烤箱", 1, 6, 1), row("高级铁板", 1, 6, 1), row("高级炸篮", 1, 6, 1),
    row("金币1", 50), row("金币2", 25), row("金币3", 5), row("空", 20),
    row("西式可乐机", 1, 2, 1), row("日式清酒壶", 1, 4, 1),
  },
})
