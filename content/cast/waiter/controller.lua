-- The waiter's state machine, Western or Japanese by the state names' prefix; the code waits for the
-- exits of the order book's closing ("…_点单_3收本子") and of the costume change ("…_结算_换装").
local A = require "kit.anim"

local function clip(name) return "cast/waiter/clips/" .. name end

return function(name, who, style)
  local P = who .. "_"
  local IDLE = P .. "通用_待机"
  local states = {
    { IDLE, "cast/clips/idle" },
    { P .. "通用_走路", "cast/clips/walk" },
    { P .. "通用_跑步", "cast/clips/run" },
    { P .. style .. "_点单_1拿本子", clip "book_open" },
    { P .. style .. "_点单_2记录", clip "book_write" },
    { P .. style .. "_点单_3收本子", clip "book_close" },
    { P .. style .. "_取餐", clip "take" },
    { P .. style .. "_端着", clip "carry" },
    { P .. style .. "_送餐", clip "carry_walk" },
    { P .. style .. "_上菜", clip "serve" },
    { P .. "通用_开心说话", clip "happy_talk" },
    { P .. "通用_道歉说话", clip "bow" },
    { P .. "结算_换装", clip "twirl" },
  }
  for _, s in ipairs(states) do s.behaviours = { "AnimationStateMachine" } end
  local O = P .. style .. "_点单_"
  local moves = {
    { "", P .. "通用_走路", when = "走路", fade = .2 },
    { P .. "通用_走路", IDLE, when = "!走路", fade = .2 },
    { O .. "1拿本子", O .. "2记录", exit = .95, fade = .1 },
    { O .. "1拿本子", O .. "2记录", when = "记录点单", fade = .1 },
    { O .. "2记录", O .. "3收本子", when = "完成点单", fade = .12 },
    { O .. "3收本子", IDLE, exit = .95, fade = .2 },
    { P .. style .. "_取餐", P .. style .. "_端着", exit = .95, fade = .15 },
    { P .. style .. "_端着", P .. style .. "_上菜", when = "上菜", fade = .15 },
    { P .. style .. "_送餐", P .. style .. "_上菜", when = "上菜", fade = .15 },
    { P .. style .. "_上菜", IDLE, exit = .95, fade = .2 },
    { "", P .. "通用_开心说话", when = "开心说话", fade = .15 },
    { P .. "通用_开心说话", IDLE, when = "!开心说话", fade = .2 },
    { "", P .. "通用_跑步", when = "开始跑步", fade = .12 },
    { P .. "通用_跑步", IDLE, when = "停止跑步", fade = .15 },
    { "", IDLE, when = "Idle", fade = .15 },
  }
  local triggers = {
    { "点单", O .. "1拿本子", back = O .. "2记录" },
    { "取餐", P .. style .. "_取餐", back = P .. style .. "_端着" },
    { "送餐", P .. style .. "_送餐", back = P .. style .. "_送餐", exit = 1 },
    { "道歉说话", P .. "通用_道歉说话", back = IDLE },
    { "换装", P .. "结算_换装", back = IDLE, exit = .96 },
  }
  local parameters = { ["走路"] = false, ["开心说话"] = false, ["Idle"] = "trigger", ["开始跑步"] = "trigger",
                       ["停止跑步"] = "trigger", ["记录点单"] = "trigger", ["完成点单"] = "trigger", ["上菜"] = "trigger" }
  for _, t in ipairs(triggers) do parameters[t[1]] = "trigger" end
  return A.controller { name = name, default = IDLE, parameters = parameters, states = states, moves = moves,
                        triggers = triggers }
end
