-- Fries: potato sticks drop into the basket; a swipe down dips them in the oil, where they turn golden.
return require("fry.steps").deepFry { "炸薯条", mesh = "fry/raw_stick", material = "fry/fries",
  size = { .08, .014, .014 }, center = { 0, 0, 0 }, mass = .01,
  pieces = {
    { -.03, .01, -.035, 10 }, { .025, .01, -.03, -15 }, { -.01, .01, .0, 80 }, { .03, .01, .025, 60 },
    { -.03, .01, .035, -30 }, { .0, .03, -.015, 35 }, { .02, .03, .02, -70 }, { -.025, .03, .01, 100 },
    { .01, .05, .005, 5 }, { -.015, .05, -.02, -50 }, { .0, .07, .0, 120 },
  } }
