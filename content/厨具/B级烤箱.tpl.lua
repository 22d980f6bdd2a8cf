-- The grade-B oven on the worktop.
return require("food.hot.cookers").oven "B"
