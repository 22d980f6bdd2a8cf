-- The state machine every character shares: standing moves blend by Speed (idle, walk, run), a chair
-- holds Sit and Talk, Sulk works either way, and the Cheer trigger plays once and comes back.
local A = require "kit.anim"
local clip = function(name) return "cast/clips/" .. name end

return A.controller {
  name = "character",
  parameters = { Speed = 0, Seated = false, Talk = false, Sulk = false, Cheer = "trigger" },
  states = {
    { "Move", blend = "Speed", { clip "idle", 0 }, { clip "walk", .7 }, { clip "run", 2.2 } },
    { "Sit", clip "sit" },
    { "Talk", clip "talk" },
    { "Sulk", clip "sulk" },
    { "SitSulk", clip "sit_sulk" },
    { "Cheer", clip "cheer", tag = "Cheer" },
    { "SitCheer", clip "sit_cheer", tag = "Cheer" },
  },
  moves = {
    { "Move", "Sit", when = "Seated", fade = .35 },
    { "Sit", "Move", when = "!Seated", fade = .35 },
    { "Sit", "Talk", when = "Talk" },
    { "Talk", "Sit", when = "!Talk" },
    { "Talk", "Move", when = "!Seated", fade = .35 },
    { "Move", "Sulk", when = "Sulk & !Seated" },
    { "Sulk", "Move", when = "!Sulk" },
    { "Sit", "SitSulk", when = "Sulk" },
    { "SitSulk", "Sit", when = "!Sulk" },
  },
  triggers = {
    { "Cheer", "Cheer", back = "Move", when = "!Seated" },
    { "Cheer", "SitCheer", back = "Sit", when = "Seated" },
  },
}
