-- Chicken balls on the iron plate: pale turns a glazed brown side by side.
return { shader = "Food/Sides", colors = { _Color2 = { .82, .56, .36, 1 } } }
