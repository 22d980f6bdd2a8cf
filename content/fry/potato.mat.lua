-- Potato in the omelette: pale turns golden.
return { shader = "Food/Blend", colors = { _Color2 = { .95, .72, .42, 1 } } }
