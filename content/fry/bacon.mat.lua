-- Bacon on the plate: the pink turns a crisp red-brown face by face.
return { shader = "Food/Sides", colors = { _Color2 = { .78, .5, .38, 1 } } }
