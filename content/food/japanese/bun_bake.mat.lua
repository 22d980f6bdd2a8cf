-- The red-bean buns: the pale dough bakes to a shining golden brown.
return { shader = "Food/Blend", colors = { _Color2 = { .9, .66, .4, 1 } } }
