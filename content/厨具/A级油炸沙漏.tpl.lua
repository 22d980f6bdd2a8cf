-- The grade-A deep-fry basket, held over the fryer's oil until a swipe dips it in.
return require("food.hot.cookers").basket "A"
