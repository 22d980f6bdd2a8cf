-- Onion in the pan: white turns a soft gold, then brown in the red.
return { shader = "Food/Blend", colors = { _Color2 = { 1.0, .8, .5, 1 } } }
