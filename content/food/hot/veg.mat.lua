-- Vegetables: pale and firm, cooked soft and golden.
return { shader = "Food/Blend", colors = { _Color2 = { .97, .87, .64, 1 } } }
