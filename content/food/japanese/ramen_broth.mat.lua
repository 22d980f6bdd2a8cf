-- Ramen broth: a pale pork broth that clouds as it boils.
return { shader = "Food/Blend", colors = { _Color = { .98, .94, .86, 1 }, _Color2 = { .94, .86, .7, 1 } }, floats = { _FactorRipe = .5 } }
