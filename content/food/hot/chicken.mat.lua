-- Chicken skin: a pale cream-beige raw, roasted to a deep golden brown (and charred when left in).
return { shader = "Food/Blend", colors = { _Color2 = { .88, .64, .3, 1 } } }
