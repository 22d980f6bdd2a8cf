-- Prawns in the pan: grey turns coral pink, then brown in the red.
return { shader = "Food/Blend", colors = { _Color2 = { 1.25, .66, .5, 1 } } }
