-- A few green drops where the knife cuts a spring onion.
return require("food.steps").juice(0x8fcf5a, 0xd6ecb0, { count = 10, speed = { .25, .5 }, size = { .006, .012 } })
