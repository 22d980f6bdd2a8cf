-- The oven's warm glow while it bakes: half see-through, so the food in front of it shows lit.
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .5 } } }
