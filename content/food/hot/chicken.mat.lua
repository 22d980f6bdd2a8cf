-- Chicken skin: a pinkish cream raw, roasted to a deep golden brown, and charred nearly black, its thin
-- parts first, when left in.
return { shader = "Food/Blend", colors = { _Color2 = { .866, .708, .306, 1 }, _BurnColor = { .038, .03, .028, 1 } } }
