-- The oven's warm glow while it bakes: a faint orange veil over the window, so the food behind it shows in
-- its own colours, raw, golden or burnt (the heating rods glowing inside tell that it is on).
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .06 } } }
