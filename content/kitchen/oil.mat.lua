-- The fryer's oil: clear gold, so the food under its surface shows.
return { blend = "alpha", colors = { _Color = { 1, 1, 1, .38 } } }
