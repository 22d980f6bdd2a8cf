-- Mochi on the iron plate: soft white puffs to a golden crust face by face.
return { shader = "Food/Sides", colors = { _Color2 = { .98, .8, .5, 1 } } }
