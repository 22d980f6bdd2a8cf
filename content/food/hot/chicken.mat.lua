-- Chicken skin: a pale cream-beige raw, roasted to a deep golden brown, and charred near-black when left in.
return { shader = "Food/Blend", colors = { _Color2 = { .88, .64, .3, 1 }, _BurnColor = { .05, .04, .04, 1 } } }
