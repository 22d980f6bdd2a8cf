-- Pasta water: clear, then clouded with starch.
return { shader = "Food/Blend", colors = { _Color2 = { .98, .96, .88, 1 } }, floats = { _FactorRipe = .5 } }
