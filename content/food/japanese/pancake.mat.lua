-- Dorayaki on the iron plate: the pale batter turns a glossy brown face by face.
return { shader = "Food/Sides", colors = { _Color2 = { .78, .5, .28, 1 } } }
