-- Ramen noodles: stiff pale strands turn soft and yellow.
return { shader = "Food/Blend", colors = { _Color2 = { 1.05, .98, .7, 1 } } }
