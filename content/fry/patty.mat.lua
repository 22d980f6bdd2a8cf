-- The patty on the plate: each face browns from the plate in, and scorches in the red.
return { shader = "Food/Sides", colors = { _Color2 = { .6, .46, .34, 1 } } }
