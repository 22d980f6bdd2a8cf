-- The chef editor's state machine: the chef breathes while waiting and answers every change with a
-- short reaction, the hair with a twirl and the eyes with a clap; the end reaction cheers once the look
-- is confirmed. Every state tells the editor when it is left.
local A = require "kit.anim"

local function clip(name) return "角色/动画/" .. name end
local watched = { "AnimationStateMachine" }

return A.controller {
  parameters = { ChangeHair = "trigger", ChangeEye = "trigger", ChangeOthers = "trigger", End = "trigger",
                 ChangeSkin = "trigger", NormalIdle = "trigger" },
  states = {
    { "待机", clip "breathe", behaviours = watched },
    { "结束反馈", clip "cheer", behaviours = watched },
    { "头发反馈", clip "twirl", behaviours = watched },
    { "通用反馈", clip "happyTalk", behaviours = watched },
    { "眼睛反馈", clip "clap", behaviours = watched },
  },
  triggers = {
    { "ChangeHair", "头发反馈", back = "待机" },
    { "ChangeEye", "眼睛反馈", back = "待机" },
    { "ChangeOthers", "通用反馈", back = "待机" },
    { "ChangeSkin", "通用反馈", back = "待机" },
    { "End", "结束反馈", back = "待机" },
  },
  moves = { { "", "待机", when = "NormalIdle", fade = .2 } },
}
