-- The dish shadow: a see-through dark disc.
return { blend = "alpha", colors = { _Color = { .23, .13, .15, .25 } } }
