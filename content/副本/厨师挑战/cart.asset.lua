-- The serving cart: standing, and rolling in for the dish show.
local A = require "kit.anim"
return A.controller {
  name = "cart", parameters = { ShowDish = "trigger" },
  states = { { "Still", "副本/厨师挑战/clips/cart_still" }, { "Roll", "副本/厨师挑战/clips/cart_roll" } },
  triggers = { { "ShowDish", "Roll", back = "Still", exit = .98 } },
}
