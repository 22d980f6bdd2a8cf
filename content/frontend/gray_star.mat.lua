-- A star not yet won, or a rank out of reach: the picture in its own greys, a little dimmed, so that a yellow
-- star reads as a pale grey one beside the gold of those won.
return { shader = "UI/Unlit", floats = { _Grey = 1 }, colors = { _Color = { .9, .88, .86, 1 } } }
