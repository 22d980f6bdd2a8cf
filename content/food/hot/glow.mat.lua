-- The oven's warm glow while it bakes: a light orange veil over the window, so the food behind it shows.
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .3 } } }
