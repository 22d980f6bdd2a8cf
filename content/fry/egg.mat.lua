-- The egg on the plate: each face crisps golden from the plate in, and scorches in the red.
return { shader = "Food/Sides", colors = { _Color2 = { .96, .8, .56, 1 } } }
