-- The state machine of a customer's knife and fork or chopsticks and spoon: held, then working while the
-- customer eats; the same four triggers as the body's eating.
local A = require "kit.anim"
return A.controller {
  name = "utensils",
  parameters = { ["坐着刀叉进食"] = "trigger", ["结束刀叉进食"] = "trigger", ["坐着筷勺进食"] = "trigger",
                 ["结束筷勺进食"] = "trigger" },
  states = { { "拿着", "cast/customers/clips/utensil_hold" }, { "吃", "cast/customers/clips/utensil_eat" } },
  moves = {
    { "拿着", "吃", when = "坐着刀叉进食" }, { "拿着", "吃", when = "坐着筷勺进食" },
    { "吃", "拿着", when = "结束刀叉进食", exit = .9 }, { "吃", "拿着", when = "结束筷勺进食", exit = .9 },
  },
}
