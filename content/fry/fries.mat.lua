-- Fries in the oil: pale-gold potato turns golden, then brown and charred from the ends in the red.
return { shader = "Food/Blend", colors = { _Color2 = { 1, .8, .44, 1 } } }
