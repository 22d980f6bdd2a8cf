-- Chicken in the pan: pale pink skin turns a crisp golden brown, then chars from its thin end in the red.
return { shader = "Food/Blend", colors = { _Color2 = { .8, .6, .33, 1 } } }
