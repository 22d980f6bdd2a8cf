-- Oven glass: faintly warm and nearly clear, so the food on the tray shows through in its own colours.
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .05 } } }
