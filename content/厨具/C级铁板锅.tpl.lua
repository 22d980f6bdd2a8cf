-- The grade-C iron plate on the iron-plate station's stove.
return require("food.hot.cookers").pan "C"
