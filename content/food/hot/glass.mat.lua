-- Oven glass: faintly blue and mostly clear, so the tray shows through.
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .18 } } }
