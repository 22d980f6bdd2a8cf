-- Chicken skin: pale, roasted golden.
return { shader = "Food/Blend", colors = { _Color2 = { .9, .64, .44, 1 } } }
