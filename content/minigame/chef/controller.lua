-- The mini-games' chef's state machine: the full chef's, plus running by the bool "Run" in a blend that
-- "Direction" turns from full left (0) through ahead (0.5) to full right (1), the conveyor's knife work
-- and the panels' poses, each a trigger that plays once and comes back to waiting. The conveyor's idle
-- and the catch-fruit daze hold until the next action.
local function clip(name) return "minigame/chef/" .. name end

return function(sex)
  local cn = sex == "girl" and "女生" or "男生"
  local more = {
    parameters = { Run = false, Direction = .5 },
    states = {
      { cn .. "_小游戏_跑", blend = "Direction", { clip "run_left", 0 }, { clip "run", .5 }, { clip "run_right", 1 },
        behaviours = { "AnimationStateMachine" } },
    },
    moves = {
      { "", cn .. "_小游戏_跑", when = "Run", fade = .12 },
      { cn .. "_小游戏_跑", "待机", when = "!Run", fade = .15 },
    },
    actions = {
      { "传送带待机", cn .. "_传送带_待机", clip = clip "cut_idle", hold = true },
      { "传送带切", cn .. "_传送带_切", clip = clip("cut_" .. sex), next = cn .. "_传送带_待机" },
      { "传送带反弹", cn .. "_传送带_反弹", clip = clip("bounce_" .. sex), next = cn .. "_传送带_待机" },
      { "传送带眩晕", cn .. "_传送带_眩晕", clip = clip("stun_" .. sex), next = cn .. "_传送带_待机" },
      { "接水果晕", cn .. "_接水果_晕", clip = clip "dizzy" },
      { "小游戏待机", cn .. "_小游戏_待机", clip = "角色/动画/perform" },
      { "小游戏出现", cn .. "_小游戏_出现", clip = clip "show" },
      { "小游戏换装开心", cn .. "_小游戏_换装开心", clip = "角色/动画/twirl" },
      { "小游戏换帽开心", cn .. "_小游戏_换帽开心", clip = "角色/动画/cheer" },
      { "小游戏降段伤心", cn .. "_小游戏_降段伤心", clip = "角色/动画/sulk" },
    },
  }
  return require "cast.chef.controller" (sex .. " mini-game chef", more)
end
