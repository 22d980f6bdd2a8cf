-- Dough and pastry: pale, baked golden brown; left in the oven it chars near-black, its toppings darker
-- or lighter patches of char.
return { shader = "Food/Blend", colors = { _Color2 = { .9, .64, .4, 1 }, _BurnColor = { .05, .04, .04, 1 } } }
