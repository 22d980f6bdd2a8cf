-- The grade-B pot on the pot station's stove.
return require("food.hot.cookers").pot "B"
