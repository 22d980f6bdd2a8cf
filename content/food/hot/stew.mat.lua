-- Red wine stew: thin and pink, then a rich dark red.
return { shader = "Food/Blend", colors = { _Color2 = { .66, .34, .36, 1 } }, floats = { _FactorRipe = .5 } }
