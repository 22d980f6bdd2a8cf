-- Eel on the iron plate: the pale fillet grills to a glazed brown.
return { shader = "Food/Sides", colors = { _Color2 = { .72, .44, .24, 1 } } }
