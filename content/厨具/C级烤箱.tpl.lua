-- The grade-C oven on the worktop.
return require("food.hot.cookers").oven "C"
