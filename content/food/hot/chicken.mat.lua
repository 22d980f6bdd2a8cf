-- Chicken skin: a pale cream-beige raw, roasted to a deep golden brown, and charred nearly black, its thin
-- parts first, when left in.
return { shader = "Food/Blend", colors = { _Color2 = { .88, .64, .3, 1 }, _BurnColor = { .022, .017, .016, 1 } } }
