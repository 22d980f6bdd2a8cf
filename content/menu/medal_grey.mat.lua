-- A medal not yet won: its clay dimmed to grey.
return { colors = { _Color = { .55, .55, .6, 1 } } }
