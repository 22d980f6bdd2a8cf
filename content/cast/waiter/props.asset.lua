-- The state machine of the waiter's book and tray: each trigger the body takes is answered with a
-- little bounce of the prop (the prop moves with the hands).
local A = require "kit.anim"
local names = { "点单", "记录点单", "完成点单", "取餐", "送餐", "上菜", "Idle" }
local parameters, moves = {}, {}
for _, n in ipairs(names) do
  parameters[n] = "trigger"
  moves[#moves + 1] = { "", "弹", when = n, fade = .05 }
end
moves[#moves + 1] = { "弹", "拿着", exit = .95, fade = .1 }
return A.controller { name = "props", default = "拿着", parameters = parameters,
  states = { { "拿着", "cast/waiter/clips/prop_hold" }, { "弹", "cast/waiter/clips/prop_bounce" } }, moves = moves }
