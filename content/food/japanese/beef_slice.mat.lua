-- Fatty beef in the pan: the red turns a warm brown and the fat goes golden.
return { shader = "Food/Blend", colors = { _Color2 = { .8, 1.6, 1.1, 1 } } }
