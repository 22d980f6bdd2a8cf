-- The grade-D oven on the worktop.
return require("food.hot.cookers").oven "D"
