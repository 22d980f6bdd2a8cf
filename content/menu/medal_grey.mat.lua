-- A medal not yet won: its clay dimmed to grey.
return { colors = { _Color = { .3, .3, .34, 1 } } }
