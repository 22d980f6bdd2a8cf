-- Oden in the broth: the pieces soak up the broth and turn a warm gold.
return { shader = "Food/Blend", colors = { _Color2 = { .96, .8, .55, 1 } } }
