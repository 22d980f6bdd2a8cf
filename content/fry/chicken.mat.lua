-- Chicken in the pan: pale pink skin turns a crisp golden brown, then dark in the red.
return { shader = "Food/Blend", colors = { _Color2 = { .92, .62, .36, 1 } } }
