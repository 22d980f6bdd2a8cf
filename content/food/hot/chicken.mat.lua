-- Chicken skin: pale, roasted golden.
return { shader = "Food/Blend", colors = { _Color2 = { .96, .62, .34, 1 } } }
