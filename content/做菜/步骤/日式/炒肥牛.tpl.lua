-- Fatty beef fried with the onion cut for it: the thin slices jump in the hot oil, shrink and curl at their
-- edges and turn from red to brown as the bar runs to green; pressing the pan hurries them and dragging
-- tosses them about.
return require("fry.steps").panFry { "炒肥牛", control = "FryFatBeefControl", curl = true,
  mesh = "food/japanese/beef_slice", material = "food/japanese/beef_slice",
  size = { .05, .006, .032 }, mass = .025, radius = .085, limit = .03,
  pieces = { { -.035, -.03, 10 }, { .03, -.035, 80 }, { -.01, .005, 150 }, { .035, .03, -40 }, { -.035, .04, 200 } },
  curls = function(paths) return { FatBeefAnimList = paths } end,
  with = { { mesh = "fry/onion_piece", material = "fry/onion", size = { .034, .005, .02 },
             pieces = { { .055, -.01, 20 }, { -.06, .0, 110 }, { .012, .05, 60 }, { -.015, -.04, 150 }, { .055, .045, 90 } } } } }
