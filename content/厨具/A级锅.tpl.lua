-- The grade-A pot on the pot station's stove.
return require("food.hot.cookers").pot "A"
