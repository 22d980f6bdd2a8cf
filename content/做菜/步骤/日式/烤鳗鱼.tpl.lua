-- The brushed eel grills on the iron plate a side at a time to a glazed brown.
return require("food.japanese.plate").fry { "烤鳗鱼", mesh = "food/japanese/eel", material = "food/japanese/eel_grill", half = .007,
  places = { { 0, 0, 0 } }, size = { .2, .05, .1 } }
