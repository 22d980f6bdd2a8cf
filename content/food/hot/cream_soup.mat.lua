-- Potato broth: yellow, turned creamy by the cream as it pours.
return { shader = "Food/Blend", colors = { _Color2 = { 1.06, 1.14, 1.5, 1 } }, floats = { _FactorRipe = 1 } }
