-- The settlement's cleaning cameras: the back room, cleaned, and one camera on each task's corner, whose
-- views the settlement shows as tiles.
local T = require "kit.template"
local C = T.C
local set = require "clean.set"

local tasks = { "擦盘子", "擦水渍", "擦油渍", "扫地", "擦窗户" }
local spots, paths = {}, {}
for i, name in ipairs(tasks) do
  spots[#spots + 1] = T.object { name, at = set.origin(i - 1),
    T.object { "Holder", active = false,
      T.object { "Cam", at = { 0, 1.5, 2.2 }, rot = { 22, 180, 0 },
        C.Camera { fieldOfView = 42, nearClip = .1, farClip = 20, background = { .56, .87, .82, 1 } } } } }
  paths[#paths + 1] = "Spots/" .. name
end

return T.template(T.object { "结算镜头",
  C.CleanSettlementSplitScreenCameraControl { CleanAnimItemList1 = { paths[1] }, CleanAnimItemList2 = { paths[1], paths[2] },
    CleanAnimItemList3 = { paths[1], paths[2], paths[3] }, CleanAnimItemList5 = paths },
  set.backRoom(),
  T.object { "Spots", table.unpack(spots) },
})
