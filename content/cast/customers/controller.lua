-- A customer's state machine. All ten customers carry the same parameter names and the state names of
-- customer 1 ("客人1男_通用_…"), which the customer's code knows; only the stand-up clip is the
-- customer's own, since each gets down from its chair in its own time.
local A = require "kit.anim"

local P = "客人1男_通用_"
local function clip(name) return "cast/customers/clips/" .. name end

return function(name)
  local states = {
    { P .. "呼吸待机", "cast/clips/idle" },
    { P .. "走路", "cast/clips/walk" },
    { P .. "逃跑", "cast/clips/run" },
    { P .. "入座", clip "sit_down" },
    { P .. "坐着待机", clip "seated" },
    { P .. "坐着生气1", clip "angry1" },
    { P .. "坐着生气2", clip "angry2" },
    { P .. "坐着生气3", clip "angry3" },
    { P .. "坐着思考", clip "think" },
    { P .. "坐着交谈", clip "talk" },
    { P .. "开心付钱", clip "pay_happy" },
    { P .. "正常付钱", clip "pay_normal" },
    { P .. "难吃付钱", clip "pay_unpalatable" },
    { P .. "生气付钱", clip "pay_angry" },
    { P .. "刀叉进食_1", clip "fork_1" },
    { P .. "刀叉进食_2", clip "fork_2" },
    { P .. "刀叉进食_3", clip "fork_3" },
    { P .. "筷勺进食_1", clip "chopsticks_1" },
    { P .. "筷勺进食_2", clip "chopsticks_2" },
    { P .. "筷勺进食_3", clip "chopsticks_3" },
    { P .. "起身", clip("stand_up/" .. name) },
  }
  -- Every state reports its exit: the order cycle moves on when one ends.
  for _, s in ipairs(states) do s.behaviours = { "AnimationStateMachine" } end

  local SIT = P .. "坐着待机"
  local angry = "坐着生气"
  local moves = {
    { "", P .. "走路", when = "走路", fade = .2 },
    { P .. "走路", P .. "呼吸待机", when = "!走路 & !逃跑", fade = .2 },
    { "", P .. "逃跑", when = "逃跑", fade = .15 },
    { P .. "逃跑", P .. "呼吸待机", when = "!逃跑", fade = .2 },
    { P .. "入座", SIT, exit = .96, fade = .15 },
    -- Anger builds from the seat and calms back into it.
    { P .. "坐着生气1", P .. "坐着生气2", exit = .95, fade = .1 },
    { P .. "坐着生气2", P .. "坐着生气3", when = "!坐着生气 & !坐着生气待机循环", fade = .15 },
    { P .. "坐着生气3", SIT, exit = .95, fade = .2 },
    -- Eating: the bites play out, then the utensils go down once told to stop.
    { P .. "刀叉进食_1", P .. "刀叉进食_2", exit = .95, fade = .1 },
    { P .. "刀叉进食_2", P .. "刀叉进食_3", exit = .95, when = "结束刀叉进食", fade = .1 },
    { P .. "刀叉进食_3", SIT, exit = .95, fade = .2 },
    { P .. "筷勺进食_1", P .. "筷勺进食_2", exit = .95, fade = .1 },
    { P .. "筷勺进食_2", P .. "筷勺进食_3", exit = .95, when = "结束筷勺进食", fade = .1 },
    { P .. "筷勺进食_3", SIT, exit = .95, fade = .2 },
    { P .. "起身", P .. "呼吸待机", exit = .97, fade = .15 },
  }
  for _, from in ipairs { SIT, P .. "坐着思考", P .. "坐着交谈" } do
    moves[#moves + 1] = { from, P .. "坐着生气1", when = angry, fade = .12 }
    moves[#moves + 1] = { from, P .. "坐着生气1", when = "坐着生气待机循环", fade = .12 }
  end

  local triggers = {
    { "入座", P .. "入座", back = SIT, exit = .96 },
    { "坐着待机", SIT, back = SIT },
    { "坐着思考", P .. "坐着思考", back = SIT },
    { "坐着交谈", P .. "坐着交谈", back = SIT },
    { "坐着开心付钱", P .. "开心付钱", back = SIT },
    { "坐着正常付钱", P .. "正常付钱", back = SIT },
    { "坐着难吃付钱", P .. "难吃付钱", back = SIT },
    { "坐着生气付钱", P .. "生气付钱", back = SIT },
    { "坐着刀叉进食", P .. "刀叉进食_1", back = P .. "刀叉进食_2" },
    { "坐着筷勺进食", P .. "筷勺进食_1", back = P .. "筷勺进食_2" },
    { "起身", P .. "起身", back = P .. "呼吸待机", exit = .97 },
    { "强制起身", P .. "起身", back = P .. "呼吸待机", exit = .97 },
    { "强制走路", P .. "走路", back = P .. "走路", exit = 1 },
  }
  local parameters = { ["走路"] = false, ["逃跑"] = false, ["坐着生气"] = false, ["坐着生气待机循环"] = false,
                       ["结束刀叉进食"] = "trigger", ["结束筷勺进食"] = "trigger" }
  for _, t in ipairs(triggers) do parameters[t[1]] = "trigger" end
  return A.controller { name = name, default = P .. "呼吸待机", parameters = parameters, states = states,
                        moves = moves, triggers = triggers }
end
