-- Dough and pastry: pale, baked golden brown.
return { shader = "Food/Blend", colors = { _Color2 = { .9, .64, .4, 1 } } }
