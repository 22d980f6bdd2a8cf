-- Chicken drumsticks in the pan: they jump in the hot oil, turn golden and crisp; pressing the pan
-- hurries them and dragging tosses them about.
return require("fry.steps").panFry { "煎鸡腿", mesh = "fry/raw_drumstick", material = "fry/chicken",
  size = { .09, .03, .035 }, mass = .05, radius = .085,
  pieces = { { .0, -.035, 15 }, { .01, .035, -20 } } }
