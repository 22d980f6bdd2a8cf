-- Chicken on the iron plate: pale pink turns golden brown side by side.
return { shader = "Food/Sides", colors = { _Color2 = { .95, .68, .42, 1 } } }
