-- The chef's state machine, the same for the boy and the girl: its state and parameter names are the
-- ones the chef actor's code knows. Waiting is a sub-machine "待机" of breathing and, now and then, a
-- show; walking follows the bool "走路" and clapping "拍手"; every other action is a trigger that plays
-- its state and comes back to waiting, except the ones that hold a pose until the next action (fighting
-- the fire, sleeping, the VS pose, pushing the cart, holding a dish, the photo).
local A = require "kit.anim"

local function clip(name) return "角色/动画/" .. name end

local WAIT = "待机"
local BREATHE, PERFORM = "待机.女生_通用_呼吸待机", "待机.女生_通用_表演待机"

-- Trigger, state, clip, and whether the state holds (no way back by itself).
local actions = {
  { "送客", "女生_通用_送客", "send" },
  { "开心说话", "女生_通用_开心说话", "happyTalk" },
  { "沮丧说话", "女生_通用_沮丧说话", "sorryTalk" },
  { "着火灭火", "女生_着火_灭火", "firePull", hold = true },
  { "着火说话", "女生_着火_说话", "talk" },
  { "结算动画", "女生_结算_结算动画", "cheer" },
  { "躺下", "女生_休业_休息_1躺下", "lieDown", next = "女生_休业_休息_2睡觉" },
  { "强制睡觉", "女生_休业_休息_2睡觉", "sleep", hold = true },
  { "醒来", "女生_休业_醒来", "wakeUp" },
  { "奖励道具", "女生_结算_奖励道具", "give" },
  { "换帽开心", "女生_比赛_换帽开心", "cheer" },
  { "换装开心", "女生_比赛_换装开心", "twirl" },
  { "降级伤心", "女生_比赛_降级伤心", "sulk" },
  { "挑战开场动画", "女生_比赛_开场", "opening" },
  { "推车", "女生_比赛_推车", "push", hold = true },
  { "接勋章", "女生_比赛_接勋章", "catch", next = "女生_比赛_捧菜" },
  { "挑战成功", "女生_比赛_成功", "cheer" },
  { "挑战失败", "女生_比赛_失败", "sulk" },
  { "挑战VS", "女生_比赛_VS", "vs", hold = true },
  { "捧菜", "女生_比赛_捧菜", "hold", hold = true },
  { "拍照", "女生_通用_拍照", "photo", hold = true },
  { "小游戏成功", "女生_小游戏_成功", "cheer" },
  { "小游戏失败", "女生_小游戏_失败", "sulk" },
}

-- `more` adds a variant's own parameters, states, moves and trigger actions (the mini-games' chef runs,
-- turns and wields its tools with them).
return function(name, more)
  more = more or {}
  local parameters = { ["走路"] = false, ["拍手"] = false, ["待机"] = "trigger", ["取消待机"] = "trigger" }
  for k, v in pairs(more.parameters or {}) do parameters[k] = v end
  local states = {
    { BREATHE, clip "breathe", behaviours = { "AnimationStateMachine" } },
    { PERFORM, clip "perform" },
    { "女生_通用_走路", clip "walk" },
    { "女生_结算_拍手", clip "clap" },
    { "女生_休业_休息_2睡觉", clip "sleep" },
  }
  local moves = {
    { BREATHE, PERFORM, exit = 3 },          -- after three breaths, a little show
    { PERFORM, BREATHE, exit = .96 },
    { PERFORM, BREATHE, when = "取消待机", fade = .2 },
    { "", BREATHE, when = "待机", fade = .2 },
    { "", "女生_通用_走路", when = "走路", fade = .2 },
    { "女生_通用_走路", WAIT, when = "!走路", fade = .2 },
    { "", "女生_结算_拍手", when = "拍手", fade = .2 },
    { "女生_结算_拍手", WAIT, when = "!拍手", fade = .2 },
  }
  for _, s in ipairs(more.states or {}) do states[#states + 1] = s end
  for _, m in ipairs(more.moves or {}) do moves[#moves + 1] = m end
  local all = {}
  for _, a in ipairs(actions) do all[#all + 1] = a end
  for _, a in ipairs(more.actions or {}) do all[#all + 1] = a end
  local known = {}
  for _, s in ipairs(states) do known[s[1]] = true end
  for _, a in ipairs(all) do
    parameters[a[1]] = "trigger"
    if not known[a[2]] then
      states[#states + 1] = { a[2], a.clip or clip(a[3]) }
      known[a[2]] = true
    end
    moves[#moves + 1] = { "", a[2], when = a[1], fade = .15 }
    if a.next then
      moves[#moves + 1] = { a[2], a.next, exit = .98, fade = .2 }
    elseif not a.hold then
      moves[#moves + 1] = { a[2], WAIT, exit = .94, fade = .25 }
    end
  end
  -- Every state tells the chef when it is entered and left.
  for _, s in ipairs(states) do s.behaviours = { "AnimationStateMachine" } end
  return A.controller { name = name, default = BREATHE, parameters = parameters, states = states, moves = moves,
                       machines = { { path = WAIT, defaultState = BREATHE, behaviours = {} } } }
end
