-- The computer chef's state machine: each pose of the challenge is a trigger; the one-off moves
-- (opening, showing its dish, speaking) settle back into standing, the others keep playing.
local A = require "kit.anim"
local function clip(name) return "副本/厨师挑战/clips/" .. name end
return A.controller {
  name = "rival",
  parameters = { Opening = "trigger", VS = "trigger", Idle = "trigger", Walk = "trigger", ShowDish = "trigger",
                 Win = "trigger", Lose = "trigger", Cook = "trigger", ["捧菜"] = "trigger", Speak = "trigger" },
  states = {
    { "Idle", clip "idle" }, { "Opening", clip "opening" }, { "VS", clip "vs" }, { "Walk", clip "walk" },
    { "ShowDish", clip "show" }, { "Win", clip "win" }, { "Lose", clip "lose" }, { "Cook", clip "cook" },
    { "捧菜", clip "hold" }, { "Speak", clip "speak" },
  },
  triggers = {
    { "Opening", "Opening", back = "Idle" }, { "VS", "VS", back = "VS" }, { "Idle", "Idle", back = "Idle" },
    { "Walk", "Walk", back = "Walk" }, { "ShowDish", "ShowDish", back = "Idle" }, { "Win", "Win", back = "Win" },
    { "Lose", "Lose", back = "Lose" }, { "Cook", "Cook", back = "Cook" }, { "捧菜", "捧菜", back = "捧菜" },
    { "Speak", "Speak", back = "Idle", exit = .96 },
  },
}
