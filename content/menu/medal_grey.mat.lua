-- A medal not yet won: its clay dimmed to grey.
return { colors = { _Color = { .5, .49, .54, 1 } } }
