-- The baked pasta's golden top, coming through as the toppings melt.
return { shader = "Food/Blend", blend = "alpha", colors = { _Color = { 1, 1, 1, 0 } } }
