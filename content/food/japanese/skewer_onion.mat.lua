-- Spring onion on the iron plate: it softens and browns a little where it touches.
return { shader = "Food/Sides", colors = { _Color2 = { .8, .72, .45, 1 } } }
