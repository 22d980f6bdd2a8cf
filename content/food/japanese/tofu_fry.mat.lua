-- Tofu on the iron plate: each face turns a crisp gold.
return { shader = "Food/Sides", colors = { _Color2 = { .98, .76, .44, 1 } } }
