-- Dough and pastry: pale, baked golden brown; left in the oven it chars nearly black, its edges first.
return { shader = "Food/Blend", colors = { _Color2 = { .9, .64, .4, 1 }, _BurnColor = { .038, .03, .028, 1 } } }
