-- Batter in the oil (banana, fish): pale cream turns a crisp gold, then brown in the red.
return { shader = "Food/Blend", colors = { _Color2 = { .98, .72, .4, 1 } } }
