-- The grade-A oven on the worktop.
return require("food.hot.cookers").oven "A"
