-- Fries: potato sticks drop into the basket; a swipe down dips them in the oil, where they turn golden.
return require("fry.steps").deepFry { "炸薯条", mesh = "fry/raw_stick", material = "fry/fries",
  size = { .07, .01, .01 }, center = { 0, 0, 0 }, mass = .01,
  pieces = {
    { -.03, .01, -.03, 10 }, { .025, .01, -.03, -15 }, { -.01, .01, .0, 80 }, { .03, .01, .02, 60 },
    { -.03, .01, .03, -30 }, { .0, .025, -.01, 35 }, { .02, .025, .025, -70 }, { -.025, .025, .015, 100 },
    { .01, .04, .01, 5 }, { -.015, .04, -.02, -50 },
  } }
