-- Fries in the oil: pale potato turns golden, then brown in the red.
return { shader = "Food/Blend", colors = { _Color2 = { 1, .72, .32, 1 } } }
