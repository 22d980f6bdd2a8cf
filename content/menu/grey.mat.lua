-- Greyed out: the confirm button before a dish is picked, and the stars not yet won.
return { shader = "UI/Unlit", colors = { _Color = { .6, .58, .56, 1 } } }
