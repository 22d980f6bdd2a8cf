-- The rolled omelette on the plate: bright yellow turns a golden brown face by face.
return { shader = "Food/Sides", colors = { _Color2 = { .96, .72, .42, 1 } } }
