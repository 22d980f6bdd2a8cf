-- The muffin on the plate: pale batter browns face by face, and scorches in the red.
return { shader = "Food/Sides", colors = { _Color2 = { .86, .58, .34, 1 } } }
