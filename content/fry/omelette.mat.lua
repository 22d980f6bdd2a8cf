-- The omelette's sheet: yellow egg turns golden with a browned face, then dark in the red.
return { shader = "Food/Blend", colors = { _Color2 = { .96, .7, .38, 1 } } }
